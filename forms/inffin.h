// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/sessio.h"
#include "ui/dialeg.h"

#include <cstdint>
#include <memory>

class QPagedPaintDevice;

namespace Ui {
class TFInformeFinal;
}

namespace xifrolet {

// The final report: what the session under way came to, with a mark out of
// 10, as the session summed it up.
class TFInformeFinal : public ui::Dialeg {
    Q_OBJECT
public:
    TFInformeFinal(ResumDeSessio resum, QWidget* parent);
    ~TFInformeFinal() override;

    std::int32_t Puntuacio = 0;

protected:
    void FormActivate() override;

private:
    std::unique_ptr<Ui::TFInformeFinal> m_ui;
    const ResumDeSessio m_resum;
};

} // namespace xifrolet
