#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's figures, against a bare page measured in the same
# headless Chromium: the time from navigation to the first question on
# screen (the name and table dialogs answered at once by the driver) beside
# the time from navigation to a page's one line, each the median of several
# loads, and their ratio; and the size of the one file, raw and gzipped.
# Builds what it needs first (scripts/web.sh builds and tests it all).
set -euo pipefail
cd "$(dirname "$0")/.."
XIFROLET_WEB=1 scripts/setup.sh
emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"$(nproc)" >/dev/null
node web/bench/arrencada.mjs "${1:-15}"
