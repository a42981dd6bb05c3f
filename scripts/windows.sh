#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows version on Debian, in build-windows/: cross-builds
# Xifrolet and its tests with MinGW-w64 against a Windows build of Qt, runs
# every test under Wine, and packs build-windows/xifrolet-<version>-win64-setup.exe
# and the portable copy build-windows/xifrolet-<version>-win64.zip. Then,
# under Wine and Xvfb: the installer's manifest must not require administrator
# rights; /S installs for the current user only (files in the user's profile,
# the uninstall entry under HKCU, nothing under HKLM or in Program Files) and
# /S /ALLUSERS for everyone, and each installed program opens its name
# dialog; the portable copy, unpacked into a folder whose name has a space and
# an accent, opens it too and writes nothing; each uninstaller removes its
# own install and leaves the other.
#
# Qt for Windows comes from the prefix in XIFROLET_QT_WINDOWS if it is set;
# otherwise from qt6-win-6.4.2-mingw.tar.gz in shared/qt6-mingw/ beside the
# project's folder, unpacked into build-windows/ once.
set -euo pipefail
cd "$(dirname "$0")/.."
projecte=$PWD
scripts/setup.sh
. scripts/ccache.sh

construccio=$projecte/build-windows
mkdir -p "$construccio"

if [ -n "${XIFROLET_QT_WINDOWS:-}" ]; then
    qt=$(realpath "$XIFROLET_QT_WINDOWS")
else
    paquet=$projecte/../shared/qt6-mingw/qt6-win-6.4.2-mingw.tar.gz
    if [ ! -f "$paquet" ]; then
        echo "windows.sh: no Qt for Windows: $paquet is missing and XIFROLET_QT_WINDOWS is not set" >&2
        exit 1
    fi
    qt=$construccio/qt6-win
    # Unpacked again only when the archive changes.
    empremta=$(sha256sum <"$paquet")
    if [ "$(cat "$construccio/qt6-win.sha256" 2>/dev/null)" != "$empremta" ]; then
        echo "== Unpacking Qt for Windows"
        rm -rf "$qt" "$construccio/qt6-win.sha256"
        tar -xzf "$paquet" -C "$construccio"
        echo "$empremta" >"$construccio/qt6-win.sha256"
    fi
fi
if [ ! -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    echo "windows.sh: $qt is not a Qt 6 prefix for Windows" >&2
    exit 1
fi

# A Wine prefix of our own; Mono and Gecko are not needed, and declining them
# spares the dialogs that would ask to install them. Wine's menu builder is
# off: it would copy the installer's Start-menu entry and icons into this
# machine's own desktop menus.
export WINEPREFIX=$construccio/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== Creating the Wine prefix"
    wineboot -i
fi
wineserver -w

# What the programs of the build load under Wine: Qt and the MinGW runtime.
compilador=x86_64-w64-mingw32-g++-posix
dlls=$qt/bin
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    dlls+=:$(dirname "$(realpath "$("$compilador" -print-file-name="$dll")")")
done

echo "== Building"
cmake -S . -B "$construccio" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$projecte/cmake/mingw-w64.cmake" \
    -DCMAKE_AUTORCC_OPTIONS=--no-zstd \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$projecte/packaging/windows/wine-executa.sh;$WINEPREFIX;$dlls" \
    >/dev/null
cmake --build "$construccio" -j"$(nproc)"

echo "== Tests under Wine"
ctest --test-dir "$construccio" --output-on-failure -j"$(nproc)"

echo "== Installer and portable copy"
cmake --build "$construccio" --target instalador portable
versio=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construccio/CMakeCache.txt")
instalador=$construccio/xifrolet-$versio-win64-setup.exe
portable=$construccio/xifrolet-$versio-win64.zip
ls -l "$instalador" "$portable"

falla() {
    printf 'windows.sh: %s\n' "$@" >&2
    exit 1
}

# Windows reads from the manifest among the installer's resources whether to
# ask for elevation before it starts: "requireAdministrator" would keep a
# user without administrator rights from installing even for themselves.
recursos=$(mktemp)
x86_64-w64-mingw32-objcopy -O binary --only-section=.rsrc "$instalador" "$recursos"
nivell=$(grep -ao 'requestedExecutionLevel level="[^"]*"' "$recursos" | sed 's/.*level="//; s/"$//')
# Windows stretches a page that is not DPI-aware, blurred, at 150 %.
conscient=$(grep -ao '<dpiAware[^>]*>[^<]*' "$recursos" | sed 's/.*>//' || true)
rm -f "$recursos"
case "$nivell" in
asInvoker | highestAvailable) echo "The installer's manifest asks for \"$nivell\"." ;;
*) falla "the installer's manifest asks for \"$nivell\", not asInvoker or highestAvailable" ;;
esac
[ "$conscient" = true ] || falla "the installer's manifest says dpiAware \"$conscient\", not true"

