"""Floor plans: rooms, walls and furniture drawn like an old architect's sheet.

A Plan collects floor shapes; each shape also lays its wall ring, so rooms
closer together than two wall thicknesses share one solid wall, and an
opening cuts through whatever wall it crosses.
"""
import math

import numpy as np
from PIL import Image, ImageDraw

from common import INK, H, W, S, blur, hatch, isoline, rng, wobble
from symbols import rgba, shade


def offset_polygon(pts, t):
    """Pushes every edge of a simple polygon outwards by t (mitred corners)."""
    p = np.asarray(pts, np.float64)
    area = 0.5 * np.sum(p[:, 0] * np.roll(p[:, 1], -1) - np.roll(p[:, 0], -1) * p[:, 1])
    sgn = 1.0 if area > 0 else -1.0
    n = len(p)
    lines = []
    for i in range(n):
        a, b = p[i], p[(i + 1) % n]
        d = b - a
        d /= np.hypot(*d) + 1e-9
        nrm = np.array([d[1], -d[0]]) * sgn
        lines.append((a + nrm * t, d))
    out = []
    for i in range(n):
        (p1, d1), (p2, d2) = lines[i - 1], lines[i]
        den = d1[0] * d2[1] - d1[1] * d2[0]
        if abs(den) < 1e-9:
            out.append(p2)
            continue
        k = ((p2[0] - p1[0]) * d2[1] - (p2[1] - p1[1]) * d2[0]) / den
        out.append(p1 + d1 * k)
    return [tuple(q) for q in out]


def regular(cx, cy, rad, n, rot=0.0):
    return [(cx + math.cos(rot + 2 * math.pi * k / n) * rad, cy + math.sin(rot + 2 * math.pi * k / n) * rad)
            for k in range(n)]


