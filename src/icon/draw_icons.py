#!/usr/bin/env python3
"""Draws the program's own pictures (flags, check boxes, logo, splash, text
banners, exchange arrows, mail export) as PNG files next to this script.

Standard library only (zlib + struct). Every picture is a function of the
pixel position, sampled 4 x 4 times per pixel for smooth edges. Run it again
after changing a picture: python3 draw_icons.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = 4


def write_png(name, width, height, shade):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # filter type: none
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = shade(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                rgb = [min(255, round(c / acc[3])) for c in acc[:3]]
            else:
                rgb = [0, 0, 0]
            rows.extend(bytes(rgb + [round(alpha * 255)]))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(png)


CLEAR = (0, 0, 0, 0)


def hexrgb(text, alpha=1.0):
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def on_polyline(px, py, points, width):
    return any(segment_distance(px, py, *points[i], *points[i + 1]) <= width / 2 for i in range(len(points) - 1))


def in_rounded_rect(px, py, x0, y0, x1, y1, radius):
    cx = min(max(px, x0 + radius), x1 - radius)
    cy = min(max(py, y0 + radius), y1 - radius)
    return x0 <= px <= x1 and y0 <= py <= y1 and math.hypot(px - cx, py - cy) <= radius


# A 5 x 7 pixel font for the letters of the program's name.
GLYPHS = {
    "K": ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    "A": [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "R": ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    "V": ["X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "X": ["X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X"],
    "L": ["X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"],
    "O": [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    "I": [".XXX.", "..X..", "..X..", "..X..", "..X..", "..X..", ".XXX."],
    "T": ["XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."],
    "N": ["X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


def glyph_hit(letter, gx, gy):
    """Whether the point (gx, gy), in glyph cells, falls on a set cell."""
    col, row = int(math.floor(gx)), int(math.floor(gy))
    rows = GLYPHS[letter]
    return 0 <= row < 7 and 0 <= col < 5 and rows[row][col] == "X"


BLUE = hexrgb("2A5DB0")
DARK_BLUE = hexrgb("1B3F7A")
WHITE = hexrgb("FFFFFF")
ORANGE = hexrgb("F28C28")
GREY = hexrgb("7A7A7A")


def checkbox(checked):
    def shade(x, y):
        if 2 <= x <= 14 and 2 <= y <= 14:
            if not (3 <= x <= 13 and 3 <= y <= 13):
                return GREY
            if checked and on_polyline(x, y, [(4.5, 8.5), (7, 11), (11.8, 5)], 2.0):
                return hexrgb("2E8B2E")
            return WHITE
        return CLEAR
    return shade


def flag_de(x, y):
    if y < 11 / 3:
        return hexrgb("000000")
    if y < 22 / 3:
        return hexrgb("DD0000")
    return hexrgb("FFCE00")


def flag_en(x, y):
    # A simplified Union Flag in 16 x 11: diagonals, then the upright cross.
    w, h = 16.0, 11.0
    u, v = x / w, y / h
    d1 = abs(u - v) * min(w, h)
    d2 = abs(u + v - 1) * min(w, h)
    red, white, blue = hexrgb("C8102E"), WHITE, hexrgb("012169")
    if abs(x - w / 2) <= 1.0 or abs(y - h / 2) <= 1.0:
        return red
    if abs(x - w / 2) <= 2.0 or abs(y - h / 2) <= 2.0:
        return white
    if d1 <= 0.6 or d2 <= 0.6:
        return red
    if d1 <= 1.6 or d2 <= 1.6:
        return white
    return blue


def logo(size):
    """The program's mark: a blue disc with a white address card and an orange K."""
    s = size / 48.0

    def shade(x, y):
        cx = cy = size / 2.0
        if math.hypot(x - cx, y - cy) > size / 2.0 - 0.5:
            return CLEAR
        if in_rounded_rect(x, y, 9 * s, 13 * s, 39 * s, 35 * s, 3 * s):
            if on_polyline(x, y, [(15 * s, 18 * s), (15 * s, 30 * s)], 3.2 * s) or on_polyline(
                    x, y, [(23 * s, 18 * s), (16 * s, 24 * s), (23 * s, 30 * s)], 3.2 * s):
                return ORANGE
            for line_y in (20, 24, 28):
                if 27 * s <= x <= 35 * s and abs(y - line_y * s) <= 0.9 * s:
                    return GREY
            return WHITE
        shine = max(0.0, 1.0 - math.hypot(x - cx * 0.7, y - cy * 0.6) / size)
        return tuple(min(255, c + 40 * shine) for c in BLUE[:3]) + (1.0,)
    return shade


