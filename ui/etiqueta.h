// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

class QLabel;
class QRect;
class QWidget;

namespace xifrolet::ui {

// Gives a label its text; if the text needs more room than the window has,
// the window grows to show it whole.
void PosaText(QLabel& etiqueta, std::string_view utf8);

// Where in the label its text lies, in the label's coordinates: what a
// reader sees of it, not the room the layout gives it. Text that wraps takes
// the label's whole width.
QRect LlocDelText(const QLabel& etiqueta);

// Grows a window laid out with Qt layouts until its contents fit, word-wrapped
// lines included (Qt sizes a window for those only when it is first shown).
// A window never shrinks: what the learner reads does not jump about.
void FesLloc(QWidget& finestra);

// A control that comes and goes keeps its place in the layout while hidden,
// so the others do not move each time it shows.
void GuardaLloc(QWidget& control);

// Draws a text that must stand out `factor` times the desktop's font, and
// follows that font when the user changes it.
void Destaca(QWidget& control, double factor);

} // namespace xifrolet::ui
