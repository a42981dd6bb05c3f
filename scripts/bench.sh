#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets the machine up, builds, then prints the benchmarks' figures, each
# against a bare Qt program measured in the same run: start-up, memory and
# idle CPU; the memory the dialogs leave behind; the time per answered
# question; the time of a step of the size. On Qt's offscreen platform, then
# under Xvfb if xvfb-run is there; last, the browser edition's start and
# size in Chromium, Firefox and WebKit (scripts/bench-web.sh).
# With valgrind, also the instructions each runs to its first window, a count
# that stays the same however busy the machine is. Takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh

# Instructions the program runs until its first window is on screen, as
# callgrind counts them: its first dump is taken as that window is seen.
instruccions() {
    local programa=$1 carpeta
    shift
    carpeta=$(mktemp -d)
    "$@" valgrind --tool=callgrind --dump-before='bench::Acceptador::Vista*' \
        --callgrind-out-file="$carpeta/cg" "build/bench/$programa" >/dev/null 2>&1
    sed -n 's/^summary: //p' "$carpeta/cg.1"
    rm -rf "$carpeta"
}

mesura() {
    for programa in bench_inici bench_dialegs bench_preguntes bench_ampliacio; do
        "$@" "build/bench/$programa"
        echo
    done
    if command -v valgrind >/dev/null; then
        local nua xifrolet
        nua=$(instruccions bench_nua "$@")
        xifrolet=$(instruccions bench_arrencada "$@")
        awk -v n="$nua" -v x="$xifrolet" 'BEGIN {
            printf "Instructions to the first window on screen (callgrind): bare window %d, " \
                "Xifrolet %d, %.3fx\n", n, x, x / n }'
    fi
}

echo "== Offscreen"
mesura env QT_QPA_PLATFORM=offscreen QT_QPA_OFFSCREEN_NO_GLX=1
if command -v xvfb-run >/dev/null; then
    echo "== Xvfb"
    mesura xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb
fi

echo "== The browser edition, in Chromium, Firefox and WebKit"
scripts/bench-web.sh
