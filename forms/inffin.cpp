// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/inffin.h"

#include "ui_inffin.h"

#include "core/missatges.h"
#include "ui/encaix.h"
#include "ui/etiqueta.h"
#include "ui/lector.h"

namespace xifrolet {

TFInformeFinal::TFInformeFinal(ResumDeSessio resum, QWidget* parent)
    : ui::Dialeg(parent), m_ui(std::make_unique<Ui::TFInformeFinal>()), m_resum(std::move(resum))
{
    Munta(*m_ui);
    move(74, 90); // where it first appears on the screen
    ui::Destaca(*m_ui->LbPuntuacio, 1.33);
}

TFInformeFinal::~TFInformeFinal() = default;

void TFInformeFinal::FormActivate()
{
    Puntuacio = m_resum.Puntuacio;
    ui::PosaText(*m_ui->LbComentari, TextComentari(m_resum));
    ui::PosaText(*m_ui->LbTipusTaula, TextTipusTaula(m_resum));
    ui::PosaText(*m_ui->LbEstadistiques, TextEstadistiques(m_resum));
    ui::PosaText(*m_ui->LbPuntuacio, TextPuntuacio(m_resum));
    // The window makes room for all its lines at once, below, up to the
    // screen's height.
    m_ui->SbPerRepassar->setVisible(!m_resum.PerRepassar.empty());
    ui::PosaText(*m_ui->LbPerRepassar, TextPerRepassar(m_resum.PerRepassar));
    ui::CapALaPantalla(*this);
    // Heard as one, with the button that has the focus; the farewell is a
    // line a reader reads by itself as the window opens.
    ui::DiuAmbElControl(*m_ui->BitBtn1, QString::fromStdString(TextInformeDit(m_resum)));
}

} // namespace xifrolet
