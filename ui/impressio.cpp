// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/impressio.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace xifrolet::ui {

namespace {

// A printed page is read from further off than a screen.
constexpr qreal MidaDelText = 1.25;
constexpr qreal MidaDelTitol = 1.6;
// Each try that does not fit the page brings the text down by this much.
constexpr qreal Reduccio = 0.9;
// Smaller than this, a page is not worth printing; it prints anyway.
constexpr qreal MidaMinima = 0.4;

struct Lletres {
    QFont titol;
    QFont cos;
};

Lletres LletresA(const QFont& lletra, qreal factor)
{
    // In points, which the page turns into its own dots.
    const qreal punts = QFontInfo(lletra).pointSizeF();
    Lletres l{lletra, lletra};
    l.cos.setPointSizeF(punts * factor);
    l.titol.setPointSizeF(punts * factor * MidaDelTitol / MidaDelText);
    l.titol.setBold(true);
    return l;
}

// Where each line goes down the page, and where the grid starts beneath them.
struct Disposicio {
    QList<QRectF> linies;
    qreal graella = 0;
    qreal fi = 0;
};

Disposicio Disposa(QPainter& pintor, const QStringList& linies, const ContingutDeLaGraella& graella,
                   const Lletres& lletres, qreal ample)
{
    Disposicio d;
    qreal y = 0;
    for (int i = 0; i < linies.size(); ++i) {
        pintor.setFont(i == 0 ? lletres.titol : lletres.cos);
        const QFontMetricsF fm(pintor.font(), pintor.device());
        const QRectF lloc = pintor.boundingRect(QRectF(0, y, ample, 0),
                                                Qt::AlignLeft | Qt::TextWordWrap, linies[i]);
        d.linies << QRectF(0, y, ample, lloc.height());
        y += lloc.height() + fm.lineSpacing() / 2;
    }
    const QFontMetricsF fm(lletres.cos, pintor.device());
    d.graella = y + fm.lineSpacing() / 2;
    d.fi = d.graella + MidaDeLaGraella(fm, graella).height();
    return d;
}

} // namespace

void PintaInformeImpres(QPagedPaintDevice& pagina, const QStringList& linies,
                        const ContingutDeLaGraella& graella, const QFont& lletra)
{
    QPainter pintor(&pagina);
    const qreal ample = pagina.width();
    qreal factor = MidaDelText;
    Lletres lletres = LletresA(lletra, factor);
    Disposicio d = Disposa(pintor, linies, graella, lletres, ample);
    while (d.fi > pagina.height() && factor * Reduccio >= MidaMinima) {
        factor *= Reduccio;
        lletres = LletresA(lletra, factor);
        d = Disposa(pintor, linies, graella, lletres, ample);
    }
    const QColor tinta(Qt::black);
    const QColor paper(Qt::white);
    pintor.setPen(tinta);
    for (int i = 0; i < linies.size(); ++i) {
        pintor.setFont(i == 0 ? lletres.titol : lletres.cos);
        pintor.drawText(d.linies[i], Qt::AlignLeft | Qt::TextWordWrap, linies[i]);
    }
    pintor.setFont(lletres.cos);
    PintaGraella(pintor, QPointF(0, d.graella), graella, tinta, paper);
}

} // namespace xifrolet::ui
