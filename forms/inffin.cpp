// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/inffin.h"

#include "ui_inffin.h"

#include "core/dades.h"
#include "core/missatges.h"
#include "ui/desplacable.h"
#include "ui/etiqueta.h"

namespace xifrolet {

TFInformeFinal::TFInformeFinal(const Dades& dades, QWidget* parent)
    : ui::Dialeg(parent), m_ui(std::make_unique<Ui::TFInformeFinal>()), m_dades(dades)
{
    m_ui->setupUi(this);
    move(74, 90); // where it first appears on the screen
    ui::Destaca(*m_ui->LbPuntuacio, 1.33);
}

TFInformeFinal::~TFInformeFinal() = default;

void TFInformeFinal::CalculaPuntuacio()
{
    Puntuacio = xifrolet::CalculaPuntuacio(m_dades);
}

void TFInformeFinal::FormActivate()
{
    CalculaPuntuacio();
    ui::PosaText(*m_ui->LbComentari, TextComentari(m_dades));
    ui::PosaText(*m_ui->LbTipusTaula, TextTipusTaula(m_dades));
    ui::PosaText(*m_ui->LbEstadistiques, TextEstadistiques(m_dades));
    ui::PosaText(*m_ui->LbPuntuacio, TextPuntuacio(Puntuacio));
    // Last, so that the window has grown for the other lines when it grows
    // for this one, up to the screen's height.
    const std::string perRepassar = TextPerRepassar(m_dades);
    m_ui->SbPerRepassar->setVisible(!perRepassar.empty());
    m_ui->LbPerRepassar->setAccessibleName(QString::fromStdString(TextPerRepassarDit(m_dades)));
    ui::PosaText(*m_ui->LbPerRepassar, perRepassar);
    ui::CapALaPantalla(*this);
}

} // namespace xifrolet
