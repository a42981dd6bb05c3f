// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/sobre.h"

#include "ui_sobre.h"

#include "core/versio.h"
#include "ui/encaix.h"
#include "ui/lector.h"

#include <QScreen>

namespace xifrolet {

TAboutBox::TAboutBox(QWidget* parent) : ui::Dialeg(parent), m_ui(std::make_unique<Ui::TAboutBox>())
{
    Munta(*m_ui);
    m_ui->Version->setText(m_ui->Version->text().arg(QString::fromLatin1(Versio)));
    // The closing words run in lines of some forty letters, at any font size.
    m_ui->Comments->setMinimumWidth(m_ui->Comments->fontMetrics().averageCharWidth() * 40);
    ui::FesLloc(*this);
    setFixedSize(size());
    // A screen reader reads out only the longer labels of a dialog: the name
    // and the version are said with the button that has the focus.
    ui::DiuAmbElControl(*m_ui->OKButton, m_ui->ProductName->text() + u' ' + m_ui->Version->text());
    connect(m_ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    move(screen()->availableGeometry().center() - rect().center());
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormActivate()
{
    m_ui->OKButton->setFocus();
}

} // namespace xifrolet
