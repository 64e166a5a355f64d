# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys pressed through an X server (XTEST), as a keyboard presses them."""

from Xlib import X, XK
from Xlib.ext import xtest


def press_keys(xdisplay, *names):
    """Presses the keys in order and releases them in reverse, through the X server."""
    codes = [xdisplay.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
    for code in codes:
        xtest.fake_input(xdisplay, X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(xdisplay, X.KeyRelease, code)
    xdisplay.sync()
