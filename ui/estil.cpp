// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/estil.h"

#include "ui/icona.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace xifrolet::ui {

void Estil::drawPrimitive(PrimitiveElement element, const QStyleOption* opcio, QPainter* pintor,
                          const QWidget* control) const
{
    QProxyStyle::drawPrimitive(element, opcio, pintor, control);
    if (element != PE_IndicatorRadioButton)
        return;
    const QColor text = opcio->palette.color(QPalette::WindowText);
    const QColor fons = opcio->palette.color(QPalette::Window);
    const QColor anell((text.red() * 2 + fons.red()) / 3, (text.green() * 2 + fons.green()) / 3,
                       (text.blue() * 2 + fons.blue()) / 3);
    pintor->save();
    pintor->setRenderHint(QPainter::Antialiasing);
    pintor->setPen(QPen(anell, 1.2));
    pintor->setBrush(Qt::NoBrush);
    const QRectF lloc = QRectF(opcio->rect).adjusted(1, 1, -1, -1);
    const qreal costat = std::min(lloc.width(), lloc.height());
    pintor->drawEllipse(
        QRectF(lloc.center() - QPointF(costat, costat) / 2, QSizeF(costat, costat)));
    pintor->restore();
}

QIcon Estil::standardIcon(StandardPixmap quina, const QStyleOption* opcio,
                          const QWidget* control) const
{
    if (quina == SP_ToolBarHorizontalExtensionButton)
        return GlifTenyit(QStringLiteral(":/imatges/desbordament.svg"), control);
    return QProxyStyle::standardIcon(quina, opcio, control);
}

} // namespace xifrolet::ui
