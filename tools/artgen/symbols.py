"""Little ink drawings for maps: trees, mountains, houses, caves, shrines ...

Each takes a Pen, a base point in 1x pixels (usually the foot of the
symbol), a size and a palette dict, and draws back to front by itself.
"""
import math

import numpy as np

from common import INK, blob, wobble


def rgba(c, a=255):
    return (int(c[0]), int(c[1]), int(c[2]), int(a))


def shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c[:3])


# ---------------------------------------------------------------- vegetation

def tree(pen, x, y, rad, pal, r):
    """A round broad-leaved tree; the foot is at (x, y)."""
    cy = y - rad * 1.05
    pen.ellipse(x + rad * 0.5, y + 0.3, rad * 0.9, rad * 0.32, fill=(40, 50, 20, 55))
    pen.line([(x, y + 0.5), (x, cy)], INK, 0.9)
    crown = blob(x, cy, rad, rad * 0.92, r, 14, 0.12)
    pen.poly(crown, fill=rgba(pal["tree"], 235), outline=INK, w=0.8)
    # shaded lower right side
    a = np.linspace(-0.3, 1.9, 8)
    pts = [(x + math.cos(t) * rad * 0.72, cy + math.sin(t) * rad * 0.7) for t in a]
    pen.line(pts, rgba(pal["tree_dark"], 220), max(0.8, rad * 0.28))
    pen.line([(x - rad * 0.35, cy - rad * 0.3), (x - rad * 0.05, cy - rad * 0.5)],
             (255, 255, 230, 110), 0.7)


def conifer(pen, x, y, hgt, pal, r, snow=False):
    """A fir tree of three tiers; the foot is at (x, y)."""
    wd = hgt * 0.42
    pen.ellipse(x + wd * 0.6, y + 0.3, wd * 0.8, hgt * 0.1, fill=(30, 40, 45, 50))
    pen.line([(x, y + 0.8), (x, y - hgt * 0.3)], INK, 0.9)
    top = y - hgt
    pts_l, pts_r = [(x, top)], [(x, top)]
    tiers = 3
    for i in range(tiers):
        t1 = (i + 1) / tiers
        yy = top + hgt * 0.85 * t1
        ww = wd * (0.45 + 0.55 * t1)
        pts_r += [(x + ww, yy), (x + ww * 0.45, yy - hgt * 0.05)]
        pts_l += [(x - ww, yy), (x - ww * 0.45, yy - hgt * 0.05)]
    pts_r[-1] = (x, pts_r[-2][1])
    pts_l[-1] = (x, pts_l[-2][1])
    outline = pts_r + pts_l[::-1][1:]
    pen.poly(outline, fill=rgba(pal["tree"], 240))
    pen.poly(pts_r, fill=rgba(pal["tree_dark"], 240))
    if snow:
        for i in range(tiers):
            t1 = (i + 1) / tiers
            yy = top + hgt * 0.85 * t1
            ww = wd * (0.45 + 0.55 * t1)
            pen.line([(x - ww * 0.95, yy - 0.6), (x - ww * 0.35, yy - hgt * 0.12)],
                     (250, 252, 255, 235), 1.0)
        pen.line([(x - 0.3, top + 0.5), (x - wd * 0.3, top + hgt * 0.2)], (250, 252, 255, 235), 0.9)
    pen.line(outline + [outline[0]], INK, 0.75)


