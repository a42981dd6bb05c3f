#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest suite under Wine for ctest, and prints the suite's own report
# when it fails: Wine keeps what the suite writes from ctest, so the report
# goes to a file as well.
#   informe.sh REPORT SECONDS EMULATOR... PROGRAM [ARGUMENT...]
# REPORT is the Unix path of the file; the emulator is wine-executa.sh with
# its own arguments. A suite still running after SECONDS is ended, with its
# processes, and its report so far printed: set SECONDS below ctest's timeout,
# which would end it with nothing said.
set -uo pipefail
[ $# -ge 3 ] || { echo "usage: $0 REPORT SECONDS EMULATOR... PROGRAM [ARGUMENT...]" >&2; exit 2; }
informe=$(realpath -m -- "$1")
limit=$2
shift 2
mkdir -p "$(dirname "$informe")"
rm -f "$informe"
# timeout signals its whole process group, the suite's Wine processes included.
timeout --kill-after=10 "$limit" "$@" -o "Z:${informe//\//\\},txt"
estat=$?
if [ "$estat" -ne 0 ]; then
    if [ "$estat" -eq 124 ] || [ "$estat" -eq 137 ]; then
        echo "== $(basename "$informe" .txt) was still running after $limit s and was ended;" \
            "its report so far, $informe:"
    else
        echo "== $(basename "$informe" .txt) failed ($estat); its report, $informe:"
    fi
    if [ -f "$informe" ]; then
        tr -d '\r' <"$informe"
    else
        echo "(none: the suite did not get as far as writing it)"
    fi
fi
exit "$estat"
