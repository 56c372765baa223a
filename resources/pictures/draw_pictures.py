#!/usr/bin/env python3
"""Draws the pictures of the legacy sheets and of the pixel drawing layer.

Run from anywhere: python3 resources/pictures/draw_pictures.py

Writes (8-bit, run-length coded BMP files):
  resources/dist/data/NAD/EuroFlags.bmp       flags of the annex kinds, 19 px apart
  resources/dist/data/NAD/Buttons.bmp         picture buttons of the annex sheets
  resources/dist/zq-bramid/data/Nagel_in_Pixel.bmp            nail heads 2..19 px
  resources/dist/zq-bramid/data/KS-Schrauben_in_Pixel.bmp     screw heads 6..60 px
  resources/dist/zq-bramid/data/M-Schrauben_in_Pixel.bmp      bolt heads and nuts
  resources/dist/zq-bramid/data/Unterlegscheiben_in_Pixel.bmp washers 10..320 px
and the picture tables of the pixel drawing layer, oli/pixel_sprites.inc,
which name the rectangle and the hot spot of every head in those files.
"""

import math
import os
import struct

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


class Canvas:
    def __init__(self, width, height, background):
        self.w, self.h = width, height
        self.px = [[background] * width for _ in range(height)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, x1, y1, x2, y2, c):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.set(x, y, c)

    def line(self, x1, y1, x2, y2, c):
        dx, dy = abs(x2 - x1), -abs(y2 - y1)
        sx, sy = (1 if x1 < x2 else -1), (1 if y1 < y2 else -1)
        err = dx + dy
        while True:
            self.set(x1, y1, c)
            if x1 == x2 and y1 == y2:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x1 += sx
            if e2 <= dx:
                err += dx
                y1 += sy

    def disc(self, cx, cy, r, c):
        """Every pixel whose centre lies within r of (cx, cy) (pixel centres at +0.5)."""
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def ring(self, cx, cy, r_out, r_in, c):
        for y in range(int(cy - r_out) - 1, int(cy + r_out) + 2):
            for x in range(int(cx - r_out) - 1, int(cx + r_out) + 2):
                d = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2
                if r_in * r_in < d <= r_out * r_out:
                    self.set(x, y, c)

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)) - 1, int(max(ys)) + 2):
            yc = y + 0.5
            xs = []
            n = len(pts)
            for i in range(n):
                (x1, y1), (x2, y2) = pts[i - 1], pts[i]
                if (y1 <= yc < y2) or (y2 <= yc < y1):
                    xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.set(x, y, c)

    def art(self, x0, y0, rows, colours):
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch in colours:
                    self.set(x0 + x, y0 + y, colours[ch])


def write_bmp(path, canvas):
    """An 8-bit BMP, run-length coded (BI_RLE8), bottom row first."""
    palette = []
    index = {}
    for row in canvas.px:
        for c in row:
            if c not in index:
                index[c] = len(palette)
                palette.append(c)
    if len(palette) > 256:
        raise SystemExit("%s: more than 256 colours" % path)
    data = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        row = [index[c] for c in canvas.px[y]]
        x = 0
        while x < canvas.w:
            run = 1
            while x + run < canvas.w and run < 255 and row[x + run] == row[x]:
                run += 1
            data += bytes((run, row[x]))
            x += run
        data += b"\x00\x00"  # end of line
    data += b"\x00\x01"  # end of bitmap
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(pal)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.w, canvas.h, 1, 8, 1, len(data), 2835, 2835, len(palette), 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(header + info + pal + data)


def shade(c, f):
    return tuple(max(0, min(255, int(round(v * f)))) for v in c)


def grey(c):
    v = int(round(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]))
    v = 150 + (v * 90) // 255
    return (v, v, v)


# --- flags of the annex kinds ------------------------------------------------

FLAG_W, FLAG_H = 19, 14
RED, WHITE, BLUE = (206, 17, 38), (255, 255, 255), (0, 56, 147)
GREEN, ORANGE, YELLOW = (0, 146, 70), (255, 136, 62), (255, 206, 0)


def stripes_h(c, x0, colours, weights=None):
    weights = weights or [1] * len(colours)
    total = sum(weights)
    y = 0
    for i, (col, w) in enumerate(zip(colours, weights)):
        h = round(FLAG_H * w / total) if i < len(colours) - 1 else FLAG_H - y
        c.rect(x0, y, x0 + FLAG_W - 1, y + h - 1, col)
        y += h


