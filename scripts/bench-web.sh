#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's figures, in each engine (Chromium, Firefox, WebKit;
# XIFROLET_MOTORS chooses), against a bare page measured in the same run:
# the first screen (the name dialog painted) beside a page's one line, each
# the median of several loads taken by turns, one line an engine; then the
# time to the first question; last, the size of the one file, raw and
# gzipped. Builds the page first (scripts/web.sh builds and tests it all).
set -euo pipefail
cd "$(dirname "$0")/.."
XIFROLET_WEB=1 scripts/setup.sh
emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"$(nproc)" >/dev/null
node web/bench/arrencada.mjs "${1:-15}"
