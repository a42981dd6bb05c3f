// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

class QLabel;
class QRect;
class QWidget;

namespace xifrolet::ui {

// Gives a label its text. It resizes nothing: the window makes room for
// its texts once they are all in place (ui::FesLloc).
void PosaText(QLabel& etiqueta, std::string_view utf8);

// Where in the label its text lies, in the label's coordinates: what a
// reader sees of it, not the room the layout gives it. Text that wraps takes
// the label's whole width.
QRect LlocDelText(const QLabel& etiqueta);

// A control that comes and goes keeps its place in the layout while hidden,
// so the others do not move each time it shows.
void GuardaLloc(QWidget& control);

// Draws a text that must stand out `factor` times the desktop's font, and
// follows that font when the user changes it.
void Destaca(QWidget& control, double factor);

} // namespace xifrolet::ui
