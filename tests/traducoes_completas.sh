#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translatable string of the sources has a finished translation in every .ts file: each
# file is brought up to date with the sources in a copy (as the update_translations target
# does), which must equal the file committed, and lrelease must report nothing unfinished or
# untranslated in it.
# Usage: traducoes_completas.sh LUPDATE LRELEASE TS_FILE... -- SOURCE...
set -euo pipefail
lupdate=$1
lrelease=$2
shift 2
ts_files=()
while [ "$1" != "--" ]; do
    ts_files+=("$1")
    shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for ts in "${ts_files[@]}"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    "$lupdate" -silent -no-obsolete -locations none "$@" -ts "$work/$name"
    if ! diff -u "$ts" "$work/$name"; then
        echo "$name differs from the sources: build the update_translations target"
        fail=1
    fi
    report=$("$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm")
    echo "$report"
    if ! grep -q '(\([0-9]*\) finished and 0 unfinished)' <<<"$report" \
        || grep -q 'untranslated' <<<"$report"; then
        echo "$name has strings without a finished translation"
        fail=1
    fi
done
[ $fail -eq 0 ] && echo "every string has its translation"
exit $fail
