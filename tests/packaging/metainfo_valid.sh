#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The software-centre metadata's newest release must be the version being
# built, so that a version bump does not ship without its release entry; and
# the file must validate with no error, warning or info.
set -euo pipefail
metainfo=$1
versio=$2

darrera=$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$metainfo" | head -n1)
if [ "$darrera" != "$versio" ]; then
    echo "newest <release> is '$darrera', but the project is at version $versio"
    exit 1
fi

command -v appstreamcli >/dev/null || { echo "appstreamcli is not installed: validation skipped"; exit 77; }
# --strict fails on anything above pedantic; --no-net keeps the check offline.
appstreamcli validate --no-net --strict "$metainfo"
