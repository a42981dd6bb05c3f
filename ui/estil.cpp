// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/estil.h"

#include "ui/icona.h"
#include "ui/mida.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QVariant>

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
        const int costat = CostatDUnDit();
        return propia.expandedTo(QSize(costat, costat));
    }
    // A key that shows only its caption, as the number pad's "Esborra",
    // keeps a letter's room at each side: at a large desktop font the
    // style's few pixels left the caption touching its edges.
    if (tipus == CT_ToolButton && opcio && opcio->type == QStyleOption::SO_ToolButton) {
        const auto* boto = static_cast<const QStyleOptionToolButton*>(opcio);
        if (boto->icon.isNull() && !boto->text.isEmpty())
            return propia + QSize(2 * boto->fontMetrics.averageCharWidth(), 0);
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
    lloc.setWidth(
        std::min(std::max(lloc.width(), CostatDUnDit()), opcio->rect.right() + 1 - lloc.left()));
    return lloc;
}

namespace {

// Whether `estil` draws this circle or box at a size of its own, `natural`,
// whatever the room it is given, as Windows' themed style does. Asked once of
// each style: it draws one in twice the room.
bool DeMidaPropia(QStyle& estil, QStyle::PrimitiveElement element, int natural)
{
    const char* clau = element == QStyle::PE_IndicatorRadioButton
                           ? "xifrolet-radio-de-mida-propia"
                           : "xifrolet-casella-de-mida-propia";
    const QVariant sabut = estil.property(clau);
    if (sabut.isValid())
        return sabut.toBool();
    QStyleOptionButton opcio;
    opcio.rect = QRect(0, 0, 2 * natural, 2 * natural);
    opcio.state = QStyle::State_Enabled | QStyle::State_On;
    opcio.palette = QApplication::palette();
    QImage imatge(opcio.rect.size(), QImage::Format_ARGB32_Premultiplied);
    imatge.fill(Qt::transparent);
    {
        QPainter pintor(&imatge);
        estil.drawPrimitive(element, &opcio, &pintor);
    }
    int dreta = -1;
    int baix = -1;
    for (int y = 0; y < imatge.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(imatge.constScanLine(y));
        for (int x = 0; x < imatge.width(); ++x) {
            if (qAlpha(fila[x]) != 0) {
                dreta = std::max(dreta, x);
                baix = std::max(baix, y);
            }
        }
    }
    const bool propia = dreta >= 0 && dreta < natural * 3 / 2 && baix < natural * 3 / 2;
    estil.setProperty(clau, propia);
    return propia;
}

} // namespace

void Estil::drawPrimitive(PrimitiveElement element, const QStyleOption* opcio, QPainter* pintor,
                          const QWidget* control) const
{
    const auto* boto = qstyleoption_cast<const QStyleOptionButton*>(opcio);
    const bool indicador = element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox;
    const int natural = indicador ? baseStyle()->pixelMetric(element == PE_IndicatorRadioButton
                                                                 ? PM_ExclusiveIndicatorWidth
                                                                 : PM_IndicatorWidth,
                                                             nullptr, control)
                                  : 0;
    const int costat = opcio ? std::min(opcio->rect.width(), opcio->rect.height()) : 0;
    if (boto && natural > 0 && costat > natural && DeMidaPropia(*baseStyle(), element, natural)) {
        // Drawn at its own size and magnified into the room it has.
        QStyleOptionButton copia = *boto;
        copia.rect = QRect(0, 0, natural, natural);
        pintor->save();
        pintor->translate(QRectF(opcio->rect).center() - QPointF(costat, costat) / 2);
        pintor->scale(qreal(costat) / natural, qreal(costat) / natural);
        pintor->setRenderHint(QPainter::SmoothPixmapTransform);
        QProxyStyle::drawPrimitive(element, &copia, pintor, control);
        pintor->restore();
    } else {
        QProxyStyle::drawPrimitive(element, opcio, pintor, control);
    }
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
    const qreal diametre = std::min(lloc.width(), lloc.height());
    pintor->drawEllipse(
        QRectF(lloc.center() - QPointF(diametre, diametre) / 2, QSizeF(diametre, diametre)));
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