def palm(pen, x, y, hgt, pal, r):
    """A palm with a bent trunk and drooping fronds."""
    bend = r.uniform(-0.35, 0.35) * hgt
    pen.ellipse(x + hgt * 0.35, y + 0.4, hgt * 0.45, hgt * 0.12, fill=(60, 40, 20, 55))
    trunk = [(x, y), (x + bend * 0.3, y - hgt * 0.5), (x + bend, y - hgt)]
    pen.line(trunk, INK, 1.7)
    pen.line(trunk, rgba(pal["trunk"], 255), 0.8)
    tx, ty = trunk[-1]
    for k in range(7):
        a = -math.pi / 2 + (k - 3) * 0.55 + r.uniform(-0.12, 0.12)
        ln = hgt * r.uniform(0.5, 0.7)
        mx, my = tx + math.cos(a) * ln * 0.55, ty + math.sin(a) * ln * 0.55 - hgt * 0.08
        ex, ey = tx + math.cos(a) * ln, ty + math.sin(a) * ln * 0.5 + hgt * 0.22
        nx, ny = -(my - ty), (mx - tx)
        nl = math.hypot(nx, ny) + 1e-6
        nx, ny = nx / nl * hgt * 0.09, ny / nl * hgt * 0.09
        leaf = [(tx, ty), (mx + nx, my + ny), (ex, ey), (mx - nx, my - ny)]
        pen.poly(leaf, fill=rgba(pal["tree"], 245), outline=INK, w=0.6)
    pen.circle(tx, ty + 0.8, 0.9, fill=INK)


def bush(pen, x, y, rad, pal, r):
    pen.poly(blob(x, y - rad * 0.6, rad, rad * 0.6, r, 10, 0.15), fill=rgba(pal["tree"], 220),
             outline=INK, w=0.6)


def reeds(pen, x, y, r, col=INK):
    for k in range(4):
        dx = (k - 1.5) * 1.3
        pen.line([(x + dx, y), (x + dx * 1.6 + r.uniform(-0.5, 0.5), y - r.uniform(3, 5))], col, 0.5)


# ---------------------------------------------------------------- relief

def mountain(pen, x, y, wd, hgt, pal, r, snow=0.0):
    """A peak drawn in profile, lit from the left, with hatched shadow side."""
    px = x + r.uniform(-0.12, 0.12) * wd
    py = y - hgt
    n = 5
    left = [(x - wd / 2, y)]
    for i in range(1, n):
        t = i / n
        left.append((x - wd / 2 + (px - x + wd / 2) * t + r.uniform(-1, 1) * wd * 0.03,
                     y - hgt * t + r.uniform(-0.6, 0.6) * hgt * 0.06))
    left.append((px, py))
    right = []
    for i in range(1, n):
        t = i / n
        right.append((px + (x + wd / 2 - px) * t + r.uniform(-1, 1) * wd * 0.03,
                      py + hgt * t + r.uniform(-0.6, 0.6) * hgt * 0.06))
    right.append((x + wd / 2, y))
    ridge = [(px, py)]
    for i in range(1, 4):
        t = i / 4
        ridge.append((px + wd * 0.08 * t + r.uniform(-1, 1) * wd * 0.04, py + hgt * t * 0.92))
    body = left + right
    pen.poly(body, fill=rgba(pal["rock_lit"], 255))
    shadow = [(px, py)] + right + ridge[::-1][:-1]
    pen.poly(shadow, fill=rgba(pal["rock_shade"], 255))
    # hatching parallel to the shadow slope, from the ridge down to the foot
    dx, dy = x + wd / 2 - px, hgt
    ln = math.hypot(dx, dy)
    dx, dy = dx / ln, dy / ln
    rg = np.array(ridge)
    for t in np.linspace(0.1, 0.97, max(4, int(hgt / 2.0))):
        ya = py + hgt * 0.92 * t
        xa = float(np.interp(ya, rg[:, 1], rg[:, 0]))
        k = (y - 0.6 - ya) / dy
        pen.line([(xa + 0.5, ya + 0.3), (xa + dx * k, ya + dy * k)], rgba(INK, 140), 0.5)
    if snow > 0:
        sl = [p for p in left if p[1] < py + hgt * snow]
        sr = [p for p in right if p[1] < py + hgt * snow]
        cap_y = py + hgt * snow
        xl = np.interp(cap_y, [q[1] for q in left[::-1]], [q[0] for q in left[::-1]])
        xr = np.interp(cap_y, [py] + [q[1] for q in right], [px] + [q[0] for q in right])
        jag = []
        k = 5
        for i in range(k + 1):
            t = i / k
            jag.append((xr + (xl - xr) * t, cap_y + (r.uniform(-1, 1) * hgt * 0.07 if 0 < i < k else 0)
                        - (hgt * 0.08 if i % 2 else 0)))
        cap = [(px, py)] + sr + [(xr, cap_y)] + jag + [(xl, cap_y)] + sl[::-1]
        pen.poly(cap, fill=rgba(pal["snow"], 255))
        capr = [(px, py)] + sr + [(xr, cap_y)] + jag[:3]
        pen.poly(capr, fill=rgba(pal["snow_shade"], 255))
    pen.line(left + right, INK, 1.1)
    pen.line(ridge, INK, 0.7)