def stripes_v(c, x0, colours):
    edges = [0, 6, 13, 19]
    for i, col in enumerate(colours):
        c.rect(x0 + edges[i], 0, x0 + edges[i + 1] - 1, FLAG_H - 1, col)


def nordic(c, x0, field, cross, inner=None):
    c.rect(x0, 0, x0 + FLAG_W - 1, FLAG_H - 1, field)
    c.rect(x0 + 5, 0, x0 + 8, FLAG_H - 1, cross)
    c.rect(x0, 5, x0 + FLAG_W - 1, 8, cross)
    if inner:
        c.rect(x0 + 6, 0, x0 + 7, FLAG_H - 1, inner)
        c.rect(x0, 6, x0 + FLAG_W - 1, 7, inner)


def draw_flags():
    c = Canvas(20 * FLAG_W, FLAG_H, (255, 251, 240))
    x = lambda k: k * FLAG_W
    stripes_h(c, x(0), [RED, WHITE, RED])                                  # 0 Austria
    stripes_v(c, x(1), [(0, 0, 0), (253, 218, 36), (239, 51, 64)])        # 1 Belgium
    stripes_h(c, x(2), [WHITE, (215, 20, 26)])                            # 2 Czech Republic
    c.polygon([(x(2), 0), (x(2) + 9.5, 7), (x(2), 14)], (17, 69, 126))
    nordic(c, x(3), (200, 16, 46), WHITE)                                 # 3 Denmark
    nordic(c, x(4), WHITE, (0, 47, 108))                                  # 4 Finland
    stripes_v(c, x(5), [BLUE, WHITE, RED])                                # 5 France
    k = x(6)                                                              # 6 United Kingdom
    c.rect(k, 0, k + FLAG_W - 1, FLAG_H - 1, (1, 33, 105))
    for d in (-1, 0, 1):
        c.line(k, 0 + d, k + 18, 13 + d, WHITE)
        c.line(k, 13 + d, k + 18, 0 + d, WHITE)
    c.line(k, 0, k + 18, 13, (200, 16, 46))
    c.line(k, 13, k + 18, 0, (200, 16, 46))
    c.rect(k + 7, 0, k + 11, FLAG_H - 1, WHITE)
    c.rect(k, 5, k + FLAG_W - 1, 8, WHITE)
    c.rect(k + 8, 0, k + 10, FLAG_H - 1, (200, 16, 46))
    c.rect(k, 6, k + FLAG_W - 1, 7, (200, 16, 46))
    stripes_v(c, x(7), [GREEN, WHITE, ORANGE])                            # 7 Ireland
    stripes_v(c, x(8), [(0, 146, 70), WHITE, (206, 43, 55)])              # 8 Italy
    stripes_h(c, x(9), [(237, 41, 57), WHITE, (0, 161, 222)])             # 9 Luxembourg
    stripes_h(c, x(10), [(174, 28, 40), WHITE, (33, 70, 139)])            # 10 Netherlands
    nordic(c, x(11), (186, 12, 47), WHITE, (0, 32, 91))                   # 11 Norway
    stripes_h(c, x(12), [WHITE, (220, 20, 60)])                           # 12 Poland
    nordic(c, x(13), (0, 106, 167), (254, 204, 0))                        # 13 Sweden
    k = x(14)                                                             # 14 Switzerland
    c.rect(k, 0, k + FLAG_W - 1, FLAG_H - 1, (218, 41, 28))
    c.rect(k + 8, 2, k + 10, 11, WHITE)
    c.rect(k + 5, 5, k + 13, 8, WHITE)
    stripes_h(c, x(15), [(170, 21, 27), (241, 191, 0), (170, 21, 27)], [1, 2, 1])  # 15 Spain
    stripes_h(c, x(16), [(206, 41, 57), WHITE, (71, 112, 80)])            # 16 Hungary
    k = x(17)                                                             # 17 other annexes
    c.rect(k, 0, k + FLAG_W - 1, FLAG_H - 1, (236, 236, 236))
    c.art(k + 7, 3, [".###.", "#...#", "...#.", "..#..", "..#..", ".....", "..#.."], {"#": (70, 70, 110)})
    stripes_h(c, x(18), [(0, 0, 0), (221, 0, 0), (255, 206, 0)])          # 18 Germany
    k = x(19)                                                             # 19 EC standard values
    c.rect(k, 0, k + FLAG_W - 1, FLAG_H - 1, (0, 51, 153))
    for i in range(12):
        a = 2 * math.pi * i / 12
        c.set(int(round(k + 9 + 4.6 * math.cos(a))), int(round(7 + 4.6 * math.sin(a))), (255, 204, 0))
    # A thin frame around every flag.
    for k in range(20):
        x0 = x(k)
        for xx in range(x0, x0 + FLAG_W):
            c.set(xx, 0, shade(c.get(xx, 0), 0.7))
            c.set(xx, FLAG_H - 1, shade(c.get(xx, FLAG_H - 1), 0.7))
        for yy in range(FLAG_H):
            c.set(x0, yy, shade(c.get(x0, yy), 0.7))
            c.set(x0 + FLAG_W - 1, yy, shade(c.get(x0 + FLAG_W - 1, yy), 0.7))
    return c


