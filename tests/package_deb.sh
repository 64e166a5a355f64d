#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, in two steps that CTest runs in order:
#   build SOURCE_DIR WORK_DIR  builds the package into WORK_DIR and checks it with lintian
#   check SOURCE_DIR WORK_DIR WINDOW_ICON_SIDES
#                              installs that package on this machine, opens the installed
#                              program under Xvfb, finds its window by title, closes it, and
#                              removes the package again, also when a step fails
# A package left installed by an earlier run is replaced (dpkg -i reinstalls it). Installing
# needs root, or sudo without a password; without either the check is skipped (exit 77).
set -euo pipefail
mode=$1 source_dir=$2 work_dir=$3 icon_sides=${4:-}
package=viga-biapoiada
id=io.github.vigabiapoiada.VigaBiapoiada
title="Diagramas de Viga Bi-apoiada com cargas P e M"

if [ "$mode" = build ]; then
    deb=$("$source_dir/scripts/package" "$work_dir")
    echo "built $deb"
    dpkg-deb --field "$deb" Depends
    lintian_out=$(lintian --display-info "$deb" 2>&1) || true
    printf 'lintian:\n%s\n' "$lintian_out"
    if grep -q '^[EW]:' <<<"$lintian_out"; then
        echo "lintian found errors or warnings"
        exit 1
    fi
    # The licence is what makes the package publishable: not even a hint about it.
    if grep -qE '^[A-Z]: [^:]+: [^ ]*(copyright|dep5)' <<<"$lintian_out"; then
        echo "lintian has a remark about the copyright file"
        exit 1
    fi
    exit 0
fi
[ "$mode" = check ] && [ -n "$icon_sides" ] \
    || { echo "usage: $0 build SOURCE_DIR WORK_DIR | check SOURCE_DIR WORK_DIR WINDOW_ICON_SIDES" >&2; exit 2; }

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
        echo "skipped: installing a package needs root or sudo without a password"
        exit 77
    fi
    as_root=(sudo -n)
fi
installed()
{
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'
}
deb=$(ls "$work_dir"/deb/"${package}"_*.deb)

# Test runs in other build trees on this machine install and remove the same package: one at
# a time, so none removes it under another's feet.
exec 9>/run/lock/$package-package-test.lock
flock -w 900 9 || { echo "another run has held the package lock for 15 minutes"; exit 1; }

trap '"${as_root[@]}" dpkg --purge "$package" >/dev/null || true' EXIT
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive dpkg -i "$deb"
installed
desktop-file-validate /usr/share/applications/$id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml

# A 2-core machine may be busy with the other tests: the window gets two minutes to show.
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR "$source_dir/tests/com_tela.sh" xvfb \
    /usr/bin/python3 "$source_dir/tests/check_installed_window.py" /usr/bin/$package "$title" 120 \
    "$icon_sides"

trap - EXIT
"${as_root[@]}" dpkg --purge "$package"
if installed || [ -e /usr/bin/$package ] || [ -e /usr/share/applications/$id.desktop ]; then
    echo "$package is still installed"
    exit 1
fi
echo "removed $package"
