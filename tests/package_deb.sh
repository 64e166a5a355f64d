#!/usr/bin/env bash
# Builds the Debian package and checks it with lintian, installs it on this machine, opens the
# installed program under Xvfb, finds its window by title and closes it, then removes the
# package again, also when a step fails. Installing needs root, or sudo without a password;
# without either the test is skipped (exit 77).
# Usage: package_deb.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work_dir=$2
package=viga-biapoiada
title="Diagramas de Viga Bi-apoiada com cargas P e M"

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
        echo "skipped: installing a package needs root or sudo without a password"
        exit 77
    fi
    as_root=(sudo -n)
fi

deb=$("$source_dir/scripts/package" "$work_dir")
echo "built $deb"

lintian_out=$(lintian "$deb" 2>&1) || true
echo "lintian: ${lintian_out:-no findings}"
if grep -q '^E:' <<<"$lintian_out"; then
    echo "lintian found errors"
    exit 1
fi

remove()
{
    "${as_root[@]}" dpkg --purge "$package" >/dev/null
}
# A package left installed by an earlier run is replaced: dpkg -i reinstalls the same version.
trap remove EXIT
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive dpkg -i "$deb"
test "$(dpkg-query -W -f='${Status}' "$package")" = "install ok installed"

desktop-file-validate /usr/share/applications/io.github.vigabiapoiada.VigaBiapoiada.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.github.vigabiapoiada.VigaBiapoiada.metainfo.xml

# A 2-core machine may be busy with the other tests: wait up to two minutes for the window.
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/python3 "$source_dir/tests/check_installed_window.py" /usr/bin/$package "$title" 120

trap - EXIT
remove
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q installed; then
    echo "$package is still installed"
    exit 1
fi
test ! -e /usr/bin/$package
echo "removed $package"
