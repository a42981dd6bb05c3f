#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same sources on Debian 13 (Qt 6.8, GCC 14, Orca 48), as a distribution
# builds them: makes a clean Debian 13 root with mmdebstrap, from the Debian
# mirror this machine's apt uses, holding what scripts/setup.sh installs; and
# inside it runs scripts/setup.sh, the normal build, every test (the screen
# reader's included) and scripts/deb.sh, on a fresh copy of the project.
# The root is kept in build-debian13/ and made again only when its package
# list or its mirror changes. The Windows version is not made there: its Qt
# in ../shared/ matches the moc of Debian 12.
# Needs root: mmdebstrap's root mode, chroot and mounts.
set -euo pipefail
cd "$(dirname "$0")/.."

[ "$(id -u)" -eq 0 ] || { echo "the Debian 13 leg needs root (mmdebstrap, chroot, mounts)"; exit 1; }
command -v mmdebstrap >/dev/null || { echo "mmdebstrap is missing: run scripts/setup.sh"; exit 1; }

versio=trixie
carpeta=$PWD/build-debian13
arrel=$carpeta/arrel

# apt's own view of /etc/apt/sources.list and sources.list.d: the site that
# serves this release, and the one that serves its security updates.
aqui=$(. /etc/os-release && echo "$VERSION_CODENAME")
llocs=$(apt-get indextargets --format '$(SITE) $(RELEASE)' | sort -u)
mirall=$(awk -v r="$aqui" '$2 == r { print $1; exit }' <<<"$llocs")
seguretat=$(awk -v r="$aqui-security" '$2 == r { print $1; exit }' <<<"$llocs")
[ -n "$mirall" ] || { echo "apt has no mirror for $aqui"; exit 1; }
fonts=("deb $mirall $versio main" "deb $mirall $versio-updates main")
[ -z "$seguretat" ] || fonts+=("deb $seguretat $versio-security main")

mapfile -t paquets < <(XIFROLET_NOMES_NADIU=1 scripts/setup.sh --llista)
clau=$(printf '%s\n' "${fonts[@]}" "${paquets[@]}")

mkdir -p "$carpeta"
if [ -d "$arrel" ] && [ "$(cat "$carpeta/arrel.paquets" 2>/dev/null)" = "$clau" ]; then
    echo "== the Debian 13 root in $arrel, as made before"
else
    echo "== a clean Debian 13 root, from $mirall"
    rm -rf "$arrel" "$arrel.nova" "$carpeta/arrel.paquets"
    inici=$SECONDS
    # Nobody reads the manuals or the documents there, and a root that is
    # made again needs no safe writes: both save minutes.
    mmdebstrap --mode=root --variant=apt --format=directory --quiet \
        --dpkgopt=force-unsafe-io \
        --dpkgopt='path-exclude=/usr/share/man/*' \
        --dpkgopt='path-exclude=/usr/share/doc/*' \
        --dpkgopt='path-include=/usr/share/doc/*/copyright' \
        --include="$(IFS=,; echo "${paquets[*]}")" \
        "$versio" "$arrel.nova" "${fonts[@]}"
    mv "$arrel.nova" "$arrel"
    echo "$clau" >"$carpeta/arrel.paquets"
    echo "root made in $((SECONDS - inici)) s"
fi

echo "== the project's files, copied into the root"
# The copy is a git tree of its own: deb.sh and reuse list the sources
# through git, and a worktree's .git points outside the root.
projecte=$arrel/root/xifrolet
rm -rf "$projecte"
mkdir -p "$projecte"
git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$projecte"

# Runs a command in the root, in namespaces of its own: its mounts, its
# processes (all ended with it) and, unless given --xarxa, a network without
# the host's, so that the screen reader's display and buses meet nobody
# else's.
dins() {
    local xarxa=--net
    if [ "$1" = --xarxa ]; then
        xarxa=
        shift
    fi
    unshare --mount --pid --fork $xarxa -- bash -euc '
        arrel=$1
        shift
        mount -t proc proc "$arrel/proc"
        mount --rbind /dev "$arrel/dev"
        mount -t tmpfs tmpfs "$arrel/dev/shm"
        mount -t tmpfs tmpfs "$arrel/tmp"
        cp /etc/resolv.conf "$arrel/etc/resolv.conf" 2>/dev/null || true
        exec chroot "$arrel" env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            XIFROLET_NOMES_NADIU=1 "$@"
    ' dins "$arrel" "$@"
}

inici=$SECONDS
echo "== scripts/setup.sh in Debian 13"
dins --xarxa bash -c 'cd /root/xifrolet && git init -q && git add -A && scripts/setup.sh'
echo "== build, every test and the Debian package, in Debian 13"
dins bash -euc 'cd /root/xifrolet
    scripts/build.sh
    ctest --test-dir build --output-on-failure -j"$(nproc)"
    scripts/deb.sh'
echo "Debian 13: set up, built, tested and packaged in $((SECONDS - inici)) s"
