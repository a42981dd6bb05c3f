// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

namespace xifrolet::ui {

// Makes a screen reader say `text`: it goes into the description of
// `control`, which then takes the focus, and the reader reads what takes the
// focus, description included. On Qt 6.4 that is the one dependable way to
// be heard: alerts never reach the accessibility bus, and a changed name or
// description reaches it without its new text. `control` must not hold the
// focus already, or nothing moves and nothing is said.
void Diu(QWidget& control, const QString& text);

// The name a screen reader says for a caption: without the accelerator's
// mark, and without the dots that promise a dialog, which it would read out
// one by one.
QString NomPerAlLector(const QString& caption);

// From now on menu items are named for screen readers as NomPerAlLector
// says; their captions do not change.
void NomenaElsMenus();

} // namespace xifrolet::ui
