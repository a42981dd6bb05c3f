// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace xifrolet::ui {

// Every picture of the program's resources that shows as an icon is drawn by
// one engine, afresh at whatever size and scale it is asked for. It reads its
// picture the first time it is drawn, so a window built but not yet shown pays
// nothing for it, and keeps each size it has drawn for the next time.

// The picture in its own colours; greyed out the way the style greys any icon.
QIcon IconaSvg(const QString& fitxer);

// A glyph drawn wherever it says currentColor in the text colour of `control`
// (of the application when there is none), so that it shows on dark themes
// too; greyed out in its disabled text colour.
QIcon GlifTenyit(const QString& fitxer, const QWidget* control);

// The picture as the icon of every window, offering window managers the few
// bitmap sizes they use. `trama` is the resource of its pixels drawn
// beforehand at the largest, 64 pixels (rows of bytes red, green, blue and
// alpha, premultiplied, stored uncompressed), from which the smaller ones
// are reduced.
QIcon IconaDeFinestra(const QString& fitxer, const QString& trama);

// Gives every action of the window whose "glif" property names a picture that
// picture as its icon, for its menu entry and its toolbar button.
void PosaGlifs(QWidget& finestra);

} // namespace xifrolet::ui
