// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/tria.h"

#include "ui_tria.h"

#include "core/missatges.h"
#include "core/sessio.h"
#include "ui/encaix.h"

#include <QCheckBox>
#include <QRadioButton>

namespace xifrolet {

TFTria::TFTria(Sessio& sessio, QWidget* parent)
    : ui::Dialeg(parent), m_ui(std::make_unique<Ui::TFTria>()), m_sessio(sessio)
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

void TFTria::PesosIguals()
{
    m_sessio.PesosIguals();
}

void TFTria::FormActivate()
{
    PesosIguals();
    m_ui->RGGeneral->setItemIndex(-1);
    m_sessio.PosaTipusPreguntes(PerOrdre);
    ReiniciaTaules();
    // Unlike the other choices, this one stays as the learner left it.
    m_ui->CBTornaAPreguntar->setChecked(m_sessio.dades().TornaAPreguntar);
}

void TFTria::ReiniciaTaules()
{
    m_ui->PnTaules->hide();
    for (ui::GrupRadio* grup : GrupsDePes())
        grup->setItemIndex(Molt);
    m_ui->RGTipusPreguntes->hide();
    m_sessio.TriaDiversesTaules();
}

void TFTria::RGGeneralClick()
{
    if (m_ui->RGGeneral->itemIndex() == 0) {
        ReiniciaTaules();
    } else {
        m_ui->PnTaules->show();
        m_ui->RGTipusPreguntes->hide();
        m_sessio.TriaDiversesTaules();
        // Grown by the tables, it may no longer fit on a small screen.
        ui::CapALaPantalla(*this);
    }
    m_ui->RGTaules->setItemIndex(-1);
}

void TFTria::RGTaulesClick()
{
    m_sessio.TriaUnaTaula(OrdreTaules[m_ui->RGTaules->itemIndex()]);
    const std::uint16_t tipus = m_sessio.dades().TipusPreguntes;
    m_ui->PnTaules->hide();
    m_ui->RGGeneral->setItemIndex(-1);
    const bool apareix = m_ui->RGTipusPreguntes->isHidden();
    m_ui->RGTipusPreguntes->show();
    m_ui->RGTipusPreguntes->setItemIndex(tipus);
    ui::CapALaPantalla(*this);
    // The group comes into view with the first table chosen, by Space or a
    // click; the focus goes to it so that a screen reader says so. The arrows,
    // which then change the table, leave the focus among the tables.
    if (apareix)
        m_ui->RGTipusPreguntes->boto(tipus)->setFocus(Qt::TabFocusReason);
}

void TFTria::RGTipusPreguntesClick()
{
    m_sessio.PosaTipusPreguntes(static_cast<TipusPregunta>(m_ui->RGTipusPreguntes->itemIndex()));
}

void TFTria::CBTornaAPreguntarClick()
{
    m_sessio.PosaTornaAPreguntar(m_ui->CBTornaAPreguntar->isChecked());
}

void TFTria::BtDAcordClick()
{
    if (m_ui->RGTaules->itemIndex() < 0) {
        if (m_ui->RGGeneral->itemIndex() == 0) {
            PesosIguals();
        } else {
            std::array<std::uint16_t, 10> pesos{};
            const auto grups = GrupsDePes();
            for (std::size_t taula = 0; taula < grups.size(); ++taula)
                pesos[taula] = static_cast<std::uint16_t>(grups[taula]->itemIndex());
            m_sessio.PosaPesos(pesos);
        }
    }
    accept();
}

} // namespace xifrolet
