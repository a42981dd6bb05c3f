// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace xifrolet {

// The two front ends that show the help: the desktop's window and the page.
enum class Frontal { Escriptori, Pagina };

// How the program works, for the child and the adult beside it: one text,
// worded for each front end only where they differ (the desktop's menus,
// window and sizes, the page's browser zoom and its "Acabar"). HTML in
// UTF-8, one block a line: a heading, a paragraph, an item of a list, or a
// list's start or end.
std::string TextAjuda(Frontal frontal);

// The lines of the help, counted from 0, worded for each front end; every
// other line is the same on both.
std::vector<std::size_t> LiniesPropies();

} // namespace xifrolet
