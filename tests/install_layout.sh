#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into an empty prefix and checks what a desktop reads there: every file in
# its place, the menu entry and the software-centre entry valid and naming each other, the
# program and the icon.
# Usage: install_layout.sh BUILD_DIR PREFIX ICON_SIDES  (the sides as one word: "16 32 ...")
set -euo pipefail
build_dir=$1 prefix=$2 icon_sides=$3
id=io.github.vigabiapoiada.VigaBiapoiada
rm -rf "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

pngs=()
for side in $icon_sides; do
    pngs+=("share/icons/hicolor/${side}x$side/apps/$id.png")
done
missing=0
for file in bin/viga-biapoiada "${pngs[@]}" \
    share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man1/viga-biapoiada.1.gz \
    share/doc/viga-biapoiada/changelog.gz share/doc/viga-biapoiada/copyright; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file"; missing=1; }
done
[ -x "$prefix/bin/viga-biapoiada" ] || { echo "not executable: bin/viga-biapoiada"; missing=1; }
[ $missing -eq 0 ]

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
echo "desktop-file-validate:"
desktop-file-validate "$desktop"
"$(dirname "$0")/validate_metainfo.sh" "$metainfo"

# The entries must point at what is installed: the validators check neither.
expect_line()
{
    grep -qxF "$2" "$1" || { echo "$(basename "$1") lacks the line: $2"; exit 1; }
}
expect_line "$desktop" "Exec=viga-biapoiada"
expect_line "$desktop" "Icon=$id"
expect_line "$desktop" "StartupWMClass=viga-biapoiada"
expect_line "$metainfo" "  <id>$id</id>"
expect_line "$metainfo" "  <launchable type=\"desktop-id\">$id.desktop</launchable>"
expect_line "$metainfo" "    <binary>viga-biapoiada</binary>"
grep -q '<image>[^<]*/docs/screenshot\.png</image>' "$metainfo" \
    || { echo "the metainfo names no docs/screenshot.png"; exit 1; }

# What the desktop shows before the program starts is in Portuguese too, as the window is.
for lang in pt_BR pt; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$desktop" \
            || { echo "$(basename "$desktop") lacks $key[$lang]"; exit 1; }
    done
    grep -q "^Keywords\[$lang\]=\(.*;\)\?viga;" "$desktop" \
        || { echo "Keywords[$lang] lacks viga"; exit 1; }
done
python3 - "$metainfo" <<'PY'
import sys
import xml.etree.ElementTree as ET

lang_key = "{http://www.w3.org/XML/1998/namespace}lang"
component = ET.parse(sys.argv[1]).getroot()
for lang in ("pt-BR", "pt"):
    for path in ("name", "summary", "description/p", "releases/release/description/p"):
        texts = [e.text for e in component.findall(path) if e.get(lang_key) == lang]
        if not any(t and t.strip() for t in texts):
            sys.exit(f"the metainfo lacks {path} in {lang}")
if component.findtext("project_license") != "GPL-3.0-or-later":
    sys.exit("the metainfo's project_license is not GPL-3.0-or-later")
PY
echo "installed and valid"
