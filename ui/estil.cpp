// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/estil.h"

#include "ui/icona.h"
#include "ui/mida.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace xifrolet::ui {

namespace {

// The least height and width of a choice at the usual size.
constexpr int CostatDUnaTria = 24;

int AEscala(int pixels)
{
    return qRound(pixels * Escala() / 100.0);
}

} // namespace

int CostatDUnDit()
{
    return AEscala(CostatDUnaTria);
}

int Estil::pixelMetric(PixelMetric metrica, const QStyleOption* opcio, const QWidget* control) const
{
    const int mida = QProxyStyle::pixelMetric(metrica, opcio, control);
    switch (metrica) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return AEscala(mida);
    default:
        return mida;
    }
}

QSize Estil::sizeFromContents(ContentsType tipus, const QStyleOption* opcio, const QSize& mida,
                              const QWidget* control) const
{
    const QSize propia = QProxyStyle::sizeFromContents(tipus, opcio, mida, control);
    if (tipus == CT_RadioButton || tipus == CT_CheckBox) {
        const int costat = AEscala(CostatDUnaTria);
        return propia.expandedTo(QSize(costat, costat));
    }
    // Some styles widen the column of check marks with an item's height but
    // leave it out of the item's width: at a large size that took the gap
    // before the shortcut, which then read as part of the caption. An item's
    // height more keeps a gap at every size.
    if (tipus == CT_MenuItem && opcio && opcio->type == QStyleOption::SO_MenuItem &&
        static_cast<const QStyleOptionMenuItem*>(opcio)->text.contains(QLatin1Char('\t')))
        return propia + QSize(propia.height(), 0);
    return propia;
}

QRect Estil::subElementRect(SubElement element, const QStyleOption* opcio,
                            const QWidget* control) const
{
    QRect lloc = QProxyStyle::subElementRect(element, opcio, control);
    if (!opcio || (element != SE_RadioButtonClickRect && element != SE_CheckBoxClickRect))
        return lloc;
    lloc.setTop(opcio->rect.top());
    lloc.setBottom(opcio->rect.bottom());
    lloc.setWidth(std::min(std::max(lloc.width(), AEscala(CostatDUnaTria)),
                           opcio->rect.right() + 1 - lloc.left()));
    return lloc;
}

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
