#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A blind child's session, heard through a real screen reader: Orca, speaking
# Catalan through speech-dispatcher, on a private X display, session bus and
# accessibility bus. Every text Orca says is written down instead of voiced;
# the session is driven with real key presses, and each moment must be heard.
#
#   tests/lector/orca.sh build/xifrolet
#
# Exits 77 (skipped) when a tool is missing or when Orca already runs for
# this user: Orca refuses a second instance, so runs of this script queue.
# LECTOR_GUARDA=file keeps what Orca said; LECTOR_ESPERA is how many seconds
# to wait for each moment (10).
set -uo pipefail

programa=$(realpath "${1:?usage: $0 path/to/xifrolet}")
aqui=$(cd "$(dirname "$0")" && pwd)
espera_maxima=${LECTOR_ESPERA:-10}

for eina in orca speech-dispatcher Xvfb xdotool localedef dbus-daemon; do
    command -v "$eina" >/dev/null || { echo "SKIP: $eina is not installed"; exit 77; }
done
for fitxer in /usr/libexec/at-spi-bus-launcher /usr/lib/speech-dispatcher-modules/sd_generic \
    /usr/share/i18n/locales/ca_ES; do
    [ -e "$fitxer" ] || { echo "SKIP: $fitxer is missing"; exit 77; }
done

