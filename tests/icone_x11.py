#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program and tests/icone_referencia on the X display in DISPLAY and compares the
icon each window hands the window manager (_NET_WM_ICON), value for value: the program's must
be there as soon as its window shows and be exactly the reference's, which Qt makes with
QIcon::addFile of the installed PNGs of the window icon's sizes.

    icone_x11.py PROGRAM REFERENCE PNG...
"""

import subprocess
import sys
import time

from Xlib import X, Xatom, display, error

TIMEOUT = 60  # a loaded machine may take a while to show the windows


def window_of(dpy, process):
    """The shown top-level window whose _NET_WM_PID is the process's."""
    pid_atom = dpy.intern_atom("_NET_WM_PID")
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if process.poll() is not None:
            sys.exit(f"{process.args[0]} ended with status {process.returncode}")
        for window in dpy.screen().root.query_tree().children:
            try:
                pid = window.get_full_property(pid_atom, Xatom.CARDINAL)
                if pid and pid.value[0] == process.pid \
                        and window.get_attributes().map_state == X.IsViewable:
                    return window
            except error.BadWindow:
                pass  # closed while we looked
        time.sleep(0.1)
    sys.exit(f"no window of {process.args[0]} within {TIMEOUT} s")


def icon_of(dpy, window):
    """The window's _NET_WM_ICON, not waited for: it is set before the window is mapped."""
    icon = window.get_full_property(dpy.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
    return list(icon.value) if icon else None


def images(values):
    """(width, height, pixels) of each image in the property: width, height, then the pixels."""
    found = []
    while len(values) >= 2:
        width, height = values[0], values[1]
        found.append((width, height, values[2:2 + width * height]))
        values = values[2 + width * height:]
    return found


def main():
    program_path, reference_path, pngs = sys.argv[1], sys.argv[2], sys.argv[3:]
    dpy = display.Display()
    program = subprocess.Popen([program_path])
    reference = subprocess.Popen([reference_path, *pngs])
    try:
        expected = icon_of(dpy, window_of(dpy, reference))
        if not expected:
            sys.exit("the reference window has no icon")
        received = icon_of(dpy, window_of(dpy, program))
        if not received:
            sys.exit("the program's window shows with no icon")
        sizes = [f"{w}x{h}" for w, h, _ in images(received)]
        print(f"the program's icon: {len(received)} values, images {' '.join(sizes)}")
        if received != expected:
            for i, (got, want) in enumerate(zip(images(received), images(expected))):
                if got != want:
                    sys.exit(f"image {i} differs: {got[0]}x{got[1]}, expected {want[0]}x{want[1]}"
                             f" with {sum(a != b for a, b in zip(got[2], want[2]))} pixels unlike")
            sys.exit(f"{len(images(received))} images, expected {len(images(expected))}")
        print("identical to the reference's")
    finally:
        for process in (program, reference):
            if process.poll() is None:
                process.kill()
                process.wait()


main()
