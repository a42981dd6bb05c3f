// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window's size and place once it is built, and nothing else: this is the
// only code that resizes, moves or fixes the size of a window after its
// construction. It grows a window to what its layout needs, keeps it whole
// on its screen with the window manager's frame, and steps the program's
// size down where that is the only way to fit. It decides neither what a
// window shows nor the program's size in use (ui::Mida).

#include <QMargins>

#include <functional>

class QPoint;
class QSize;
class QWidget;

namespace xifrolet::ui {

// Makes a window follow the program's size: at each change of it, made from
// whichever window, the window takes its design's sizes at the new size and
// grows or shrinks by as much, keeping its corner where the screen has room;
// or, for a window that works its size and place out itself, `situa` is
// called instead. EsDeLEscala tells whether a window does.
void SegueixLEscala(QWidget& finestra, std::function<void()> situa = {});
bool EsDeLEscala(const QWidget& finestra);

// The least size a window laid out with Qt layouts needs as its contents
// stand now, whatever has just been shown, hidden or resized in it.
QSize MidaMinima(QWidget& finestra);

// The window manager's frame round a window: its title bar and borders. A
// window not yet shown has none yet, on X11 until the window manager has
// framed it; it is counted then as the frame of another of the program's
// windows, or of the last one framed, or, before any has been, as the
// style's idea of a title bar. Never less than PosaMarcMinim asks.
QMargins Marc(const QWidget& finestra);

// Whether the window, as it stands now, fits on its screen's available area
// with its frame, its texts that scroll at their least.
bool HiCabria(QWidget& finestra);

// Whether the window would fit so at `percent`, judged from how it is laid
// out at the size in use, without laying it out again: texts grow with the
// font, some margins do not, so that it needs between what it needs now and
// that times the step's ratio. Dubte where the screen lies between.
enum class Judici { HiCap, NoHiCap, Dubte };
Judici HiCabriaA(QWidget& finestra, int percent);

// Whether every window that follows the size and shows fits at `percent`,
// found by laying each out at that size; each is then brought back as it
// was, the program's size too.
bool HiCabenProvant(int percent);

// Resizes a window whose contents have just changed size by `proporcio`,
// keeping it whole on the screen's available area, and tells whether it
// fits there; if it does not, the window is left as it was.
bool RedimensionaAEscala(QWidget& finestra, double proporcio);

// Makes a window lie whole on the screen it is on, frame and all: as large
// as its texts need at its width, as wide as the screen at most, moved up or
// left if it would reach past the screen's edge. One that does not fit at
// the program's size brings the size down to the largest step at which it
// does; where even the usual size is too large, what gives way scrolls: its
// Desplacables, which take the keyboard's focus only if they then scroll.
void CapALaPantalla(QWidget& finestra);

// CapALaPantalla, only for a window whose contents need more room than it
// has: a window never shrinks for a shorter text, so that what the learner
// reads does not jump about.
void FesLloc(QWidget& finestra);

// Shows or hides a part of a window: the window grows by what the part
// takes and gives it back when it hides, then keeps to its screen
// (CapALaPantalla).
void MostraPart(QWidget& part, bool visible);

// Moves the window as little as it takes for it to lie, frame and all, on
// its screen's available area at size `mida`; the top-left corner wins where
// the area is too small.
void DinsDeLaPantalla(QWidget& finestra, const QSize& mida);

// Puts a window whose place another rule has worked out there: its frame's
// corner at `lloc`, the window `mida` large.
void Situa(QWidget& finestra, const QPoint& lloc, const QSize& mida);

} // namespace xifrolet::ui
