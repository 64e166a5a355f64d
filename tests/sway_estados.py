#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the program's window through sway's states with swaymsg, as a sway user's keys do:
fullscreen on and off, floating on and off, and the output's scale from 1 to 2 and back with
the window open. Run by com_tela.sh sway (wlroots' headless backend, one output). After every
step the program must still run, sway's tree must show the state with the window at the form's
size (covering the output, fullscreen), and the figure must be drawn in grim's picture of it.
After a change of scale the window must show what a program started at that scale shows.
Usage: sway_estados.py PROGRAM"""

import json
import subprocess
import sys
import time

from figura_na_imagem import find_figure

APP_ID = "io.github.vigabiapoiada.VigaBiapoiada"
FORM = (409, 233)
# txta, where the caret blinks and the focus shows, in the form's pixels: left out of the
# comparison of two programs' windows.
TXTA = (8 + 48, 8 + 16, 65, 25)
OUTPUT = "HEADLESS-1"
TIMEOUT = 30


def swaymsg(*arguments):
    return json.loads(subprocess.check_output(["swaymsg", "-r", *arguments]))


def window():
    """The program's node in sway's tree, and whether it floats; None before it maps."""
    def walk(node, floating):
        if node.get("app_id") == APP_ID:
            return node, floating
        for child in node.get("nodes", []):
            if (found := walk(child, floating)):
                return found
        for child in node.get("floating_nodes", []):
            if (found := walk(child, True)):
                return found
        return None
    return walk(swaymsg("-t", "get_tree"), False)


def output():
    return next(o for o in swaymsg("-t", "get_outputs") if o["name"] == OUTPUT)


class Picture:
    """grim's picture of the output, in its pixels (the output's scale times sway's)."""
    def __init__(self):
        ppm = subprocess.check_output(["grim", "-t", "ppm", "-"])
        header = ppm.split(b"\n", 3)
        self.width, self.height = map(int, header[1].split())
        self.data = header[3]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.data[i], self.data[i + 1], self.data[i + 2]

    def figure(self, scale):
        return find_figure(self.pixel, self.width, self.height, scale)

    def form(self, scale):
        """The form's pixels, placed by the figure's, txta's masked: the same in two windows
        that draw the same."""
        figure = self.figure(scale)
        if figure is None:
            return None
        left = figure[0] - round(280 * scale)
        top = figure[1] - round(8 * scale)
        mask = [round(v * scale) for v in TXTA]
        masked = lambda x, y: mask[0] <= x < mask[0] + mask[2] and mask[1] <= y < mask[1] + mask[3]
        return b"".join(bytes(3) if masked(x, y) else bytes(self.pixel(left + x, top + y))
                        for y in range(round(FORM[1] * scale))
                        for x in range(round(FORM[0] * scale)))


def enlarge(pixels, width, factor):
    """A picture of rows width pixels wide, each pixel repeated factor times each way."""
    rows = [pixels[i:i + 3 * width] for i in range(0, len(pixels), 3 * width)]
    return b"".join(b"".join(row[j:j + 3] * factor for j in range(0, len(row), 3)) * factor
                    for row in rows)


class Program:
    def __init__(self, executable):
        self.process = subprocess.Popen([executable], stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True)

    def fail(self, message):
        if self.process.poll() is None:
            self.process.terminate()
        output = self.process.communicate(timeout=30)[0]
        sys.exit(f"{message}\n{output}")

    def wait_for(self, step, floating, fullscreen, scale):
        """Until sway's tree shows the window in the state and grim the figure drawn at the
        scale, twice in a row, with the window at the form's size, or covering the output when
        fullscreen (sway's tree keeps the size from before then); the program ending or the
        time running out fails."""
        deadline = time.monotonic() + TIMEOUT
        last = seen = None
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                self.fail(f"{step}: the program ended with status {self.process.returncode}")
            found = window()
            if found and output()["scale"] == scale:
                node, floats = found
                size = (node["geometry"]["width"], node["geometry"]["height"])
                seen = (floats, bool(node["fullscreen_mode"]), size)
                picture = Picture()
                figure = picture.figure(scale)
                if figure and seen[:2] == (floating, fullscreen):
                    background = picture.pixel(figure[0] - round(276 * scale), figure[1])
                    corners = {picture.pixel(x, y) for x in (0, picture.width - 1)
                               for y in (0, picture.height - 1)}
                    if not (corners == {background} if fullscreen else size == FORM):
                        figure = None
                    elif figure == last:
                        print(f"{step}: floating {floats}, fullscreen {fullscreen}, size {size},"
                              f" the figure drawn at {figure}")
                        return
                last = figure
            time.sleep(0.1)
        self.fail(f"{step}: not seen within {TIMEOUT} s (last seen: {seen})")

    def stop(self):
        if self.process.poll() is not None:
            self.fail(f"at the end: the program ended with status {self.process.returncode}")
        self.process.terminate()
        self.process.wait(30)


def command(text):
    for reply in swaymsg(text):
        if not reply["success"]:
            sys.exit(f"swaymsg {text}: {reply}")


def main():
    program = Program(sys.argv[1])
    # No size limits (see the window's Wayland part), so sway tiles the window at first.
    program.wait_for("shown", False, False, 1)
    for step, floating, fullscreen in (("fullscreen toggle", False, True),
                                       ("fullscreen toggle", False, False),
                                       ("floating toggle", True, False),
                                       ("floating toggle", False, False)):
        command(f"[app_id={APP_ID}] {step}")
        program.wait_for(step, floating, fullscreen, 1)

    # Qt 6.4 gives a window the scale of its output only as it enters one: after a change of
    # the output's scale the window keeps its old one, and sway enlarges it (nearest pixels).
    # Either that or the window as a program started at the new scale shows it is sound; a
    # window garbled by the change shows neither, nor after it is painted again whole.
    first = Picture().form(1)
    enlarged = enlarge(first, FORM[0], 2)
    command(f"output {OUTPUT} scale 2")
    program.wait_for("output scale 2", False, False, 2)
    live = Picture().form(2)
    for step, fullscreen in (("fullscreen toggle", True), ("fullscreen toggle", False)):
        command(f"[app_id={APP_ID}] {step}")
        program.wait_for(f"at output scale 2, {step}", False, fullscreen, 2)
    if Picture().form(2) != live:
        program.fail("output scale 2: the window differs once painted again")
    command(f"output {OUTPUT} scale 1")
    program.wait_for("output scale 1 again", False, False, 1)
    if Picture().form(1) != first:
        program.fail("output scale 1 again: the window differs from before")
    program.stop()
    if live == enlarged:
        print("output scale 2: the window as before, enlarged by sway")
        return

    command(f"output {OUTPUT} scale 2")
    fresh = Program(sys.argv[1])
    fresh.wait_for("a program started at output scale 2", False, False, 2)
    if Picture().form(2) != live:
        fresh.fail("output scale 2: the window neither as before nor as a program started at"
                   " that scale draws it")
    print("output scale 2: the window as a program started at that scale draws it")
    fresh.stop()


if __name__ == "__main__":
    main()
