// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/imatge.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace xifrolet::ui {

namespace {

// A screen reader is told it is a picture, not an empty filler.
QAccessibleInterface* ComAImatge(const QString& classe, QObject* objecte)
{
    if (classe != QLatin1String(Imatge::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(objecte), QAccessible::Graphic);
}

} // namespace

Imatge::Imatge(QWidget* parent) : QWidget(parent)
{
    static const bool registrada = (QAccessible::installFactory(ComAImatge), true);
    Q_UNUSED(registrada);
}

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