def hill(pen, x, y, wd, pal, r):
    """A low rounded hill with a shaded right flank."""
    hgt = wd * r.uniform(0.32, 0.42)
    pts = [(x - wd / 2 + wd * t, y - hgt * math.sin(math.pi * t) ** 0.8) for t in np.linspace(0, 1, 14)]
    pen.poly(pts, fill=rgba(pal["hill"], 200))
    for t in np.linspace(0.55, 0.9, 4):
        bx = x - wd / 2 + wd * t
        by = y - hgt * math.sin(math.pi * t) ** 0.8
        pen.line([(bx, by + 0.8), (bx - wd * 0.05, by + hgt * 0.5)], rgba(INK, 140), 0.55)
    pen.line(pts, INK, 0.9)


def rocks(pen, x, y, sz, pal, r, n=3):
    for _ in range(n):
        rx, ry = x + r.uniform(-sz, sz), y + r.uniform(-sz * 0.4, sz * 0.4)
        s = sz * r.uniform(0.25, 0.45)
        pen.poly(blob(rx, ry - s * 0.5, s, s * 0.65, r, 7, 0.2), fill=rgba(pal["rock_lit"], 255),
                 outline=INK, w=0.6)


# ---------------------------------------------------------------- buildings

def house(pen, x, y, s, pal, r, roof=None, tall=1.0):
    """A little house seen from the front-side: wall block and roof."""
    roof = roof or pal["roof"]
    w = s * r.uniform(1.0, 1.35)
    hw = s * 0.75 * tall
    d = s * 0.55
    # front wall and side wall
    pen.poly([(x - w / 2, y), (x + w / 2, y), (x + w / 2, y - hw), (x - w / 2, y - hw)],
             fill=rgba(pal["wall"], 255), outline=INK, w=0.6)
    pen.poly([(x + w / 2, y), (x + w / 2 + d * 0.6, y - d * 0.45), (x + w / 2 + d * 0.6, y - hw - d * 0.45),
              (x + w / 2, y - hw)], fill=rgba(shade(pal["wall"], 0.78), 255), outline=INK, w=0.6)
    # roof: front gable triangle and roof slope
    apex = (x, y - hw - s * 0.7)
    pen.poly([(x - w / 2 - 0.5, y - hw), (x + w / 2 + 0.5, y - hw), apex], fill=rgba(shade(roof, 1.1), 255),
             outline=INK, w=0.6)
    pen.poly([(x + w / 2 + 0.5, y - hw), (x + w / 2 + d * 0.6 + 0.5, y - hw - d * 0.45),
              (apex[0] + d * 0.6, apex[1] - d * 0.45), apex], fill=rgba(roof, 255), outline=INK, w=0.6)
    pen.rect(x - s * 0.12, y - hw * 0.55, x + s * 0.12, y, fill=INK)


def tower(pen, x, y, s, pal, r, roof=None):
    roof = roof or pal["roof"]
    w = s * 0.8
    hgt = s * 2.2
    pen.poly([(x - w / 2, y), (x + w / 2, y), (x + w / 2, y - hgt), (x - w / 2, y - hgt)],
             fill=rgba(pal["wall"], 255), outline=INK, w=0.7)
    pen.poly([(x + w * 0.1, y), (x + w / 2, y), (x + w / 2, y - hgt), (x + w * 0.1, y - hgt)],
             fill=rgba(shade(pal["wall"], 0.8), 255))
    pen.line([(x + w / 2, y), (x + w / 2, y - hgt)], INK, 0.7)
    pen.poly([(x - w / 2 - 1, y - hgt), (x + w / 2 + 1, y - hgt), (x, y - hgt - s * 1.3)],
             fill=rgba(roof, 255), outline=INK, w=0.7)
    pen.rect(x - 0.5, y - hgt * 0.7, x + 0.6, y - hgt * 0.55, fill=INK)


