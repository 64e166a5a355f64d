#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader sees it, through a real AT-SPI bus.

Run with a session bus and an X display of its own (com_tela.sh dbus:xvfb). Starts the
accessibility bus (at-spi-bus-launcher), then the program with Qt's AT-SPI bridge on, and reads
the program's accessibility tree from outside, as Orca would. Exits with status 1 and a list of
what failed, 0 when everything holds."""

import os
import subprocess
import sys
import tempfile
import time

from teclas_x import press_keys

INPUTS = ["a=", "b=", "P=", "M="]
OUTPUTS = ["A=", "B=", "Ma=", "Mb=", "Va=", "Vb="]
TITLE = "Diagramas de Viga Bi-apoiada com cargas P e M"
# Every symbol the figure shows, and the words that give the directions and signs.
FIGURE_WORDS = ["P", "M", "a", "b", "A", "B", "Ma", "Mb", "Va", "Vb",
                "downward", "clockwise", "upward", "positive", "negative"]
TIMEOUT = 30

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def start_accessibility_bus():
    """The launcher owns org.a11y.Bus on the session bus and starts the accessibility bus,
    on which the registry daemon is started on demand."""
    from gi.repository import Gio, GLib
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        owned = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                  Gio.DBusCallFlags.NONE, -1, None)
        if owned.unpack()[0]:
            return launcher
        time.sleep(0.1)
    sys.exit("at-spi-bus-launcher did not take org.a11y.Bus")


def pump(seconds, until=lambda: False):
    """Runs the main loop that delivers AT-SPI events, until the condition holds or time is up."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        while context.iteration(False):
            pass
        time.sleep(0.02)
    return until()


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find_application(pyatspi, program, process):
    """The program's application on the bus; None when the program ended before it showed."""
    name = os.path.basename(program)
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline and process.poll() is None:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    if process.poll() is None:
        sys.exit(f"{name} did not appear on the accessibility bus within {TIMEOUT} s")
    return None


def text_of(box):
    return box.queryText().getText(0, -1)


def screen_pixels(xdisplay, box, pyatspi):
    from Xlib import X
    extents = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    root = xdisplay.screen().root
    return root.get_image(extents.x, extents.y, extents.width, extents.height, X.ZPixmap,
                          0xFFFFFFFF).data


def expected_results(a, b, P, M):
    A = P * b / (a + b) - M / (a + b)
    B = P - A
    return {"A=": A, "B=": B, "Ma=": a * A, "Mb=": b * B, "Va=": A, "Vb=": -B}


def check_tree(pyatspi, window, boxes):
    check(window.getRoleName() == "frame", f"window role {window.getRoleName()!r}, not frame")
    check(window.name == TITLE, f"window name {window.name!r}")

    for label in INPUTS + OUTPUTS:
        box = boxes.get(label)
        if not check(box is not None, f"no text named {label!r}"):
            continue
        interfaces = set(box.get_interfaces())
        states = box.getState()
        check("Text" in interfaces, f"{label} offers no Text interface")
        if label in OUTPUTS:
            check(states.contains(pyatspi.STATE_READ_ONLY), f"{label} is not read-only")
            check(not states.contains(pyatspi.STATE_EDITABLE), f"{label} is editable")
            check("EditableText" not in interfaces, f"{label} offers EditableText")
        else:
            check(states.contains(pyatspi.STATE_EDITABLE), f"{label} is not editable")
            check("EditableText" in interfaces, f"{label} offers no EditableText")
    texts = [n.name for n in descendants(window) if n.getRoleName() == "text"]
    check(sorted(texts) == sorted(INPUTS + OUTPUTS), f"texts in the window: {texts}")

    images = [n for n in descendants(window) if n.getRoleName() == "image"]
    if check(len(images) == 1, f"{len(images)} images in the window, not one"):
        figure = images[0]
        check(figure.name == "Beam figure", f"figure named {figure.name!r}")
        words = set(figure.description.replace(",", " ").replace(".", " ")
                    .replace(";", " ").replace(":", " ").split())
        missing = [w for w in FIGURE_WORDS if w not in words]
        check(not missing, f"figure description lacks {missing}: {figure.description!r}")