# te_textos NAME PROGRAM TEXT...: the NSIS program shows each text, whole, and
# none of NSIS's own texts that ours replace: Catalan slips, English, and a
# button's label that fills it to the edge at 150 %.
te_textos() {
    local nom=$1 programa=$2 textos text
    shift 2
    textos=$(python3 tests/windows/textos_nsis.py "$programa") || falla "the texts of $nom do not unpack"
    for text in "$@"; do
        grep -qF -- "$text" <<<"$textos" || falla "$nom does not say: $text"
    done
    for text in "tothom qui" "on instal·lar-hi" "Per a instal·lar-lo" "S'està desinstal·lant de:" \
        "Nullsoft" "The Xifrolet developers" "Mostra els detalls"; do
        ! grep -qF -- "$text" <<<"$textos" || falla "$nom still says: $text"
    done
}
te_textos "the installer" "$instalador" \
    "Us donem la benvinguda a la instal·lació de" \
    "és un programa amb què un infant practica les taules de multiplicar" \
    "Instal·lat «Només per a mi», queda a la vostra carpeta d'usuari i no cal tenir permisos d'administrador." \
    "La seva llicència, la GNU GPL, només té text oficial en anglès:" \
    "GNU GENERAL PUBLIC LICENSE" \
    "o per a tothom que faci servir aquest ordinador" \
    "Trieu la carpeta on s'instal·larà" \
    "Desenvolupadors de Xifrolet"
echo "The installer's pages say what Xifrolet is, introduce the licence in Catalan, and name its publisher in Catalan."

# Runs lines as a batch file NAME.bat under Wine: Wine quotes a command line
# its own way, which is not cmd's, nor what NSIS's _?= wants.
bat() {
    local fitxer=$construccio/$1.bat
    shift
    printf '%s\r\n' '@echo off' "$@" >"$fitxer"
    wine cmd /c "Z:${fitxer//\//\\}"
}

