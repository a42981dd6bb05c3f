#!/usr/bin/env bash
# Sets the machine up, builds Xifrolet and runs every test. The window tests
# use Qt's offscreen platform: no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
