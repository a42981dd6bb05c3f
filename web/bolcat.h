// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every sentence the core makes for the drill and the report, one a line,
// for every product of the tables: the same text built natively and in the
// browser shows that both builds say the same. It neither shows nor checks
// anything itself.

#include <string>

namespace xifrolet::web {

std::string Bolcat();

} // namespace xifrolet::web
