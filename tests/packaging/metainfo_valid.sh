#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The software-centre metadata's newest release must be the version being
# built, so that a version bump does not ship without its release entry; and
# the file must validate with no error, warning or info but one: the project
# has no public home yet, so the missing homepage URL is let through, and
# nothing else. Given an installed tree as well, the tree is validated too,
# which checks the launchable entry against the desktop file.
#
#   metainfo_valid.sh FILE VERSION [TREE]
set -euo pipefail
metainfo=$1
versio=$2
arbre=${3:-}

darrera=$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$metainfo" | head -n1)
if [ "$darrera" != "$versio" ]; then
    echo "newest <release> is '$darrera', but the project is at version $versio"
    exit 1
fi

command -v appstreamcli >/dev/null || { echo "appstreamcli is not installed: validation skipped"; exit 77; }

# Validators older than AppStream 1.0 (Debian 12's) neither warn of a missing
# homepage nor know the <developer> element, which they report as an unknown
# tag: there that report, for that element alone, is the one let through.
versio_as=$(appstreamcli --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p' | head -n1)
valida() {
    local informe
    if [ "${versio_as:-0}" -ge 1 ]; then
        # --strict fails on anything above pedantic; --no-net keeps the check offline.
        appstreamcli "$@" --no-net --strict --override=url-homepage-missing=pedantic
    else
        informe=$(appstreamcli "$@" --no-net 2>&1) || { echo "$informe"; return 1; }
        if grep -E '^[EWI]: ' <<<"$informe" | grep -vE '^I: [^ ]+ unknown-tag developer$'; then
            return 1
        fi
        return 0
    fi
}

valida validate "$metainfo"
[ -z "$arbre" ] || valida validate-tree "$arbre"
