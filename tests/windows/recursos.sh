#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what Windows reads from the executable itself: a windowed program
# (no console beside it), an icon with the sizes Explorer and the taskbar
# ask for, and a version resource that carries the build's version.
#   recursos.sh WINDRES OBJDUMP PROGRAM.exe VERSION
set -euo pipefail
windres=$1 objdump=$2 programa=$3 versio=$4

falla() {
    echo "FAIL: $*" >&2
    exit 1
}

capcaleres=$("$objdump" -p "$programa")
grep -q 'Subsystem.*(Windows GUI)' <<<"$capcaleres" || falla "not a windowed program"

recursos=$("$windres" -i "$programa" -O rc)
grep -q 'RT_GROUP_ICON' <<<"$recursos" || falla "no icon"
for costat in 16 32 48 256; do
    # The group's entries give width and height as octal bytes, 256 as 0.
    octal=$(printf '\\%03o' $((costat % 256)))
    grep -qF "\"$octal$octal\\000\\000\"" <<<"$recursos" || falla "no ${costat}x$costat icon"
done

IFS=. read -r major minor pedac ajust <<<"$versio"
numeros="$major, $minor, ${pedac:-0}, ${ajust:-0}"
grep -q "^ FILEVERSION $numeros\$" <<<"$recursos" || falla "FILEVERSION is not $numeros"
grep -q "^ PRODUCTVERSION $numeros\$" <<<"$recursos" || falla "PRODUCTVERSION is not $numeros"
# The resource's own copyright notice, not this file's: REUSE-IgnoreStart
for valor in "FileVersion\", \"$versio\"" "ProductVersion\", \"$versio\"" \
    'ProductName", "Xifrolet"' 'FileDescription", "Xifrolet' 'CompanyName", "Desenvolupadors de Xifrolet"' \
    'LegalCopyright", "Copyright (C) 2026 The Xifrolet developers' \
    'OriginalFilename", "xifrolet.exe"'; do
    grep -qF "VALUE \"$valor" <<<"$recursos" || falla "no VALUE \"$valor in the version resource"
done
# REUSE-IgnoreEnd
echo "PASS: $programa is windowed, has its icon and version $versio"
