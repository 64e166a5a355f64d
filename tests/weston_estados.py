#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Maximises the program and makes it fullscreen under weston by every route a user has, and
back: weston's shortcuts Super+Shift+M and Super+Shift+F, and the maximise button of the title
bar Qt draws. Run by com_tela.sh weston-x, where weston draws its output into an X window on
DISPLAY and takes its seat's input from there, so XTEST keys and clicks reach the compositor as
a user's do, and the X root shows what weston shows. After every step the program must still
run (a client that breaks xdg-shell is disconnected), its surface must cover the output or be
back at its first size, and the figure must be drawn. QT_SCALE_FACTOR is the program's.
Usage: weston_estados.py PROGRAM [ROUTE...], routes Super+Shift+M, Super+Shift+F and button,
all unless named."""

import os
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import xtest

from figura_na_imagem import find_figure, runs
from teclas_x import press_keys

SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))
TIMEOUT = 30

dpy = display.Display()
root = dpy.screen().root


def output_size():
    """weston's output: its X window, the root's one mapped child, at the root's corner."""
    for child in root.query_tree().children:
        if child.get_attributes().map_state == X.IsViewable:
            geometry = child.get_geometry()
            return geometry.width, geometry.height
    sys.exit("weston shows no window on DISPLAY")


WIDTH, HEIGHT = output_size()


class Picture:
    def __init__(self):
        self.data = root.get_image(0, 0, WIDTH, HEIGHT, X.ZPixmap, 0xFFFFFFFF).data

    def pixel(self, x, y):
        i = (y * WIDTH + x) * 4
        return self.data[i + 2], self.data[i + 1], self.data[i]

    def surface(self):
        """The program's surface on the black desktop: rows and columns with many lit pixels,
        so that the pointer's sprite does not count."""
        lit = lambda x, y: any(self.pixel(x, y))
        rows = [y for y in range(HEIGHT) if sum(lit(x, y) for x in range(0, WIDTH, 2)) >= 100]
        columns = [x for x in range(WIDTH) if sum(lit(x, y) for y in range(0, HEIGHT, 2)) >= 60]
        if not rows or not columns:
            return None
        return columns[0], rows[0], columns[-1] + 1, rows[-1] + 1

    def figure(self):
        return find_figure(self.pixel, WIDTH, HEIGHT, SCALE)

    def buttons(self, surface):
        """The title bar's buttons from the right (close, maximise, minimise): the runs of
        columns with dark pixels in the bar's right part, as Qt draws them at this scale."""
        left, top, right, _ = surface
        bar = range(top, top + int(24 * SCALE))
        dark = lambda x, y: max(self.pixel(x, y)) < 110
        columns = [x for x in range(max(left, right - int(120 * SCALE)), right)
                   if any(dark(x, y) for y in bar)]
        # Each glyph is several pixels wide; the bar's edge is not a button.
        glyphs = [r for r in reversed(runs(columns, 2 * SCALE)) if r[1] - r[0] >= 4]
        centres = []
        for first, end in glyphs:
            ys = [y for y in bar for x in range(first, end) if dark(x, y)]
            centres.append(((first + end) // 2, (min(ys) + max(ys)) // 2))
        return centres


class Program:
    def __init__(self, executable):
        self.process = subprocess.Popen([executable], stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True)

    def check_running(self, step):
        if self.process.poll() is not None:
            output = self.process.stdout.read()
            sys.exit(f"{step}: the program ended with status {self.process.returncode}\n{output}")

    def wait_for(self, step, condition):
        """Polls what weston shows until condition(picture) holds twice in a row, the program
        ending or the time running out first. Returns the condition's value."""
        deadline = time.monotonic() + TIMEOUT
        last = None
        while time.monotonic() < deadline:
            self.check_running(step)
            value = condition(Picture())
            if value and value == last:
                return value
            last = value
            time.sleep(0.1)
        self.check_running(step)
        self.process.terminate()
        output = self.process.communicate(timeout=30)[0]
        sys.exit(f"{step}: not seen within {TIMEOUT} s (last: {last})\n{output}")

    def stop(self):
        self.check_running("at the end")
        self.process.terminate()
        self.process.wait(30)


def pointer_to(x, y):
    xtest.fake_input(dpy, X.MotionNotify, x=x, y=y)
    dpy.sync()


def click(x, y):
    pointer_to(x, y)
    for event in (X.ButtonPress, X.ButtonRelease):
        xtest.fake_input(dpy, event, 1)
        dpy.sync()


def state(size):
    """What a step must show: the surface covering the output (size None) or at size, and the
    figure drawn in it."""
    def condition(picture):
        surface = picture.surface()
        if surface is None:
            return None
        seen = (surface[2] - surface[0], surface[3] - surface[1])
        if seen != (size or (WIDTH, HEIGHT)):
            return None
        return surface if picture.figure() else None
    return condition


def shortcut(key):
    def route(program, size):
        press_keys(dpy, "Super_L", "Shift_L", key.lower())
        program.wait_for(f"Super+Shift+{key}", state(None))
        print(f"Super+Shift+{key}: the surface covers the output, the figure drawn")
        press_keys(dpy, "Super_L", "Shift_L", key.lower())
        back = program.wait_for(f"Super+Shift+{key} again", state(size))
        print(f"Super+Shift+{key} again: back at {back}, the figure drawn")
    return route


def maximise_button(program, size):
    surface = program.wait_for("before the button", state(size))
    x, y = Picture().buttons(surface)[1]
    click(x, y)
    maximised = program.wait_for("maximise button", state(None))
    print(f"maximise button at ({x}, {y}): the surface covers the output, the figure drawn")
    x, y = Picture().buttons(maximised)[1]
    click(x, y)
    back = program.wait_for("maximise button again", state(size))
    print(f"maximise button again at ({x}, {y}): back at {back}, the figure drawn")


ROUTES = {"Super+Shift+M": shortcut("M"), "Super+Shift+F": shortcut("F"),
          "button": maximise_button}


def main():
    program = Program(sys.argv[1])
    # The first surface with its figure, its size whatever the output leaves of it.
    first = program.wait_for("shown", lambda p: (s := p.surface()) and p.figure() and s)
    size = (first[2] - first[0], first[3] - first[1])
    print(f"shown at {first} on a {WIDTH} x {HEIGHT} output")
    # weston's X11 backend takes the pointer's place from the X pointer's entering its window, so
    # it comes in from outside (the X screen's corner lies beyond a smaller output); then it
    # stays on the program's surface, clear of the figure and of the title bar, which keeps
    # weston's keyboard: the X server gives it to the window under the pointer.
    pointer_to(root.get_geometry().width - 1, root.get_geometry().height - 1)
    pointer_to(first[0] + int(6 * SCALE), (first[1] + first[3]) // 2)
    for name in sys.argv[2:] or ROUTES:
        ROUTES[name](program, size)
    program.stop()


if __name__ == "__main__":
    main()
