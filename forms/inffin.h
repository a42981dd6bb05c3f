// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/dialeg.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TFInformeFinal;
}

namespace xifrolet {

struct Dades;

// The final report: what the session under way came to, with a mark out of
// 10. It reads the session state and changes nothing.
class TFInformeFinal : public ui::Dialeg {
    Q_OBJECT
public:
    TFInformeFinal(const Dades& dades, QWidget* parent);
    ~TFInformeFinal() override;

    std::int32_t Puntuacio = 0;

protected:
    void FormActivate() override;

private:
    void CalculaPuntuacio();

    std::unique_ptr<Ui::TFInformeFinal> m_ui;
    const Dades& m_dades;
};

} // namespace xifrolet