# The lock is held by this script alone: what it starts does not inherit it.
exec 9>"${TMPDIR:-/tmp}/xifrolet-orca-$(id -u).lock"
flock -w 600 9 || { echo "SKIP: another run holds the lock"; exit 77; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: Orca is already running for this user"
    exit 77
fi

arrel=$(mktemp -d "${TMPDIR:-/tmp}/xifrolet-orca.XXXXXX")
parla="$arrel/parla.txt"
: >"$parla"
engegats=()

# Everything a process started, children first.
descendents() {
    local fill
    for fill in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        descendents "$fill"
        echo "$fill"
    done
}

atura() {
    local i pid pids=()
    for ((i = ${#engegats[@]} - 1; i >= 0; i--)); do
        pid=${engegats[i]}
        pids+=($(descendents "$pid") "$pid")
    done
    [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
    done
    if [ -n "${LECTOR_GUARDA:-}" ]; then
        cp "$parla" "$LECTOR_GUARDA"
    fi
    rm -rf "$arrel"
}
trap atura EXIT

# Polls, up to the longest wait, until the command succeeds.
fins_que() {
    local limit=$((SECONDS + espera_maxima))
    until "$@"; do
        [ $SECONDS -ge $limit ] && return 1
        sleep 0.1
    done
}

# A home of its own, and Catalan from a locale built just for this run.
export HOME="$arrel/home" XDG_RUNTIME_DIR="$arrel/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "default_driver=null" >"$HOME/.libao"
mkdir -p "$arrel/locale"
localedef -i ca_ES -f UTF-8 "$arrel/locale/ca_ES.UTF-8" 2>/dev/null ||
    { echo "SKIP: localedef could not build ca_ES.UTF-8"; exit 77; }
unset LC_ALL LC_MESSAGES LC_CTYPE
{ export LOCPATH="$arrel/locale" LANG=ca_ES.UTF-8 LANGUAGE=ca; } 2>/dev/null
export GSETTINGS_BACKEND=memory
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM

Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp 8>"$arrel/pantalla" 2>/dev/null 9>&- &
engegats+=($!)
fins_que test -s "$arrel/pantalla" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$arrel/pantalla")"

dbus-daemon --session --nofork --nopidfile --address="unix:path=$arrel/bus" 2>/dev/null 9>&- &
engegats+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$arrel/bus"
fins_que test -S "$arrel/bus" || { echo "FAIL: no session bus"; exit 1; }

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 9>&- &
engegats+=($!)

mkdir -p "$arrel/speechd/modules"
cp "$aqui/registre.conf" "$arrel/speechd/modules/"
cat >"$arrel/speechd/speechd.conf" <<EOF
AudioOutputMethod "libao"
DefaultLanguage "ca"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "registre" "sd_generic" "registre.conf"
DefaultModule registre
EOF
export LECTOR_REGISTRE="$parla"
export SPEECHD_ADDRESS="unix_socket:$arrel/speechd.sock"
speech-dispatcher -s -t 0 -C "$arrel/speechd" -c unix_socket -S "$arrel/speechd.sock" \
    -P "$arrel/speechd.pid" -L "$arrel" >/dev/null 2>&1 9>&- &
engegats+=($!)
# Newer speech-dispatchers first ask every installed synthesizer for its
# voices, which takes some seconds before the socket shows.
espera_maxima=60 fins_que test -S "$arrel/speechd.sock" ||
    { echo "FAIL: speech-dispatcher did not start"; exit 1; }

orca -u "$arrel/orca" --debug-file "$arrel/orca.log" >/dev/null 2>&1 9>&- &
engegats+=($!)

# --- What was said ---------------------------------------------------------

vist=0          # lines of the record already matched
fallades=0

# Waits until Orca, after what was already heard, says something matching
# the extended regular expression; what comes next is looked for from that
# line on, since Orca may say two moments in one breath.
sent() {
    local que=$1 descripcio=$2
    if fins_que troba "$que"; then
        echo "ok   $descripcio"
    else
        echo "FAIL $descripcio: never heard /$que/; heard since:"
        tail -n +$((vist + 1)) "$parla" | sed 's/^/       | /'
        fallades=$((fallades + 1))
        vist=$(wc -l <"$parla")
    fi
}

troba() {
    local linia
    linia=$(tail -n +$((vist + 1)) "$parla" | grep -n -E -m1 -- "$1" | cut -d: -f1)
    [ -n "$linia" ] || return 1
    vist=$((vist + linia - 1))
}

# Waits until Orca has been quiet for a moment, then forgets what it said.
calla() {
    local abans=-1 ara
    ara=$(wc -l <"$parla")
    while [ "$ara" != "$abans" ]; do
        abans=$ara
        sleep 0.5
        ara=$(wc -l <"$parla")
    done
    vist=$ara
}

tecla() { xdotool key --delay 60 "$@"; }
escriu() { xdotool type --delay 60 "$1"; }

# --- The session ------------------------------------------------------------

espera_maxima=60 sent 'activat' "Orca is up"
calla

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$programa" >/dev/null 2>&1 9>&- &
engegats+=($!)
xifrolet=$!

espera_maxima=30 sent 'Hola, com et dius' "the name prompt"
calla
escriu "Pol"
calla
tecla Return

sent 'Tria de les taules' "the table dialog"
sent 'totes igual, algunes més que les altres, o només una taula' "the dialog's choices"
sent "D'acord sense triar res, practicaràs totes les taules" "what OK alone does"
calla
tecla Tab
sent 'Totes igual' "the first choice"
calla
tecla Down
sent 'Algunes més que les altres' "the second choice"
calla
tecla space
calla
tecla Tab
sent 'Taula del 0' "the first weight group"
sent '^Molt' "Tab lands on the checked weight, not the first"
calla
tecla shift+Tab
sent 'Algunes més que les altres' "back to the choices"
calla
tecla Up
sent 'Totes igual' "all tables equal again"
calla
tecla Tab
sent '^0(\.$| no seleccionat)' "the table group"
calla
for tecla_ in Right Right Down; do
    tecla "$tecla_"
    calla
done
tecla space
sent "Pregunta'm" "the order group as it appears"
sent 'La taula completa per ordre' "the order chosen"
calla
tecla alt+t
sent "Torna'm a preguntar les que falli" "the option to be asked again"
calla

tecla Return
sent '7 per 0' "the first question"
calla
tecla alt+u
sent '^Com funciona' "the help menu item"
calla
tecla Left
sent '^Teclat numèric' "the number pad's menu item"
calla
tecla Left
sent '^Nom' "the Name menu item"
calla
tecla Right
calla
tecla Right
calla
tecla Return
sent 'Com funciona Xifrolet' "the help window"
sent 'pregunta les taules de multiplicar' "the help's text"
calla
tecla Escape
sent '7 per 0' "the same question, the help closed"
calla
tecla alt+u
calla
tecla Down
sent '^Sobre' "the About menu item"
calla
tecla Return
# Orca 48 may cut the title of a window that opens under the echo of the key
# that opened it; what the window says comes with its focused button, last.
sent '(Sobre les xifrolles|Xifrolles Versió)' "the About box"
sent 'Xifrolles Versió 1 ?\.51' "the About box's name and version"
calla
tecla Return
sent '7 per 0' "the first question of a new session"
calla

escriu "0"
calla
tecla Return
sent 'Molt bé, Pol' "the praise"
sent 'Has fet 1 multiplicacions' "the tally of products done"
sent "I n'has encertat 1" "the tally of products right"
calla
tecla Return
sent '7 per 1' "the next question"
calla
escriu "5"
calla
tecla Return
sent 'Llàstima' "the consolation"
sent 'Has fet 2 multiplicacions' "the tally of products done"
sent "I n'has encertat 1" "the tally of products right"
sent 'prem Alt i T' "that Alt+T tries again"
calla
tecla alt+t
sent '7 per 1' "the question asked again"
calla
escriu "5"
calla
tecla Return
sent 'Llàstima' "the consolation after a second miss"
sent '7 per 1 fan 7\.' "the right product after a second miss"
sent 'Has fet 3 multiplicacions' "the tally of products done"
calla
tecla alt+t
sent '7 per 1' "the question asked a third time"
calla
escriu "7"
calla
tecla Return
sent 'Molt bé, Pol' "the praise after a third try"
sent 'Has fet 4 multiplicacions' "the tally of products done"
sent "I n'has encertat 2" "the tally of products right"
calla
tecla alt+a
sent '7 per 2' "the question after Alt+A"
calla

tecla Tab
sent '^Acabar' "the Finish button"
calla
tecla Return
sent '(Informe final|Pol, avui has fet)' "the report"
sent 'Pol, avui has fet 4 multiplicacions' "report, line 1"
sent 'de la taula del 7' "report, line 2"
sent "i n'has encertat 2\." "report, line 3"
sent 'Has tret un 5\.' "report, the mark"
sent 'Per repassar.* 7 per 1 fan 7\.' "report, what to practise"
sent 'Tancar' "report, its button"
calla
tecla Return
fins_que bash -c "! kill -0 $xifrolet 2>/dev/null" || {
    echo "FAIL the program did not end after the report"
    fallades=$((fallades + 1))
}
# The report's picture is shown to Orca as a picture with a name: Orca 43
# logs it as [image | name], Orca 48 as [image: 'name'].
if ! grep -qE "\[image( \| |: ')[^]']" "$arrel/orca.log"; then
    echo "FAIL no named picture was shown to Orca"
    fallades=$((fallades + 1))
fi

# Dots read out, and any text said twice in a row.
if grep -n -i 'punt punt punt\|\.\.\.' "$parla"; then
    echo "FAIL three dots read out (lines above)"
    fallades=$((fallades + 1))
fi
dobles=$(awk 'length($0) > 3 && $0 == abans { print NR": "$0 } { abans = $0 }' "$parla")
if [ -n "$dobles" ]; then
    echo "FAIL said twice in a row:"
    echo "$dobles" | sed 's/^/       | /'
    fallades=$((fallades + 1))
fi

if [ $fallades -gt 0 ]; then
    echo "== everything Orca said"
    sed 's/^/  | /' "$parla"
    echo "$fallades moment(s) not heard"
    exit 1
fi
echo "every moment heard"
