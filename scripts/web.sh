#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition and runs its tests: the page with emscripten in
# build-web/ (xifrolet-<version>.html and the folder xifrolet-<version>-web/),
# the core's text dump natively in build-web-nadiu/, then every test in
# web/proves/ with node's test runner in each browser engine: Debian's
# Chromium and Firefox headless, WebKitGTK on a private X display (and
# Chromium there too for the screen reader's test). The engines run side by
# side, each in a node of its own that runs every file (web/proves/tots.mjs)
# with one browser, their reports printed one after the other.
# XIFROLET_MOTORS=chromium,firefox,webkit (the default) chooses them; the
# first runs alone the tests of the core's logic alone. The
# tools come from scripts/setup.sh (emscripten, the browsers, node, npm and
# the pinned npm packages).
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

informes=$(mktemp -d)
trap 'rm -rf "$informes"' EXIT
declare -A proves
IFS=, read -ra motors <<<"${XIFROLET_MOTORS:-chromium,firefox,webkit}"
for motor in "${motors[@]}"; do
    XIFROLET_MOTORS=$motor XIFROLET_MOTOR_PRINCIPAL=${motors[0]} node web/proves/tots.mjs >"$informes/$motor" 2>&1 &
    proves[$motor]=$!
done
fallades=()
for motor in "${motors[@]}"; do
    wait "${proves[$motor]}" || fallades+=("$motor")
done
for motor in "${motors[@]}"; do
    echo "== $motor"
    cat "$informes/$motor"
done
if [ ${#fallades[@]} -gt 0 ]; then
    echo "The page's tests failed in: ${fallades[*]}" >&2
    exit 1
fi