def check_recalculation(pyatspi, boxes):
    """Typing through the inputs' editable text computes, and each output tells of its change."""
    changed = set()
    by_path = {boxes[label].path: label for label in INPUTS + OUTPUTS}

    def on_text_changed(event):
        label = by_path.get(event.source.path)
        if label:
            changed.add(label)

    pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
    # The program learns of the listener through the registry, some time later: an edit of
    # one input alone, which computes nothing, shows when its events have started to flow.
    probe = lambda: "a=" in changed
    deadline = time.monotonic() + TIMEOUT
    while not probe() and time.monotonic() < deadline:
        text = "" if text_of(boxes["a="]) else "1"
        boxes["a="].queryEditableText().setTextContents(text)
        pump(1.0, probe)
    check(probe(), "no text-changed from an edited input")
    changed.clear()

    data = {"a=": 2.0, "b=": 3.0, "P=": 10.0, "M=": 5.0}
    for label, value in data.items():
        boxes[label].queryEditableText().setTextContents(f"{value:g}")
    everything = lambda: set(OUTPUTS) <= changed
    pump(TIMEOUT, everything)
    check(everything(), f"text-changed from {sorted(changed & set(OUTPUTS))} only")
    for label, value in data.items():
        check(text_of(boxes[label]) == f"{value:g}", f"{label} shows {text_of(boxes[label])!r}")
    results = expected_results(data["a="], data["b="], data["P="], data["M="])
    for label, value in results.items():
        shown = text_of(boxes[label])
        check(shown == f"{value:.2f}", f"{label} shows {shown!r}, not {value:.2f}")
    pyatspi.Registry.deregisterEventListener(on_text_changed, "object:text-changed")


def check_outputs_refuse_edits(pyatspi, boxes):
    """Calls the editable-text methods on each output directly, as a careless assistive tool
    could whatever interfaces it is offered: the result stays, in the tree and on screen."""
    from gi.repository import Atspi
    from Xlib import display
    xdisplay = display.Display()
    edits = {
        "SetTextContents": lambda box: Atspi.EditableText.set_text_contents(box, "999"),
        "InsertText": lambda box: Atspi.EditableText.insert_text(box, 0, "9", 1),
        "DeleteText": lambda box: Atspi.EditableText.delete_text(box, 0, 2),
        "CutText": lambda box: Atspi.EditableText.cut_text(box, 0, 2),
    }
    for label in OUTPUTS:
        box = boxes[label]
        before_text = text_of(box)
        before_pixels = screen_pixels(xdisplay, box, pyatspi)
        for name, edit in edits.items():
            try:
                edit(box)
            except Exception:  # a refusal by the bus is as good as one by the program
                pass
            check(text_of(box) == before_text, f"{name} on {label} changed it to {text_of(box)!r}")
            painted_since(xdisplay, boxes, pyatspi)
            check(screen_pixels(xdisplay, box, pyatspi) == before_pixels,
                  f"{name} on {label} changed what the screen shows")


def described(node):
    """The description the program gives now. Qt's change event carries no value: libatspi
    forgets its copy when the event is dispatched here, and until then keeps the old one."""
    node.clearCache()
    return node.description


def watch_descriptions(pyatspi):
    """Collects the paths of the objects whose description changes. Registered before the
    recalculation's own listener, so the program knows of it once text-changed flows."""
    changed = []
    pyatspi.Registry.registerEventListener(lambda event: changed.append(event.source.path),
                                           "object:property-change:accessible-description")
    return changed


