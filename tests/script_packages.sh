#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages each script asks for (VIGA_SETUP_PRINT=1 makes it print them and stop):
# scripts/run only the compiler, CMake and make, Qt and its translation tools, xcb's headers and
# the two fonts; scripts/package no display server, test tool or benchmark library; scripts/test
# everything any other script asks for but the icon renderer, so that the suite has what each
# part needs. Then how setup.sh installs what is missing, and scripts/run without a display.
# Usage: script_packages.sh SOURCE_DIR
set -euo pipefail
scripts=$1/scripts
packages()
{
    # A bound, should a script ignore the variable and set out to build.
    VIGA_SETUP_PRINT=1 timeout 60 "$scripts/$1" | sort
}
fail=0
# Liberation 2 came in its own package up to Debian 12; later releases ship it as fonts-liberation.
liberation=fonts-liberation
[ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = bookworm ] && liberation=fonts-liberation2

expected=$(printf '%s\n' cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev \
    pkg-config "$liberation" fonts-dejavu-core | sort)
if [ "$(packages run)" != "$expected" ]; then
    echo "scripts/run asks for: $(packages run | paste -sd' ')"
    echo "expected only: $(paste -sd' ' <<<"$expected")"
    fail=1
fi

for unwanted in libbenchmark-dev xvfb lintian clang mmdebstrap; do
    if packages package | grep -qxF "$unwanted"; then
        echo "scripts/package asks for $unwanted"
        fail=1
    fi
done

suite=$(packages test)
for script in run package bench lint fuzz screenshot exhaustive; do
    missing=$(comm -23 <(packages "$script") <(echo "$suite"))
    if [ -n "$missing" ]; then
        echo "scripts/test lacks what scripts/$script asks for: $(paste -sd' ' <<<"$missing")"
        fail=1
    fi
done

# How setup.sh installs, seen through stand-ins for the system's tools on PATH: sudo resets the
# environment as the real one does, apt-get and cmake write down how they were called.
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
cat >"$fake/id" <<'END'
#!/bin/sh
echo "$FAKE_UID"
END
cat >"$fake/dpkg-query" <<'END'
#!/bin/sh
for p; do :; done
case " $FAKE_INSTALLED " in *" $p "* | *" all "*) printf 'install ok installed' ;; *) exit 1 ;; esac
END
cat >"$fake/sudo" <<'END'
#!/bin/sh
exec env -i PATH="$PATH" FAKE_LOG="$FAKE_LOG" FAKE_SUDO=1 "$@"
END
cat >"$fake/apt-get" <<'END'
#!/bin/sh
echo "apt-get $* (sudo=${FAKE_SUDO:-0} frontend=${DEBIAN_FRONTEND:-})" >>"$FAKE_LOG"
END
cat >"$fake/cmake" <<'END'
#!/bin/sh
echo "cmake $*" >>"$FAKE_LOG"
END
chmod +x "$fake"/*

# Only what is missing is installed, marked as automatically installed so that apt autoremove
# takes it away again, and without debconf's questions, also through sudo.
for uid in 1000 0; do
    sudo=$([ $uid -eq 0 ] && echo 0 || echo 1)
    : >"$fake/log"
    env -u VIGA_SETUP_PRINT PATH="$fake:$PATH" FAKE_UID=$uid FAKE_LOG="$fake/log" \
        FAKE_INSTALLED="cmake fonts-dejavu-core" \
        bash -c 'set -euo pipefail; source "$1/setup.sh" build fonts' _ "$scripts" >/dev/null
    install=$(grep '^apt-get install ' "$fake/log" || true)
    asked=$(tr ' ' '\n' <<<"${install% (*}" | tail -n +3 | grep -v '^-' | paste -sd' ')
    wanted="make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev pkg-config"
    wanted+=" $liberation"
    if [ "$asked" != "$wanted" ]; then
        echo "as uid $uid setup.sh installs: $asked"
        echo "expected what is missing: $wanted"
        fail=1
    fi
    for flag in --mark-auto -y; do
        grep -qe " $flag " <<<"$install" || { echo "as uid $uid, no $flag in: $install"; fail=1; }
    done
    expected_run="(sudo=$sudo frontend=noninteractive)"
    if [[ "$install" != *" $expected_run" ]]; then
        echo "as uid $uid apt-get install runs with (${install##* (}, expected $expected_run"
        fail=1
    fi
done

# scripts/run without a display says so in one line, before it builds.
: >"$fake/log"
run_status=0
run_err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u VIGA_SETUP_PRINT \
    PATH="$fake:$PATH" FAKE_UID=0 FAKE_LOG="$fake/log" FAKE_INSTALLED=all \
    timeout 60 "$scripts/run" 2>&1 >/dev/null) || run_status=$?
if [ $run_status -eq 0 ] || [ "$(wc -l <<<"$run_err")" -ne 1 ] || [[ "$run_err" != *display* ]] \
    || [ -s "$fake/log" ]; then
    echo "scripts/run without a display ended with $run_status, printed:"
    echo "$run_err"
    echo "and ran: $(cat "$fake/log")"
    fail=1
fi

[ $fail -eq 0 ] && echo "each script asks for its own packages and installs them as it should"
exit $fail
