// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/graella.h"

#include <QColor>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace xifrolet::ui {

namespace {

// Every measure of the grid, from the font it is drawn in.
struct Mesures {
    qreal marge = 0;  // round a text in its cell
    qreal costat = 0; // a cell is square
    // Stays 0 when there are no rows. Otherwise it is the widest row heading plus a margin on
    // either side.
    qreal capDeFila = 0;
    qreal entrada = 0; // a legend's entry: its sample cell and its words
    // Never below 1, since the legend's entries are divided by it.
    int columnesDeLaLlegenda = 1;

    qreal AmpleDeLaGraella(const ContingutDeLaGraella& c) const
    {
        // Counts the column headings, not the cells, so a row with more cells than there are
        // headings would be drawn past this width.
        return capDeFila + costat * c.columnes.size();
    }
    qreal AltDeLaGraella(const ContingutDeLaGraella& c) const
    {
        // The extra row is the one that holds the column headings.
        return costat * (c.files.size() + 1);
    }
    // Between two entries side by side in the legend.
    qreal EntreEntrades() const { return 2 * marge; }
    // Rounds up, so a last row that is not full still counts: three entries in two columns give (3
    // + 2 - 1) / 2 = 2 rows, and no entries give 0.
    int FilesDeLaLlegenda(const ContingutDeLaGraella& c) const
    {
        return int((c.llegenda.size() + columnesDeLaLlegenda - 1) / columnesDeLaLlegenda);
    }
};

// Measuring and painting both start here, so the room reserved and the picture drawn agree as long
// as both use the same font on the same device.
Mesures Mesura(const QFontMetricsF& lletra, const ContingutDeLaGraella& c)
{
    Mesures m;
    m.marge = lletra.height() / 4;
    // Room round a sign for the pattern to show.
    m.costat = lletra.height() * 1.25;
    // Widens the cells for a text and never narrows them, so one long sign or heading widens every
    // cell of the grid and of the legend.
    const auto CapHi = [&](const QString& text) {
        m.costat = std::max(m.costat, lletra.horizontalAdvance(text) + m.marge);
    };
    for (const QString& columna : c.columnes)
        CapHi(columna);
    for (const FilaDeLaGraella& fila : c.files) {
        m.capDeFila = std::max(m.capDeFila, lletra.horizontalAdvance(fila.capcalera) + 2 * m.marge);
        for (const CellaDeLaGraella& cella : fila.celles)
            CapHi(cella.signe);
    }
    qreal nom = 0;
    for (const EntradaDeLaLlegenda& entrada : c.llegenda) {
        CapHi(entrada.mostra.signe);
        nom = std::max(nom, lletra.horizontalAdvance(entrada.nom));
    }
    // Rounded only once every text has been seen, and before the entry's width is built on it.
    m.costat = std::ceil(m.costat);
    m.entrada = m.costat + m.marge * 2 + nom;
    // Two by two: about as wide as the grid, and half as tall as a list.
    m.columnesDeLaLlegenda = std::clamp(int(c.llegenda.size()), 1, 2);
    return m;
}

void PintaCella(QPainter& pintor, const QRectF& lloc, const CellaDeLaGraella& cella,
                const QColor& tinta, const QColor& paper, const Mesures& m)
{
    // The order matters: pattern, patch, sign, and the outline last so that neither fill covers
    // it.
    if (cella.trama != Trama::Cap)
        pintor.fillRect(lloc, QBrush(tinta, cella.trama == Trama::Densa ? Qt::Dense5Pattern
                                                                        : Qt::Dense7Pattern));
    if (!cella.signe.isEmpty()) {
        const qreal ample = pintor.fontMetrics().horizontalAdvance(cella.signe) + m.marge;
        // The patch is lower than the cell: with a font 16 high the cell is at least 20, which
        // leaves 2 of pattern above and below.
        const qreal alt = pintor.fontMetrics().height();
        pintor.fillRect(QRectF(lloc.center() - QPointF(ample / 2, alt / 2), QSizeF(ample, alt)),
                        paper);
        pintor.drawText(lloc, Qt::AlignCenter, cella.signe);
    }
    // Relies on the caller having set no brush; with one, this would fill the cell over its sign.
    pintor.drawRect(lloc);
}

} // namespace

