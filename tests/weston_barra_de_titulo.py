#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Clicks each button of the program's title bar under weston, with real pointer input: run by
com_tela.sh weston-x, where weston draws into an X window on DISPLAY and takes its seat's input
from there, so XTEST clicks reach the program through the compositor as a user's do. Qt draws
the title bar itself (client-side). Close and minimise, each clicked in a fresh program, must end
it with status 0 or leave it running; maximise, and back, is weston_estados.py's.
Usage: weston_barra_de_titulo.py PROGRAM"""

import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import xtest

OUTPUT = (800, 600)  # weston's output, at the X root's top-left corner
SURFACE = (415, 266)  # 409 x 233 and the title bar's margins (3, 30, 3, 3)
# Centres of Qt's title-bar buttons, from the surface's top-right corner: 18-pixel buttons,
# 5 apart, 8 from the edge, in the middle of the 30-pixel bar.
BUTTONS = {"close": (8 + 9, 15), "minimise": (8 + 36 + 10 + 9, 15)}


def surface_box(dpy):
    """The program's surface on the black desktop: rows and columns with many lit pixels, so
    that the pointer's sprite does not count."""
    width, height = OUTPUT
    data = dpy.screen().root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data

    def lit(x, y):
        i = (y * width + x) * 4
        return any(data[i : i + 3])

    rows = [y for y in range(height) if sum(lit(x, y) for x in range(0, width, 2)) >= 100]
    columns = [x for x in range(width) if sum(lit(x, y) for y in range(0, height, 2)) >= 60]
    if not rows or not columns:
        return None
    return columns[0], rows[0], columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1


def wait_for_surface(dpy, program, timeout=60):
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        if program.poll() is not None:
            sys.exit(f"the program ended with status {program.returncode} before it showed")
        box = surface_box(dpy)
        if box and box[2:] == SURFACE and box == last:
            return box
        last = box
        time.sleep(0.3)
    sys.exit(f"no {SURFACE[0]} x {SURFACE[1]} surface within {timeout} s (last seen: {last})")


def click(dpy, x, y):
    # From outside weston's window, so that it takes the pointer's position from the enter.
    for px, py in ((1279, 1023), (x - 10, y), (x, y)):
        xtest.fake_input(dpy, X.MotionNotify, x=px, y=py)
        dpy.sync()
        time.sleep(0.1)
    for event in (X.ButtonPress, X.ButtonRelease):
        xtest.fake_input(dpy, event, 1)
        dpy.sync()
        time.sleep(0.1)


def wait_for_exit(program, seconds):
    deadline = time.monotonic() + seconds
    while program.poll() is None and time.monotonic() < deadline:
        time.sleep(0.1)
    return program.poll()


# What each button must leave: close ends the program with status 0; minimise leaves it
# running, the surface off the screen.
def try_button(dpy, executable, name):
    program = subprocess.Popen([executable])
    try:
        left, top, width, _ = wait_for_surface(dpy, program)
        dx, dy = BUTTONS[name]
        click(dpy, left + width - dx, top + dy)
        if name == "close":
            status = wait_for_exit(program, 30)
            if status != 0:
                return f"close: the program ended with status {status}"
            print("close: the program ended with status 0")
            return None
        # A disconnection comes at once, when the compositor answers the request.
        status = wait_for_exit(program, 1.5)
        if status is not None:
            return f"{name}: the program ended with status {status}"
        box = surface_box(dpy)
        if name == "minimise" and box is not None:
            return f"minimise: the surface is still shown at {box}"
        print(f"{name}: still running, surface {box}")
        return None
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(30)


def main():
    executable = sys.argv[1]
    dpy = display.Display()
    failures = [f for f in (try_button(dpy, executable, b) for b in BUTTONS) if f]
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
