#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Clicks each button of the program's title bar under weston, with real pointer input: run by
com_tela.sh weston-x, where weston draws into an X window on DISPLAY and takes its seat's input
from there, so XTEST clicks reach the program through the compositor as a user's do. Qt draws
the title bar itself (client-side). Close and minimise, each clicked in a fresh program, must end
it with status 0 or leave it running; maximise, and back, is weston_estados.py's. Every step
waits for what the program is told and answers, read from its Wayland traffic (WAYLAND_DEBUG).
Usage: weston_barra_de_titulo.py PROGRAM"""

import os
import re
import subprocess
import sys
import threading
import time

from Xlib import X, display
from Xlib.ext import xtest

OUTPUT = (800, 600)  # weston's output, at the X root's top-left corner
OUTSIDE = (1279, 1023)  # a point of the X root outside weston's window
SURFACE = (415, 266)  # 409 x 233 and the title bar's margins (3, 30, 3, 3)
# Centres of Qt's title-bar buttons, from the surface's top-right corner: 18-pixel buttons,
# 5 apart, 8 from the edge, in the middle of the 30-pixel bar.
BUTTONS = {"close": (8 + 9, 15), "minimise": (8 + 36 + 10 + 9, 15)}
TIMEOUT = 60  # a loaded machine may take a while
# Requests by which a client asks the compositor to change its window.
WINDOW_REQUESTS = {"set_minimized", "set_maximized", "unset_maximized", "set_fullscreen",
                   "unset_fullscreen", "move", "resize"}
# libwayland 1.21 writes "[time]  -> wl_surface@15.commit()"; 1.23 and 1.26 name the queue too
# and write the object's id after "#": "[time] {Default Queue}  -> wl_surface#15.commit()".
MESSAGE = re.compile(r"\]\s+(?:\{[^}]*\}\s+)?(->\s+)?(\w+)[@#](\d+)\.(\w+)\((.*)\)\s*$")


class Program:
    """The program, and each Wayland message it sends (request) or receives (event), as
    (request, interface, object, message, arguments), read as it writes them."""

    def __init__(self, executable):
        self.process = subprocess.Popen([executable], env=dict(os.environ, WAYLAND_DEBUG="client"),
                                        stderr=subprocess.PIPE, text=True, errors="replace")
        self.messages = []
        self.ended = False
        self.changed = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stderr:
            match = MESSAGE.search(line)
            with self.changed:
                if match:
                    self.messages.append((bool(match[1]), match[2], match[3], match[4], match[5]))
                self.changed.notify_all()
        with self.changed:
            self.ended = True
            self.changed.notify_all()

    def wait_until(self, what, condition):
        """Until condition(messages) holds, checked again at each message."""
        deadline = time.monotonic() + TIMEOUT
        with self.changed:
            while not condition(self.messages):
                if self.ended:
                    sys.exit(f"the program ended with status {self.process.wait()} before {what}")
                if not self.changed.wait(deadline - time.monotonic()):
                    sys.exit(f"no {what} within {TIMEOUT} s")

    def count(self):
        with self.changed:
            return len(self.messages)

    def pointer_inside(self):
        """Whether the compositor last told the program the pointer entered it, not left."""
        with self.changed:
            for request, interface, _, message, _ in reversed(self.messages):
                if not request and interface == "wl_pointer" and message in ("enter", "leave"):
                    return message == "enter"
        return False

    def error(self):
        with self.changed:
            return next((a for r, _, _, m, a in self.messages if not r and m == "error"), None)


def find(messages, start, request, interface, names):
    """Index of the first message at or after start of that direction, interface and name."""
    for i in range(start, len(messages)):
        r, iface, _, message, _ = messages[i]
        if r == request and iface == interface and message in names:
            return i
    return None


def answered(messages, start):
    """Whether the compositor has answered a callback (a frame's or a sync's) asked for at or
    after start: it handles a client's requests in order, so it has handled all before."""
    for i in range(start, len(messages)):
        asked = messages[i][0] and re.search(r"new id wl_callback[@#](\d+)", messages[i][4])
        if asked and any(m[:4] == (False, "wl_callback", asked[1], "done")
                         for m in messages[i + 1:]):
            return True
    return False


