// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

class QLabel;

namespace xifrolet::ui {

// Windows place their labels rather than lay them out, so a label takes the
// size of each text it is given.
void PosaText(QLabel& etiqueta, std::string_view utf8);

} // namespace xifrolet::ui
