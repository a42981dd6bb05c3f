// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desplacable.h"

#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace xifrolet::ui {

namespace {

// Wider than this, a long text is harder to follow from line to line.
constexpr int CaractersPerLinia = 45;
// Shown at least, however little room the screen leaves.
constexpr int LiniesMinimes = 3;

// The height the window needs at its width with its scrolling texts at their
// smallest: less than that, and its other texts would be cut.
int AlcadaMinima(QWidget& finestra, const QList<Desplacable*>& arees)
{
    QLayout* disposicio = finestra.layout();
    if (!disposicio || !disposicio->hasHeightForWidth())
        return finestra.minimumSizeHint().height();
    for (Desplacable* area : arees)
        area->setMaximumHeight(area->minimumSizeHint().height());
    disposicio->invalidate();
    const int alcada = disposicio->totalHeightForWidth(finestra.width());
    for (Desplacable* area : arees)
        area->setMaximumHeight(QWIDGETSIZE_MAX);
    disposicio->invalidate();
    return alcada;
}

} // namespace

Desplacable::Desplacable(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Expanding);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

bool Desplacable::hasHeightForWidth() const
{
    return widget() && widget()->hasHeightForWidth();
}

int Desplacable::heightForWidth(int amplada) const
{
    const int vora = 2 * frameWidth();
    if (!widget())
        return vora;
    return widget()->heightForWidth(amplada - vora) + vora;
}

QSize Desplacable::sizeHint() const
{
    const int vora = 2 * frameWidth();
    if (!widget())
        return {vora, vora};
    const int amplada = std::min(widget()->sizeHint().width(),
                                 fontMetrics().averageCharWidth() * CaractersPerLinia) +
                        vora;
    return {amplada, heightForWidth(amplada)};
}

QSize Desplacable::minimumSizeHint() const
{
    const int vora = 2 * frameWidth();
    const QFontMetrics fm = widget() ? widget()->fontMetrics() : fontMetrics();
    return {fm.averageCharWidth() * CaractersPerLinia / 2 + vora,
            fm.lineSpacing() * LiniesMinimes + vora};
}

void CapALaPantalla(QWidget& finestra)
{
    const QScreen* pantalla = finestra.screen();
    if (!pantalla)
        return;
    const QRect lloc = pantalla->availableGeometry();
    // The frame's title bar and borders are the window manager's, outside the
    // window's own size.
    const QSize marc = finestra.frameGeometry().size() - finestra.size();
    const QList<Desplacable*> arees = finestra.findChildren<Desplacable*>();
    const int alcadaMaxima = std::max(lloc.height() - marc.height(), AlcadaMinima(finestra, arees));
    const bool retallada = finestra.height() > alcadaMaxima;
    if (retallada)
        finestra.resize(finestra.width(), alcadaMaxima);
    const QRect ocupa = finestra.frameGeometry();
    QPoint posicio = finestra.pos();
    if (ocupa.right() > lloc.right())
        posicio.setX(std::max(lloc.left(), lloc.right() - ocupa.width() + 1));
    if (ocupa.bottom() > lloc.bottom())
        posicio.setY(std::max(lloc.top(), lloc.bottom() - ocupa.height() + 1));
    if (posicio != finestra.pos())
        finestra.move(posicio);
    for (Desplacable* area : arees)
        area->setFocusPolicy(retallada ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace xifrolet::ui
