#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, in two steps that CTest runs in order:
#   build SOURCE_DIR WORK_DIR  builds the package into WORK_DIR and checks it with lintian
#   check SOURCE_DIR WORK_DIR WINDOW_ICON_SIDES
#                              installs that package on this machine, checks that the installed
#                              program kept Debian's hardening, opens it under Xvfb, finds its
#                              window by title, closes it, and removes the package again, also
#                              when a step fails
# and one apart:
#   reproducible SOURCE_DIR WORK_DIR
#                              clones the source's commit into two folders of WORK_DIR, one
#                              after the other, builds the package from each, one in the clone
#                              and one outside it, and compares them,
#                              printing their difference (diffoscope) when they are not equal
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
    depends=$(dpkg-deb --field "$deb" Depends)
    echo "$depends"
    # No library names the faces: the package depends on the one that holds Liberation 2 itself,
    # not on a transitional package nor on Debian 12's fonts-liberation, which holds 1.07.
    liberation=$(grep -oE '(^|, )fonts-liberation[a-z0-9]*' <<<"$depends" | sed 's/^, //') \
        || { echo "the package depends on no Liberation package"; exit 1; }
    dpkg-query -L "$liberation" | grep -q '/LiberationSans-Regular\.ttf$' \
        || { echo "$liberation holds no LiberationSans-Regular.ttf"; exit 1; }
    version=$(dpkg-query -W -f='${Version}' "$liberation")
    version=${version#*:}
    dpkg --compare-versions "${version%-*}" ge 2 \
        || { echo "$liberation holds Liberation ${version%-*}, not 2"; exit 1; }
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
if [ "$mode" = reproducible ]; then
    commit=$(git -C "$source_dir" rev-parse HEAD)
    echo "building commit $commit twice (what is not committed is not in it)"
    rm -rf "$work_dir"
    debs=()
    # Other names at other depths, each cloned when the build before it is over, so that
    # neither the paths nor the files' dates are the same. The first builds in its own tree,
    # the second in a folder outside it, so the way from one folder to the other differs too.
    for clone in one/viga-biapoiada:build/package "second/clone/viga:$work_dir/builds/two"; do
        tree=$work_dir/${clone%%:*} build=${clone#*:}
        git clone -q --no-checkout "$source_dir" "$tree"
        git -C "$tree" checkout -q "$commit"
        debs+=("$(cd "$tree" && scripts/package "$build")")
    done
    sha256sum "${debs[@]}"
    if ! cmp -s "${debs[@]}"; then
        echo "the two packages differ:"
        diffoscope "${debs[@]}" || true
        exit 1
    fi
    echo "the two packages are identical"
    exit 0
fi
[ "$mode" = check ] && [ -n "$icon_sides" ] \
    || { echo "usage: $0 build SOURCE_DIR WORK_DIR | check SOURCE_DIR WORK_DIR WINDOW_ICON_SIDES" \
        "| reproducible SOURCE_DIR WORK_DIR" >&2; exit 2; }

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
hardening=$(hardening-check /usr/bin/$package) || true
echo "$hardening"
for property in "Position Independent Executable" "Stack protected" "Read-only relocations" \
    "Immediate binding"; do
    grep -qxF " $property: yes" <<<"$hardening" \
        || { echo "hardening-check does not say yes to: $property"; exit 1; }
done
desktop-file-validate /usr/share/applications/$id.desktop
"$source_dir/tests/validate_metainfo.sh" /usr/share/metainfo/$id.metainfo.xml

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
