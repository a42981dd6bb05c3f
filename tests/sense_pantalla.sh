#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With no display to reach, on X11 or on Wayland, the program says so in one
# line and exits with an error, instead of Qt's abort.
set -uo pipefail
programa=$1
buit=$(mktemp -d)
trap 'rm -rf "$buit"' EXIT
chmod 700 "$buit"
fallades=0
prova() {
    local nom=$1
    shift
    local sortida codi
    sortida=$(env -i PATH="$PATH" XDG_RUNTIME_DIR="$buit" "$@" "$programa" 2>&1 >/dev/null)
    codi=$?
    if [ "$codi" -ne 1 ] || [ "$(printf '%s\n' "$sortida" | wc -l)" -ne 1 ] ||
        [[ "$sortida" != "xifrolet: there is no display"* ]]; then
        echo "FAIL $nom: exit $codi, said:"
        printf '%s\n' "$sortida"
        fallades=1
    else
        echo "PASS $nom"
    fi
}
prova "nothing named"
prova "X11 display gone" DISPLAY=:9753
prova "Wayland session, no compositor, no X" WAYLAND_DISPLAY=enlloc XDG_SESSION_TYPE=wayland
prova "Wayland plugin missing" WAYLAND_DISPLAY=enlloc XDG_SESSION_TYPE=wayland \
    QT_QPA_PLATFORM=cap-connector
exit $fallades
