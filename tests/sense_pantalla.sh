#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With no display to reach, on X11 or on Wayland, the program says so in one
# line and exits with an error, instead of Qt's abort. A platform named in
# QT_QPA_PLATFORM that Qt cannot start for another reason is named, with
# Qt's reason, in a line or two.
set -uo pipefail
programa=$1
buit=$(mktemp -d)
trap 'rm -rf "$buit"' EXIT
chmod 700 "$buit"
fallades=0
# prova NAME PLATFORM [VAR=value...]: PLATFORM is the one the message must
# name, or "-" for the one line about the display.
prova() {
    local nom=$1 plataforma=$2
    shift 2
    local sortida codi linies bona
    sortida=$(env -i PATH="$PATH" XDG_RUNTIME_DIR="$buit" "$@" "$programa" 2>&1 >/dev/null)
    codi=$?
    linies=$(printf '%s\n' "$sortida" | wc -l)
    if [ "$plataforma" = - ]; then
        [ "$codi" -eq 1 ] && [ "$linies" -eq 1 ] &&
            [[ "$sortida" == "xifrolet: there is no display"* ]]
    else
        [ "$codi" -ne 0 ] && [ "$linies" -le 2 ] && [[ "$sortida" == "xifrolet: "* ]] &&
            [[ "$(head -n 1 <<<"$sortida")" == *"\"$plataforma\""* ]] &&
            [[ "$sortida" != *"no display"* ]]
    fi
    bona=$?
    if [ "$bona" -ne 0 ]; then
        echo "FAIL $nom: exit $codi, said:"
        printf '%s\n' "$sortida"
        fallades=1
    else
        echo "PASS $nom"
        printf '  %s\n' "$sortida"
    fi
}
prova "nothing named" -
prova "X11 display gone" - DISPLAY=:9753
prova "X11 named, display gone" - DISPLAY=:9753 QT_QPA_PLATFORM=xcb
prova "Wayland session, no compositor, no X" - WAYLAND_DISPLAY=enlloc XDG_SESSION_TYPE=wayland
prova "a platform that does not exist" inexistent QT_QPA_PLATFORM=inexistent
prova "a platform that does not exist, Wayland session" cap-connector \
    WAYLAND_DISPLAY=enlloc DISPLAY=:9753 XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=cap-connector
exit $fallades
