// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/inffin.h"

#include "ui_inffin.h"

#include "core/dades.h"
#include "core/missatges.h"
#include "ui/desplacable.h"
#include "ui/escala.h"
#include "ui/etiqueta.h"
#include "ui/lector.h"

#include <QRegularExpression>

namespace xifrolet {

TFInformeFinal::TFInformeFinal(const Dades& dades, QWidget* parent)
    : ui::Dialeg(parent), m_ui(std::make_unique<Ui::TFInformeFinal>()), m_dades(dades)
{
    m_ui->setupUi(this);
    ui::AplicaEscala(*this);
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
    // A product never breaks across lines: only the spaces after its commas.
    static const QRegularExpression dinsDUnProducte(QStringLiteral("(?<=[0-9x=]) (?=[0-9x=])"));
    ui::PosaText(*m_ui->LbPerRepassar, QString::fromStdString(perRepassar)
                                           .replace(dinsDUnProducte, QString(QChar::Nbsp))
                                           .toStdString());
    ui::CapALaPantalla(*this);

    // Heard as one, with the button that has the focus, products read aloud;
    // the farewell is a line a reader reads by itself as the window opens.
    QStringList dit;
    for (const QLabel* linia :
         {m_ui->LbComentari, m_ui->LbTipusTaula, m_ui->LbEstadistiques, m_ui->LbPuntuacio})
        dit << linia->text();
    if (!perRepassar.empty())
        dit << QString::fromStdString(TextPerRepassarDit(m_dades));
    ui::DiuAmbElControl(*m_ui->BitBtn1, dit.join(u' '));
}

} // namespace xifrolet