def text_banner(vertical):
    cell = 3.0
    letters = "KARVEX"

    def shade(x, y):
        if vertical:
            index = int(y // (8 * cell)) if y >= 4 else -1
            gx, gy = (x - 8) / cell, (y - 4 - index * 8 * cell) / cell
        else:
            index = int((x - 4) // (6 * cell)) if x >= 4 else -1
            gx, gy = (x - 4 - index * 6 * cell) / cell, (y - 5) / cell
        if 0 <= index < len(letters) and glyph_hit(letters[index], gx, gy):
            return DARK_BLUE
        return CLEAR
    return shade


def splash(x, y):
    w, h = 400.0, 250.0
    t = y / h
    back = (int(42 + 30 * t), int(93 + 40 * t), int(176 + 40 * t), 1.0)
    # The mark at the left, the name in large letters beside it.
    lx, ly, ls = 40.0, 77.0, 96.0
    if lx <= x < lx + ls and ly <= y < ly + ls:
        mark = logo(96)(x - lx, y - ly)
        if mark[3] > 0:
            return mark
    cell = 6.0
    index = int((x - 160) // (6 * cell)) if x >= 160 else -1
    if 0 <= index < 6 and glyph_hit("KARVEX"[index], (x - 160 - index * 6 * cell) / cell, (y - 100) / cell):
        return WHITE
    if 160 <= x <= 160 + 35 * cell and abs(y - 158) <= 1.5:
        return ORANGE
    return back


def launcher_splash(x, y):
    """The launcher's picture: the mark above the edition name, on a blue ground."""
    w, h = 422.0, 302.0
    t = y / h
    back = (int(27 + 30 * t), int(63 + 45 * t), int(122 + 60 * t), 1.0)
    # A thin light frame a little inside the edge.
    if (abs(x - 8) <= 0.5 or abs(x - (w - 8)) <= 0.5) and 8 <= y <= h - 8 \
            or (abs(y - 8) <= 0.5 or abs(y - (h - 8)) <= 0.5) and 8 <= x <= w - 8:
        return (200, 215, 240, 1.0)
    ls = 112.0
    lx, ly = (w - ls) / 2, 34.0
    if lx <= x < lx + ls and ly <= y < ly + ls:
        mark = logo(112)(x - lx, y - ly)
        if mark[3] > 0:
            return mark
    name = "KARVELO LITELINE"
    cell = 4.0
    x0 = (w - (len(name) * 6 - 1) * cell) / 2
    index = int((x - x0) // (6 * cell)) if x >= x0 else -1
    if 0 <= index < len(name) and glyph_hit(name[index], (x - x0 - index * 6 * cell) / cell, (y - 172) / cell):
        return WHITE
    if x0 <= x <= w - x0 and abs(y - 214) <= 1.5:
        return ORANGE
    for dot in (-1, 0, 1):
        if math.hypot(x - (w / 2 + dot * 18), y - 250) <= 4:
            return ORANGE if dot == 0 else (200, 215, 240, 1.0)
    return back


def drag_box(x, y):
    # A tray with an arrow dropping into it: the drop window's picture.
    if not in_rounded_rect(x, y, 1, 1, 63, 63, 8):
        return CLEAR
    if on_polyline(x, y, [(32, 10), (32, 34)], 5.0) or on_polyline(x, y, [(22, 25), (32, 35), (42, 25)], 5.0):
        return ORANGE
    if on_polyline(x, y, [(14, 38), (14, 50), (50, 50), (50, 38)], 4.0):
        return WHITE
    return BLUE


def exchange(x, y):
    # Two arrows passing each other: name and company change places.
    up = on_polyline(x, y, [(5, 13), (5, 3)], 2.0) or on_polyline(x, y, [(2, 6), (5, 3), (8, 6)], 2.0)
    down = on_polyline(x, y, [(11, 3), (11, 13)], 2.0) or on_polyline(x, y, [(8, 10), (11, 13), (14, 10)], 2.0)
    if up:
        return BLUE
    if down:
        return ORANGE
    return CLEAR


def mail_export(x, y):
    # A closed envelope with an arrow: a mail program as export target.
    if 1.5 <= x <= 14.5 and 4 <= y <= 13:
        if on_polyline(x, y, [(1.5, 4), (8, 9.5), (14.5, 4)], 1.2) or not (2.5 <= x <= 13.5 and 5 <= y <= 12):
            return DARK_BLUE
        return hexrgb("E8F0FF")
    return CLEAR


PICTURES = [
    ("DragBox.png", 64, 64, drag_box),
    ("checked.png", 16, 16, checkbox(True)),
    ("unchecked.png", 16, 16, checkbox(False)),
    ("de.png", 16, 11, flag_de),
    ("en.png", 16, 11, flag_en),
    ("kvo_sl.png", 48, 48, logo(48)),
    ("kvo_sl_ico.png", 32, 32, logo(32)),
    ("kv_splash_sl_free.png", 400, 250, splash),
    ("kv_text.png", 112, 32, text_banner(False)),
    ("kv_vtext.png", 32, 150, text_banner(True)),
    ("ex1b.png", 16, 16, exchange),
    ("outlook.png", 16, 16, mail_export),
    # The launcher keeps its picture in its own folder.
    ("../splash/res/splash.png", 422, 302, launcher_splash),
]

if __name__ == "__main__":
    for name, width, height, shade in PICTURES:
        write_png(name, width, height, shade)
        print(name, width, height)
