#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes the README's pictures in docs/ from the test suite's screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
XIFROLET_CAPTURES="$PWD/docs" QT_QPA_PLATFORM=offscreen build/tests/tst_captures >/dev/null
echo "docs/ refreshed: $(ls docs/*.png | wc -l) pictures"
