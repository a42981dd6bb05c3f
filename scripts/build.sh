#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets the machine up and builds the program and its tests into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
. scripts/ccache.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DXIFROLET_BENCHMARKS=ON >/dev/null
cmake --build build -j"$(nproc)"
