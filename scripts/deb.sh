#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from debian/ as a distribution would, then checks
# it: the licence information of the sources, the files the package installs
# and where, its dependencies, the desktop entry and metainfo as installed,
# and lintian. Everything lands in build-deb/; the tree itself stays clean.
# The tests are not run inside the package build (DEB_BUILD_OPTIONS=nocheck):
# on this machine's release scripts/test.sh has just run them on the same
# sources. --proves runs them there, as Debian's own build does, so that one
# build both tests and packages (the Debian 13 leg). Last, autopkgtest runs
# debian/tests against the package installed on this system (as root), and
# with --reprotest, reprotest builds the package again under other
# conditions and the two must be identical.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ccache.sh
# The package's objects must be exactly those of a build without the cache:
# no paths rewritten, the folder hashed. So that a new clone still finds them
# in the cache, the package is built at one path for this user, whatever the
# clone (see below).
unset CCACHE_BASEDIR CCACHE_NOHASHDIR

proves=0
reprotest=0
for opcio in "$@"; do
    case $opcio in
        --proves) proves=1 ;;
        --reprotest) reprotest=1 ;;
        *) echo "usage: scripts/deb.sh [--proves] [--reprotest]"; exit 2 ;;
    esac
done

versio=$(sed -n 's/^project(Xifrolet VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$versio" ] || { echo "no version in CMakeLists.txt's project()"; exit 1; }
id=cat.xifrolet.Xifrolet
mides=(16 24 32 48 64 128 256)
arquitectura=$(dpkg --print-architecture)

echo "== licences (reuse lint, debian/copyright)"
informe=$(reuse lint 2>&1) || { echo "$informe"; exit 1; }
tests/packaging/copyright_matches.py .

versio_deb=$(dpkg-parsechangelog -S Version)
if [ "${versio_deb%-*}" != "$versio" ]; then
    echo "debian/changelog is at $versio_deb, but the project is at version $versio"
    exit 1
fi

echo "== dpkg-buildpackage"
# dpkg-buildpackage writes next to the source folder: build from a copy of
# the tracked files, so that its output stays inside build-deb/. That folder
# is a link to the one place where this user's package builds happen, one
# at a time: a second clone's waits here, and takes the place over.
feina=$PWD/build-deb
obra=${XDG_CACHE_HOME:-$HOME/.cache}/xifrolet/deb
mkdir -p "${obra%/*}"
exec 7>"$obra.bloqueig"
flock 7
rm -rf "$feina" "$obra"
mkdir -p "$obra"
# Relative, so that it holds seen from outside the Debian 13 root too.
ln -s "$(realpath --relative-to="$PWD" "$obra")" "$feina"
# Copies the tracked files, as they stand, into folder $1.
copia_els_fitxers() {
    mkdir -p "$1"
    git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$1"
}
font=$feina/xifrolet-$versio
copia_els_fitxers "$font"
# The source package is built too, for lintian to check. Its upstream
# tarball is that copy without debian/, so the two match exactly.
(cd "$feina" &&
    tar --sort=name --mtime="@$(dpkg-parsechangelog -l "$font/debian/changelog" -S Timestamp)" \
        --owner=0 --group=0 --numeric-owner --exclude="xifrolet-$versio/debian" \
        -cf - "xifrolet-$versio" | gzip -9n >"xifrolet_$versio.orig.tar.gz")
opcions="parallel=$(nproc) terse"
perfils=()
if [ "$proves" = 0 ]; then
    opcions+=" nocheck"
    perfils=(--build-profiles=nocheck)
fi
(cd "$font" &&
    DEB_BUILD_OPTIONS="$opcions ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -us -uc "${perfils[@]}" >"$feina/build.log" 2>&1) ||
    {
        # A failing test's report is longer than the usual tail: show all
        # that the tests printed.
        if grep -q '^Running tests\.\.\.$' "$feina/build.log"; then
            sed -n '/^Running tests\.\.\.$/,$p' "$feina/build.log"
        else
            tail -n 60 "$feina/build.log"
        fi
        exit 1
    }
if [ "$proves" = 1 ]; then
    sed -n '/^Running tests\.\.\.$/,/^Total Test time/p' "$feina/build.log" |
        grep -E '^ *[0-9]+/[0-9]+ Test|tests passed|^Total Test time'
fi

deb=$feina/xifrolet_${versio_deb}_${arquitectura}.deb
canvis=$feina/xifrolet_${versio_deb}_${arquitectura}.changes
[ -f "$deb" ] || { echo "expected $deb; the build made:"; ls "$feina"; exit 1; }

echo "== contents"
arrel=$feina/arrel
dpkg-deb -x "$deb" "$arrel"
esperats=(
    usr/bin/xifrolet
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man1/xifrolet.1.gz
    usr/share/doc/xifrolet/copyright
    usr/share/doc/xifrolet/changelog.Debian.gz
    usr/share/lintian/overrides/xifrolet
)
for m in "${mides[@]}"; do
    esperats+=("usr/share/icons/hicolor/${m}x${m}/apps/$id.png")
done
if ! diff -u <(printf '%s\n' "${esperats[@]}" | sort) \
             <(cd "$arrel" && find . ! -type d | sed 's|^\./||' | sort); then
    echo "the package's files (+) differ from the expected ones (-)"
    exit 1
fi

[ -x "$arrel/usr/bin/xifrolet" ] || { echo "usr/bin/xifrolet is not executable"; exit 1; }
if readelf -d "$arrel/usr/bin/xifrolet" | grep -E 'RPATH|RUNPATH'; then
    echo "usr/bin/xifrolet carries a library search path"
    exit 1
fi
readelf -d "$arrel/usr/bin/xifrolet" | grep -q 'FLAGS.*BIND_NOW' ||
    { echo "usr/bin/xifrolet is not linked with -z now"; exit 1; }

for m in "${mides[@]}"; do
    png=$arrel/usr/share/icons/hicolor/${m}x${m}/apps/$id.png
    file -b "$png" | grep -q "^PNG image data, $m x $m," ||
        { echo "${m}x${m} icon is: $(file -b "$png")"; exit 1; }
done

zcat "$arrel/usr/share/man/man1/xifrolet.1.gz" | grep -q "^\.TH XIFROLET 1 .*\"Xifrolet $versio\"" ||
    { echo "the manual page does not carry version $versio"; exit 1; }

entrada=$arrel/usr/share/applications/$id.desktop
exec_=$(sed -n 's/^Exec=//p' "$entrada")
icona=$(sed -n 's/^Icon=//p' "$entrada")
[ -x "$arrel/usr/bin/$exec_" ] || { echo "Exec=$exec_ is not a packaged program"; exit 1; }
[ -f "$arrel/usr/share/icons/hicolor/scalable/apps/$icona.svg" ] ||
    { echo "Icon=$icona is not a packaged icon"; exit 1; }
tests/packaging/desktop_file_valid.sh "$entrada"
# Checks the metadata, and against the installed tree, launchable entry included.
tests/packaging/metainfo_valid.sh "$arrel/usr/share/metainfo/$id.metainfo.xml" "$versio" "$arrel"

echo "== dependencies"
# The xcb and offscreen platform plugins ship in libqt6gui6 and the SVG
# image and icon plugins in libqt6svg6: the linked libraries bring both.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | awk '{ print $1 }' | sed '/^$/d')
echo "$depends" | tr '\n' ' '
echo
# Debian 13 renamed some of these for its 64-bit time_t (libqt6core6t64).
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    grep -qx -e "$p" -e "${p}t64" <<<"$depends" || { echo "Depends lacks $p"; exit 1; }
done
repetits=$(sort <<<"$depends" | uniq -d)
[ -z "$repetits" ] || { echo "Depends lists twice: $repetits"; exit 1; }
if grep -qx qt6-qpa-plugins <<<"$depends"; then
    echo "Depends lists qt6-qpa-plugins, which holds only the VNC and tuiotouch plugins"
    exit 1
fi

echo "== lintian --pedantic --display-experimental --display-info"
# Every tag fails the check but those that need the project's public home:
# a watch file, the homepage, the upstream metadata (all three name its
# address), and the ITP bug that a first upload closes. Newer lintians also
# fail the metainfo on any warning of the AppStream validator, the missing
# homepage included; metainfo_valid.sh has just validated the same tree,
# letting through that warning alone.
silenci=debian-watch-file-is-missing,no-homepage-field,upstream-metadata-file-is-missing
silenci+=,initial-upload-closes-no-bugs
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    silenci+=,appstream-metadata-validation-failed
fi
# The package declares the policy of Debian's current release. A lintian
# older than that policy (Debian 12's) cannot know it, and says so.
norma=$(sed -n 's/^Standards-Version: *//p' debian/control)
politica=/usr/share/lintian/data/debian-policy/releases.json
if [ -f "$politica" ] && ! grep -q "\"version\" : \"$norma\." "$politica"; then
    silenci+=,newer-standards-version
fi
lintian --pedantic --display-info --display-experimental \
    --fail-on error,warning,info,pedantic,experimental \
    --suppress-tags "$silenci" "$canvis"
echo "deb: $deb built and checked"

echo "== autopkgtest: debian/tests against the package installed"
# The null runner installs the package and what the tests need on this very
# system, as root; the package is removed again afterwards, unless it was
# installed before.
if [ "$(id -u)" -ne 0 ]; then
    echo "autopkgtest needs root to install the package: run scripts/deb.sh as root to run debian/tests"
    exit 1
fi
# One install on this system at a time: a second clone's leg waits here.
mkdir -p /run/lock
exec 8>/run/lock/xifrolet-autopkgtest
flock 8
ja_hi_era=0
dpkg-query -W -f='${db:Status-Status}' xifrolet 2>/dev/null | grep -qx installed && ja_hi_era=1
sortida_apt=$feina/autopkgtest
rm -rf "$sortida_apt"
codi=0
autopkgtest --quiet --output-dir "$sortida_apt" "$deb" "$font" -- null || codi=$?
[ "$ja_hi_era" = 1 ] || DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq xifrolet >/dev/null
flock -u 8
cat "$sortida_apt/summary"
if [ "$codi" -ne 0 ]; then
    for f in "$sortida_apt"/*-stdout "$sortida_apt"/*-stderr; do
        [ -s "$f" ] && { echo "--- ${f##*/}"; cat "$f"; }
    done
    echo "autopkgtest failed (exit $codi); its log: $sortida_apt/log"
    exit 1
fi
echo "deb: debian/tests passed against $deb"

[ "$reprotest" = 1 ] || exit 0
echo "== reprotest: the same package from a build under other conditions"
# The build above is the control; reprotest makes one more, without the
# compiler cache, varying the environment, the build path, the kernel
# reported and address layout, the number of CPUs, the time (faked a year
# and more ahead), the file order (through disorderfs), the host and domain
# names, HOME, the locale, PATH, the time zone and the umask. Not varied:
# the user and group, which want further accounts and sudo on this machine.
control=$feina/reprotest-control
copia=$feina/reprotest-font/xifrolet-$versio
rm -rf "$control" "$feina/reprotest" "$feina/reprotest-font"
mkdir -p "$control/source-root"
cp "$deb" "$control/"
copia_els_fitxers "$copia"
codi=0
env -u CMAKE_CXX_COMPILER_LAUNCHER reprotest --min-cpus 1 \
    --variations=+all,-user_group \
    --control-build "$control" --store-dir "$feina/reprotest" \
    -c "DEB_BUILD_OPTIONS='nocheck terse parallel=$(nproc)' dpkg-buildpackage -us -uc -b --build-profiles=nocheck" \
    "$copia" "../xifrolet_*.deb" -- null >"$feina/reprotest.log" 2>&1 || codi=$?
if [ "$codi" -ne 0 ]; then
    # diffoscope's report, as reprotest printed it.
    grep -n -m1 -e '^--- ' "$feina/reprotest.log" >/dev/null &&
        sed -n '/^--- /,$p' "$feina/reprotest.log" | head -n 400 ||
        tail -n 60 "$feina/reprotest.log"
    echo "reprotest: the two builds differ (exit $codi); its log: $feina/reprotest.log"
    exit 1
fi
echo "deb: a second build under other conditions made the same $(basename "$deb")"