def settled(messages, start=0):
    """The program has acknowledged the compositor's last configure and committed after it,
    and the compositor has answered since; and since every window request sent from start."""
    configure = max((i for i, m in enumerate(messages)
                     if not m[0] and (m[1], m[3]) == ("xdg_surface", "configure")), default=None)
    if configure is None:
        return False
    ack = find(messages, configure, True, "xdg_surface", {"ack_configure"})
    commit = None if ack is None else find(messages, ack, True, "wl_surface", {"commit"})
    if commit is None or not answered(messages, commit):
        return False
    asks = [i for i in range(start, len(messages))
            if messages[i][0] and messages[i][3] in WINDOW_REQUESTS]
    return not asks or answered(messages, asks[-1])


def activated(messages):
    """A toplevel configure with a state (activated) in its list."""
    return any(not r and i == "xdg_toplevel" and m == "configure" and not a.endswith("array[0]")
               for r, i, _, m, a in messages)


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


def screen_shows(dpy, condition):
    """The screen, once the compositor has drawn what the program settled on (the X server may
    take weston's picture after this client's question): the box, once condition(box) holds."""
    deadline = time.monotonic() + TIMEOUT
    box = surface_box(dpy)
    while not condition(box) and time.monotonic() < deadline:
        time.sleep(0.05)
        box = surface_box(dpy)
    return box


def move(dpy, program, x, y, told):
    """Moves the pointer, then waits until the compositor has told the program one of told."""
    start = program.count()
    xtest.fake_input(dpy, X.MotionNotify, x=x, y=y)
    dpy.sync()
    if told:
        program.wait_until(f"pointer {'/'.join(told)} at {x}, {y}",
                           lambda m: find(m, start, False, "wl_pointer", told) is not None)


def click(dpy, program, x, y):
    """From outside weston's window, so that it takes the pointer's position from the enter.
    Returns where the program's messages stood before the release, or None when the pointer
    was not over the program (the compositor took the click)."""
    move(dpy, program, *OUTSIDE, set())  # weston keeps the pointer's focus as it leaves
    move(dpy, program, x - 10, y, {"enter", "motion"})
    move(dpy, program, x, y, {"motion", "leave"})
    inside = program.pointer_inside()
    for event, state in ((X.ButtonPress, "1"), (X.ButtonRelease, "0")):
        start = program.count()
        xtest.fake_input(dpy, event, 1)
        dpy.sync()
        if inside:
            program.wait_until(f"button {state}", lambda m: any(
                not r and i == "wl_pointer" and n == "button" and a.endswith(f", {state}")
                for r, i, _, n, a in m[start:]))
    return start if inside else None


def reaction(messages, release):
    """Where the program's answer to a click ends: its decoration acts as the pointer frame
    after the release is dispatched, so a message after that frame follows every request the
    click made; None until then."""
    frame = find(messages, release, False, "wl_pointer", {"frame"})
    return frame + 1 if frame is not None and len(messages) > frame + 1 else None


def settle(program, release):
    """Waits until the compositor has answered whatever the click made the program ask."""
    if release is None:
        return
    program.wait_until("the program's answer to the click", lambda m: reaction(m, release))
    end = reaction(program.messages, release)
    program.wait_until("the compositor's answer to the click", lambda m: settled(m, end))


# What each button must leave: close ends the program with status 0; minimise leaves it
# running, the surface off the screen.
def try_button(dpy, executable, name):
    program = Program(executable)
    try:
        program.wait_until("activated window drawn", lambda m: activated(m) and settled(m))
        box = screen_shows(dpy, lambda b: b is not None and b[2:] == SURFACE)
        if box is None or box[2:] != SURFACE:
            return f"{name}: no {SURFACE[0]} x {SURFACE[1]} surface on the screen, but {box}"
        left, top, width, _ = box
        dx, dy = BUTTONS[name]
        x, y = left + width - dx, top + dy
        after = click(dpy, program, x, y)
        if name == "close":
            try:
                status = program.process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                status = None
            if status != 0:
                return f"close: the program ended with status {status}"
            print("close: the program ended with status 0")
            return None
        settle(program, after)
        error = program.error()
        if error is not None or program.process.poll() is not None:
            return f"{name}: the program ended with status {program.process.wait()}: {error}"
        box = screen_shows(dpy, lambda b: b is None)
        if box is not None:
            return f"minimise: the surface is still shown at {box}"
        print(f"{name}: still running, surface {box}")
        return None
    finally:
        if program.process.poll() is None:
            program.process.terminate()
            program.process.wait(30)


def main():
    executable = sys.argv[1]
    dpy = display.Display()
    failures = [f for f in (try_button(dpy, executable, b) for b in BUTTONS) if f]
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
