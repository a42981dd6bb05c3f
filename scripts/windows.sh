#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows version on Debian, in build-windows/: cross-builds
# Xifrolet and its tests with MinGW-w64 against a Windows build of Qt, runs
# every test under Wine, packs build-windows/xifrolet-<version>-win64-setup.exe,
# installs that silently under Wine, checks under Xvfb that the installed
# program opens its name dialog and goes on to the table choice, and
# uninstalls it.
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

echo "== Installer"
cmake --build "$construccio" --target instalador
versio=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construccio/CMakeCache.txt")
instalador=$construccio/xifrolet-$versio-win64-setup.exe
ls -l "$instalador"

# Runs lines as a batch file NAME.bat under Wine: Wine quotes a command line
# its own way, which is not cmd's, nor what NSIS's _?= wants.
bat() {
    local fitxer=$construccio/$1.bat
    shift
    printf '%s\r\n' '@echo off' "$@" >"$fitxer"
    wine cmd /c "Z:${fitxer//\//\\}"
}

echo "== Installing under Wine"
wine "$instalador" /S
wineserver -w
instalat=$WINEPREFIX/drive_c/Program\ Files/Xifrolet
entrada_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Xifrolet.lnk"
# Exactly these files: one program, beside the libraries and plugins it loads.
esperats=(
    xifrolet.exe desinstalla.exe
    Qt6Core.dll Qt6Gui.dll Qt6Svg.dll Qt6Widgets.dll
    libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll
    platforms/qwindows.dll imageformats/qsvg.dll iconengines/qsvgicon.dll
    styles/qwindowsvistastyle.dll
    llicencies/llicencies.txt llicencies/GPL-3.0.txt llicencies/LGPL-3.0.txt
    llicencies/mingw-w64.txt
)
if ! diff -u <(printf '%s\n' "${esperats[@]}" | sort) \
             <(cd "$instalat" && find . ! -type d | sed 's|^\./||' | sort); then
    echo "windows.sh: the installed files (+) differ from the expected ones (-)" >&2
    exit 1
fi
[ -f "$entrada_menu" ] ||
    { echo "windows.sh: the installer made no Start-menu entry" >&2; exit 1; }
clau='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Xifrolet'
registre=$(wine reg query "$clau" | tr -d '\r')
for valor in "DisplayName.*Xifrolet" "DisplayVersion.*$versio" "Publisher.*The Xifrolet developers" \
    'DisplayIcon.*xifrolet\.exe' 'UninstallString.*desinstalla\.exe'; do
    grep -q "$valor" <<<"$registre" || { echo "windows.sh: no $valor under $clau" >&2; exit 1; }
done

echo "== Starting the installed program under Xvfb"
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
[ -s "$pantalla" ] || { echo "windows.sh: Xvfb did not start" >&2; exit 1; }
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
    echo "windows.sh: the installed program showed no \"$1\" window; there were:" >&2
    xdotool search --name . 2>/dev/null | while read -r finestra; do
        echo "  $(xdotool getwindowname "$finestra")" >&2
    done
    return 1
}
# DISPLAY is cleared on the Windows side: a real Windows has no such variable.
bat arrenca 'set DISPLAY=' '"C:\Program Files\Xifrolet\xifrolet.exe"' &
finestra=$(espera_finestra Nom)
# With no window manager, keys reach a window only once it has the focus.
xdotool windowfocus --sync "$finestra" type --delay 50 Anna
xdotool key Return
espera_finestra "Tria de les taules" >/dev/null
echo "The installed program opened its name dialog and, after a name, the table choice."
wineserver -k
wineserver -w

echo "== Uninstalling under Wine"
# _?= runs the uninstaller where it is and waits for it, instead of from a
# copy that it starts and leaves running.
bat desinstalla '"C:\Program Files\Xifrolet\desinstalla.exe" /S _?=C:\Program Files\Xifrolet'
wineserver -w
# Nothing is left but the uninstaller itself, which cannot remove itself
# while it runs in place.
if [ -d "$instalat" ]; then
    restes=$(cd "$instalat" && find . -mindepth 1 ! -path ./desinstalla.exe | sed 's|^\./||')
    [ -z "$restes" ] || { printf 'windows.sh: the uninstaller left:\n%s\n' "$restes" >&2; exit 1; }
fi
[ ! -e "$entrada_menu" ] ||
    { echo "windows.sh: the uninstaller left the Start-menu entry" >&2; exit 1; }
! wine reg query "$clau" >/dev/null 2>&1 || { echo "windows.sh: the uninstaller left $clau" >&2; exit 1; }
echo "The uninstaller removed the program, its menu entry and its registry key."
