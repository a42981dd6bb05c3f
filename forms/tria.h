// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/tria.h"
#include "ui/dialeg.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Ui {
class TFTria;
}

namespace xifrolet {

namespace ui {
class GrupRadio;
}

// Which tables to practise: all equally, some more than others, or a single
// table in order, shuffled or at random. The choice's rules are the core's
// (`TriaDeTaules`): each click goes there, and the dialog shows the view it
// answers. Closing by the frame keeps what was stored; Esc does nothing.
class TFTria : public ui::Dialeg {
    Q_OBJECT
public:
    // The single-table choices read 0 1 2 3 4 on top and 5 6 7 8 9 below,
    // filled column by column: this maps an item's position to its table.
    static constexpr std::array<std::uint16_t, 10> OrdreTaules{0, 5, 1, 6, 2, 7, 3, 8, 4, 9};

    // Showing the dialog sets every table's weight to "Molt"; creating it
    // changes nothing.
    TFTria(Sessio& sessio, QWidget* parent);
    ~TFTria() override;

protected:
    void FormActivate() override;

private:
    // Shows what the choice answered: the dialog keeps no rule of its own.
    void Mostra(const VistaDeTria& vista);

    void RGGeneralClick();
    void RGTaulesClick();
    void RGPesClick(int taula);
    void RGTipusPreguntesClick();
    void CBTornaAPreguntarClick();
    void BtDAcordClick();

    std::array<ui::GrupRadio*, 10> GrupsDePes() const;

    std::unique_ptr<Ui::TFTria> m_ui;
    TriaDeTaules m_tria;
};

} // namespace xifrolet
