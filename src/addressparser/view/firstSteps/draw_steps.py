#!/usr/bin/env python3
"""Draws the three pictures of the first-steps page (copy, clipboard button,
export) as PNG files next to this script, with the drawing helpers of the
program's icon script. Run again after a change: python3 draw_steps.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "icon"))
import draw_icons  # noqa: E402

draw_icons.HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 150, 60
PAPER = draw_icons.hexrgb("ffffff")
EDGE = draw_icons.hexrgb("5a6b7d")
TEXT = draw_icons.hexrgb("9aa8b6")
MARK = draw_icons.hexrgb("3d7fd1", 0.35)
BLUE = draw_icons.hexrgb("2f6db5")
GREEN = draw_icons.hexrgb("3b9a4a")
rr = draw_icons.in_rounded_rect
line = draw_icons.on_polyline


def page(x, y, x0, y0, x1, y1, marked_row=None):
    """A sheet with text lines; one of them highlighted."""
    if not rr(x, y, x0, y0, x1, y1, 3):
        return None
    if not rr(x, y, x0 + 1.5, y0 + 1.5, x1 - 1.5, y1 - 1.5, 2):
        return EDGE
    for row in range(4):
        ly = y0 + 9 + row * 9
        if marked_row == row and ly - 4 <= y <= ly + 4 and x0 + 5 <= x <= x1 - 8:
            return MARK
        if abs(y - ly) <= 1.2 and x0 + 7 <= x <= x1 - 10 - (row % 2) * 8:
            return TEXT
    return PAPER


def step1(x, y):
    shade = page(x, y, 6, 4, 60, 56, marked_row=1)
    if shade:
        return shade
    if line(x, y, [(68, 30), (88, 30)], 3) or line(x, y, [(82, 24), (88, 30), (82, 36)], 3):
        return BLUE
    shade = rr(x, y, 98, 14, 140, 50, 4) and (EDGE if not rr(x, y, 100, 16, 138, 48, 3) else PAPER)
    if shade:
        return shade
    if rr(x, y, 110, 9, 128, 19, 3):
        return EDGE
    return draw_icons.CLEAR


def step2(x, y):
    if rr(x, y, 35, 12, 115, 48, 6):
        if not rr(x, y, 37, 14, 113, 46, 5):
            return EDGE
        if rr(x, y, 46, 20, 62, 40, 2):
            return EDGE if not rr(x, y, 48, 22, 60, 38, 2) else PAPER
        if 68 <= x <= 104 and abs(y - 30) <= 1.5:
            return TEXT
        return draw_icons.hexrgb("eef3f8")
    if line(x, y, [(118, 52), (108, 40)], 3) or line(x, y, [(108, 40), (108, 48)], 3) or line(x, y, [(108, 40), (115, 41)], 3):
        return BLUE
    return draw_icons.CLEAR


def step3(x, y):
    if rr(x, y, 6, 8, 70, 52, 4):
        if not rr(x, y, 8, 10, 68, 50, 3):
            return EDGE
        for row in range(3):
            ly = 20 + row * 11
            if abs(y - ly) <= 1.5 and 16 <= x <= 60:
                return TEXT
        return PAPER
    if line(x, y, [(78, 30), (98, 30)], 3) or line(x, y, [(92, 24), (98, 30), (92, 36)], 3):
        return GREEN
    if rr(x, y, 106, 12, 144, 48, 4):
        if not rr(x, y, 108, 14, 142, 46, 3):
            return EDGE
        if (x - 125) ** 2 + (y - 26) ** 2 <= 36:
            return EDGE
        if rr(x, y, 115, 34, 135, 44, 4):
            return EDGE
        return PAPER
    return draw_icons.CLEAR


if __name__ == "__main__":
    for index, picture in enumerate((step1, step2, step3), start=1):
        draw_icons.write_png("%d_image.png" % index, W, H, picture)
