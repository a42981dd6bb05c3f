#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest suite under Wine for ctest, and prints the suite's own report
# when it fails: Wine keeps what the suite writes from ctest, so the report
# goes to a file as well.
#   informe.sh REPORT EMULATOR... PROGRAM [ARGUMENT...]
# REPORT is the Unix path of the file; the emulator is wine-executa.sh with
# its own arguments.
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: $0 REPORT EMULATOR... PROGRAM [ARGUMENT...]" >&2; exit 2; }
informe=$(realpath -m -- "$1")
shift
mkdir -p "$(dirname "$informe")"
rm -f "$informe"
# Wine maps drive Z: to the root of the Unix file system.
"$@" -o "Z:${informe//\//\\},txt"
estat=$?
if [ "$estat" -ne 0 ]; then
    echo "== $(basename "$informe" .txt) failed ($estat); its report, $informe:"
    if [ -f "$informe" ]; then
        tr -d '\r' <"$informe"
    else
        echo "(none: the suite did not get as far as writing it)"
    fi
fi
exit "$estat"