def keep(pen, x, y, s, pal, r):
    """A square stone keep with battlements."""
    w = s * 1.6
    hgt = s * 1.9
    pen.rect(x - w / 2, y - hgt, x + w / 2, y, fill=rgba(pal["wall"], 255), outline=INK, w=0.7)
    pen.rect(x + w * 0.15, y - hgt, x + w / 2, y, fill=rgba(shade(pal["wall"], 0.8), 255))
    pen.rect(x - w / 2, y - hgt, x + w / 2, y, outline=INK, w=0.7)
    n = 4
    cw = w / (2 * n - 1)
    for i in range(n):
        x0 = x - w / 2 + i * 2 * cw
        pen.rect(x0, y - hgt - cw, x0 + cw, y - hgt, fill=rgba(pal["wall"], 255), outline=INK, w=0.5)
    pen.rect(x - s * 0.2, y - s * 0.6, x + s * 0.2, y, fill=INK)
    pen.rect(x - s * 0.45, y - hgt * 0.72, x - s * 0.3, y - hgt * 0.58, fill=INK)


def village(pen, x, y, pal, r, n=3, s=4.2):
    spots = [(-5, -2), (5, -3), (0, 3), (-7, 4), (8, 3)][:n]
    spots.sort(key=lambda p: p[1])
    for dx, dy in spots:
        house(pen, x + dx + r.uniform(-1, 1), y + dy + r.uniform(-0.5, 0.5), s, pal, r)


def town(pen, x, y, pal, r, s=4.5):
    spots = [(-9, -5), (-1, -8), (8, -5), (-12, 2), (12, 1), (-5, 5), (5, 6), (0, -1)]
    items = [(dx + r.uniform(-1, 1), dy + r.uniform(-0.7, 0.7), "h") for dx, dy in spots]
    items.append((1.5, -2.5, "t"))
    items.sort(key=lambda p: p[1])
    # low palisade behind and around
    pen.arc(x, y - 1, 17, 11, 200, 340, rgba(INK, 200), 0.8)
    for dx, dy, k in items:
        if k == "t":
            tower(pen, x + dx, y + dy, s * 1.05, pal, r, roof=pal.get("spire", pal["roof"]))
        else:
            house(pen, x + dx, y + dy, s, pal, r)


