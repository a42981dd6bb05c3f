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
# (scripts/debian13.sh). --llista prints the packages, one a line, and
# installs nothing.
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
if [ "${1:-}" = --llista ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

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
