// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>

class QMargins;
class QObject;
class QSize;
class QWidget;

namespace xifrolet::ui {

// The sizes the program's windows can show at, in percent of the usual one.
inline constexpr std::array<int, 7> PassosDEscala{100, 125, 150, 175, 200, 250, 300};

// The size in use, in percent. Every run starts at 100: it is kept nowhere.
int Escala();

// Sets the size for every window of the program: the application's font at
// once, so that all texts follow; each window then calls AplicaEscala for
// what is measured in pixels.
void PosaEscala(int percent);

// Makes a window follow the program's size: each change of it, made from
// whichever window, gives this one the new size too. EsDeLEscala tells
// whether a window does.
void SegueixLEscala(QWidget& finestra);
bool EsDeLEscala(const QWidget& finestra);

// Brings the program to `percent`: every window that follows the size grows
// or shrinks with it, each keeping its corner where the screen has room. A
// larger size at which one of those showing would not fit on the screen's
// available area, frame and all, is not taken, and nothing changes. Tells
// whether the program is at `percent` now.
bool CanviaEscala(int percent);

// Runs `accio` after each change of the program's size, whichever window
// it was made from, while `context` lives.
void DespresDeCanviar(QObject& context, std::function<void()> accio);

// Whether every window that follows the size and shows would fit on the
// screen's available area, frame and all, at `percent`; everything is left
// as it was.
bool HiCap(int percent);

// Gives the window's margins, spacings, minimum sizes, buttons' design sizes
// and pictures the size in use, from those of its design. Dialeg::Munta
// calls it as a dialog's controls are built, before anything is measured
// from them; Ampliacio for the main window, as it is made and each time the
// size changes. At the usual size a window never scaled is left untouched.
void AplicaEscala(QWidget& finestra);

// The least size a window laid out with Qt layouts needs as its contents
// stand now, whatever has just been shown, hidden or resized in it.
QSize MidaMinima(QWidget& finestra);

// Resizes a window whose contents have just changed size by `proporcio`,
// keeping it whole on the screen's available area, and tells whether it
// fits there; if it does not, the window is left as it was.
bool RedimensionaAEscala(QWidget& finestra, double proporcio);

// The window manager's frame round a window: its title bar and borders. A
// window not yet shown has none yet, on X11 until the window manager has
// framed it; it is counted then as the frame of another of the program's
// windows, or of the last one framed, or, before any has been, as the
// style's idea of a title bar.
// Never less than PosaMarcMinim asks.
QMargins Marc(const QWidget& finestra);

// The least frame counted round every window, whatever the window manager
// says of it.
void PosaMarcMinim(const QMargins& marc);

// Moves the window as little as it takes for it to lie, frame and all, on
// its screen's available area at size `mida`; the top-left corner wins where
// the area is too small.
void DinsDeLaPantalla(QWidget& finestra, const QSize& mida);

} // namespace xifrolet::ui
