// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/tria.h"

#include "ui_tria.h"

#include "core/missatges.h"
#include "ui/encaix.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>

namespace xifrolet {

TFTria::TFTria(Sessio& sessio, QWidget* parent)
    : ui::Dialeg(parent), m_ui(std::make_unique<Ui::TFTria>()), m_tria(sessio)
{
    Munta(*m_ui);
    move(13, 57); // where it first appears on the screen
    // Said with the title when the dialog opens: a screen reader user cannot
    // glance over the groups to see what can be chosen.
    setAccessibleDescription(QString::fromStdString(TextTriaDescrita()));
    // The option is the last stop of Tab, after the groups, whose items come
    // into being when setupUi gives the captions, at its end.
    if (QWidget* darrer = previousInFocusChain(); darrer != m_ui->CBTornaAPreguntar)
        setTabOrder(darrer, m_ui->CBTornaAPreguntar);
    connect(m_ui->RGGeneral, &ui::GrupRadio::clicked, this, &TFTria::RGGeneralClick);
    connect(m_ui->RGTaules, &ui::GrupRadio::clicked, this, &TFTria::RGTaulesClick);
    const auto grups = GrupsDePes();
    for (std::size_t taula = 0; taula < grups.size(); ++taula)
        connect(grups[taula], &ui::GrupRadio::clicked, this,
                [this, taula] { RGPesClick(static_cast<int>(taula)); });
    connect(m_ui->RGTipusPreguntes, &ui::GrupRadio::clicked, this, &TFTria::RGTipusPreguntesClick);
    connect(m_ui->CBTornaAPreguntar, &QCheckBox::clicked, this, &TFTria::CBTornaAPreguntarClick);
    connect(m_ui->BtDAcord, &QPushButton::clicked, this, &TFTria::BtDAcordClick);
}

TFTria::~TFTria() = default;

std::array<ui::GrupRadio*, 10> TFTria::GrupsDePes() const
{
    return {m_ui->RG0, m_ui->RG1, m_ui->RG2, m_ui->RG3, m_ui->RG4,
            m_ui->RG5, m_ui->RG6, m_ui->RG7, m_ui->RG8, m_ui->RG9};
}

void TFTria::FormActivate()
{
    Mostra(m_tria.Obre());
}

void TFTria::Mostra(const VistaDeTria& vista)
{
    m_ui->RGGeneral->setItemIndex(vista.General);
    const auto* item = std::find(OrdreTaules.begin(), OrdreTaules.end(), vista.Taula);
    m_ui->RGTaules->setItemIndex(
        item == OrdreTaules.end() ? -1 : static_cast<int>(item - OrdreTaules.begin()));
    const auto grups = GrupsDePes();
    for (std::size_t taula = 0; taula < grups.size(); ++taula)
        grups[taula]->setItemIndex(vista.Pes[taula]);
    m_ui->RGTipusPreguntes->setItemIndex(vista.Tipus);
    m_ui->CBTornaAPreguntar->setChecked(vista.TornaAPreguntar);
    // What goes hides first, so that the dialog never holds both at once.
    const bool creix = (vista.Pesos && m_ui->PnTaules->isHidden()) ||
                       (vista.Ordre && m_ui->RGTipusPreguntes->isHidden());
    if (!vista.Pesos)
        m_ui->PnTaules->hide();
    if (!vista.Ordre)
        m_ui->RGTipusPreguntes->hide();
    if (vista.Pesos)
        m_ui->PnTaules->show();
    if (vista.Ordre)
        m_ui->RGTipusPreguntes->show();
    // Grown by the tables or the order, it may no longer fit on a small
    // screen.
    if (creix)
        ui::CapALaPantalla(*this);
    if (vista.Tancada)
        accept();
}

void TFTria::RGGeneralClick()
{
    Mostra(m_tria.TriaGeneral(m_ui->RGGeneral->itemIndex()));
}

void TFTria::RGTaulesClick()
{
    const bool apareix = m_ui->RGTipusPreguntes->isHidden();
    const VistaDeTria vista = m_tria.TriaTaula(OrdreTaules[m_ui->RGTaules->itemIndex()]);
    Mostra(vista);
    // The group comes into view with the first table chosen, by Space or a
    // click; the focus goes to it so that a screen reader says so. The arrows,
    // which then change the table, leave the focus among the tables.
    if (apareix && vista.Ordre)
        m_ui->RGTipusPreguntes->boto(vista.Tipus)->setFocus(Qt::TabFocusReason);
}

void TFTria::RGPesClick(int taula)
{
    Mostra(m_tria.TriaPes(taula, GrupsDePes()[taula]->itemIndex()));
}

void TFTria::RGTipusPreguntesClick()
{
    Mostra(m_tria.TriaTipus(m_ui->RGTipusPreguntes->itemIndex()));
}

void TFTria::CBTornaAPreguntarClick()
{
    Mostra(m_tria.MarcaTornaAPreguntar(m_ui->CBTornaAPreguntar->isChecked()));
}

void TFTria::BtDAcordClick()
{
    Mostra(m_tria.DAcord());
}

} // namespace xifrolet
