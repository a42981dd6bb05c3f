// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The report's picture of a session: a grid of products, a row for each
// table and a column for each second factor, every cell showing its sign,
// with a legend beneath, drawn from the texts the windows hand it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QColor;
class QFontMetricsF;
class QPainter;
class QPointF;
class QSizeF;

namespace xifrolet::ui {

// What lies behind a cell's sign, in the ink's colour, so that cells are told
// apart by more than their colour: nothing, a light pattern, a dense one.
enum class Trama { Cap, Clara, Densa };

struct CellaDeLaGraella {
    QString signe;
    Trama trama = Trama::Cap;
};

struct FilaDeLaGraella {
    QString capcalera;
    QList<CellaDeLaGraella> celles;
};

struct EntradaDeLaLlegenda {
    CellaDeLaGraella mostra;
    QString nom;
};

struct ContingutDeLaGraella {
    QStringList columnes;
    QList<FilaDeLaGraella> files;
    QList<EntradaDeLaLlegenda> llegenda;
};

// The room the grid and its legend take, every measure taken from the font.
QSizeF MidaDeLaGraella(const QFontMetricsF& lletra, const ContingutDeLaGraella& contingut);

// Draws the grid and its legend with the painter's font, its top-left corner
// at `origen`: lines, signs and patterns in `tinta`, each sign on a patch of
// `paper` that keeps it clear of the pattern.
void PintaGraella(QPainter& pintor, const QPointF& origen, const ContingutDeLaGraella& contingut,
                  const QColor& tinta, const QColor& paper);

// The grid in a window, in the palette's text colour on its window colour,
// as large as the font asks, never squeezed. A screen reader hears its name and its words
// (`dit`) instead of its cells.
class Graella : public QWidget {
    Q_OBJECT
public:
    explicit Graella(QWidget* parent = nullptr);

    void PosaContingut(ContingutDeLaGraella contingut, const QString& dit);
    const ContingutDeLaGraella& Contingut() const { return m_contingut; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // As high at any width: so a ui::Desplacable holds it whole where there
    // is room, and scrolls it where there is not.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return sizeHint().height(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ContingutDeLaGraella m_contingut;
};

} // namespace xifrolet::ui
