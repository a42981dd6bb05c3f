// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/nom.h"

#include "ui_nom.h"

#include "core/sessio.h"
#include "ui/campdetext.h"
#include "ui/etiqueta.h"

namespace xifrolet {

// Writes the name straight into the session it refers to, so the caller needs no result:
// activation blanks the name there, and OK stores the field's text.
TFNom::TFNom(Sessio& sessio, QWidget* parent)
    : ui::Dialeg(parent), m_ui(std::make_unique<Ui::TFNom>()), m_sessio(sessio)
{
    Munta(*m_ui);
    move(200, 168); // where it first appears on the screen
    ui::Destaca(*m_ui->LbComEtDius, 1.33);
    ui::CaractersSencers(*m_ui->EdNom);
    ui::AmplePerAlMesLlarg(*m_ui->EdNom);
    connect(m_ui->BtDAcord, &QPushButton::clicked, this, &TFNom::BtDAcordClick);
}

TFNom::~TFNom() = default;

void TFNom::FormActivate()
{
    m_sessio.PosaNom({});
    m_ui->EdNom->setFocus();
}

void TFNom::BtDAcordClick()
{
    // Stored before accept() ends the dialog, since the caller may then start a session; an empty
    // field passes an empty name.
    m_sessio.PosaNom(m_ui->EdNom->text().toStdString());
    accept();
}

} // namespace xifrolet
