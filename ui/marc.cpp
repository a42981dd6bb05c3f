// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/marc.h"

#include "ui/mida.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace xifrolet::ui {

namespace {

// Both rectangles count right() and bottom() as their last pixel inside, so the differences are
// true widths. A frame at y 100, 634 high, round an inside at y 130, 600 high, gives 30 above and
// 4 below.
QMargins MarcMostrat(const QWidget& finestra)
{
    const QRect marc = finestra.frameGeometry();
    const QRect dins = finestra.geometry();
    return {dins.left() - marc.left(), dins.top() - marc.top(), marc.right() - dins.right(),
            marc.bottom() - dins.bottom()};
}

QMargins MesGran(const QMargins& a, const QMargins& b)
{
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()),
            std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
}

} // namespace

QMargins Marc(const QWidget& finestra)
{
    Mida& mida = Mida::DelPrograma();
    QMargins marc = MarcMostrat(finestra);
    if (marc.isNull()) {
        // The widest of each side is taken, so the result is at least as large as the frame of
        // each window showing.
        for (const QWidget* altra : QApplication::topLevelWidgets()) {
            if (altra != &finestra && altra->isVisible())
                marc = MesGran(marc, MarcMostrat(*altra));
        }
    }
    // A window that has closed, as the dialogs before the main window.
    if (marc.isNull())
        marc = mida.marcVist();
    else
        mida.PosaMarcVist(marc);
    if (marc.isNull()) {
        const QStyle* estil = finestra.style();
        const int vora = estil->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &finestra);
        // A border of 4 and a title bar of 24 give 28 above and 4 elsewhere. This guess is not
        // stored as a frame seen.
        marc = {vora, estil->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &finestra) + vora,
                vora, vora};
    }
    return MesGran(marc, mida.marcMinim());
}

void DinsDeLaPantalla(QWidget& finestra, const QSize& mida)
{
    const QScreen* pantalla = finestra.screen();
    if (!pantalla)
        return;
    const QRect lloc = pantalla->availableGeometry();
    // A window's position is its frame's, once it has one and before.
    const QRect ocupa(finestra.pos(), mida.grownBy(Marc(finestra)));
    // In an area from 0 to 1919, a frame 800 wide at 1500 moves to 1919 + 1 - 800 = 1120. One 2000
    // wide would go to -80, and the outer max brings it back to 0.
    const QPoint dins(
        std::max(lloc.left(), std::min(ocupa.left(), lloc.right() + 1 - ocupa.width())),
        std::max(lloc.top(), std::min(ocupa.top(), lloc.bottom() + 1 - ocupa.height())));
    if (dins != ocupa.topLeft())
        finestra.move(dins);
}

} // namespace xifrolet::ui
