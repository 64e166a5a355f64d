#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a real display of its own, started here and ended with it:
#   com_tela.sh xvfb COMMAND...     a fresh Xvfb (1280x1024, 96 dpi)
#   com_tela.sh openbox COMMAND...  the same with openbox managing its windows; likewise
#                                   xfwm4, metacity, mutter (X11), kwin (kwin_x11), fluxbox
#                                   and icewm, each with its default settings
#   com_tela.sh WINDOW_MANAGER@WIDTHxHEIGHT COMMAND... the same on a screen of that size
#   com_tela.sh xsettings COMMAND... a fresh Xvfb with xsettingsd serving Xft/DPI 96 from the
#                                   file VIGA_XSETTINGS; write it and send VIGA_XSETTINGSD_PID
#                                   a SIGHUP to change what it serves
#   com_tela.sh duas-telas:WM COMMAND... the same on a 2304x1024 screen split into two monitors,
#                                   LEFT (0-1279) and the primary RIGHT (1280-2303)
#   com_tela.sh weston COMMAND...   weston's headless backend, Qt on its wayland platform;
#                                   weston@2 gives its output a scale of 2
#   com_tela.sh weston-x COMMAND... weston inside a fresh Xvfb (its x11 backend), which gives
#                                   the compositor a seat that XTEST input on DISPLAY drives;
#                                   an 800x600 output, or the size weston-x@WIDTHxHEIGHT gives
#   com_tela.sh sway COMMAND...     sway on wlroots' headless backend, a 1280x1024 output
#                                   HEADLESS-1, with SWAYSOCK set for swaymsg
#   com_tela.sh dbus:SETUP COMMAND... any of these with a session bus of its own for the command
#                                   (DBUS_SESSION_BUS_ADDRESS)
# Xvfb picks a free display itself (-displayfd) and weston gets a socket name of its own in a
# private XDG_RUNTIME_DIR, so runs in parallel never meet. Exits with the command's status.
# Everything started here ends with the script, however the script ends.
set -euo pipefail
setup=$1
session_bus=false
[[ $setup == dbus:* ]] && session_bus=true setup=${setup#dbus:}
scale=1
output=800x600
[[ $setup == weston@* ]] && scale=${setup#*@}
[[ $setup == weston-x@* ]] && output=${setup#*@}
screen=
[[ $setup =~ ^(openbox|xfwm4|metacity|mutter|kwin|fluxbox|icewm)@([0-9]+x[0-9]+)$ ]] \
    && screen=${BASH_REMATCH[2]}
setup=${setup%@*}
shift
work=$(mktemp -d)
# Each process started here leads a process group of its own (setsid ... & started), which
# ends whole with it: what it starts in turn need not be a child of ours, as the services a
# session bus starts are not.
pids=()
: >"$work/groups"
started()
{
    pids+=($!)
    echo $! >>"$work/groups"
}

# The command first, then the servers, the one that started first ending first, so that an X
# client started after it ends on the lost connection before it is told to: fluxbox, sent
# SIGTERM while it waits on the server, calls Xlib from its signal handler and deadlocks there
# for good. weston's X11 backend outlives its server, and ends on the signal. Then whatever is
# left in the groups.
finish()
{
    local status=$?
    trap '' HUP INT TERM # once, and to its end
    for pid in "${pids[@]}"; do
        kill -- "-$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        kill -KILL -- "-$pid" 2>/dev/null || true
    done
    rm -rf "$work" 2>/dev/null || true
    exit "$status"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
# CTest ends a test that runs out of time with SIGKILL, which no trap sees, and kills its
# children with it, not the processes they left to init. A watcher outside this script's
# processes (its parent ends at once) waits for the script to end, and if the script could not
# end its groups and remove its folder, does.
(
    (
        tail --pid=$$ -s 0.2 -f /dev/null
        [ -d "$work" ] || exit 0
        while read -r group; do
            kill -KILL -- "-$group" 2>/dev/null || true
        done <"$work/groups"
        rm -rf "$work"
    ) &
) </dev/null >/dev/null 2>&1

start_xvfb()
{
    # -noreset: a server resets when its last client leaves, and drops a client that is still
    # connecting then, so one client's end must not end the next one's start. The display's
    # number comes down the pipe once the server takes clients, or nothing if it fails.
    mkfifo "$work/display"
    setsid Xvfb -displayfd 3 -noreset -screen 0 "${1:-1280x1024}x24" -dpi 96 -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    started
    local number=
    read -r -t 120 number <"$work/display" || true
    [ -n "$number" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY
}

# Until COMMAND succeeds, while the process started last runs, for two minutes at most.
wait_for()
{
    local deadline=$((SECONDS + 120))
    until "$@"; do
        kill -0 "${pids[-1]}" 2>/dev/null && ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

start_weston()
{
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=wayland-test
    # A black desktop without a panel: nothing but the program's window is drawn.
    printf '[shell]\nbackground-color=0xff000000\npanel-position=none\n' >"$work/weston.ini"
    setsid weston --socket="$WAYLAND_DISPLAY" --config="$work/weston.ini" --use-pixman \
        --log="$work/weston.log" "$@" &
    started
    wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" \
        || { cat "$work/weston.log"; echo "weston did not start"; exit 1; }
    qt_on_wayland
}

# Qt 6.4 draws a window's title bar on Wayland only once its EGL integration is loaded, which
# loads Mesa's driver. llvmpipe leaks a buffer as it starts and is unloaded before
# LeakSanitizer reports, so no suppression can name it; nothing here draws with GL, so Mesa's
# plain software rasteriser serves, on any machine.
qt_on_wayland()
{
    export QT_QPA_PLATFORM=wayland LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=softpipe
}

# sway refuses to run as root: there it runs as nobody, with its sockets in a folder of nobody's;
# the command stays root and reaches them by their paths.
start_sway()
{
    local runtime="$work/sway" as=()
    mkdir -m 700 "$runtime"
    if [ "$(id -u)" -eq 0 ]; then
        chmod 711 "$work"
        chown nobody:nogroup "$runtime"
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    # The program is a Wayland client: no Xwayland, which sway would otherwise look for.
    printf 'output HEADLESS-1 resolution 1280x1024\nxwayland disable\n' >"$runtime/config"
    setsid env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${as[@]}" sway -c "$runtime/config" \
        >"$work/sway.log" 2>&1 &
    started
    wait_for compgen -G "$runtime/sway-ipc.*.sock" >/dev/null \
        || { cat "$work/sway.log"; echo "sway did not start"; exit 1; }
    SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock")
    WAYLAND_DISPLAY=$(compgen -G "$runtime/wayland-[0-9]")
    export SWAYSOCK WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    qt_on_wayland
}

window_manager_runs()
{
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# IceWM and fluxbox tell the work area their panel leaves only after they announce themselves
# (IceWM some 40 ms after): a window shown in between is centred on the whole screen. KWin
# tells none.
panel_told()
{
    window_manager_runs && xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = '
}

# The window manager on the display just started, in a home of its own (fluxbox and IceWM write
# their settings there), ready when READY succeeds, with its log shown if it does not come up.
#     start_window_manager NAME READY COMMAND...
start_window_manager()
{
    local name=$1 ready=$2
    shift 2
    mkdir -p "$work/home"
    HOME="$work/home" setsid "$@" >"$work/$name.log" 2>&1 &
    started
    wait_for "$ready" || {
        cat "$work/xvfb.log" "$work/$name.log"
        echo "$name did not start on $DISPLAY"
        exit 1
    }
}

# A session bus of its own, one for the setup and the command, in the folder's home, where the
# services it starts write their settings; its address in bus_address.
bus_address=
start_session_bus()
{
    [ -z "$bus_address" ] || return 0
    mkdir -p "$work/home"
    mkfifo "$work/bus"
    HOME="$work/home" setsid dbus-daemon --session --nofork --print-address=3 3>"$work/bus" \
        2>"$work/dbus.log" &
    started
    read -r -t 120 bus_address <"$work/bus" || true
    [ -n "$bus_address" ] || { cat "$work/dbus.log"; echo "dbus-daemon did not start"; exit 1; }
}

if $session_bus; then
    start_session_bus
    export DBUS_SESSION_BUS_ADDRESS=$bus_address
fi
monitors=1
if [[ $setup == duas-telas:* ]]; then
    monitors=2
    setup=${setup#duas-telas:}
fi
case $setup in
openbox | xfwm4 | metacity | mutter | kwin | fluxbox | icewm)
    if [ $monitors = 2 ]; then
        start_xvfb 2304x1024
        # Millimetres at 96 dpi. RIGHT takes the one output Xvfb has, which then makes no monitor
        # of its own (given to LEFT, xfwm4 takes the whole screen for 1280 pixels wide).
        xrandr --setmonitor LEFT 1280/339x1024/271+0+0 none
        xrandr --setmonitor '*RIGHT' 1024/271x1024/271+1280+0 screen >/dev/null
    else
        start_xvfb "$screen"
    fi
    ;;
esac
case $setup in
xvfb) start_xvfb ;;
xsettings)
    start_xvfb
    export VIGA_XSETTINGS="$work/xsettingsd.conf"
    echo "Xft/DPI $((96 * 1024))" >"$VIGA_XSETTINGS"
    setsid xsettingsd -c "$VIGA_XSETTINGS" >"$work/xsettingsd.log" 2>&1 &
    started
    export VIGA_XSETTINGSD_PID=$!
    wait_for grep -q "Took ownership" "$work/xsettingsd.log" \
        || { cat "$work/xsettingsd.log"; echo "xsettingsd did not start"; exit 1; }
    ;;
openbox)
    start_window_manager openbox window_manager_runs openbox --sm-disable --config-file /dev/null
    ;;
# xfwm4 reads its settings through xfconf, over a session bus of its own, which starts xfconfd
# and at-spi-bus-launcher; the command is told of no bus.
xfwm4)
    start_session_bus
    DBUS_SESSION_BUS_ADDRESS=$bus_address start_window_manager xfwm4 window_manager_runs \
        xfwm4 --compositor=off --sm-client-disable
    ;;
metacity) start_window_manager metacity window_manager_runs metacity --replace --sm-disable ;;
mutter) start_window_manager mutter window_manager_runs mutter --x11 --replace --sm-disable ;;
kwin) start_window_manager kwin window_manager_runs kwin_x11 ;;
fluxbox) start_window_manager fluxbox panel_told fluxbox ;;
icewm) start_window_manager icewm panel_told icewm ;;
weston)
    start_weston --backend=headless-backend.so --scale="$scale" \
        --width=$((1280 * scale)) --height=$((1024 * scale))
    ;;
weston-x)
    start_xvfb
    start_weston --backend=x11-backend.so --width="${output%x*}" --height="${output#*x}"
    ;;
sway) start_sway ;;
*) echo "usage: $0 [dbus:](xvfb|xsettings|[duas-telas:]WINDOW_MANAGER[@WxH]|weston[@SCALE]|weston-x[@WxH]|sway) COMMAND..." >&2; exit 2 ;;
esac

# In the background, so that a signal's trap runs at once; first among the groups to end.
setsid "$@" &
pids=($! "${pids[@]}")
echo $! >>"$work/groups"
status=0
wait $! || status=$?
[ "$status" -eq 0 ] || [ ! -s "$work/sway.log" ] || { echo "sway's log:"; cat "$work/sway.log"; }
exit $status