# The prefix's user profile, as Windows and as Unix name it, and its folder
# under drive C:.
perfil=$(wine cmd /c echo %USERPROFILE% | tr -d '\r')
perfil_unix=$(realpath "$(winepath -u "$perfil")")
wineserver -w
drive_c=$(realpath "$WINEPREFIX/drive_c")
perfil_c=${perfil_unix#"$drive_c"/}

# Everything on drive C:, one path a line.
llista_c() {
    (cd "$drive_c" && find . -mindepth 1 | sed 's|^\./||' | sort)
}
# What the wine server has saved of HKLM that names the program; the server
# saves it when it ends.
hklm_xifrolet() {
    grep -i xifrolet "$WINEPREFIX/system.reg" | grep -v '^#time=' || true
}

# Exactly these files: one program, beside the libraries and plugins it loads.
esperats=(
    xifrolet.exe
    Qt6Core.dll Qt6Gui.dll Qt6Svg.dll Qt6Widgets.dll
    libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll
    platforms/qwindows.dll imageformats/qsvg.dll iconengines/qsvgicon.dll
    styles/qwindowsvistastyle.dll
    llicencies/llicencies.txt llicencies/GPL-3.0.txt llicencies/LGPL-3.0.txt
    llicencies/mingw-w64.txt
)
# comprova_fitxers FOLDER [EXTRA...]: FOLDER holds the program's files and
# the extra ones, and nothing else.
comprova_fitxers() {
    local carpeta=$1
    shift
    if ! diff -u <(printf '%s\n' "${esperats[@]}" "$@" | sort) \
                 <(cd "$carpeta" && find . ! -type d | sed 's|^\./||' | sort); then
        falla "the files in $carpeta (+) differ from the expected ones (-)"
    fi
}
clau='Software\Microsoft\Windows\CurrentVersion\Uninstall\Xifrolet'
# comprova_clau HIVE FOLDER: HIVE has the uninstall entry of an install in
# the Windows FOLDER.
comprova_clau() {
    local registre valor carpeta=${2//\\/\\\\}
    registre=$(wine reg query "$1\\$clau" | tr -d '\r') || falla "no uninstall entry under $1\\$clau"
    for valor in "DisplayName.*Xifrolet" "DisplayVersion.*$versio" "Publisher *REG_SZ *Desenvolupadors de Xifrolet$" \
        "InstallLocation *REG_SZ *$carpeta\$" "DisplayIcon *REG_SZ *$carpeta\\\\xifrolet\\.exe" \
        "UninstallString *REG_SZ *\"$carpeta\\\\desinstalla\\.exe\""; do
        grep -q "$valor" <<<"$registre" || falla "no $valor under $1\\$clau"
    done
}
sense_clau() {
    ! wine reg query "$1\\$clau" >/dev/null 2>&1 || falla "$2"
}

instalat_tothom='C:\Program Files\Xifrolet'
instalat_tothom_unix=$drive_c/Program\ Files/Xifrolet
menu_tothom="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Xifrolet.lnk"
instalat_meu=$perfil'\AppData\Local\Programs\Xifrolet'
instalat_meu_unix=$perfil_unix/AppData/Local/Programs/Xifrolet
menu_meu="$perfil_unix/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Xifrolet.lnk"

# A run that failed may have left its installs and its portable copy behind.
for hive in HKLM HKCU; do
    wine reg delete "$hive\\$clau" /f >/dev/null 2>&1 || true
done
rm -rf "$instalat_tothom_unix" "$instalat_meu_unix" "$menu_tothom" "$menu_meu" "$perfil_unix/Baixades"

echo "== Starting Xvfb"
# A Wine prefix's desktop process keeps the display it was started with and
# lives as long as the wine server: let the one started above, without Xvfb,
# end first.
wineserver -w
xvfb=
atura() {
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
}
trap atura EXIT
pantalla=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$pantalla" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$pantalla" ] && break
    sleep 0.1
done
[ -s "$pantalla" ] || falla "Xvfb did not start"
export DISPLAY=:$(cat "$pantalla")
rm -f "$pantalla"

# Qt on Windows adds the program's name to a window's title.
espera_finestra() {
    local finestres
    for _ in $(seq 60); do
        # Wine may map one window to more than one X window.
        if finestres=$(xdotool search --name "^$1 - Xifrolet\$" 2>/dev/null); then
            head -n1 <<<"$finestres"
            return 0
        fi
        sleep 1
    done
    echo "windows.sh: the program showed no \"$1\" window; there were:" >&2
    xdotool search --name . 2>/dev/null | while read -r finestra; do
        echo "  $(xdotool getwindowname "$finestra")" >&2
    done
    return 1
}
# Ends the program started last, and Wine with it.
atura_wine() {
    wineserver -k
    wineserver -w
}

echo "== Installing for the current user under Wine (/S)"
drive_c_inicial=$(llista_c)
hklm_abans=$(hklm_xifrolet)
wine "$instalador" /S
wineserver -w
fora=$(comm -13 <(echo "$drive_c_inicial") <(llista_c) | grep -v "^$perfil_c/" || true)
[ -z "$fora" ] || falla "the install for the current user wrote outside the user's profile:" "$fora"
[ "$(hklm_xifrolet)" = "$hklm_abans" ] || falla "the install for the current user wrote under HKLM:" \
    "$(diff <(echo "$hklm_abans") <(hklm_xifrolet))"
[ ! -e "$instalat_tothom_unix/xifrolet.exe" ] || falla "the install for the current user went into Program Files"
comprova_fitxers "$instalat_meu_unix" desinstalla.exe
[ -f "$menu_meu" ] || falla "the install for the current user made no entry in the user's Start menu"
[ ! -e "$menu_tothom" ] || falla "the install for the current user made an entry in everyone's Start menu"
comprova_clau HKCU "$instalat_meu"
sense_clau HKLM "the install for the current user made an uninstall entry under HKLM"
te_textos "the uninstaller" "$instalat_meu_unix/desinstalla.exe" "Es desinstal·larà"
# Its label for the folder, short enough to fit beside it.
# Read whole before it is searched: grep stopping at the first match would
# leave the reader writing into a closed pipe.
textos_desinstallador=$(python3 tests/windows/textos_nsis.py "$instalat_meu_unix/desinstalla.exe") ||
    falla "the texts of the uninstaller do not unpack"
grep -qxF "Carpeta:" <<<"$textos_desinstallador" ||
    falla "the uninstaller has no \"Carpeta:\" label"

# DISPLAY is cleared on the Windows side: a real Windows has no such variable.
bat arrenca_meu 'set DISPLAY=' "\"$instalat_meu\\xifrolet.exe\"" &
espera_finestra Nom >/dev/null
echo "The program installed for the current user opened its name dialog."
atura_wine

echo "== Installing for everyone under Wine (/S /ALLUSERS)"
wine "$instalador" /S /ALLUSERS
wineserver -w
comprova_fitxers "$instalat_tothom_unix" desinstalla.exe
[ -f "$menu_tothom" ] || falla "the install for everyone made no entry in everyone's Start menu"
comprova_clau HKLM "$instalat_tothom"

bat arrenca_tothom 'set DISPLAY=' "\"$instalat_tothom\\xifrolet.exe\"" &
finestra=$(espera_finestra Nom)
# With no window manager, keys reach a window only once it has the focus.
xdotool windowfocus --sync "$finestra" type --delay 50 Anna
xdotool key Return
espera_finestra "Tria de les taules" >/dev/null
echo "The program installed for everyone opened its name dialog and, after a name, the table choice."
atura_wine

echo "== The portable copy, from a folder with a space and an accent"
baixades=$perfil_unix/Baixades
portable_unix="$baixades/Núria Puig"
rm -rf "$baixades"
mkdir -p "$portable_unix"
(cd "$portable_unix" && cmake -E tar xf "$portable")
comprova_fitxers "$portable_unix/Xifrolet"
drive_c_abans=$(llista_c)
# cmd reads a batch file in the console's code page, which has no "ú" to
# match UTF-8's; the environment reaches Windows intact.
XIFROLET_PORTABLE="$perfil\\Baixades\\Núria Puig\\Xifrolet\\xifrolet.exe" \
    bat arrenca_portable 'set DISPLAY=' '"%XIFROLET_PORTABLE%"' &
espera_finestra Nom >/dev/null
atura_wine
canvis=$(diff <(echo "$drive_c_abans") <(llista_c) || true)
[ -z "$canvis" ] || falla "the portable copy wrote on drive C:" "$canvis"
echo "The portable copy opened its name dialog from \"$perfil\\Baixades\\Núria Puig\\Xifrolet\", and wrote nothing."
rm -rf "$baixades"

# _?= runs an uninstaller where it is and waits for it, instead of from a
# copy that it starts and leaves running; it cannot remove itself then.
echo "== Uninstalling the install for everyone under Wine"
bat desinstalla_tothom "\"$instalat_tothom\\desinstalla.exe\" /S _?=$instalat_tothom"
wineserver -w
if [ -d "$instalat_tothom_unix" ]; then
    restes=$(cd "$instalat_tothom_unix" && find . -mindepth 1 ! -path ./desinstalla.exe | sed 's|^\./||')
    [ -z "$restes" ] || falla "the uninstaller left:" "$restes"
fi
[ ! -e "$menu_tothom" ] || falla "the uninstaller left everyone's Start-menu entry"
sense_clau HKLM "the uninstaller left HKLM\\$clau"
comprova_fitxers "$instalat_meu_unix" desinstalla.exe
[ -f "$menu_meu" ] || falla "uninstalling for everyone removed the current user's Start-menu entry"
comprova_clau HKCU "$instalat_meu"
echo "It removed the program, its menu entry and its registry key, and left the current user's install."

echo "== Uninstalling the install for the current user under Wine"
bat desinstalla_meu "\"$instalat_meu\\desinstalla.exe\" /S _?=$instalat_meu"
wineserver -w
# Nothing is left on drive C: of either install but the uninstallers
# themselves and the folders that hold them.
queden=$(comm -13 <(echo "$drive_c_inicial") <(llista_c) |
    grep -vxF -e "$perfil_c/AppData/Local/Programs" -e "$perfil_c/AppData/Local/Programs/Xifrolet" \
        -e "$perfil_c/AppData/Local/Programs/Xifrolet/desinstalla.exe" \
        -e "Program Files/Xifrolet" -e "Program Files/Xifrolet/desinstalla.exe" || true)
[ -z "$queden" ] || falla "the uninstallers left:" "$queden"
[ ! -e "$menu_meu" ] || falla "the uninstaller left the current user's Start-menu entry"
sense_clau HKCU "the uninstaller left HKCU\\$clau"
echo "It removed the program, its menu entry and its registry key."
