#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes the README's pictures in docs/ from the test suite's screenshots:
# the suite takes every window in every look, the README shows some of them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
captures=$(mktemp -d)
trap 'rm -rf "$captures"' EXIT
XIFROLET_CAPTURES="$captures" QT_QPA_PLATFORM=offscreen build/tests/tst_captures >/dev/null
for imatge in $(grep -o 'docs/[a-z0-9-]*\.png' README.md | sort -u); do
    cp "$captures/$(basename "$imatge")" "$imatge"
done
echo "docs/ refreshed: $(ls docs/*.png | wc -l) pictures"