QSizeF MidaDeLaGraella(const QFontMetricsF& lletra, const ContingutDeLaGraella& contingut)
{
    const Mesures m = Mesura(lletra, contingut);
    const int files = m.FilesDeLaLlegenda(contingut);
    // Half a cell parts the legend from the grid, and margins lie only between its rows. With
    // cells of 20 and a margin of 4, two rows take 10 + 40 + 4 = 54. No rows are a case apart, or
    // the gap would still be counted.
    const qreal llegenda = files == 0 ? 0 : m.costat / 2 + files * m.costat + (files - 1) * m.marge;
    const int columnes = m.columnesDeLaLlegenda;
    return {std::max(m.AmpleDeLaGraella(contingut),
                     columnes * m.entrada + (columnes - 1) * m.EntreEntrades()),
            m.AltDeLaGraella(contingut) + llegenda};
}

void PintaGraella(QPainter& pintor, const QPointF& origen, const ContingutDeLaGraella& contingut,
                  const QColor& tinta, const QColor& paper)
{
    // Measured on the painter's own device, so that a printer's dots are not taken for the
    // screen's.
    const Mesures m = Mesura(QFontMetricsF(pintor.font(), pintor.device()), contingut);
    pintor.save();
    pintor.setPen(QPen(tinta, std::max<qreal>(1, pintor.fontMetrics().lineWidth())));
    pintor.setBrush(Qt::NoBrush);
    // Ties the patterns to the grid's corner, so they fall alike in the cells wherever the grid is
    // placed.
    pintor.setBrushOrigin(origen);
    const QSizeF cella(m.costat, m.costat);
    for (int i = 0; i < contingut.columnes.size(); ++i)
        pintor.drawText(QRectF(origen + QPointF(m.capDeFila + i * m.costat, 0), cella),
                        Qt::AlignCenter, contingut.columnes[i]);
    for (int f = 0; f < contingut.files.size(); ++f) {
        const FilaDeLaGraella& fila = contingut.files[f];
        const qreal y = origen.y() + (f + 1) * m.costat;
        // Stops a margin short of the first cell, which the heading would otherwise touch.
        pintor.drawText(QRectF(origen.x(), y, m.capDeFila - m.marge, m.costat),
                        Qt::AlignRight | Qt::AlignVCenter, fila.capcalera);
        for (int i = 0; i < fila.celles.size(); ++i)
            PintaCella(pintor, QRectF(QPointF(origen.x() + m.capDeFila + i * m.costat, y), cella),
                       fila.celles[i], tinta, paper, m);
    }
    // The same half cell that MidaDeLaGraella counts; change both together.
    const qreal llegenda = origen.y() + m.AltDeLaGraella(contingut) + m.costat / 2;
    for (int i = 0; i < contingut.llegenda.size(); ++i) {
        const EntradaDeLaLlegenda& entrada = contingut.llegenda[i];
        // Entries fill each row from left to right: with two columns, the third (i = 2) opens the
        // second row.
        const int columna = i % m.columnesDeLaLlegenda;
        const int fila = i / m.columnesDeLaLlegenda;
        const QPointF lloc(origen.x() + columna * (m.entrada + m.EntreEntrades()),
                           llegenda + fila * (m.costat + m.marge));
        PintaCella(pintor, QRectF(lloc, cella), entrada.mostra, tinta, paper, m);
        pintor.drawText(QRectF(lloc + QPointF(m.costat + m.marge, 0),
                               QSizeF(m.entrada - m.costat - m.marge, m.costat)),
                        Qt::AlignLeft | Qt::AlignVCenter, entrada.nom);
    }
    pintor.restore();
}

Graella::Graella(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Graella::PosaContingut(ContingutDeLaGraella contingut, const QString& dit)
{
    m_contingut = std::move(contingut);
    setAccessibleDescription(dit);
    // The size hint is worked out from the new content, so the layout must ask again; the repaint
    // is still needed when the size stays the same.
    updateGeometry();
    update();
}

QSize Graella::sizeHint() const
{
    const QSizeF mida = MidaDeLaGraella(QFontMetricsF(font(), this), m_contingut);
    // The lines' width past the last cell.
    return QSize(int(std::ceil(mida.width())), int(std::ceil(mida.height()))) + QSize(1, 1);
}

QSize Graella::minimumSizeHint() const
{
    return sizeHint();
}

void Graella::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    // The font sizeHint measures with, so the drawing fits the size given to the layout.
    pintor.setFont(font());
    PintaGraella(pintor, QPointF(0, 0), m_contingut, palette().color(foregroundRole()),
                 palette().color(backgroundRole()));
}

void Graella::changeEvent(QEvent* event)
{
    // Every measure comes from the font, so the size the layout holds is out of date.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace xifrolet::ui
