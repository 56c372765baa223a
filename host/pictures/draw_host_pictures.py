#!/usr/bin/env python3
"""Draws the pictures of the host-tool library's screen routines.

Run from anywhere: python3 host/pictures/draw_host_pictures.py

Writes into resources/dist/zq-bramid/data/ (8-bit, run-length coded BMP):
  Anima2.bmp          busy animation: 12 frames of 84 x 84 pixels at
                      (1 + 85 k, 1); yellow (255, 255, 0), the colour the
                      drawing leaves transparent, lies only between the
                      frames: a frame is a disc on the grey of a window's
                      face and replaces the frame before it wholly.
  animsandclock.bmp   sand clock: 12 frames of 31 x 62 pixels at (31 k, 0);
                      grey (192, 192, 192) is transparent.
  UComment.bmp        picture of the comment sheet, 75 x 70 pixels.
  Glory3.bmp          the comment sheet's buttons "abbrechen", "Hilfe",
                      "bestaetigen": rows of 36 pixels at 0, 36, 72, each with
                      the inactive, active, rollover and pressed picture of
                      36 x 36 pixels side by side; (255, 251, 240) is
                      transparent.
"""

import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "resources", "pictures"))
from draw_pictures import Canvas, write_bmp  # noqa: E402

YELLOW = (255, 255, 0)
FACE = (236, 240, 246)
RIM = (120, 140, 170)
DOT_OFF = (190, 204, 222)
DOT_TAIL = ((0, 84, 166), (60, 130, 200), (130, 172, 220))
SHEET = (255, 251, 240)
WINDOW = (239, 239, 239)  # the face of a window


def draw_busy():
    c = Canvas(1 + 85 * 12, 86, YELLOW)
    for k in range(12):
        x0, y0 = 1 + 85 * k, 1
        c.rect(x0, y0, x0 + 83, y0 + 83, WINDOW)
        cx, cy = x0 + 42, y0 + 42
        c.disc(cx, cy, 41.5, RIM)
        c.disc(cx, cy, 40, FACE)
        for i in range(12):
            a = 2 * math.pi * i / 12 - math.pi / 2
            dx, dy = cx + 27 * math.cos(a), cy + 27 * math.sin(a)
            behind = (k - i) % 12
            colour = DOT_TAIL[behind] if behind < 3 else DOT_OFF
            c.disc(dx, dy, 6.5, colour)
    return c


def draw_sand_clock():
    grey = (192, 192, 192)
    glass, wood, sand = (90, 110, 140), (120, 80, 40), (222, 184, 96)
    c = Canvas(31 * 12, 62, grey)
    for k in range(12):
        x0 = 31 * k
        c.rect(x0 + 2, 1, x0 + 28, 4, wood)
        c.rect(x0 + 2, 57, x0 + 28, 60, wood)
        # The sand falls from the upper bulb into the lower one.
        share = k / 11.0
        for y in range(5, 57):
            t = (y - 5) / 51.0  # 0 top .. 1 bottom
            half = 2 + 11 * abs(t - 0.5) * 2  # the waist in the middle
            left, right = int(round(x0 + 15 - half)), int(round(x0 + 15 + half))
            c.set(left, y, glass)
            c.set(right, y, glass)
            upper_level = 5 + 22 * share  # the sand's top in the upper bulb
            lower_level = 56 - 22 * share  # the sand's top in the lower bulb
            if (y < 30 and y >= upper_level) or (y > 31 and y >= lower_level):
                c.rect(left + 1, y, right - 1, y, sand)
        if k < 11:
            c.line(x0 + 15, 30, x0 + 15, 55, sand)
    return c


def draw_comment_picture():
    c = Canvas(75, 70, SHEET)
    paper, line, ink = (255, 255, 255), (150, 170, 200), (40, 40, 40)
    c.polygon([(8, 6), (52, 6), (62, 16), (62, 64), (8, 64)], paper)
    c.line(8, 6, 52, 6, ink)
    c.line(52, 6, 62, 16, ink)
    c.line(62, 16, 62, 64, ink)
    c.line(62, 64, 8, 64, ink)
    c.line(8, 64, 8, 6, ink)
    c.line(52, 6, 52, 16, ink)
    c.line(52, 16, 62, 16, ink)
    for y in range(22, 60, 7):
        c.line(14, y, 56, y, line)
    # A pencil across the sheet.
    c.polygon([(40, 58), (68, 28), (73, 33), (45, 63)], (234, 170, 40))
    c.polygon([(40, 58), (45, 63), (36, 67)], (240, 214, 170))
    c.disc(37.5, 65.5, 1.6, ink)
    return c


def draw_buttons():
    c = Canvas(4 * 36, 3 * 36, SHEET)
    red, blue, green = (200, 40, 40), (40, 90, 180), (30, 150, 60)
    grey_face, face, light = (226, 226, 226), (238, 238, 238), (250, 250, 250)
    for row, colour in enumerate((red, blue, green)):
        for state in range(4):
            x0, y0 = 36 * state, 36 * row
            bg = (grey_face, face, light, (210, 220, 235))[state]
            ink = (150, 150, 150) if state == 0 else colour
            c.rect(x0 + 1, y0 + 1, x0 + 34, y0 + 34, bg)
            edge_lo, edge_hi = ((120, 120, 120), (255, 255, 255)) if state != 3 else ((255, 255, 255), (120, 120, 120))
            c.line(x0 + 1, y0 + 1, x0 + 34, y0 + 1, edge_hi)
            c.line(x0 + 1, y0 + 1, x0 + 1, y0 + 34, edge_hi)
            c.line(x0 + 34, y0 + 1, x0 + 34, y0 + 34, edge_lo)
            c.line(x0 + 1, y0 + 34, x0 + 34, y0 + 34, edge_lo)
            cx, cy = x0 + 18, y0 + 18
            if row == 0:  # cancel: a cross
                for d in (-1, 0, 1):
                    c.line(cx - 9 + d, cy - 9, cx + 9 + d, cy + 9, ink)
                    c.line(cx + 9 + d, cy - 9, cx - 9 + d, cy + 9, ink)
            elif row == 1:  # help: a question mark
                c.ring(cx, cy - 4, 8, 5, ink)
                c.rect(cx - 9, cy - 4, cx - 1, cy + 5, bg)
                c.rect(cx - 1, cy + 3, cx + 1, cy + 7, ink)
                c.disc(cx, cy + 11, 2, ink)
            else:  # confirm: a tick
                for d in (-1, 0, 1):
                    c.line(cx - 10, cy + d, cx - 3, cy + 7 + d, ink)
                    c.line(cx - 3, cy + 7 + d, cx + 10, cy - 8 + d, ink)
    return c


def main():
    data = os.path.join(ROOT, "resources", "dist", "zq-bramid", "data")
    write_bmp(os.path.join(data, "Anima2.bmp"), draw_busy())
    write_bmp(os.path.join(data, "animsandclock.bmp"), draw_sand_clock())
    write_bmp(os.path.join(data, "UComment.bmp"), draw_comment_picture())
    write_bmp(os.path.join(data, "Glory3.bmp"), draw_buttons())


if __name__ == "__main__":
    main()
