#!/usr/bin/env python3
"""Draws the print-list viewer's pictures as graphics blocks of the print list.

A picture file holds one "#SHOWGRAFIC" block; the viewer places its top left
corner at the point of the picture command. Run from this folder:
    python3 make_pictures.py
"""
import math

ESC = "\xce"


def block(width, height, commands):
    lines = ["#SHOWGRAFIC", " 0 0 0", " 0 0 0", "-1", "0 %f 0 %f" % (width, height)]
    return "\n".join(lines + commands + [" -1"]) + "\n"


def line(x1, y1, x2, y2):
    return " 1  %f %f %f %f" % (x1, y1, x2, y2)


def polygon(points):
    return " 18 %d" % len(points) + "".join(" %f %f" % p for p in points) + " "


def text(x, y, code, s):
    return " 9 %f %f %f %f %d \xae%s\xaf" % (x, y, x, y, code, s)


def arrow(x, y, ux, uy, length, head=0.09):
    """An arrow from (x, y) along the unit vector (ux, uy), head filled."""
    tx, ty = x + ux * length, y + uy * length
    bx, by = tx - ux * head, ty - uy * head
    nx, ny = -uy * head * 0.4, ux * head * 0.4
    return [line(x, y, bx, by), polygon([(tx, ty), (bx + nx, by + ny), (bx - nx, by - ny)])]


def moment(cx, cy, r, start):
    """A clockwise arc of 270 degrees from the angle start (radians) with its head."""
    cmds = []
    steps = 12
    prev = None
    for i in range(steps + 1):
        a = start - i * (1.5 * math.pi) / steps
        p = (cx + r * math.cos(a), cy + r * math.sin(a))
        if prev:
            cmds.append(line(prev[0], prev[1], p[0], p[1]))
        prev = p
    a = start - 1.5 * math.pi
    tx, ty = math.sin(a), -math.cos(a)  # tangent of a clockwise turn
    cmds += arrow(prev[0] - tx * 0.02, prev[1] - ty * 0.02, tx, ty, 0.07, 0.07)
    return cmds


def sub(symbol, index):
    return symbol + ESC + "\\" + index + ESC + "r"


def snidef():
    """Signs of the internal forces at the node: N, V and M at the four member ends.

    The members begin 0.7 cm right of the picture's left edge, so that the
    label of the left end's N stands within the picture (and the page's text
    area); the right end's label reaches 5.64 cm.
    """
    cmds = [" 13 0.140000", " 6 0.010000"]
    x0 = 0.35  # the drawing moved right by this, its labels with it
    node = (2.5 + x0, 1.5)
    half = 0.16
    # The horizontal member (middle member) and the falling one (side member), pale yellow.
    cmds += ["51 255 245 170", " 20  22"]
    left, right = 0.35 + x0, 4.65 + x0
    cmds.append(polygon([(left, 1.5 - half), (right, 1.5 - half), (right, 1.5 + half), (left, 1.5 + half)]))
    d = 1.25
    s = half * math.sqrt(0.5)
    a, b = (node[0] - d, node[1] + d), (node[0] + d, node[1] - d)
    cmds.append(polygon([(a[0] - s, a[1] - s), (b[0] - s, b[1] - s), (b[0] + s, b[1] + s), (a[0] + s, a[1] + s)]))
    # Outlines and the axes.
    cmds += ["50 90 90 90", " 30", " 38 2 0.10 0.05 0", line(left, 1.5, right, 1.5), line(a[0], a[1], b[0], b[1]), " 31"]
    cmds += [line(left, 1.5 - half, right, 1.5 - half), line(left, 1.5 + half, right, 1.5 + half)]
    cmds += [line(a[0] - s, a[1] - s, b[0] - s, b[1] - s), line(a[0] + s, a[1] + s, b[0] + s, b[1] + s)]
    # The node.
    cmds += ["51 170 170 170", " 20  15"]
    cmds.append(polygon([(node[0] + 0.07 * math.cos(k * math.pi / 8), node[1] + 0.07 * math.sin(k * math.pi / 8))
                         for k in range(16)]))
    # Forces at the ends: N away from the node, V turned 90 degrees clockwise from N, M clockwise.
    cmds += ["50 0 0 170", "51 0 0 170", " 20  30", " 6 0.012000"]
    ends = [((left, 1.5), (-1.0, 0.0)), ((right, 1.5), (1.0, 0.0)),
            ((a[0], a[1]), (-math.sqrt(0.5), math.sqrt(0.5))), ((b[0], b[1]), (math.sqrt(0.5), -math.sqrt(0.5)))]
    for (x, y), (ux, uy) in ends:
        ex, ey = x - ux * 0.05, y - uy * 0.05
        cmds += arrow(ex, ey, ux, uy, 0.32)
        cmds.append(text(ex + ux * 0.42, ey + uy * 0.42, 192 + 2 + 16, sub("N", "d")))
        vx, vy = uy, -ux
        cmds += arrow(ex - ux * 0.22, ey - uy * 0.22, vx, vy, 0.30)
        cmds.append(text(ex - ux * 0.22 + vx * 0.40, ey - uy * 0.22 + vy * 0.40, 192 + 2 + 16, sub("V", "d")))
        mx, my = ex - ux * 0.55 - vx * 0.28, ey - uy * 0.55 - vy * 0.28
        cmds += moment(mx, my, 0.09, math.atan2(uy, ux))
        cmds.append(text(mx - vx * 0.22, my - vy * 0.22, 192 + 2 + 16, sub("M", "d")))
    # Names of the members.
    cmds += ["50 0 0 0", " 13 0.120000"]
    cmds.append(text(3.2 + x0, 2.75, 192 + 1 + 32, "Mittenholz"))
    cmds.append(text(3.2 + x0, 2.57, 192 + 1 + 32, "od. Seitenholz 2"))
    cmds.append(text(0.05 + x0, 0.55, 192 + 1 + 32, "Seitenholz"))
    cmds.append(text(0.05 + x0, 0.37, 192 + 1 + 32, "od. Seitenholz 1"))
    return block(5.7, 3.0, cmds)


def durchm():
    """The diameter sign before the bar diameter of a reinforcement label."""
    c, r = 0.15, 0.09
    cmds = [" 6 0.015000"]
    pts = [(c + r * math.cos(k * math.pi / 12), c + r * math.sin(k * math.pi / 12)) for k in range(25)]
    cmds += [line(*pts[k], *pts[k + 1]) for k in range(24)]
    cmds.append(line(0.04, 0.04, 0.26, 0.26))
    return block(0.3, 0.3, cmds)


if __name__ == "__main__":
    for name, content in (("snidef.ocm", snidef()), ("DURCHM.OCM", durchm())):
        with open(name, "w", encoding="latin-1", newline="\n") as f:
            f.write(content)
