// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window manager's frame round a window, and a window kept on its
// screen with it. Nothing here resizes a window.

#include <QMargins>

class QSize;
class QWidget;

namespace xifrolet::ui {

// The window manager's frame round a window: its title bar and borders. A
// window not yet shown has none yet, on X11 until the window manager has
// framed it; it is counted then as the frame of another of the program's
// windows, or of the last one framed, or, before any has been, as the
// style's idea of a title bar. Never less than PosaMarcMinim asks.
QMargins Marc(const QWidget& finestra);

// Moves the window as little as it takes for it to lie, frame and all, on
// its screen's available area at size `mida`; the top-left corner wins where
// the area is too small.
void DinsDeLaPantalla(QWidget& finestra, const QSize& mida);

} // namespace xifrolet::ui
