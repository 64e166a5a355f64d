#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages each script asks for (VIGA_SETUP_PRINT=1 makes it print them and stop):
# scripts/run only the compiler, CMake and make, Qt and its translation tools, xcb's headers and
# the two fonts; scripts/package no display server, test tool or benchmark library; scripts/test
# everything any other script asks for but the icon renderer, so that the suite has what each
# part needs.
# Usage: script_packages.sh SOURCE_DIR
set -euo pipefail
scripts=$1/scripts
packages()
{
    # A bound, should a script ignore the variable and set out to build.
    VIGA_SETUP_PRINT=1 timeout 60 "$scripts/$1" | sort
}
fail=0

expected=$(printf '%s\n' cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev \
    pkg-config fonts-liberation2 fonts-dejavu-core | sort)
if [ "$(packages run)" != "$expected" ]; then
    echo "scripts/run asks for: $(packages run | paste -sd' ')"
    echo "expected only: $(paste -sd' ' <<<"$expected")"
    fail=1
fi

for unwanted in libbenchmark-dev xvfb lintian clang-14; do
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

[ $fail -eq 0 ] && echo "each script asks for its own packages"
exit $fail
