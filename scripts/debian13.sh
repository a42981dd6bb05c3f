#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same sources on Debian 13 (Qt 6.8, GCC 14, Orca 48), as a distribution
# builds them: makes a clean Debian 13 root with mmdebstrap, from the Debian
# mirror this machine's apt uses, holding what scripts/setup.sh installs; and
# inside it, on a fresh copy of the project, runs scripts/setup.sh and
# scripts/deb.sh --proves: one build that runs every test (the screen
# reader's included) and makes the package; then builds the benchmarks in
# the same build folder.
#
# The root lives outside the clone, in /var/cache/xifrolet/debian13/ (or
# XIFROLET_ARRELS/debian13), so that every clone on this machine uses it. It
# is made again only when its package list or its mirror changes, or when it
# does not pass its check (a root left half-made or damaged is never
# trusted). The compiler cache inside it is kept on the host, in
# ~/.cache/ccache-debian13. The package and the checksums of the sources it
# was built from land in build-debian13/ for scripts/release.sh. The Windows
# version is not made there: its Qt in ../shared/ matches the moc of
# Debian 12.
# With --arrel it only makes sure the root is there and sound, making it if
# it must, and stops: scripts/test.sh starts that early, beside the other
# legs, as downloading and unpacking a root waits mostly on the network and
# the disk.
# Needs root: mmdebstrap's root mode, chroot and mounts.
set -euo pipefail
cd "$(dirname "$0")/.."
nomes_arrel=
[ "${1:-}" != --arrel ] || nomes_arrel=1

[ "$(id -u)" -eq 0 ] || { echo "the Debian 13 leg needs root (mmdebstrap, chroot, mounts)"; exit 1; }
command -v mmdebstrap >/dev/null || { echo "mmdebstrap is missing: run scripts/setup.sh"; exit 1; }

versio=trixie
projecte_host=$PWD
sortida=$projecte_host/build-debian13
carpeta=${XIFROLET_ARRELS:-/var/cache/xifrolet}/debian13
arrel=$carpeta/arrel
cau=${XDG_CACHE_HOME:-$HOME/.cache}/ccache-debian13

# apt's own view of /etc/apt/sources.list and sources.list.d: the site that
# serves this release, and the one that serves its security updates.
aqui=$(. /etc/os-release && echo "$VERSION_CODENAME")
llocs=$(apt-get indextargets --format '$(SITE) $(RELEASE)' | sort -u)
mirall=$(awk -v r="$aqui" '$2 == r { print $1; exit }' <<<"$llocs")
seguretat=$(awk -v r="$aqui-security" '$2 == r { print $1; exit }' <<<"$llocs")
[ -n "$mirall" ] || { echo "apt has no mirror for $aqui"; exit 1; }
fonts=("deb $mirall $versio main" "deb $mirall $versio-updates main")
[ -z "$seguretat" ] || fonts+=("deb $seguretat $versio-security main")

# The browser edition is built and tested on the host only: its leg needs
# no second Debian.
mapfile -t paquets < <(XIFROLET_NOMES_NADIU=1 XIFROLET_WEB=0 scripts/setup.sh --llista)
clau=$(printf '%s\n' "${fonts[@]}" "${paquets[@]}")

mkdir -p "$carpeta" "$cau" "$sortida"
# One leg at a time uses the root: a second clone's waits here.
exec 9>"$carpeta/bloqueig"
flock 9

# A root is trusted only if it was finished for this package list and mirror
# (its key is written last, once it has passed this check), and dpkg still
# finds every package of the list installed and nothing half-configured.
arrel_sana() {
    [ -z "$(chroot "$arrel" dpkg --audit 2>&1)" ] || return 1
    local estats
    estats=$(chroot "$arrel" dpkg-query -W -f='${db:Status-Status}\n' "${paquets[@]}" 2>/dev/null) || return 1
    [ "$(sort -u <<<"$estats")" = installed ] || return 1
    chroot "$arrel" sh -c 'command -v cmake g++ dpkg-buildpackage ccache' >/dev/null 2>&1
}

if [ -d "$arrel" ] && [ "$(cat "$carpeta/arrel.clau" 2>/dev/null)" = "$clau" ] && arrel_sana; then
    echo "== the Debian 13 root in $arrel, as made before"
else
    echo "== a clean Debian 13 root, from $mirall"
    rm -f "$carpeta/arrel.clau"
    # A root whose making was cut short may still have the host's /dev or
    # /proc mounted in it: unmount first, and never delete across a mount.
    for vell in "$arrel" "$arrel.nova"; do
        findmnt -rn -o TARGET | grep -F "$vell/" | sort -r | xargs -r -d '\n' umount -l || true
    done
    rm -rf --one-file-system "$arrel" "$arrel.nova"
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
    arrel_sana || { echo "the new root fails its own check"; exit 1; }
    echo "$clau" >"$carpeta/arrel.clau"
    echo "root made in $((SECONDS - inici)) s"
fi
[ -z "$nomes_arrel" ] || exit 0

# The root leaves out the manuals, but the package's own tests read the one
# installs, and dpkg makes no folder that a filter left out.
echo 'path-include=/usr/share/man/man1/xifrolet.1.gz' >"$arrel/etc/dpkg/dpkg.cfg.d/xifrolet"
mkdir -p "$arrel/usr/share/man/man1"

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
        arrel=$1 cau=$2
        shift 2
        mount -t proc proc "$arrel/proc"
        mount --rbind /dev "$arrel/dev"
        mount -t tmpfs tmpfs "$arrel/dev/shm"
        mount -t tmpfs tmpfs "$arrel/tmp"
        mkdir -p "$arrel/root/.cache/ccache"
        mount --bind "$cau" "$arrel/root/.cache/ccache"
        cp /etc/resolv.conf "$arrel/etc/resolv.conf" 2>/dev/null || true
        exec chroot "$arrel" env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            XIFROLET_NOMES_NADIU=1 XIFROLET_WEB=0 "$@"
    ' dins "$arrel" "$cau" "$@"
}

inici=$SECONDS
echo "== scripts/setup.sh in Debian 13"
dins --xarxa bash -c 'cd /root/xifrolet && git init -q && git add -A && scripts/setup.sh'
echo "== one build: every test and the Debian package, in Debian 13"
dins bash -euc 'cd /root/xifrolet
    scripts/deb.sh --proves
    echo "== the benchmarks, in the same build"
    obra=$(echo build-deb/xifrolet-*/obj-*)
    cmake -S "${obra%/*}" -B "$obra" -DXIFROLET_BENCHMARKS=ON >/dev/null
    cmake --build "$obra" -j"$(nproc)" >/dev/null'

# What scripts/release.sh takes: the package, and the checksums of the
# sources it was built from.
rm -rf "$sortida"
mkdir -p "$sortida"
cp "$projecte"/build-deb/xifrolet_*.deb "$sortida/"
copia=$(echo "$projecte"/build-deb/xifrolet-*/)
(cd "$copia" && git -C "$projecte_host" ls-files -z | xargs -0 sha256sum 2>/dev/null) >"$sortida/fonts.sha256" || true
echo "Debian 13: set up, built, tested and packaged in $((SECONDS - inici)) s"
