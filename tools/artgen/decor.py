"""Frames, title cartouches and compass roses shared by all pictures."""
import math

import numpy as np

from common import INK, Pen, font, rect_mask
from symbols import rgba, shade

FRAME = 24  # the playable area starts this far in from every edge


def frame(cv, style, band=(120, 130, 110), seed=0):
    """An ornamental neat-line border; style picks the band pattern."""
    w, h = cv.w, cv.h
    pen = Pen(cv)
    o1, o2 = 5.0, 19.5
    # band background
    for (x0, y0, x1, y1) in ((0, 0, w, o2), (0, h - o2, w, h), (0, 0, o2, h), (w - o2, 0, w, h)):
        pen.rect(x0, y0, x1, y1, fill=rgba(band, 80))
    pen.rect(0, 0, w, o1, fill=rgba(shade(band, 0.8), 90))
    pen.rect(0, h - o1, w, h, fill=rgba(shade(band, 0.8), 90))
    pen.rect(0, 0, o1, h, fill=rgba(shade(band, 0.8), 90))
    pen.rect(w - o1, 0, w, h, fill=rgba(shade(band, 0.8), 90))
    cv.layer(pen)
    pen = Pen(cv)
    mid = (o1 + o2) / 2

    def sides():
        # yields (start, end, fixed coordinate, horizontal?) for the four band centre lines
        yield (o2, w - o2, mid, True)
        yield (o2, w - o2, h - mid, True)
        yield (o2, h - o2, mid, False)
        yield (o2, h - o2, w - mid, False)

    def P(a, b, horiz):
        return (a, b) if horiz else (b, a)

    if style == "checker":
        for a0, a1, c, hz in sides():
            n = max(1, int(round((a1 - a0) / 26)))
            step = (a1 - a0) / n
            for i in range(n):
                if i % 2 == 0:
                    p0 = P(a0 + i * step, c - 2.2, hz)
                    p1 = P(a0 + (i + 1) * step, c + 2.2, hz)
                    pen.rect(min(p0[0], p1[0]), min(p0[1], p1[1]), max(p0[0], p1[0]), max(p0[1], p1[1]),
                             fill=rgba(INK, 210))
            q0, q1 = P(a0, c - 2.2, hz), P(a1, c - 2.2, hz)
            pen.line([q0, q1], INK, 0.5)
            q0, q1 = P(a0, c + 2.2, hz), P(a1, c + 2.2, hz)
            pen.line([q0, q1], INK, 0.5)
    elif style == "meander":
        for a0, a1, c, hz in sides():
            n = max(1, int((a1 - a0) / 12))
            step = (a1 - a0) / n
            for i in range(n):
                a = a0 + i * step
                u = 4.2
                pts = [(a, c + u), (a, c - u), (a + step * 0.75, c - u), (a + step * 0.75, c + u * 0.2),
                       (a + step * 0.35, c + u * 0.2), (a + step * 0.35, c - u * 0.35)]
                pen.line([P(p, q, hz) for p, q in pts], rgba(INK, 220), 0.8)
                pen.line([P(a, c + u, hz), P(a + step, c + u, hz)], rgba(INK, 220), 0.8)
    elif style == "beads":
        for a0, a1, c, hz in sides():
            n = max(1, int((a1 - a0) / 11))
            step = (a1 - a0) / n
            for i in range(n):
                a = a0 + (i + 0.5) * step
                if i % 2:
                    x, y = P(a, c, hz)
                    pen.circle(x, y, 2.0, fill=rgba(shade(band, 0.7), 255), outline=INK, w=0.5)
                else:
                    x, y = P(a, c, hz)
                    pts = [P(a - 3.5, c, hz), P(a, c - 3.6, hz), P(a + 3.5, c, hz), P(a, c + 3.6, hz)]
                    pen.poly(pts, fill=rgba(shade(band, 1.15), 255), outline=INK, w=0.5)
    elif style == "chevron":
        for a0, a1, c, hz in sides():
            n = max(1, int((a1 - a0) / 9))
            step = (a1 - a0) / n
            for i in range(n):
                a = a0 + i * step
                pen.line([P(a, c - 3.5, hz), P(a + step * 0.5, c, hz), P(a, c + 3.5, hz)], rgba(INK, 200), 0.8)
    else:  # "rope"
        for a0, a1, c, hz in sides():
            n = max(1, int((a1 - a0) / 6))
            step = (a1 - a0) / n
            for i in range(n):
                a = a0 + i * step
                pen.line([P(a, c + 3, hz), P(a + step * 1.1, c - 3, hz)], rgba(INK, 200), 0.9)
    # neat lines
    pen.rect(o1, o1, w - o1, h - o1, outline=INK, w=1.8)
    pen.rect(o2, o2, w - o2, h - o2, outline=INK, w=1.0)
    pen.rect(FRAME - 2, FRAME - 2, w - FRAME + 2, h - FRAME + 2, outline=INK, w=0.5)
    # corner blocks with a rosette
    for cx, cy in ((mid, mid), (w - mid, mid), (mid, h - mid), (w - mid, h - mid)):
        pen.rect(cx - 9, cy - 9, cx + 9, cy + 9, fill=rgba(shade(band, 1.05), 255), outline=INK, w=1.0)
        rosette(pen, cx, cy, 7.0, band)
    cv.layer(pen)


def rosette(pen, cx, cy, rad, col):
    for k in range(8):
        a = k * math.pi / 4
        tip = (cx + math.cos(a) * rad, cy + math.sin(a) * rad)
        l = (cx + math.cos(a + 0.4) * rad * 0.45, cy + math.sin(a + 0.4) * rad * 0.45)
        rr = (cx + math.cos(a - 0.4) * rad * 0.45, cy + math.sin(a - 0.4) * rad * 0.45)
        pen.poly([(cx, cy), l, tip, rr], fill=rgba(shade(col, 0.75) if k % 2 else shade(col, 1.25), 255),
                 outline=INK, w=0.4)
    pen.circle(cx, cy, rad * 0.22, fill=rgba(INK, 255))


