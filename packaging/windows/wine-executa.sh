#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine, for ctest and for the build
# steps that run our own tools:
#   wine-executa.sh WINEPREFIX DLL_DIRS PROGRAM [ARGUMENT...]
# DLL_DIRS is a colon-separated list of Unix folders holding the DLLs the
# program loads (Qt, the MinGW runtime). Wine keeps no environment variable
# whose name starts with QT_, so those are set again inside Wine, from a
# batch file, together with PATH; the program's exit code comes back. Paths
# may be relative to the current folder.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 WINEPREFIX DLL_DIRS PROGRAM [ARGUMENT...]" >&2; exit 2; }
# Wine takes only an absolute prefix.
WINEPREFIX=$(realpath -m -- "$1")
export WINEPREFIX
dll_dirs=$2
shift 2
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Wine maps drive Z: to the root of the Unix file system.
cami_windows() {
    local absolut
    absolut=$(realpath -m -- "$1")
    printf 'Z:%s' "${absolut//\//\\}"
}

# Batch files expand %; inside quotes nothing else is special.
cometes() {
    printf '"%s"' "${1//%/%%}"
}

: "${QT_QPA_FONTDIR:=/usr/share/fonts/truetype/dejavu}"
QT_QPA_FONTDIR=$(cami_windows "$QT_QPA_FONTDIR")
export QT_QPA_FONTDIR

lot=$(mktemp -d)
trap 'rm -rf "$lot"' EXIT
{
    echo '@echo off'
    cami=
    IFS=: read -ra carpetes <<<"$dll_dirs"
    for carpeta in "${carpetes[@]}"; do
        cami+="$(cami_windows "$carpeta");"
    done
    echo "set \"PATH=${cami}%PATH%\""
    while IFS= read -r variable; do
        echo "set $(cometes "$variable=${!variable}")"
    done < <(compgen -e | grep '^QT_' || true)
    ordre=$(cometes "$(cami_windows "$1")")
    shift
    for argument in "$@"; do
        ordre+=" $(cometes "$argument")"
    done
    echo "$ordre"
    echo 'exit /b %ERRORLEVEL%'
} | sed 's/$/\r/' >"$lot/executa.bat"
# The first program to run in a prefix starts Wine's server and services,
# which outlive it holding its output open: a reader of that output, such as
# ctest, would wait for them and count their lifetime as the program's. They
# get a file instead, passed on once the program has ended.
wine cmd /c "$(cami_windows "$lot/executa.bat")" >"$lot/sortida" 2>&1 && estat=0 || estat=$?
cat "$lot/sortida"
exit "$estat"