def check_cues(pyatspi, boxes, descriptions):
    """A refused input and the results kept from earlier data say why, and say it again no
    more after the next edit that computes; each change is announced, and only a change. Starts
    from a = 2, b = 3, P = 10, M = 5, and ends there."""
    valid = {label: described(boxes[label]) for label in INPUTS + OUTPUTS}
    kept = "Kept from earlier data: the data typed now give no result"
    steps = [
        ("M=", "5x", {"M=": "Expected a number such as 2.5", **{o: kept for o in OUTPUTS}}),
        ("M=", "5", {}),
        ("b=", "-2", {"a=": "a + b is zero: the beam has no span",
                      "b=": "a + b is zero: the beam has no span",
                      **{o: kept for o in OUTPUTS}}),
        ("b=", "3", {}),
    ]
    for label, text, cues in steps:
        before = {name: described(boxes[name]) for name in INPUTS + OUTPUTS}
        descriptions.clear()
        boxes[label].queryEditableText().setTextContents(text)
        expected = {name: cues.get(name, valid[name]) for name in INPUTS + OUTPUTS}
        changing = [name for name in expected if expected[name] != before[name]]
        changing_paths = {boxes[name].path for name in changing}
        # An event of the step before may still be on its way: each box is awaited until it has
        # announced a change and gives the new description.
        done = lambda: all(boxes[n].path in descriptions and described(boxes[n]) == expected[n]
                           for n in changing)
        pump(TIMEOUT, done)
        step = f"{label} set to {text!r}"
        missing = sorted(n for n in changing if boxes[n].path not in descriptions)
        check(not missing, f"{step}: no description change from {missing}")
        # An edit describes the results last, so by now it has told every change it makes.
        told = set(descriptions) - changing_paths
        repeated = sorted(n for n in expected if boxes[n].path in told)
        check(not repeated, f"{step}: {repeated} told an unchanged description again")
        for name, description in expected.items():
            shown = described(boxes[name])
            check(shown == description, f"{step}: {name} describes itself as {shown!r}")
            if name in cues:
                check(shown != valid[name], f"{step}: {name} describes itself as when valid")


def focus_window(xdisplay):
    """Gives the program's window the keyboard, as a window manager would on a click."""
    from Xlib import X
    net_wm_name = xdisplay.intern_atom("_NET_WM_NAME")
    for window in xdisplay.screen().root.query_tree().children:
        name = window.get_full_property(net_wm_name, X.AnyPropertyType)
        if name is not None and name.value == TITLE.encode():
            window.set_input_focus(X.RevertToParent, X.CurrentTime)
    xdisplay.sync()


def read_clipboard(xdisplay):
    """The clipboard's text as UTF-8, asked of its owner as any X client asks; None if it has
    none."""
    from Xlib import X
    requestor = xdisplay.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    answer = xdisplay.intern_atom("VIGA_CLIPBOARD")
    requestor.convert_selection(xdisplay.intern_atom("CLIPBOARD"),
                                xdisplay.intern_atom("UTF8_STRING"), answer, X.CurrentTime)
    xdisplay.flush()
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        while xdisplay.pending_events():
            event = xdisplay.next_event()
            if event.type == X.SelectionNotify and event.requestor == requestor:
                if event.property == X.NONE:
                    return None
                return requestor.get_full_property(answer, X.AnyPropertyType).value.decode()
        time.sleep(0.02)
    return None


def announces(qt_version):
    """Qt 6.8 brought an announcement event; before it, the window says what it did in its
    description."""
    return tuple(int(part) for part in qt_version.split(".")[:2]) >= (6, 8)


def watch_announcements(pyatspi):
    """Collects what each object announces, as (path, text)."""
    said = []
    pyatspi.Registry.registerEventListener(
        lambda event: said.append((event.source.path, event.any_data)), "object:announcement")
    return said


