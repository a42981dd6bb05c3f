// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a window that stays open beside the main one goes, worked out from
// rectangles alone: it neither measures nor moves a window.

#include <QRect>
#include <QRegion>

namespace xifrolet::ui {

// Where such a window goes, frame and all, on the screen's available area
// `pantalla`, at `mida` or smaller down to `minima`, never over `aLaVista`,
// what the learner must see of the main window (its frame `principal`):
// 1. beside the main window at its whole size: right of it, else wherever
//    else outside it, as near to its top right corner as there is room;
// 2. else beside it, narrower or shorter, in the largest room there;
// 3. else over the main window's free parts, as large as they allow, the
//    less over the main window the better.
// Only where nothing even at `minima` fits clear of `aLaVista` does it go,
// at `minima`, where it covers the least of it.
QRect AlCostat(const QRect& principal, const QSize& mida, const QSize& minima,
               const QRegion& aLaVista, const QRect& pantalla);

} // namespace xifrolet::ui
