#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the installed program on the X display in DISPLAY, waits for its window by title,
checks that the window carries the icon in the sides given (one argument, "16 32 ...") and the
class that the menu entry names, closes it the way a window manager's close button does
(WM_DELETE_WINDOW) and expects the program to end with status 0."""

import subprocess
import sys
import time

from Xlib import X, Xatom, display, error, protocol

WM_CLASS = "viga-biapoiada"


def title_of(dpy, window):
    name = window.get_full_property(dpy.intern_atom("_NET_WM_NAME"), dpy.intern_atom("UTF8_STRING"))
    return name.value.decode() if name else window.get_wm_name()


def find_window(dpy, program, title, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if program.poll() is not None:
            sys.exit(f"the program ended with status {program.returncode} before its window showed")
        for window in dpy.screen().root.query_tree().children:
            try:
                shown = window.get_attributes().map_state == X.IsViewable
                if shown and title_of(dpy, window) == title:
                    return window
            except error.BadWindow:
                pass  # closed while we looked
        time.sleep(0.2)
    sys.exit(f"no window titled {title!r} within {timeout} s")


def icon_sides(dpy, window):
    # Set before the window is mapped: there once it shows.
    icon = window.get_full_property(dpy.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
    values, sides = list(icon.value) if icon else [], []
    while len(values) >= 2:  # width, height, then width * height pixels
        width, height = values[0], values[1]
        if width == height:
            sides.append(width)
        values = values[2 + width * height:]
    return sorted(sides)


def main():
    executable, title, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    expected_sides = sorted(int(side) for side in sys.argv[4].split())
    dpy = display.Display()
    program = subprocess.Popen([executable])
    try:
        window = find_window(dpy, program, title, timeout)
        print(f"found window 0x{window.id:x} titled {title!r}")
        wm_class = window.get_wm_class()
        if wm_class is None or wm_class[1] != WM_CLASS:
            sys.exit(f"window class {wm_class}, expected {WM_CLASS!r} (StartupWMClass)")
        sides = icon_sides(dpy, window)
        if sides != expected_sides:
            sys.exit(f"window icon sizes {sides}, expected {expected_sides}")

        delete = dpy.intern_atom("WM_DELETE_WINDOW")
        if delete not in window.get_wm_protocols():
            sys.exit("the window does not take WM_DELETE_WINDOW")
        window.send_event(protocol.event.ClientMessage(
            window=window, client_type=dpy.intern_atom("WM_PROTOCOLS"),
            data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        dpy.flush()
        status = program.wait(timeout)
        if status != 0:
            sys.exit(f"the program ended with status {status} after its window was closed")
        print("closed; the program ended with status 0")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


main()
