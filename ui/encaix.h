// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows that follow the program's size and keep to their screen: how much
// room a window needs, whether it would fit at a size, and fitting it there.
// What the size is, and changing it, is ui::Mida's.

class QSize;
class QWidget;

namespace xifrolet::ui {

// Makes a window follow the program's size: at each change of it, made from
// whichever window, the window takes its design's sizes at the new size and
// grows or shrinks by as much, keeping its corner where the screen has room.
// EsDeLEscala tells whether a window does.
void SegueixLEscala(QWidget& finestra);
bool EsDeLEscala(const QWidget& finestra);

// The least size a window laid out with Qt layouts needs as its contents
// stand now, whatever has just been shown, hidden or resized in it.
QSize MidaMinima(QWidget& finestra);

// Whether the window, as it stands now, fits on its screen's available area
// with its frame, its texts that scroll at their least.
bool HiCabria(QWidget& finestra);

// Whether the window would fit so at `percent`, judged from how it is laid
// out at the size in use, without laying it out again: texts grow with the
// font, some margins do not, so that it needs between what it needs now and
// that times the step's ratio. Dubte where the screen lies between.
enum class Judici { HiCap, NoHiCap, Dubte };
Judici HiCabriaA(QWidget& finestra, int percent);

// Resizes a window whose contents have just changed size by `proporcio`,
// keeping it whole on the screen's available area, and tells whether it
// fits there; if it does not, the window is left as it was.
bool RedimensionaAEscala(QWidget& finestra, double proporcio);

// Makes a window lie whole on the screen it is on, frame and all, moving it
// up or left if it would reach past the screen's edge. One that does not fit
// at the program's size brings the size down to the largest step at which it
// does; where even the usual size is too large, what gives way scrolls: its
// Desplacables. A Desplacable takes the keyboard's focus only if it then has
// to scroll.
void CapALaPantalla(QWidget& finestra);

} // namespace xifrolet::ui
