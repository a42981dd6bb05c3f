#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets the machine up, builds Xifrolet and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "xifrolet: built, but there is no display to show its window on (DISPLAY is not set)." >&2
    exit 1
fi
exec build/xifrolet
