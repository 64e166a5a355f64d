#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a real display of its own, started here and ended with it:
#   com_tela.sh xvfb COMMAND...     a fresh Xvfb (1280x1024, 96 dpi)
#   com_tela.sh openbox COMMAND...  the same with openbox managing its windows
#   com_tela.sh weston COMMAND...   weston's headless backend, Qt on its wayland platform;
#                                   weston@2 gives its output a scale of 2
#   com_tela.sh weston-x COMMAND... weston inside a fresh Xvfb (its x11 backend), which gives
#                                   the compositor a seat that XTEST input on DISPLAY drives
# Xvfb picks a free display itself (-displayfd) and weston gets a socket name of its own in a
# private XDG_RUNTIME_DIR, so runs in parallel never meet. Exits with the command's status.
set -euo pipefail
setup=${1%@*}
scale=1
[[ $1 == *@* ]] && scale=${1#*@}
shift
work=$(mktemp -d)
pids=()
finish()
{
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

start_xvfb()
{
    # A server that a client cannot reach (seen once among many starting and stopping at the
    # same time) is started again.
    local attempt
    for attempt in 1 2 3; do
        : >"$work/display"
        exec 3>"$work/display"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 2>"$work/xvfb.log" &
        pids+=($!)
        for _ in $(seq 100); do
            [ -s "$work/display" ] && break
            sleep 0.1
        done
        exec 3>&-
        [ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
        export DISPLAY=":$(head -1 "$work/display")"
        unset WAYLAND_DISPLAY
        xdpyinfo >/dev/null 2>&1 && return 0
        echo "Xvfb on $DISPLAY takes no client (attempt $attempt)"
        kill "${pids[-1]}" 2>/dev/null || true
        unset 'pids[-1]'
    done
    exit 1
}

start_weston()
{
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=wayland-test
    # A black desktop without a panel: nothing but the program's window is drawn.
    printf '[shell]\nbackground-color=0xff000000\npanel-position=none\n' >"$work/weston.ini"
    weston --socket="$WAYLAND_DISPLAY" --config="$work/weston.ini" --use-pixman \
        --log="$work/weston.log" "$@" &
    pids+=($!)
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] \
        || { cat "$work/weston.log"; echo "weston did not start"; exit 1; }
    export QT_QPA_PLATFORM=wayland
}

case $setup in
xvfb) start_xvfb ;;
openbox)
    # Once, in a full parallel run, the display went away between Xvfb's start and openbox's:
    # the pair is started again, with what each said.
    for attempt in 1 2 3; do
        start_xvfb
        openbox --sm-disable --config-file /dev/null 2>"$work/openbox.log" &
        pids+=($!)
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        cat "$work/xvfb.log" "$work/openbox.log"
        echo "openbox did not start on $DISPLAY (attempt $attempt)"
        [ "$attempt" -lt 3 ] || exit 1
        finish
        pids=()
        work=$(mktemp -d)
    done
    ;;
weston)
    start_weston --backend=headless-backend.so --scale="$scale" \
        --width=$((1280 * scale)) --height=$((1024 * scale))
    ;;
weston-x)
    start_xvfb
    start_weston --backend=x11-backend.so --width=800 --height=600
    ;;
*) echo "usage: $0 xvfb|openbox|weston[@SCALE]|weston-x COMMAND..." >&2; exit 2 ;;
esac

status=0
"$@" || status=$?
exit $status
