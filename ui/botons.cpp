// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/botons.h"

#include "ui/icona.h"

#include <QAction>

namespace xifrolet::ui {

Boto::Boto(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(true);
}

void Boto::setMidaDeDisseny(const QSize& mida)
{
    m_midaDeDisseny = mida;
    updateGeometry();
}

QSize Boto::sizeHint() const
{
    return QPushButton::sizeHint().expandedTo(m_midaDeDisseny);
}

QSize Boto::minimumSizeHint() const
{
    return sizeHint();
}

BotoOk::BotoOk(QWidget* parent) : Boto(parent)
{
    setDefault(true);
    setIcon(GlifTenyit(QStringLiteral(":/imatges/dacord.svg"), this));
}

BotoTornarHi::BotoTornarHi(QWidget* parent) : Boto(parent)
{
    setIcon(GlifTenyit(QStringLiteral(":/imatges/tornarhi.svg"), this));
}

BotoTancar::BotoTancar(QWidget* parent) : Boto(parent)
{
    setIcon(GlifTenyit(QStringLiteral(":/imatges/tancar.svg"), this));
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}

BotoGlif::BotoGlif(QWidget* parent) : Boto(parent) {}

void BotoGlif::setGlif(const QString& fitxer)
{
    m_glif = fitxer;
    setIcon(IconaSvg(fitxer));
}

void LligaAccio(QAbstractButton& boto, QAction& accio)
{
    boto.setText(accio.text());
    QObject::connect(&boto, &QAbstractButton::clicked, &accio, &QAction::trigger);
}

} // namespace xifrolet::ui
