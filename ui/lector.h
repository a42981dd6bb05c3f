// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

class QString;
class QWidget;

namespace xifrolet::ui {

// Makes a screen reader say `text` each time it reads `control`, before the
// control's name, as its label: on taking the focus, and again on any later
// change to the control or its window. Orca 48 cuts what it says as a dialog
// opens with the echo of the key that opened it, then reads the focused
// button again, description left out: a dialog's message is heard whole only
// this way. For a window made anew each time it opens: Orca keeps the name
// of a label it has read. The label is a hidden one of its own, beside the
// control.
void DiuAmbElControl(QWidget& control, const QString& text);

// Makes a screen reader say `text`: it goes into the description of
// `control`, which then takes the focus, and the reader reads what takes the
// focus, description included. On Qt 6.4 that is the one dependable way to
// be heard: alerts never reach the accessibility bus, and a changed name or
// description reaches it without its new text. Orca 48 says a description it
// read less than two seconds before again, unchanged. `control` must not hold
// the focus already, or nothing moves and nothing is said.
void Diu(QWidget& control, const QString& text);

// A label that a screen reader does not read by itself, because what it shows
// is said with a control (DiuAmbElControl): Orca would read it again as a
// line of the window each time the window opens.
class EtiquetaMuda : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaMuda(QWidget* parent = nullptr);
};

// The name a screen reader says for a caption: without the accelerator's
// mark, and without the dots that promise a dialog, which it would read out
// one by one.
QString NomPerAlLector(const QString& caption);

// From now on menu items are named for screen readers as NomPerAlLector
// says; their captions do not change.
void NomenaElsMenus();

} // namespace xifrolet::ui
