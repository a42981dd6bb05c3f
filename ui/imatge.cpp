// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/imatge.h"

#include <QPainter>

namespace xifrolet::ui {

Imatge::Imatge(QWidget* parent) : QWidget(parent) {}

void Imatge::setFitxer(const QString& fitxer)
{
    m_fitxer = fitxer;
    m_svg.load(fitxer);
    update();
}

QSize Imatge::sizeHint() const
{
    return m_svg.defaultSize();
}

void Imatge::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    m_svg.render(&pintor, rect());
}

} // namespace xifrolet::ui