# --- picture buttons of the annex sheets --------------------------------------

KEY_BUTTONS = (255, 0, 255)


def button_states(c, x0, y0, w, h, draw_icon):
    """Four states side by side: inactive, active, rollover, pressed."""
    faces = [(236, 234, 226), (236, 233, 216), (255, 244, 200), (218, 214, 198)]
    for s in range(4):
        bx = x0 + s * w
        c.rect(bx + 1, y0 + 1, bx + w - 2, y0 + h - 2, faces[s])
        light, dark = (WHITE, (128, 128, 128)) if s != 3 else ((128, 128, 128), WHITE)
        if s == 2:
            light = dark = (230, 140, 0)
        c.line(bx, y0, bx + w - 1, y0, light)
        c.line(bx, y0, bx, y0 + h - 1, light)
        c.line(bx, y0 + h - 1, bx + w - 1, y0 + h - 1, dark)
        c.line(bx + w - 1, y0, bx + w - 1, y0 + h - 1, dark)
        icon = Canvas(w, h, None)
        draw_icon(icon)
        shift = 1 if s == 3 else 0
        for yy in range(h):
            for xx in range(w):
                col = icon.get(xx, yy)
                if col is None:
                    continue
                if s == 0:
                    col = grey(col)
                c.set(bx + xx + shift, y0 + yy + shift, col)


def document_icon(ic):
    # A page with a folded corner, lines of text and a small flag: "choose the
    # application document".
    page, edge, ink = WHITE, (90, 90, 100), (150, 150, 160)
    ic.polygon([(8, 4), (24, 4), (31, 11), (31, 36), (8, 36)], page)
    ic.line(8, 4, 24, 4, edge)
    ic.line(8, 4, 8, 36, edge)
    ic.line(8, 36, 31, 36, edge)
    ic.line(31, 11, 31, 36, edge)
    ic.line(24, 4, 31, 11, edge)
    ic.line(24, 4, 24, 11, edge)
    ic.line(24, 11, 31, 11, edge)
    for yy in (15, 19, 23):
        ic.line(12, yy, 27, yy, ink)
    ic.rect(12, 27, 22, 28, (0, 0, 0))
    ic.rect(12, 29, 22, 30, (221, 0, 0))
    ic.rect(12, 31, 22, 32, (255, 206, 0))
    # The hand of the choice: an arrow pointing at the page.
    ic.polygon([(27, 22), (36, 30), (32, 30), (34, 35), (32, 36), (30, 31), (27, 34)], (0, 70, 160))


def pencil_icon(ic):
    ic.art(0, 0, [
        "......##.",
        ".....#YY#",
        "....#YY#.",
        "...#YY#..",
        "..#YY#...",
        ".#Y.#....",
        "##.......",
    ], {"#": (60, 60, 60), "Y": (230, 170, 0)})


def arrow_strip(c, x0, y0):
    # 42 x 8: a dotted line with an arrow head, pointing to the editor button.
    for xx in range(0, 34, 3):
        c.set(x0 + xx, y0 + 4, (0, 70, 160))
    c.polygon([(x0 + 34, y0 + 0.5), (x0 + 41.5, y0 + 4.5), (x0 + 34, y0 + 8)], (0, 70, 160))


