#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets the machine up, builds, then prints the benchmarks' figures, each
# against a bare Qt program measured in the same run: start-up, memory and
# idle CPU; the memory the dialogs leave behind; the time per answered
# question. On Qt's offscreen platform, then under Xvfb if xvfb-run is there.
# Takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh

mesura() {
    for programa in bench_inici bench_dialegs bench_preguntes; do
        "$@" "build/bench/$programa"
        echo
    done
}

echo "== Offscreen"
mesura env QT_QPA_PLATFORM=offscreen QT_QPA_OFFSCREEN_NO_GLX=1
if command -v xvfb-run >/dev/null; then
    echo "== Xvfb"
    mesura xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb
fi
