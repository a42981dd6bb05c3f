#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition and runs its tests: the page with emscripten in
# build-web/ (xifrolet-<version>.html and the folder xifrolet-<version>-web/),
# the core's text dump natively in build-web-nadiu/, then every test in
# web/proves/ with node's test runner, in Debian's Chromium, headless. The
# tools come from scripts/setup.sh (emscripten, chromium, node, npm and the
# pinned npm packages).
set -euo pipefail
cd "$(dirname "$0")/.."
XIFROLET_WEB=1 scripts/setup.sh

emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"$(nproc)"
(
    . scripts/ccache.sh
    cmake -S web -B build-web-nadiu -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build-web-nadiu -j"$(nproc)"
)
node --test web/proves/
