#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the .deb exactly as `cmake --build build --target package` does, but
# into a scratch folder, then checks what apt would install: every file in
# the place the desktop looks for it and nothing else, the menu entry pointing
# at the packaged program and icon, the metadata valid as installed, and the
# Qt pieces loaded at run time among the dependencies.
set -euo pipefail
cpack=$1
configuracio=$2
feina=$3
versio=$4

id=cat.xifrolet.Xifrolet
mides=(16 24 32 48 64 128 256)

rm -rf "$feina"
mkdir -p "$feina"
"$cpack" --config "$configuracio" -G DEB -B "$feina/paquet" >"$feina/cpack.log" 2>&1 ||
    { cat "$feina/cpack.log"; exit 1; }

deb=$feina/paquet/xifrolet_${versio}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    echo "expected $deb; cpack made:"
    ls "$feina/paquet"
    exit 1
fi
arrel=$feina/arrel
dpkg-deb -x "$deb" "$arrel"

esperats=(
    usr/bin/xifrolet
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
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

for m in "${mides[@]}"; do
    png=$arrel/usr/share/icons/hicolor/${m}x${m}/apps/$id.png
    file -b "$png" | grep -q "^PNG image data, $m x $m," ||
        { echo "${m}x${m} icon is: $(file -b "$png")"; exit 1; }
done

entrada=$arrel/usr/share/applications/$id.desktop
exec_=$(sed -n 's/^Exec=//p' "$entrada")
icona=$(sed -n 's/^Icon=//p' "$entrada")
[ -x "$arrel/usr/bin/$exec_" ] || { echo "Exec=$exec_ is not a packaged program"; exit 1; }
[ -f "$arrel/usr/share/icons/hicolor/scalable/apps/$icona.svg" ] ||
    { echo "Icon=$icona is not a packaged icon"; exit 1; }

# Checks the metadata against the installed tree, launchable entry included.
appstreamcli validate-tree --no-net --strict "$arrel"

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6svg6 qt6-qpa-plugins; do
    tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qx "$p" ||
        { echo "Depends lacks $p: $depends"; exit 1; }
done
