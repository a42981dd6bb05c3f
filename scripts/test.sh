#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets the machine up, builds Xifrolet and runs every test; then builds it all
# a second time under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer and runs the tests again there; then builds the
# browser edition and tests it in Chromium, Firefox and WebKit (scripts/web.sh); then
# builds the Debian package, checks it, runs its own tests against it
# installed and builds it again to see it is reproducible; then makes and tests the Windows
# version under Wine (scripts/windows.sh); last, in a clean Debian 13 root,
# builds the package once with every test run in its build, and tests it
# installed (scripts/debian13.sh). That root, when it must be made, is made
# from the start, beside the other legs.
# The window tests use Qt's offscreen platform: no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each leg says when it starts, so that a log tells the time every leg took.
Leg() {
    printf '== %s (at %d min %02d s)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60))
}
SECONDS=0
Leg "set-up, the build and its tests"
scripts/setup.sh
# The Debian 13 root, if it must be made, is made meanwhile; the Debian 13
# leg waits for it at the root's lock, and makes it itself if this failed.
mkdir -p build
arrel_log=build/arrel-debian13.log
if [ "$(id -u)" -eq 0 ]; then
    scripts/debian13.sh --arrel >"$arrel_log" 2>&1 &
else
    # shellcheck disable=SC2024 # the log is the user's own, not root's
    sudo -n scripts/debian13.sh --arrel >"$arrel_log" 2>&1 &
fi
arrel_pid=$!
scripts/build.sh
. scripts/ccache.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"

Leg "the same tests under the sanitizers"
cmake -S . -B build-sanitizers -DCMAKE_BUILD_TYPE=Debug -DXIFROLET_SANITIZERS=ON >/dev/null
cmake --build build-sanitizers -j"$(nproc)"
# The package checks are about files, not code, and the screen reader hears
# what the program says, not how it is built: the first run covers them.
ctest --test-dir build-sanitizers --output-on-failure -j"$(nproc)" \
    -E '^(desktop_file_valid|metainfo_valid|lector_orca)$'

Leg "the browser edition, in Chromium, Firefox and WebKit"
scripts/web.sh

Leg "the Debian package"
scripts/deb.sh --reprotest

Leg "the Windows version, under Wine"
scripts/windows.sh

Leg "the same sources on Debian 13, in a root of their own"
wait "$arrel_pid" || echo "making the root beside the other legs failed; this leg tries again"
cat "$arrel_log"
# Making the root and entering it need root, as the set-up does.
if [ "$(id -u)" -eq 0 ]; then
    scripts/debian13.sh
else
    sudo scripts/debian13.sh
fi
Leg "every leg passed"
