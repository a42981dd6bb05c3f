// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace xifrolet::ui {

// An SVG picture of the program's resources as an icon, drawn afresh at
// whatever size and scale it is asked for. The picture is read the first time
// it is drawn, so a window built but not yet shown pays nothing for it.
QIcon IconaSvg(const QString& fitxer);

// The same, as the icon of every window, offering window managers the few
// bitmap sizes they use.
QIcon IconaDeFinestra(const QString& fitxer);

// Gives every action of the window whose "glif" property names a picture that
// picture as its icon, for its menu entry and its toolbar button.
void PosaGlifs(QWidget& finestra);

} // namespace xifrolet::ui
