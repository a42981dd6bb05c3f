#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest suite under Wine for ctest, and prints the suite's own report
# when it fails: Wine keeps what the suite writes from ctest, so the report
# goes to a file as well.
#   informe.sh REPORT SECONDS CODE NOTICE EMULATOR... PROGRAM [ARGUMENT...]
# REPORT is the Unix path of the file; the emulator is wine-executa.sh with
# its own arguments. A suite still running after SECONDS is ended, with its
# processes, and its report so far printed: set SECONDS below ctest's timeout,
# which would end it with nothing said.
# A suite that ends with CODE and says NOTICE in its report found that its
# Wine process had stopped delivering coarse timers, a fault of Wine on a busy
# machine: its report is printed and it runs once more, in a new process. The
# build defines both, for the test driver and for this script.
set -uo pipefail
[ $# -ge 5 ] || {
    echo "usage: $0 REPORT SECONDS CODE NOTICE EMULATOR... PROGRAM [ARGUMENT...]" >&2
    exit 2
}
informe=$(realpath -m -- "$1")
limit=$2
codiSenseTemporitzadors=$3
avisSenseTemporitzadors=$4
shift 4
nom=$(basename "$informe" .txt)
mkdir -p "$(dirname "$informe")"

mostra() {
    if [ -f "$informe" ]; then
        tr -d '\r' <"$informe"
    else
        echo "(none: the suite did not get as far as writing it)"
    fi
}

# One limit for the suite, its second run included.
termini=$((SECONDS + limit))

executa() {
    local resta=$((termini - SECONDS))
    [ "$resta" -gt 0 ] || return 124
    rm -f "$informe"
    # Wine maps drive Z: to the root of the Unix file system. timeout signals
    # its whole process group, the suite's Wine processes too.
    timeout --kill-after=10 "$resta" "$@" -o "Z:${informe//\//\\},txt"
}

executa "$@"
estat=$?
if [ "$estat" -eq "$codiSenseTemporitzadors" ] &&
    grep -qF -- "$avisSenseTemporitzadors" "$informe" 2>/dev/null; then
    echo "== $nom: its Wine process stopped delivering coarse timers; its report, then a second run:"
    mostra
    executa "$@"
    estat=$?
fi
if [ "$estat" -ne 0 ]; then
    if [ "$estat" -eq 124 ] || [ "$estat" -eq 137 ]; then
        echo "== $nom was still running after $limit s and was ended; its report so far, $informe:"
    else
        echo "== $nom failed ($estat); its report, $informe:"
    fi
    mostra
fi
exit "$estat"
