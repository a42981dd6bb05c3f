// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

namespace xifrolet::ui {

// Where a window that stays open beside the main one goes, frame and all,
// on the screen's available area `pantalla`: right of `principal` (the main
// window's frame) where the screen has room, else left of it. Where neither
// side has room it goes over the main window, but not over `destapat`, the
// control the learner works in: at the screen's right edge or its left one,
// else below or above that control, shorter down to `alcadaMinima` if need
// be. Only when nothing of that fits does it cover the control, at the
// screen's right edge.
QRect AlCostat(const QRect& principal, const QSize& mida, int alcadaMinima, const QRect& destapat,
               const QRect& pantalla);

} // namespace xifrolet::ui
