#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the files of a release in dist/, from the commit checked out:
#   xifrolet-<version>.tar.gz                the source, as git tracks it
#   xifrolet_<version>.orig.tar.gz, xifrolet_<version>-<n>.debian.tar.xz,
#   xifrolet_<version>-<n>.dsc               the Debian source package
#   xifrolet_<version>-<n>+debNN_<arch>.deb  the Debian package for Debian NN,
#                                            one for each release built
#   xifrolet-<version>-win64-setup.exe       the Windows installer
#   xifrolet-<version>-win64.zip             the Windows portable copy
#   xifrolet-<version>.html                  the browser edition, one file
#                                            that runs offline
#   xifrolet-<version>-web.zip               the browser edition as a
#                                            folder for a static web host
#   SHA256SUMS                               the checksums of all of them
# It reuses what the test command has built: the Debian package in
# build-deb/ (this machine's Debian release) when it was built from these
# very files, the one in build-debian13/ if that exists (it must have been
# built from these files too), and the Windows
# build in build-windows/, which it brings up to date and packs again. What
# is missing it builds, through scripts/deb.sh and scripts/windows.sh. The
# browser edition is built again in build-web/ (scripts/web.sh tests it).
# The portable copy's and the web folder's files carry the commit's time.
set -euo pipefail
cd "$(dirname "$0")/.."
projecte=$PWD
scripts/setup.sh

if ! git diff --quiet HEAD --; then
    echo "release.sh: the tracked files have changes that are not committed; a release is made from a commit" >&2
    exit 1
fi
versio=$(sed -n 's/^project(Xifrolet VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$versio" ] || { echo "release.sh: no version in CMakeLists.txt's project()" >&2; exit 1; }
versio_deb=$(dpkg-parsechangelog -S Version)
if [ "${versio_deb%-*}" != "$versio" ]; then
    echo "release.sh: debian/changelog is at $versio_deb, but the project is at version $versio" >&2
    exit 1
fi
arquitectura=$(dpkg --print-architecture)

dist=$projecte/dist
rm -rf "$dist"
mkdir -p "$dist"

echo "== Source"
font=xifrolet-$versio
git archive --format=tar --prefix="$font/" HEAD | gzip -9n >"$dist/$font.tar.gz"

echo "== Debian source package"
# The upstream tarball is the source tarball itself; dpkg-source takes
# debian/ from the unpacked tree.
treball=$(mktemp -d)
trap 'rm -rf "$treball"' EXIT
orig=xifrolet_$versio.orig.tar.gz
cp "$dist/$font.tar.gz" "$treball/$orig"
tar -xzf "$treball/$orig" -C "$treball"
(cd "$treball" && dpkg-source -b "$font" >/dev/null)
mv "$treball/$orig" "$treball/xifrolet_$versio_deb.dsc" "$treball/xifrolet_$versio_deb.debian.tar.xz" "$dist/"

# The checksums of the tracked files as they stand in a folder: a package
# built from a copy of them is current when they match.
empremta() {
    (cd "$1" && git -C "$projecte" ls-files -z | xargs -0 sha256sum 2>/dev/null)
}

# Copies a binary package to dist/ under the name of the Debian release it
# was built on.
afegeix_deb() {
    local deb=$1 debian=$2
    local nom=xifrolet_${versio_deb}+deb${debian}_${arquitectura}.deb
    [ "$(dpkg-deb -f "$deb" Version)" = "$versio_deb" ] ||
        { echo "release.sh: $deb is not at version $versio_deb" >&2; exit 1; }
    [ ! -e "$dist/$nom" ] || { echo "release.sh: two packages for Debian $debian" >&2; exit 1; }
    cp "$deb" "$dist/$nom"
    echo "$nom (from $deb)"
}

echo "== Debian packages"
debian_aqui=$(sed -n 's/^VERSION_ID="\{0,1\}\([0-9]*\).*/\1/p' /etc/os-release)
deb=build-deb/xifrolet_${versio_deb}_${arquitectura}.deb
if [ -f "$deb" ] && [ -d "build-deb/$font" ] &&
    [ "$(empremta "build-deb/$font")" = "$(empremta .)" ]; then
    echo "reusing $deb"
else
    scripts/deb.sh
fi
afegeix_deb "$deb" "$debian_aqui"
# The Debian 13 leg of the test command leaves its package in
# build-debian13/, with the checksums of the sources it was built from.
deb13=build-debian13/xifrolet_${versio_deb}_${arquitectura}.deb
if [ -f "$deb13" ]; then
    if [ "$(cat build-debian13/fonts.sha256 2>/dev/null)" != "$(empremta .)" ]; then
        echo "release.sh: $deb13 was built from other sources; run the test command's Debian 13 leg again" >&2
        exit 1
    fi
    afegeix_deb "$deb13" 13
fi

echo "== Windows installer and portable copy"
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
if [ -f build-windows/CMakeCache.txt ]; then
    # Brings the build up to date with these sources and packs it again.
    cmake --build build-windows --target instalador portable -j"$(nproc)" >/dev/null
else
    scripts/windows.sh
fi
cp "build-windows/xifrolet-$versio-win64-setup.exe" "build-windows/xifrolet-$versio-win64.zip" "$dist/"

echo "== Browser edition"
emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"$(nproc)" >/dev/null
cp "build-web/xifrolet-$versio.html" "$dist/"
touch -d "@$SOURCE_DATE_EPOCH" "$dist/xifrolet-$versio.html" "build-web/xifrolet-$versio-web"/*
(cd build-web && find "xifrolet-$versio-web" -print | LC_ALL=C sort |
    zip -X -q -D "$dist/xifrolet-$versio-web.zip" -@)

echo "== Checksums"
(cd "$dist" && sha256sum -- * >SHA256SUMS && sha256sum -c --quiet SHA256SUMS)
ls -l "$dist"