def cancel_icon(ic):
    # "abbrechen": a red cross.
    for d in range(-1, 2):
        ic.line(13, 5 + d, 26, 18 + d, (200, 30, 30))
        ic.line(13, 18 + d, 26, 5 + d, (200, 30, 30))


def ok_icon(ic):
    # "ok": a green tick.
    for d in range(-1, 2):
        ic.line(12, 12 + d, 17, 17 + d, (0, 140, 60))
        ic.line(17, 17 + d, 28, 5 + d, (0, 140, 60))


def draw_buttons():
    c = Canvas(168, 640, KEY_BUTTONS)
    # The view-options sheet: "abbrechen" at row 0, "ok" at row 30, 40 x 24.
    button_states(c, 0, 0, 40, 24, cancel_icon)
    button_states(c, 0, 30, 40, 24, ok_icon)
    for s in range(4):
        arrow_strip(c, s * 42, 577)
    button_states(c, 0, 587, 9, 7, lambda ic: None)
    # The 9 x 7 button is all picture: the pencil replaces the frame.
    for s in range(4):
        c.rect(s * 9, 587, s * 9 + 8, 593, KEY_BUTTONS if s < 2 else (255, 244, 200) if s == 2 else (218, 214, 198))
        ic = Canvas(9, 7, None)
        pencil_icon(ic)
        for yy in range(7):
            for xx in range(9):
                col = ic.get(xx, yy)
                if col is not None:
                    c.set(s * 9 + xx, 587 + yy, grey(col) if s == 0 else col)
    button_states(c, 0, 598, 40, 41, document_icon)
    return c


# --- heads of the pixel drawing layer -----------------------------------------

STEEL = (188, 190, 196)


def nail_head(c, x, y, s):
    cx, cy = x + s / 2.0, y + s / 2.0
    c.disc(cx, cy, s / 2.0, (90, 92, 98) if s >= 4 else STEEL)
    if s >= 4:
        c.disc(cx, cy, s / 2.0 - 1, STEEL)
    if s >= 6:
        c.disc(cx - s * 0.15, cy - s * 0.15, s * 0.15, (236, 237, 240))


