#!/usr/bin/env bash
# The Debian package on this machine, in three steps that CTest runs as a fixture, so the
# package is removed even when a step before fails:
#   install SOURCE_DIR WORK_DIR  builds the package, checks it with lintian and installs it;
#                                a package left by an earlier run is replaced (dpkg -i)
#   window SOURCE_DIR            opens the installed program under Xvfb, finds its window by
#                                title and closes it
#   remove                       removes the package and checks that nothing of it is left
# Installing needs root, or sudo without a password; without either each step is skipped (77).
set -euo pipefail
package=viga-biapoiada
id=io.github.vigabiapoiada.VigaBiapoiada
title="Diagramas de Viga Bi-apoiada com cargas P e M"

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

case $1 in
install)
    deb=$("$2/scripts/package" "$3")
    echo "built $deb"
    dpkg-deb --field "$deb" Depends
    lintian_out=$(lintian "$deb" 2>&1) || true
    printf 'lintian:\n%s\n' "$lintian_out"
    if grep -q '^E:' <<<"$lintian_out"; then
        echo "lintian found errors"
        exit 1
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive dpkg -i "$deb"
    installed
    desktop-file-validate /usr/share/applications/$id.desktop
    appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml
    ;;
window)
    installed || { echo "$package is not installed"; exit 1; }
    # A 2-core machine may be busy with the other tests: the window gets two minutes to show.
    env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR xvfb-run -a -s "-screen 0 1280x1024x24" \
        /usr/bin/python3 "$2/tests/check_installed_window.py" /usr/bin/$package "$title" 120
    ;;
remove)
    "${as_root[@]}" dpkg --purge "$package"
    if installed || [ -e /usr/bin/$package ] || [ -e /usr/share/applications/$id.desktop ]; then
        echo "$package is still installed"
        exit 1
    fi
    echo "removed $package"
    ;;
*)
    echo "usage: $0 install SOURCE_DIR WORK_DIR | window SOURCE_DIR | remove" >&2
    exit 2
    ;;
esac
