#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With no display to reach, on X11 or on Wayland, the program says so in one
# line and exits with an error, instead of Qt's abort; the line names each
# display tried and says whether it was not set, had nothing answering, or
# refused the connection. A platform named in QT_QPA_PLATFORM that Qt cannot
# start for another reason is named, with Qt's reason, in a line or two.
set -uo pipefail
programa=$1
buit=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$buit"' EXIT
chmod 700 "$buit"
fallades=0

# executa NAME CHECK [VAR=value...]: runs the program in an environment of
# only PATH, XDG_RUNTIME_DIR and the variables given; CHECK is a function
# that judges $codi, $linies and $sortida.
executa() {
    local nom=$1 comprova=$2
    shift 2
    sortida=$(env -i PATH="$PATH" XDG_RUNTIME_DIR="$buit" "$@" "$programa" 2>&1 >/dev/null)
    codi=$?
    linies=$(printf '%s\n' "$sortida" | wc -l)
    if "$comprova"; then
        echo "PASS $nom"
        printf '  %s\n' "$sortida"
    else
        echo "FAIL $nom: exit $codi, said:"
        printf '%s\n' "$sortida"
        fallades=1
    fi
}

# pantalla NAME PATTERN [VAR=value...]: the one line about the display, in
# which PATTERN, a glob, must match what follows "open its window on ".
pantalla() {
    local nom=$1
    patro=$2
    shift 2
    executa "$nom" es_la_linia_de_la_pantalla "$@"
}
es_la_linia_de_la_pantalla() {
    [ "$codi" -eq 1 ] && [ "$linies" -eq 1 ] &&
        [[ "$sortida" == "xifrolet: there is no display to open its window on "$patro ]]
}

# plataforma NAME PLATFORM [VAR=value...]: the line that names the platform.
plataforma() {
    local nom=$1
    triada=$2
    shift 2
    executa "$nom" es_la_de_la_plataforma QT_QPA_PLATFORM="$triada" "$@"
}
es_la_de_la_plataforma() {
    [ "$codi" -ne 0 ] && [ "$linies" -le 2 ] && [[ "$sortida" == "xifrolet: "* ]] &&
        [[ "$(head -n 1 <<<"$sortida")" == *"\"$triada\""* ]] && [[ "$sortida" != *"no display"* ]]
}

no_x='no X server answers at DISPLAY=":9753"'
sense_x='DISPLAY is not set'
no_wayland='no Wayland compositor answers at WAYLAND_DISPLAY="enlloc"'
sense_wayland='WAYLAND_DISPLAY is not set'
pantalla "nothing named" "($sense_x; $sense_wayland)."
pantalla "X11 display gone" "($no_x; $sense_wayland)." DISPLAY=:9753
pantalla "X11 display gone, named with its screen" \
    "(no X server answers at DISPLAY=\":9753.0\"; $sense_wayland)." DISPLAY=:9753.0
pantalla "X11 display named by its socket, gone" \
    "(no X server answers at DISPLAY=\"unix:9753\"; $sense_wayland)." DISPLAY=unix:9753
pantalla "X11 display on a host, gone" \
    "(no X server answers at DISPLAY=\"localhost:9753\"; $sense_wayland)." DISPLAY=localhost:9753
pantalla "X11 named, display gone" "($no_x)." DISPLAY=:9753 QT_QPA_PLATFORM=xcb
pantalla "Wayland session, no compositor, no X" "($sense_x; $no_wayland)." \
    WAYLAND_DISPLAY=enlloc XDG_SESSION_TYPE=wayland
pantalla "both named, both gone" "($no_x; $no_wayland)." DISPLAY=:9753 WAYLAND_DISPLAY=enlloc

# An X server that lets in only the holders of its cookie: with another
# cookie, or none, it refuses, and Xlib's own words on it join the line.
if command -v Xvfb >/dev/null && command -v xauth >/dev/null; then
    galeta() { od -An -N16 -tx1 /dev/urandom | tr -d ' \n'; }
    # The server takes every cookie in its file, whatever display it names.
    xauth -q -f "$buit/bona" add :0 . "$(galeta)" 2>/dev/null
    Xvfb -displayfd 3 -auth "$buit/bona" -nolisten tcp 3>"$buit/numero" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$buit/numero" ] && break
        sleep 0.1
    done
    numero=$(cat "$buit/numero")
    if [ -n "$numero" ]; then
        xauth -q -f "$buit/altra" add ":$numero" . "$(galeta)" 2>/dev/null
        refusat="(the X server at DISPLAY=\":$numero\" refused the connection; $sense_wayland)"
        pantalla "X11 server refuses another cookie" "$refusat: ?*." \
            DISPLAY=":$numero" XAUTHORITY="$buit/altra"
        pantalla "X11 server refuses a missing cookie file" "$refusat: ?*." \
            DISPLAY=":$numero" XAUTHORITY="$buit/cap"
        pantalla "X11 named, server refuses" \
            "(the X server at DISPLAY=\":$numero\" refused the connection): ?*." \
            DISPLAY=":$numero" XAUTHORITY="$buit/altra" QT_QPA_PLATFORM=xcb
    else
        echo "FAIL Xvfb did not start"
        fallades=1
    fi
else
    echo "SKIP X11 server refuses: Xvfb or xauth is not installed"
fi

# A Wayland platform of another name is a Wayland display where Qt has the
# plugin, and a platform it cannot start where it has not.
if compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-egl.so" >/dev/null; then
    pantalla "Wayland named as wayland-egl, no compositor" "($no_wayland)." \
        QT_QPA_PLATFORM=wayland-egl WAYLAND_DISPLAY=enlloc
else
    plataforma "Wayland named as wayland-egl, without Qt's plugin" wayland-egl \
        WAYLAND_DISPLAY=enlloc
fi
plataforma "a platform that does not exist" inexistent
plataforma "a platform that does not exist, Wayland session" cap-connector \
    WAYLAND_DISPLAY=enlloc DISPLAY=:9753 XDG_SESSION_TYPE=wayland
exit $fallades