def screw_head(c, x, y, s):
    cx, cy = x + s / 2.0, y + s / 2.0
    c.disc(cx, cy, s / 2.0, (80, 82, 88))
    c.disc(cx, cy, s / 2.0 - 1, (200, 201, 206))
    t = max(1, s // 10)
    a = int(s * 0.25)
    xi, yi = int(cx), int(cy)
    c.rect(xi - a, yi - t // 2, xi + a - 1, yi - t // 2 + t - 1, (60, 60, 66))
    c.rect(xi - t // 2, yi - a, xi - t // 2 + t - 1, yi + a - 1, (60, 60, 66))


def hexagon(cx, cy, r):
    return [(cx + r * math.cos(math.radians(30 + 60 * i)), cy + r * math.sin(math.radians(30 + 60 * i))) for i in range(6)]


def bolt_head(c, x, y, s, variant):
    cx, cy = x + s / 2.0, y + s / 2.0
    if variant == 0:
        c.polygon(hexagon(cx, cy, s / 2.0), (70, 72, 78))
        c.polygon(hexagon(cx, cy, s / 2.0 - 1), (172, 174, 180))
        c.disc(cx, cy, s * 0.40, (196, 198, 204))
    else:
        c.disc(cx, cy, s / 2.0, (80, 82, 88))
        c.disc(cx, cy, s / 2.0 - 1, (206, 207, 212))
        c.polygon(hexagon(cx, cy, s * 0.38), (70, 72, 78))
        c.polygon(hexagon(cx, cy, s * 0.38 - 1), (166, 168, 174))
        c.disc(cx, cy, s * 0.17, (120, 122, 128))


def washer(c, x, y, s, key):
    cx, cy = x + s / 2.0, y + s / 2.0
    c.disc(cx, cy, s / 2.0, (84, 86, 92))
    c.disc(cx, cy, s / 2.0 - 1, (200, 202, 208))
    c.disc(cx, cy, s * 0.25 + 1, (84, 86, 92))
    c.disc(cx, cy, s * 0.25, key)


def strip(sizes, y0, gap=2, x0=1):
    rows, x = [], x0
    for s in sizes:
        rows.append((x, y0, x + s - 1, y0 + s - 1, x + s // 2, y0 + s // 2))
        x += s + gap
    return rows, x


def draw_heads():
    out = {}
    nails = list(range(2, 20))
    rows, w = strip(nails, 1)
    c = Canvas(w, 21, (0, 128, 0))
    for s, r in zip(nails, rows):
        nail_head(c, r[0], r[1], s)
    out["nail"] = (c, rows)

    screws = list(range(6, 61, 2))
    rows, w = strip(screws, 1)
    c = Canvas(w, 62, (0, 128, 0))
    for s, r in zip(screws, rows):
        screw_head(c, r[0], r[1], s)
    out["screw"] = (c, rows)

    bolts = list(range(8, 57, 2)) + list(range(60, 89, 4))
    rows0, w = strip(bolts, 1)
    rows1, _ = strip(bolts, 91)
    c = Canvas(w, 180, (0, 130, 0))
    for s, r in zip(bolts, rows0):
        bolt_head(c, r[0], r[1], s, 0)
    for s, r in zip(bolts, rows1):
        bolt_head(c, r[0], r[1], s, 1)
    out["bolt"] = (c, rows0, rows1)

    sizes = list(range(10, 321, 10))
    place, shelves, width = {}, [], 1100
    x, y, shelf_h = 1, 1, 0
    for s in sorted(sizes, reverse=True):
        if x + s + 1 > width:
            y += shelf_h + 2
            x, shelf_h = 1, 0
        place[s] = (x, y)
        x += s + 2
        shelf_h = max(shelf_h, s)
    c = Canvas(width, y + shelf_h + 2, (0, 130, 0))
    rows = []
    for s in sizes:
        px, py = place[s]
        washer(c, px, py, s, (0, 130, 0))
        rows.append((px, py, px + s - 1, py + s - 1, px + s // 2, py + s // 2))
    out["washer"] = (c, rows)
    return out


def table(name, rows, comment):
    lines = ["// %s" % comment, "constexpr int %s[%d][6] = {" % (name, len(rows))]
    for r in rows:
        lines.append("    {%d, %d, %d, %d, %d, %d}," % r)
    lines.append("};")
    return "\n".join(lines)


def main():
    nad = os.path.join(ROOT, "resources", "dist", "data", "NAD")
    data = os.path.join(ROOT, "resources", "dist", "zq-bramid", "data")
    write_bmp(os.path.join(nad, "EuroFlags.bmp"), draw_flags())
    write_bmp(os.path.join(nad, "Buttons.bmp"), draw_buttons())
    heads = draw_heads()
    write_bmp(os.path.join(data, "Nagel_in_Pixel.bmp"), heads["nail"][0])
    write_bmp(os.path.join(data, "KS-Schrauben_in_Pixel.bmp"), heads["screw"][0])
    write_bmp(os.path.join(data, "M-Schrauben_in_Pixel.bmp"), heads["bolt"][0])
    write_bmp(os.path.join(data, "Unterlegscheiben_in_Pixel.bmp"), heads["washer"][0])
    text = [
        "// Picture tables of the screen drawings: x1, y1, x2, y2 of a head in its",
        "// file and the hot spot (the middle of the head). Written by",
        "// resources/pictures/draw_pictures.py together with the pictures; do not edit.",
        "// clang-format off",
        table("kNailHeadSprites", heads["nail"][1], "Nagel_in_Pixel.bmp: sizes 2 .. 19"),
        table("kScrewHeadSprites", heads["screw"][1], "KS-Schrauben_in_Pixel.bmp: sizes 6, 8 .. 60"),
        table("kBoltHeadSprites0", heads["bolt"][1], "M-Schrauben_in_Pixel.bmp, heads: 8, 10 .. 56, 60, 64 .. 88"),
        table("kBoltHeadSprites1", heads["bolt"][2], "M-Schrauben_in_Pixel.bmp, nuts: the same sizes"),
        table("kWasherSprites", heads["washer"][1], "Unterlegscheiben_in_Pixel.bmp: outer sizes 10 .. 320"),
        "// clang-format on",
        "",
    ]
    with open(os.path.join(ROOT, "oli", "pixel_sprites.inc"), "w") as f:
        f.write("\n".join(text))


if __name__ == "__main__":
    main()
