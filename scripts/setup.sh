#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever the build, the tests, the
# benchmarks and the package checks need and this machine lacks. Safe to run
# again: it installs nothing that is already there. As root it installs
# directly, otherwise through sudo; with neither, it prints the command an
# administrator must run and fails.
#
# XIFROLET_NOMES_NADIU=1 leaves out the tools of the legs that run beside the
# native build: the ones that make and test the Windows version
# (scripts/windows.sh) and the one that makes the Debian 13 root
# (scripts/debian13.sh). XIFROLET_WEB=0 leaves out the browser edition's
# (scripts/web.sh): emscripten, the three browser engines its tests run in
# (Chromium, Firefox ESR, and WebKitGTK with its WebDriver, whose MiniBrowser
# comes with libwebkit2gtk), Python's AT-SPI bindings, poppler's PDF tools, and Node.js with npm
# when the machine has no node of its own; otherwise the pinned npm packages
# of its build and tests are installed too, with `npm ci` in web/.
# --llista prints the packages, one a line, and installs nothing.
set -euo pipefail

packages=(
  build-essential cmake git ccache
  qt6-base-dev qt6-svg-dev fonts-dejavu-core
  xvfb xauth
  desktop-file-utils appstream debhelper lintian reuse file
  orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core dbus-daemon xdotool
  locales procps
  autopkgtest openbox groff-base
)
if [ "${XIFROLET_NOMES_NADIU:-0}" != 1 ]; then
  packages+=(g++-mingw-w64-x86-64-posix wine wine64 nsis zip mmdebstrap
             reprotest diffoscope-minimal faketime disorderfs)
fi
if [ "${XIFROLET_WEB:-1}" != 0 ]; then
  # python3-gi and gir1.2-atspi-2.0: the test's listener on the accessibility bus;
  # poppler-utils: pdftotext and pdfinfo, which read back the printed report.
  packages+=(emscripten chromium firefox-esr webkit2gtk-driver python3-gi gir1.2-atspi-2.0 poppler-utils)
  # A node installed outside Debian's packages serves as well.
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi
if [ "${1:-}" = --llista ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

# The browser edition's minifier and test tools, pinned in web/package-lock.json.
npm_ci() {
  [ "${XIFROLET_WEB:-1}" != 0 ] || return 0
  (cd "$(dirname "$0")/../web" && { npm ls >/dev/null 2>&1 || npm ci --no-audit --no-fund; })
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  npm_ci
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null; then
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  echo "These Debian packages are missing; an administrator must run, as root:" >&2
  echo "apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
npm_ci
