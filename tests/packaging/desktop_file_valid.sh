#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry must pass desktop-file-validate without a single remark:
# the tool exits 0 on warnings and hints, so any output counts as a failure.
set -euo pipefail

command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is not installed: skipped"; exit 77; }
entrada=$1

informe=$(desktop-file-validate "$entrada" 2>&1) || { echo "$informe"; exit 1; }
if [ -n "$informe" ]; then
    echo "$informe"
    exit 1
fi