def check_copy_key(pyatspi, window, boxes, descriptions, announcements):
    """Ctrl+Shift+C, typed through the X server with the focus in an input, puts the six
    results on the clipboard, one line each, and the window announces it."""
    from Xlib import display
    xdisplay = display.Display()
    focus_window(xdisplay)
    active = lambda: window.getState().contains(pyatspi.STATE_ACTIVE)
    check(pump(TIMEOUT, active), "the window did not become active")
    descriptions.clear()
    press_keys(xdisplay, "Control_L", "Shift_L", "c")
    note = "The six results were copied to the clipboard"
    if announces(os.environ["VIGA_QT_VERSION"]):
        pump(TIMEOUT, lambda: (window.path, note) in announcements)
        check((window.path, note) in announcements,
              f"the window did not announce the copy: {announcements!r}")
    else:
        announced = lambda: window.path in descriptions and described(window) == note
        pump(TIMEOUT, announced)
        check(window.path in descriptions,
              "no description change from the window on the copy key")
        said = described(window)
        check(said == note, f"the window describes itself as {said!r} after the copy key")
    shown = "".join(f"{label}{text_of(boxes[label])}\n" for label in OUTPUTS)
    copied = read_clipboard(xdisplay)
    check(copied == shown, f"the copy key put {copied!r} on the clipboard, not {shown!r}")
    check(text_of(boxes["a="]) == "2", f"the copy key typed into a=: {text_of(boxes['a='])!r}")


def painted_since(xdisplay, boxes, pyatspi):
    """Returns once the window has painted, on screen, whatever it was asked to before: M= is
    written twice with the same value (no result changes) and each time shown, in a paint of
    its own, after the one that took any earlier change."""
    box = boxes["M="]
    value = text_of(box)
    for text in (value + "0" if "." in value else value + ".0", value):
        before = screen_pixels(xdisplay, box, pyatspi)
        box.queryEditableText().setTextContents(text)
        deadline = time.monotonic() + TIMEOUT
        while screen_pixels(xdisplay, box, pyatspi) == before and time.monotonic() < deadline:
            time.sleep(0.02)
        check(screen_pixels(xdisplay, box, pyatspi) != before, f"M= not painted as {text!r}")


def close_window(process):
    """Closes the window as a window manager's close button does, and expects a clean exit: with
    the bridge active, and under the sanitizers' leak check in their build."""
    from Xlib import X, display, error, protocol
    xdisplay = display.Display()
    delete = xdisplay.intern_atom("WM_DELETE_WINDOW")
    net_wm_name = xdisplay.intern_atom("_NET_WM_NAME")
    for window in xdisplay.screen().root.query_tree().children:
        try:
            name = window.get_full_property(net_wm_name, X.AnyPropertyType)
        except error.BadWindow:
            continue  # closed while we looked
        if name is not None and name.value == TITLE.encode():
            window.send_event(protocol.event.ClientMessage(
                window=window, client_type=xdisplay.intern_atom("WM_PROTOCOLS"),
                data=(32, [delete, X.CurrentTime, 0, 0, 0])))
    xdisplay.flush()
    try:
        status = process.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, f"closing the window ended the program with status {status}")


def main():
    program = os.path.abspath(sys.argv[1])
    runtime = tempfile.TemporaryDirectory(prefix="viga-atspi-")
    os.environ["XDG_RUNTIME_DIR"] = runtime.name  # private, whatever the caller has
    launcher = start_accessibility_bus()
    window_process = None
    try:
        import pyatspi  # after DISPLAY and the bus exist: it finds the bus on import
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        window_process = subprocess.Popen([program], env=env)
        app = find_application(pyatspi, program, window_process)
        if app is None:
            sys.exit(f"the program ended with status {window_process.returncode}")
        window = app.getChildAtIndex(0)
        boxes = {n.name: n for n in descendants(window) if n.getRoleName() == "text"}
        check_tree(pyatspi, window, boxes)
        if all(label in boxes for label in INPUTS + OUTPUTS):
            descriptions = watch_descriptions(pyatspi)
            announcements = watch_announcements(pyatspi)
            check_recalculation(pyatspi, boxes)
            check_cues(pyatspi, boxes, descriptions)
            check_copy_key(pyatspi, window, boxes, descriptions, announcements)
            check_outputs_refuse_edits(pyatspi, boxes)
        if check(window_process.poll() is None, "the program ended during the test"):
            close_window(window_process)
    finally:
        for process in (window_process, launcher):
            if process is not None and process.poll() is None:
                process.terminate()
                process.wait(10)
        runtime.cleanup()
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
