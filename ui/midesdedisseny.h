// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a window's design measures in pixels, given the program's size:
// margins, spacings, minimum sizes, buttons' design sizes and pictures. It
// neither resizes nor moves the window: ui/encaix.h does.

class QWidget;

namespace xifrolet::ui {

// Gives the window's margins, spacings, minimum sizes, buttons' design sizes
// and pictures the size in use, from those of its design. Dialeg::Munta
// calls it as a dialog's controls are built, before anything is measured
// from them; a window that follows the size, each time the size changes. At
// the usual size a window never scaled is left untouched.
void AplicaEscala(QWidget& finestra);

} // namespace xifrolet::ui