def city(pen, x, y, rad, pal, r, walls=True, dome=False):
    """A walled city seen from above at an angle: ring wall, towers, houses, keep."""
    ring = blob(x, y, rad, rad * 0.72, r, 22, 0.05)
    pen.poly(ring, fill=rgba(pal["ground"], 230))
    pts = []
    for gy in np.arange(-rad * 0.6, rad * 0.7, 5.2):
        for gx in np.arange(-rad * 0.85, rad * 0.9, 6.0):
            ox = gx + (2.6 if int(gy / 5.2) % 2 else 0) + r.uniform(-1, 1)
            oy = gy + r.uniform(-0.6, 0.6)
            if (ox / (rad * 0.86)) ** 2 + ((oy + 2) / (rad * 0.62)) ** 2 < 1 and abs(ox) + abs(oy) > rad * 0.32:
                pts.append((x + ox, y + oy + 3))
    pts.sort(key=lambda p: p[1])
    back = [p for p in pts if p[1] < y]
    front = [p for p in pts if p[1] >= y]
    if walls:
        pen.line(list(map(tuple, ring)) + [tuple(ring[0])], INK, 2.6)
        pen.line(list(map(tuple, ring)) + [tuple(ring[0])], rgba(pal["wall"], 255), 1.3)
    for px, py in back:
        house(pen, px, py, 3.6, pal, r)
    if dome:
        domed(pen, x, y + 2, 6.5, pal, r)
    else:
        keep(pen, x - 1, y + 2, 5.5, pal, r)
        tower(pen, x + 7, y + 1, 4.2, pal, r, roof=pal.get("spire", pal["roof"]))
    for px, py in front:
        house(pen, px, py, 3.6, pal, r)
    if walls:
        for k in range(0, len(ring), 3):
            tx, ty = ring[k]
            pen.rect(tx - 2.2, ty - 5, tx + 2.2, ty + 1, fill=rgba(pal["wall"], 255), outline=INK, w=0.7)
            pen.poly([(tx - 2.8, ty - 5), (tx + 2.8, ty - 5), (tx, ty - 8.5)],
                     fill=rgba(pal.get("spire", pal["roof"]), 255), outline=INK, w=0.6)
        # a gate at the bottom
        gx, gy = ring[len(ring) // 4]
        pen.rect(gx - 3, gy - 4, gx + 3, gy + 1.5, fill=rgba(pal["wall"], 255), outline=INK, w=0.8)
        pen.rect(gx - 1.2, gy - 2, gx + 1.2, gy + 1.5, fill=INK)


def domed(pen, x, y, s, pal, r):
    """A domed hall, for desert towns and tombs."""
    w = s * 1.8
    hw = s * 0.9
    pen.rect(x - w / 2, y - hw, x + w / 2, y, fill=rgba(pal["wall"], 255), outline=INK, w=0.7)
    pen.rect(x + w * 0.2, y - hw, x + w / 2, y, fill=rgba(shade(pal["wall"], 0.82), 255))
    pen.rect(x - w / 2, y - hw, x + w / 2, y, outline=INK, w=0.7)
    pts = [(x + math.cos(a) * w * 0.38, y - hw - math.sin(a) * s * 0.8) for a in np.linspace(0, math.pi, 14)]
    pen.poly(pts, fill=rgba(pal.get("dome", pal["roof"]), 255), outline=INK, w=0.7)
    pen.line([(x, y - hw - s * 0.8), (x, y - hw - s * 1.2)], INK, 0.7)
    pen.rect(x - s * 0.18, y - hw * 0.6, x + s * 0.18, y, fill=INK)


def flat_house(pen, x, y, s, pal, r):
    """A cube house with a flat roof (desert)."""
    w = s * r.uniform(1.1, 1.5)
    hw = s * 0.8
    d = s * 0.5
    pen.poly([(x - w / 2, y - hw), (x + w / 2, y - hw), (x + w / 2 + d, y - hw - d * 0.6),
              (x - w / 2 + d, y - hw - d * 0.6)], fill=rgba(shade(pal["wall"], 1.08), 255), outline=INK, w=0.6)
    pen.poly([(x - w / 2, y), (x + w / 2, y), (x + w / 2, y - hw), (x - w / 2, y - hw)],
             fill=rgba(pal["wall"], 255), outline=INK, w=0.6)
    pen.poly([(x + w / 2, y), (x + w / 2 + d, y - d * 0.6), (x + w / 2 + d, y - hw - d * 0.6),
              (x + w / 2, y - hw)], fill=rgba(shade(pal["wall"], 0.75), 255), outline=INK, w=0.6)
    pen.rect(x - s * 0.15, y - hw * 0.6, x + s * 0.15, y, fill=INK)


def longhouse(pen, x, y, s, pal, r):
    """A low timber hall with a steep roof that reaches the ground (north)."""
    w = s * 2.4
    pen.poly([(x - w / 2, y), (x + w / 2, y), (x + w / 2 - s * 0.2, y - s * 0.5), (x - w / 2 + s * 0.2, y - s * 0.5)],
             fill=rgba(pal["wall"], 255), outline=INK, w=0.6)
    pen.poly([(x - w / 2 - 0.8, y - s * 0.45), (x + w / 2 + 0.8, y - s * 0.45), (x + w / 2 - s * 0.5, y - s * 1.35),
              (x - w / 2 + s * 0.5, y - s * 1.35)], fill=rgba(pal["roof"], 255), outline=INK, w=0.6)
    pen.line([(x - w / 2 + s * 0.2, y - s * 1.0), (x + w / 2 - s * 0.3, y - s * 1.0)],
             (250, 252, 255, 230), 1.2)
    pen.rect(x - s * 0.15, y - s * 0.45, x + s * 0.15, y, fill=INK)
    pen.line([(x - w / 2 + s * 0.5, y - s * 1.35), (x - w / 2 + s * 0.2, y - s * 1.7)], INK, 0.6)
    pen.line([(x + w / 2 - s * 0.5, y - s * 1.35), (x + w / 2 - s * 0.2, y - s * 1.7)], INK, 0.6)


# ---------------------------------------------------------------- places

def cave(pen, x, y, s, pal, r):
    """A rock outcrop with a dark mouth at its foot."""
    mound = [(x - s * 1.5, y + s * 0.15)]
    for t in np.linspace(0.1, 0.9, 7):
        a = math.pi * (1 - t)
        mound.append((x + math.cos(a) * s * 1.5 + r.uniform(-0.4, 0.4),
                      y - math.sin(a) * s * 1.15 + r.uniform(-0.5, 0.5)))
    mound.append((x + s * 1.5, y + s * 0.15))
    pen.poly(mound, fill=rgba(pal["rock_lit"], 255))
    right = [(x, y - s * 1.1)] + [p for p in mound if p[0] > x] + [(x + s * 0.6, y)]
    pen.poly(right, fill=rgba(pal["rock_shade"], 255))
    pen.line(mound, INK, 1.0)
    for k in range(4):
        bx = x + s * (0.35 + 0.25 * k)
        pen.line([(bx, y - s * 0.9 + k * s * 0.12), (bx + s * 0.15, y - s * 0.2)], rgba(INK, 150), 0.5)
    mouth = [(x + math.cos(a) * s * 0.62, y + 0.3 - math.sin(a) * s * 0.72) for a in np.linspace(0, math.pi, 12)]
    pen.poly(mouth, fill=(24, 16, 12, 255), outline=INK, w=0.6)
    pen.line([(x - s * 1.6, y + s * 0.2), (x + s * 1.6, y + s * 0.2)], rgba(INK, 160), 0.6)
    rocks(pen, x + s * 1.5, y + s * 0.3, s * 0.35, pal, r, 2)


def stone_circle(pen, x, y, pal, r, n=7, rx=7.5, ry=4.0):
    """Standing stones in a ring with a flat altar stone."""
    stones = []
    for k in range(n):
        a = 2 * math.pi * k / n + 0.2
        stones.append((x + math.cos(a) * rx, y + math.sin(a) * ry))
    stones.sort(key=lambda p: p[1])
    pen.ellipse(x, y, rx + 2.5, ry + 1.8, fill=rgba(shade(pal["hill"], 0.95), 120), outline=rgba(INK, 110), w=0.5)
    pen.rect(x - 2, y - 1, x + 2, y + 1, fill=rgba(pal["stone"], 255), outline=INK, w=0.5)
    for sx, sy in stones:
        hgt = r.uniform(3.8, 5.2)
        pen.poly([(sx - 1.2, sy), (sx + 1.2, sy), (sx + 0.9, sy - hgt), (sx - 0.8, sy - hgt - 0.4)],
                 fill=rgba(pal["stone"], 255), outline=INK, w=0.55)


def runestone(pen, x, y, pal, r, s=1.0):
    hgt = 11 * s
    w = 4.2 * s
    pts = [(x - w / 2, y), (x + w / 2, y), (x + w / 2 - 0.6, y - hgt * 0.8), (x, y - hgt), (x - w / 2 + 0.4, y - hgt * 0.75)]
    pen.ellipse(x, y, w, 1.3, fill=rgba(INK, 60))
    pen.poly(pts, fill=rgba(pal["stone"], 255), outline=INK, w=0.7)
    pen.line([(x - 0.6, y - 2), (x - 0.4, y - hgt * 0.72), (x + 1.1, y - hgt * 0.55)], INK, 0.45)
    pen.line([(x + 0.8, y - 2.5), (x + 0.9, y - hgt * 0.45)], INK, 0.45)
    pen.line([(x - w / 2 + 0.5, y - hgt * 0.6), (x - w / 2 + 0.9, y - hgt * 0.7)], (255, 255, 255, 200), 0.6)


def chapel(pen, x, y, s, pal, r):
    """A small wayside chapel with a bell gable."""
    house(pen, x, y, s, pal, r, roof=pal.get("spire", pal["roof"]))
    pen.line([(x, y - s * 1.45 - 0.5), (x, y - s * 2.1)], INK, 0.7)
    pen.line([(x - s * 0.25, y - s * 1.85), (x + s * 0.25, y - s * 1.85)], INK, 0.7)


def obelisk(pen, x, y, pal, r, s=1.0):
    hgt = 13 * s
    pen.rect(x - 3.5 * s, y - 1.5 * s, x + 3.5 * s, y + 0.5, fill=rgba(pal["stone"], 255), outline=INK, w=0.6)
    pts = [(x - 1.6 * s, y - 1.5 * s), (x + 1.6 * s, y - 1.5 * s), (x + 1.1 * s, y - hgt), (x, y - hgt - 2 * s),
           (x - 1.1 * s, y - hgt)]
    pen.poly(pts, fill=rgba(pal["stone"], 255))
    pen.poly([(x, y - 1.5 * s), (x + 1.6 * s, y - 1.5 * s), (x + 1.1 * s, y - hgt), (x, y - hgt - 2 * s)],
             fill=rgba(shade(pal["stone"], 0.75), 255))
    pen.line(pts + [pts[0]], INK, 0.6)


def ruin(pen, x, y, pal, r, s=1.0):
    """Broken walls of a small building and a toppled column."""
    w, d = 13 * s, 8 * s
    # footprint in oblique view: back wall, left wall, broken right and front walls
    segs = [((x - w / 2, y - d), (x + w / 2, y - d)), ((x - w / 2, y - d), (x - w / 2, y)),
            ((x + w / 2, y - d), (x + w / 2, y - d * 0.4)), ((x - w / 2, y), (x - w * 0.05, y))]
    for (ax, ay), (bx, by) in segs:
        hgt = r.uniform(2.5, 5.0) * s
        ln = math.hypot(bx - ax, by - ay)
        n = max(2, int(ln / 2.2))
        top = []
        for k in range(n + 1):
            t = k / n
            top.append((ax + (bx - ax) * t, ay + (by - ay) * t - hgt * (1 - 0.75 * abs(math.sin(k * 1.7))
                                                                        * (t > 0.5))))
        poly = [(ax, ay), (bx, by)] + top[::-1]
        pen.poly(poly, fill=rgba(pal["stone"], 255), outline=INK, w=0.6)
        for k in range(1, n):
            t = k / n
            pen.line([(ax + (bx - ax) * t, ay + (by - ay) * t), (ax + (bx - ax) * t, ay + (by - ay) * t - hgt * 0.5)],
                     rgba(INK, 130), 0.4)
    # column stump and fallen drum
    cx, cy = x + w * 0.2, y + 1.5 * s
    pen.rect(cx - 1.4 * s, cy - 5 * s, cx + 1.4 * s, cy, fill=rgba(pal["stone"], 255), outline=INK, w=0.6)
    pen.ellipse(cx, cy - 5 * s, 1.4 * s, 0.6 * s, fill=rgba(shade(pal["stone"], 1.1), 255), outline=INK, w=0.5)
    pen.ellipse(x + w * 0.55, y + 1.5 * s, 2.6 * s, 1.2 * s, fill=rgba(pal["stone"], 255), outline=INK, w=0.5)
    for _ in range(5):
        bx, by = x + r.uniform(-w * 0.6, w * 0.7), y + r.uniform(0.5, 3.0) * s
        pen.rect(bx - 0.9, by - 0.7, bx + 0.9, by + 0.7, fill=rgba(pal["stone"], 255), outline=INK, w=0.4)


def tent(pen, x, y, s, pal, r, col=None):
    col = col or pal["tent"]
    pen.poly([(x - s, y), (x + s, y), (x, y - s * 1.25)], fill=rgba(col, 255), outline=INK, w=0.6)
    pen.poly([(x, y), (x + s, y), (x, y - s * 1.25)], fill=rgba(shade(col, 0.8), 255), outline=INK, w=0.6)
    pen.poly([(x - s * 0.22, y), (x + s * 0.22, y), (x, y - s * 0.55)], fill=INK)
    pen.line([(x, y - s * 1.25), (x + s * 0.1, y - s * 1.55)], INK, 0.5)


def campfire(pen, x, y, s=1.0):
    pen.line([(x - 2 * s, y + 0.5), (x + 2 * s, y - 0.5)], INK, 0.7)
    pen.line([(x - 2 * s, y - 0.5), (x + 2 * s, y + 0.5)], INK, 0.7)
    pen.poly([(x - 1.3 * s, y), (x, y - 4 * s), (x + 1.3 * s, y)], fill=(196, 120, 50, 255), outline=INK, w=0.45)
    pen.poly([(x - 0.6 * s, y), (x + 0.2 * s, y - 2.2 * s), (x + 0.6 * s, y)], fill=(240, 200, 110, 255))


def camp(pen, x, y, pal, r, n=3):
    spots = [(-6, -2), (5, -3), (1, 3), (-4, 4)][:n]
    spots.sort(key=lambda p: p[1])
    campfire(pen, x + 0.5, y + 0.5)
    for dx, dy in spots:
        tent(pen, x + dx, y + dy, 3.6, pal, r)


def bridge(pen, x, y, ang, ln=7.0):
    """Two rails across a river at angle ang (the river's direction)."""
    ux, uy = math.cos(ang), math.sin(ang)
    nx, ny = -uy, ux
    for side in (-1, 1):
        ox, oy = ux * 2.2 * side, uy * 2.2 * side
        a = (x + ox - nx * ln / 2, y + oy - ny * ln / 2)
        b = (x + ox + nx * ln / 2, y + oy + ny * ln / 2)
        pen.line([a, b], INK, 1.0)
    pen.poly([(x - ux * 2 - nx * ln / 2, y - uy * 2 - ny * ln / 2), (x + ux * 2 - nx * ln / 2, y + uy * 2 - ny * ln / 2),
              (x + ux * 2 + nx * ln / 2, y + uy * 2 + ny * ln / 2), (x - ux * 2 + nx * ln / 2, y - uy * 2 + ny * ln / 2)],
             fill=(180, 150, 110, 200))
    for side in (-1, 1):
        ox, oy = ux * 2.2 * side, uy * 2.2 * side
        pen.line([(x + ox - nx * ln / 2, y + oy - ny * ln / 2), (x + ox + nx * ln / 2, y + oy + ny * ln / 2)], INK, 0.9)


def ship(pen, x, y, s, r, sail=(236, 226, 200)):
    """A small sailing ship on the sea, for decoration."""
    hull = [(x - 8 * s, y - 2 * s), (x + 9 * s, y - 2 * s), (x + 6 * s, y + 1.5 * s), (x - 6 * s, y + 1.5 * s)]
    pen.poly(hull, fill=(120, 85, 55, 255), outline=INK, w=0.7)
    pen.line([(x, y - 2 * s), (x, y - 16 * s)], INK, 0.8)
    sail_pts = [(x - 6 * s, y - 14 * s), (x + 6 * s, y - 14 * s), (x + 7 * s, y - 5 * s), (x - 5 * s, y - 5 * s)]
    pen.poly(sail_pts, fill=rgba(sail, 255), outline=INK, w=0.6)
    pen.line([(x - 5.5 * s, y - 9.5 * s), (x + 6.5 * s, y - 9.5 * s)], rgba(INK, 120), 0.4)
    pen.poly([(x, y - 16 * s), (x + 4 * s, y - 15 * s), (x, y - 14 * s)], fill=(90, 110, 130, 255))
    for k in range(3):
        wx = x - 10 * s + k * 7 * s
        pen.arc(wx, y + 2.5 * s, 3 * s, 1.2 * s, 200, 340, rgba(INK, 150), 0.5)


def waves(pen, x, y, s, col):
    pen.arc(x - 2.2 * s, y, 2.4 * s, 1.4 * s, 200, 340, col, 0.6)
    pen.arc(x + 2.2 * s, y, 2.4 * s, 1.4 * s, 200, 340, col, 0.6)


def wobbly_path(pts, r, amp=0.6):
    return [tuple(p) for p in wobble(pts, r, amp=amp, wavelength=18, step=2)]
