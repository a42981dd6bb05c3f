// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/inffin.h"

#include "ui_inffin.h"

#include "core/graella.h"
#include "core/missatges.h"
#include "ui/encaix.h"
#include "ui/etiqueta.h"
#include "ui/graella.h"
#include "ui/lector.h"

namespace xifrolet {

namespace {

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The worse a product went, the denser its cell.
ui::CellaDeLaGraella CellaDelFet(Fet fet)
{
    const ui::Trama trama = fet == Fet::Fallat       ? ui::Trama::Densa
                            : fet == Fet::EnTornarHi ? ui::Trama::Clara
                                                     : ui::Trama::Cap;
    return {Text(SigneDelFet(fet)), trama};
}

ui::ContingutDeLaGraella ContingutDeLaGraella(const ResumDeSessio& resum)
{
    ui::ContingutDeLaGraella contingut;
    for (std::size_t factor = 0; factor < resum.Fets.front().size(); ++factor)
        contingut.columnes << QString::number(factor);
    for (const std::int32_t taula : TaulesDeLaGraella(resum)) {
        ui::FilaDeLaGraella fila{Text(TextCapDeFila(taula)), {}};
        for (const Fet fet : resum.Fets[taula])
            fila.celles << CellaDelFet(fet);
        contingut.files << fila;
    }
    for (const Fet fet : FetsDeLaLlegenda)
        contingut.llegenda << ui::EntradaDeLaLlegenda{CellaDelFet(fet), Text(NomDelFet(fet))};
    return contingut;
}

} // namespace

TFInformeFinal::TFInformeFinal(ResumDeSessio resum, QWidget* parent)
    : ui::Dialeg(parent), m_ui(std::make_unique<Ui::TFInformeFinal>()), m_resum(std::move(resum))
{
    Munta(*m_ui);
    move(74, 90); // where it first appears on the screen
    ui::Destaca(*m_ui->LbPuntuacio, 1.33);
    m_ui->BitBtn1->setFocus();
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
    m_ui->Graella->PosaContingut(ContingutDeLaGraella(m_resum),
                                 QString::fromStdString(TextGraellaDita(m_resum)));
    // Its area, which holds no layout, measures it anew.
    m_ui->SbGraella->updateGeometry();
    ui::CapALaPantalla(*this);
    // Heard as one, with the button that has the focus; the farewell is a
    // line a reader reads by itself as the window opens.
    ui::DiuAmbElControl(*m_ui->BitBtn1, QString::fromStdString(TextInformeDit(m_resum)));
}

} // namespace xifrolet
