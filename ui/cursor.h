// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The text caret blinks while the learner works and stays lit once nobody
// has typed, clicked or moved the focus for a few seconds. Blinking that
// goes on draws a child's eye away from the product, accessibility guidance
// asks for it to stop after five seconds, and a caret that stays lit costs
// nothing while the program waits. A desktop that never blinks the caret is
// left as it is. It changes no field's text, focus or selection.

namespace xifrolet::ui {

inline constexpr int SegonsDeParpelleig = 5;

// For the whole program, once; later calls do nothing.
void ParpelleigBreu();

} // namespace xifrolet::ui
