# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the beam figure, as drawn, in a picture of the screen: what the compositor tests check
after each change of the window's state, so that a figure painted black, or not at all, fails."""

FIGURE = (121, 217)  # the figure's area in the form, in the form's pixels


def runs(positions, gap):
    """The runs of increasing positions, each as (first, last + 1), a gap of up to gap
    positions missing within one."""
    found = []
    for x in positions:
        if found and x - found[-1][1] <= gap:
            found[-1][1] = x + 1
        else:
            found.append([x, x + 1])
    return found


def find_figure(pixel, width, height, scale):
    """The figure's (left, top, right, bottom) in a width x height picture whose pixel(x, y)
    gives (r, g, b), at the given scale: the run of columns that are mostly white for the
    figure's height, and the rows where those are white, with the drawing's black lines and
    letters in them; None when no such area shows. The picture's edge may cut it."""
    white = lambda x, y: pixel(x, y) == (255, 255, 255)
    wide, tall = FIGURE[0] * scale, FIGURE[1] * scale
    columns = [x for x in range(width) if sum(white(x, y) for y in range(height)) >= tall * 0.6]
    # The vertical lines of the drawing break the white columns for a pixel or two.
    found = [r for r in runs(columns, 2 * scale + 1) if r[1] - r[0] >= wide * 0.5]
    if len(found) != 1:
        return None
    left, right = found[0]
    rows = [y for y in range(height)
            if sum(white(x, y) for x in range(left, right)) >= (right - left) * 0.5]
    if not rows:
        return None
    top, bottom = rows[0], rows[-1] + 1
    if abs((bottom - top) - tall) > 2 + scale:
        return None
    black = sum(max(pixel(x, y)) < 80 for x in range(left, right) for y in range(top, bottom))
    # The drawing's lines and letters, about a tenth of its area at every scale.
    if not 0.03 <= black / ((right - left) * (bottom - top)) <= 0.3:
        return None
    return left, top, right, bottom