def cartouche(cv, box, title, fill=(236, 224, 196), accent=(120, 130, 110), size=22):
    """A plaque with cut corners, a double border and scroll ends."""
    x0, y0, x1, y1 = box
    pen = Pen(cv)
    c = 7
    # scroll ends behind the plaque
    for sx, dirn in ((x0, -1), (x1, 1)):
        cy = (y0 + y1) / 2
        pts = [(sx, y0 + 6), (sx + dirn * 12, y0 + 2), (sx + dirn * 16, cy), (sx + dirn * 12, y1 - 2), (sx, y1 - 6)]
        pen.poly(pts, fill=rgba(shade(fill, 0.85), 255), outline=INK, w=0.9)
        pen.arc(sx + dirn * 10, cy, 4, 4, 0, 360, INK, 0.8)
        pen.circle(sx + dirn * 10, cy, 1.3, fill=INK)
    plaque = [(x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c), (x1 - c, y1), (x0 + c, y1), (x0, y1 - c),
              (x0, y0 + c)]
    pen.poly(plaque, fill=rgba(fill, 248), outline=INK, w=1.6)
    k = 3.5
    inner = [(x0 + c + k * 0.4, y0 + k), (x1 - c - k * 0.4, y0 + k), (x1 - k, y0 + c + k * 0.4),
             (x1 - k, y1 - c - k * 0.4), (x1 - c - k * 0.4, y1 - k), (x0 + c + k * 0.4, y1 - k),
             (x0 + k, y1 - c - k * 0.4), (x0 + k, y0 + c + k * 0.4)]
    pen.poly(inner, outline=rgba(INK, 200), w=0.6)
    fnt = font("DejaVuSerif-BoldItalic.ttf", size * cv.s)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    pen.text(cx + 0.6, cy + 0.8, title, fnt, fill=rgba(shade(accent, 0.9), 120))
    pen.text(cx, cy, title, fnt, fill=INK)
    # small diamonds beside the title
    tw = pen.d.textlength(title, font=fnt) / cv.s
    for sx in (cx - tw / 2 - 10, cx + tw / 2 + 10):
        pen.poly([(sx - 3.5, cy), (sx, cy - 3.5), (sx + 3.5, cy), (sx, cy + 3.5)], fill=rgba(accent, 255),
                 outline=INK, w=0.6)
    cv.layer(pen)
    return (x0 - 18, y0 - 2, x1 + 18, y1 + 2)


def compass(cv, cx, cy, rad, dark=(70, 55, 40), light=(238, 228, 205), accent=(150, 60, 50), letter=True):
    """An eight-point compass rose with a ticked ring; returns its bounding box."""
    pen = Pen(cv)
    pen.circle(cx, cy, rad * 0.86, fill=rgba(light, 110))
    pen.circle(cx, cy, rad * 0.86, outline=INK, w=1.0)
    pen.circle(cx, cy, rad * 0.74, outline=INK, w=0.6)
    for k in range(64):
        a = k * math.pi / 32
        r0 = rad * (0.74 if k % 4 == 0 else 0.79)
        pen.line([(cx + math.cos(a) * r0, cy + math.sin(a) * r0),
                  (cx + math.cos(a) * rad * 0.86, cy + math.sin(a) * rad * 0.86)], INK, 0.5)
    # faint rhumb lines
    for k in range(16):
        a = k * math.pi / 8
        pen.line([(cx + math.cos(a) * rad * 0.9, cy + math.sin(a) * rad * 0.9),
                  (cx + math.cos(a) * rad * 1.5, cy + math.sin(a) * rad * 1.5)], rgba(INK, 70), 0.4)

    def point(a, ln, wd, col_a, col_b):
        tip = (cx + math.cos(a) * ln, cy + math.sin(a) * ln)
        l = (cx + math.cos(a - math.pi / 2) * wd, cy + math.sin(a - math.pi / 2) * wd)
        rr = (cx + math.cos(a + math.pi / 2) * wd, cy + math.sin(a + math.pi / 2) * wd)
        pen.poly([(cx, cy), l, tip], fill=rgba(col_a, 255), outline=INK, w=0.6)
        pen.poly([(cx, cy), rr, tip], fill=rgba(col_b, 255), outline=INK, w=0.6)

    for k in range(4):
        point(k * math.pi / 2 + math.pi / 4, rad * 0.62, rad * 0.11, light, dark)
    for k in range(4):
        a = k * math.pi / 2 - math.pi / 2
        point(a, rad * (1.08 if k == 0 else 0.98), rad * 0.17, dark if k else accent, light)
    pen.circle(cx, cy, rad * 0.09, fill=rgba(light, 255), outline=INK, w=0.7)
    if letter:
        pen.text(cx, cy - rad * 1.27, "N", font("DejaVuSerif-Bold.ttf", rad * 0.3 * cv.s), fill=INK)
    cv.layer(pen)
    return (cx - rad * 1.05, cy - rad * 1.45, cx + rad * 1.05, cy + rad * 1.05)


def playable_mask(exclude=(), w=1024, h=768, margin=6):
    """True inside the frame and away from cartouches and roses."""
    m = np.zeros((h, w), bool)
    m[FRAME + margin:h - FRAME - margin, FRAME + margin:w - FRAME - margin] = True
    if exclude:
        m &= ~rect_mask([(x0 - margin, y0 - margin, x1 + margin, y1 + margin) for x0, y0, x1, y1 in exclude], w, h)
    return m