class Plan:
    def __init__(self, t=8.0, s=S):
        self.t, self.s = t, s
        self.fl = Image.new("L", (W * s, H * s), 0)
        self.wl = Image.new("L", (W * s, H * s), 0)
        self.df = ImageDraw.Draw(self.fl)
        self.dw = ImageDraw.Draw(self.wl)
        self.rooms = []

    def _sc(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def room(self, kind, size, x, y):
        self.rooms.append({"x": int(round(x)), "y": int(round(y)), "size": size, "kind": kind})

    def rect(self, x0, y0, x1, y1, walls=True):
        t = self.t
        if walls:
            self.dw.rectangle(self._sc([(x0 - t, y0 - t), (x1 + t, y1 + t)]), fill=255)
        self.df.rectangle(self._sc([(x0, y0), (x1, y1)]), fill=255)

    def circle(self, cx, cy, rad, walls=True):
        t = self.t
        if walls:
            self.dw.ellipse(self._sc([(cx - rad - t, cy - rad - t), (cx + rad + t, cy + rad + t)]), fill=255)
        self.df.ellipse(self._sc([(cx - rad, cy - rad), (cx + rad, cy + rad)]), fill=255)

    def poly(self, pts, walls=True):
        if walls:
            self.dw.polygon(self._sc(offset_polygon(pts, self.t)), fill=255)
        self.df.polygon(self._sc(pts), fill=255)

    def corridor(self, pts, width, walls=True):
        """A passage of the given width along a polyline, with square ends."""
        pts = [tuple(q) for q in pts]
        for a, b in zip(pts[:-1], pts[1:]):
            d = np.subtract(b, a).astype(float)
            d /= np.hypot(*d) + 1e-9
            nrm = np.array([-d[1], d[0]])
            for k, target in ((width / 2 + self.t, self.dw), (width / 2, self.df)):
                if target is self.dw and not walls:
                    continue
                ext = self.t if target is self.dw else 0.0
                a2, b2 = np.array(a) - d * ext, np.array(b) + d * ext
                quad = [a2 + nrm * k, b2 + nrm * k, b2 - nrm * k, a2 - nrm * k]
                target.polygon(self._sc([tuple(q) for q in quad]), fill=255)
        for q in pts[1:-1]:
            self.circle(q[0], q[1], width / 2, walls)

    def opening(self, x0, y0, x1, y1):
        """Floor without walls: a doorway or arch through a wall."""
        self.df.rectangle(self._sc([(x0, y0), (x1, y1)]), fill=255)

    def masks(self):
        floor = np.asarray(self.fl, np.float32) / 255.0
        wall = np.clip(np.asarray(self.wl, np.float32) / 255.0 - floor, 0, 1)
        return floor, wall


def floor_1x(floor2x):
    """The 1x boolean floor, from the canvas-resolution coverage."""
    im = Image.fromarray((floor2x * 255).astype(np.uint8), "L").resize((W, H), Image.BOX)
    return np.asarray(im) > 200


def flagstones(cv, floor, size, col, alpha, seed, wob=0.3):
    """A running-bond pattern of paving stones laid over the floor."""
    r = rng(seed)
    im = Image.new("L", (W * cv.s, H * cv.s), 0)
    d = ImageDraw.Draw(im)
    s = cv.s
    y = 0.0
    row = 0
    while y < H:
        line = wobble([(0, y), (W, y)], r, wob, 30, 6)
        d.line([(a * s, b * s) for a, b in line], fill=255, width=max(1, int(0.5 * s)))
        off = (size * 0.5 if row % 2 else 0) + r.uniform(-1, 1)
        x = off
        while x < W:
            d.line([(x * s, y * s), ((x + r.uniform(-0.4, 0.4)) * s, (y + size * 0.8) * s)], fill=255,
                   width=max(1, int(0.5 * s)))
            x += size * r.uniform(0.8, 1.3)
        y += size * 0.8
        row += 1
    lay = np.asarray(im, np.float32) / 255.0
    cv.paint(lay * floor * alpha, col)


def render_walls(cv, floor, wall, fill, hatch_col, seed, ink=INK, spacing=3.2):
    """Walls in poché: a wash, close diagonal hatching and inked edges."""
    cv.paint(wall * 0.92, fill)
    h = hatch(cv, spacing, -45, 0.5, seed, wob=0.25)
    cv.paint(h * wall * 0.75, hatch_col)
    solid = np.clip(floor + wall, 0, 1)
    f_out = blur(solid, 0.6) - 0.5
    f_in = blur(floor, 0.6) - 0.5
    cv.paint(isoline(f_out, 0.0, 1.5 * cv.s), ink)
    cv.paint(isoline(f_in, 0.0, 1.2 * cv.s), ink)


# ---------------------------------------------------------------- plan furniture

def pillar(pen, x, y, rad, fill, square=False):
    if square:
        pen.rect(x - rad, y - rad, x + rad, y + rad, fill=rgba(fill), outline=INK, w=1.0)
        pen.line([(x - rad, y - rad), (x + rad, y + rad)], rgba(INK, 150), 0.5)
        pen.line([(x - rad, y + rad), (x + rad, y - rad)], rgba(INK, 150), 0.5)
    else:
        pen.circle(x + 0.8, y + 1.0, rad, fill=(40, 30, 20, 60))
        pen.circle(x, y, rad, fill=rgba(fill), outline=INK, w=1.0)
        pen.circle(x, y, rad * 0.6, outline=rgba(INK, 140), w=0.5)


def stairs(pen, x0, y0, x1, y1, steps, vertical=True, arrow=True, fill=(220, 212, 196)):
    """A flight of steps; vertical means the treads run across a north-south flight."""
    pen.rect(x0, y0, x1, y1, fill=rgba(fill), outline=INK, w=1.0)
    if vertical:
        for k in range(1, steps):
            y = y0 + (y1 - y0) * k / steps
            pen.line([(x0, y), (x1, y)], INK, 0.6)
        if arrow:
            cx = (x0 + x1) / 2
            pen.line([(cx, y1 - 3), (cx, y0 + 5)], INK, 0.7)
            pen.poly([(cx - 2.5, y0 + 7), (cx + 2.5, y0 + 7), (cx, y0 + 2.5)], fill=INK)
    else:
        for k in range(1, steps):
            x = x0 + (x1 - x0) * k / steps
            pen.line([(x, y0), (x, y1)], INK, 0.6)
        if arrow:
            cy = (y0 + y1) / 2
            pen.line([(x0 + 3, cy), (x1 - 5, cy)], INK, 0.7)
            pen.poly([(x1 - 7, cy - 2.5), (x1 - 7, cy + 2.5), (x1 - 2.5, cy)], fill=INK)


def spiral_stair(pen, cx, cy, rad, fill=(220, 212, 196)):
    pen.circle(cx, cy, rad, fill=rgba(fill), outline=INK, w=1.0)
    pen.circle(cx, cy, rad * 0.22, fill=rgba(shade(fill, 0.7)), outline=INK, w=0.7)
    for k in range(12):
        a = k * math.pi / 6
        pen.line([(cx + math.cos(a) * rad * 0.22, cy + math.sin(a) * rad * 0.22),
                  (cx + math.cos(a + 0.25) * rad, cy + math.sin(a + 0.25) * rad)], INK, 0.5)
    pen.arc(cx, cy, rad * 0.62, rad * 0.62, 200, 470, INK, 0.6)


def door(pen, x, y, width, horizontal, swing=1, double=False, col=INK):
    """An architect's door: leaf and swing arc, set in a horizontal or vertical wall."""
    leaves = [(-1, width / 2), (1, width / 2)] if double else [(-1, width)]
    for side, leaf in leaves:
        if horizontal:
            hx = x + side * width / 2
            tip = (hx - side * leaf * 0.0, y - swing * leaf)
            pen.line([(hx, y), tip], col, 0.8)
            if swing > 0:
                a0, a1 = (270, 360) if side < 0 else (180, 270)
            else:
                a0, a1 = (0, 90) if side < 0 else (90, 180)
            pen.arc(hx, y, leaf, leaf, a0, a1, rgba(col, 160), 0.5)
        else:
            hy = y + side * width / 2
            pen.line([(x, hy), (x + swing * leaf, hy)], col, 0.8)
            if swing > 0:
                a0, a1 = (0, 90) if side < 0 else (270, 360)
            else:
                a0, a1 = (90, 180) if side < 0 else (180, 270)
            pen.arc(x, hy, leaf, leaf, a0, a1, rgba(col, 160), 0.5)


def altar(pen, x, y, w, h, fill):
    pen.rect(x - w / 2 - 2, y - h / 2 - 2, x + w / 2 + 2, y + h / 2 + 2, fill=rgba(shade(fill, 0.85)), outline=INK, w=0.8)
    pen.rect(x - w / 2, y - h / 2, x + w / 2, y + h / 2, fill=rgba(fill), outline=INK, w=1.0)
    pen.rect(x - w / 2 + 2, y - h / 2 + 2, x + w / 2 - 2, y + h / 2 - 2, outline=rgba(INK, 150), w=0.5)


def statue(pen, x, y, rad, fill):
    pen.rect(x - rad, y - rad, x + rad, y + rad, fill=rgba(shade(fill, 0.9)), outline=INK, w=0.8)
    pen.circle(x, y, rad * 0.62, fill=rgba(fill), outline=INK, w=0.8)
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        pen.line([(x, y), (x + math.cos(a) * rad * 0.6, y + math.sin(a) * rad * 0.6)], rgba(INK, 180), 0.5)


def basin(pen, x, y, rad, water=(150, 172, 184)):
    pen.circle(x, y, rad + 2.5, fill=rgba((200, 194, 180)), outline=INK, w=0.9)
    pen.circle(x, y, rad, fill=rgba(water), outline=INK, w=0.8)
    pen.circle(x, y, rad * 0.6, outline=(60, 80, 100, 130), w=0.5)
    pen.circle(x, y, rad * 0.3, outline=(60, 80, 100, 110), w=0.5)


def brazier(pen, x, y, rad=3.0):
    pen.circle(x, y, rad, fill=(190, 180, 165, 255), outline=INK, w=0.7)
    pen.line([(x - rad * 0.7, y - rad * 0.7), (x + rad * 0.7, y + rad * 0.7)], INK, 0.5)
    pen.line([(x - rad * 0.7, y + rad * 0.7), (x + rad * 0.7, y - rad * 0.7)], INK, 0.5)


def sarcophagus(pen, cx, cy, length, width, ang, fill, lid=True):
    """A stone coffin seen from above: tapered box with a carved lid."""
    ca, sa = math.cos(ang), math.sin(ang)

    def P(u, v):
        return (cx + ca * u - sa * v, cy + sa * u + ca * v)

    L, Wd = length / 2, width / 2
    body = [P(-L, -Wd * 0.8), P(L * 0.7, -Wd), P(L, -Wd * 0.75), P(L, Wd * 0.75), P(L * 0.7, Wd), P(-L, Wd * 0.8)]
    pen.poly([(x + 1.0, y + 1.2) for x, y in body], fill=(30, 20, 15, 70))
    pen.poly(body, fill=rgba(fill), outline=INK, w=0.9)
    inner = [P(-L + 2, -Wd * 0.8 + 1.6), P(L * 0.7 - 1, -Wd + 1.8), P(L - 2, -Wd * 0.75 + 1.6),
             P(L - 2, Wd * 0.75 - 1.6), P(L * 0.7 - 1, Wd - 1.8), P(-L + 2, Wd * 0.8 - 1.6)]
    pen.poly(inner, outline=rgba(INK, 150), w=0.5)
    if lid:
        pen.line([P(-L * 0.55, 0), P(L * 0.55, 0)], rgba(INK, 170), 0.6)
        pen.line([P(L * 0.25, -Wd * 0.5), P(L * 0.25, Wd * 0.5)], rgba(INK, 170), 0.6)


def rubble(pen, x, y, rad, r, fill, n=12):
    for _ in range(n):
        a = r.uniform(0, 2 * math.pi)
        d = rad * math.sqrt(r.random())
        px, py = x + math.cos(a) * d, y + math.sin(a) * d
        s = r.uniform(1.6, 4.0)
        pts = [(px + math.cos(t) * s * r.uniform(0.6, 1.0), py + math.sin(t) * s * r.uniform(0.6, 1.0))
               for t in np.sort(r.uniform(0, 2 * math.pi, 5))]
        pen.poly(pts, fill=rgba(shade(fill, r.uniform(0.8, 1.05))), outline=INK, w=0.5)


def bench(pen, x0, y0, x1, y1, fill):
    pen.rect(x0, y0, x1, y1, fill=rgba(fill), outline=INK, w=0.7)


def shelf(pen, x0, y0, x1, y1, fill, vertical=False):
    pen.rect(x0, y0, x1, y1, fill=rgba(fill), outline=INK, w=0.7)
    if vertical:
        y = y0 + 3
        while y < y1:
            pen.line([(x0, y), (x1, y)], rgba(INK, 130), 0.4)
            y += 3
    else:
        x = x0 + 3
        while x < x1:
            pen.line([(x, y0), (x, y1)], rgba(INK, 130), 0.4)
            x += 3


def urn(pen, x, y, rad, fill):
    pen.circle(x, y, rad, fill=rgba(fill), outline=INK, w=0.6)
    pen.circle(x, y, rad * 0.45, fill=rgba(shade(fill, 0.7)), outline=rgba(INK, 160), w=0.4)


def bones(pen, x, y, rad, r, col=(236, 228, 206)):
    for _ in range(int(rad * 1.5)):
        a = r.uniform(0, math.pi)
        px, py = x + r.uniform(-rad, rad), y + r.uniform(-rad, rad) * 0.7
        ln = r.uniform(2.0, 3.6)
        p0 = (px - math.cos(a) * ln, py - math.sin(a) * ln)
        p1 = (px + math.cos(a) * ln, py + math.sin(a) * ln)
        pen.line([p0, p1], INK, 1.3)
        pen.line([p0, p1], rgba(col), 0.6)
    for _ in range(max(1, int(rad / 4))):
        px, py = x + r.uniform(-rad, rad) * 0.7, y + r.uniform(-rad, rad) * 0.5
        pen.circle(px, py, 1.8, fill=rgba(col), outline=INK, w=0.5)
        pen.circle(px - 0.6, py - 0.2, 0.4, fill=INK)
        pen.circle(px + 0.6, py - 0.2, 0.4, fill=INK)


def dimension(pen, a, b, off, col=(70, 80, 96, 170)):
    """A drafting dimension line with end ticks, set off to one side."""
    ax, ay = a
    bx, by = b
    d = np.subtract(b, a).astype(float)
    ln = np.hypot(*d)
    d /= ln
    n = np.array([-d[1], d[0]]) * off
    pa, pb = (ax + n[0], ay + n[1]), (bx + n[0], by + n[1])
    pen.line([a, (pa[0] + n[0] * 0.25, pa[1] + n[1] * 0.25)], col, 0.4)
    pen.line([b, (pb[0] + n[0] * 0.25, pb[1] + n[1] * 0.25)], col, 0.4)
    pen.line([pa, pb], col, 0.5)
    for q in (pa, pb):
        pen.line([(q[0] - d[0] * 2.5 - d[1] * 2.5, q[1] - d[1] * 2.5 + d[0] * 2.5),
                  (q[0] + d[0] * 2.5 + d[1] * 2.5, q[1] + d[1] * 2.5 - d[0] * 2.5)], col, 0.6)
