"""Shared drawing helpers: noise, masks, fields, paper, ink and the canvas.

Everything is drawn at S times the final size and scaled down at the end,
so ImageDraw's hard edges come out smooth.  Coordinates passed to the Pen
are in final (1x) pixels; fields ("1x arrays") are 1x numpy arrays.
"""
import json
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFont

W, H = 1024, 768
S = 2

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
INK = (52, 36, 26, 255)


def font(name, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), int(round(size)))


def rng(seed):
    return np.random.default_rng(seed)


# ---------------------------------------------------------------- noise

def value_noise(h, w, cell, r):
    """Smooth noise in about [-1, 1]: a random grid scaled up bicubically."""
    gh = int(math.ceil(h / cell)) + 4
    gw = int(math.ceil(w / cell)) + 4
    g = r.random((gh, gw), dtype=np.float32)
    big = Image.fromarray(g, "F").resize(
        (int(round(gw * cell)), int(round(gh * cell))), Image.BICUBIC)
    o = int(round(cell * 1.5))
    return np.asarray(big, dtype=np.float32)[o:o + h, o:o + w] * 2.0 - 1.0


def fbm(h, w, cell, octaves, r, gain=0.5):
    total = np.zeros((h, w), np.float32)
    amp, norm = 1.0, 0.0
    for _ in range(octaves):
        if cell < 1.5:
            break
        total += amp * value_noise(h, w, cell, r)
        norm += amp
        amp *= gain
        cell /= 2.0
    return total / norm


def norm01(a):
    lo, hi = float(a.min()), float(a.max())
    return (a - lo) / max(hi - lo, 1e-6)


def noise1d(n, wavelength, r):
    """Smooth 1-D noise in about [-1, 1] with n samples."""
    knots = max(2, int(n / max(wavelength, 1.0)) + 3)
    k = r.uniform(-1, 1, knots)
    x = np.linspace(0, knots - 3, n) + 1
    v = np.interp(x, np.arange(knots), k)
    if n > 5:
        v = np.convolve(np.pad(v, 2, mode="edge"), np.ones(5) / 5, "valid")
    return v


# ---------------------------------------------------------------- blur and morphology

def _box1d(a, rad, axis):
    if rad < 1:
        return a
    pad = [(0, 0)] * a.ndim
    pad[axis] = (rad + 1, rad)
    c = np.cumsum(np.pad(a, pad, mode="edge"), axis=axis, dtype=np.float64)
    n = a.shape[axis]
    hi = np.take(c, np.arange(2 * rad + 1, 2 * rad + 1 + n), axis=axis)
    lo = np.take(c, np.arange(0, n), axis=axis)
    return ((hi - lo) / (2 * rad + 1)).astype(np.float32)


def blur(a, sigma):
    """Three box passes, close to a gaussian of the given sigma."""
    a = np.asarray(a, np.float32)
    if sigma <= 0.3:
        return a
    rad = max(1, int(round((math.sqrt(4 * sigma * sigma + 1) - 1) / 2)))
    for _ in range(3):
        a = _box1d(_box1d(a, rad, 0), rad, 1)
    return a


def shift(a, dy, dx, fill):
    """out[y, x] = a[y - dy, x - dx], padding with fill."""
    out = np.full_like(a, fill)
    h, w = a.shape[:2]
    if abs(dy) >= h or abs(dx) >= w:
        return out
    ys = slice(max(dy, 0), h + min(dy, 0))
    yd = slice(max(-dy, 0), h + min(-dy, 0))
    xs = slice(max(dx, 0), w + min(dx, 0))
    xd = slice(max(-dx, 0), w + min(-dx, 0))
    out[ys, xs] = a[yd, xd]
    return out


def dilate(m, rad):
    """Square dilation of a boolean mask."""
    out = m.copy()
    for i in range(1, rad + 1):
        out |= shift(m, 0, i, False) | shift(m, 0, -i, False)
    row = out.copy()
    for i in range(1, rad + 1):
        out |= shift(row, i, 0, False) | shift(row, -i, 0, False)
    return out


def erode(m, rad):
    return ~dilate(~m, rad)


def edt(mask):
    """Distance to the nearest True pixel, by jump flooding (fast, near exact)."""
    h, w = mask.shape
    big = 1 << 20
    yy, xx = np.indices((h, w), dtype=np.int32)
    sy = np.where(mask, yy, big).astype(np.int32)
    sx = np.where(mask, xx, big).astype(np.int32)

    def d2(a, b):
        fy = (a - yy).astype(np.float32)
        fx = (b - xx).astype(np.float32)
        return fy * fy + fx * fx

    best = d2(sy, sx)
    steps = []
    step = 1 << int(math.log2(max(h, w)))
    while step >= 1:
        steps.append(step)
        step //= 2
    steps.append(1)
    for step in steps:
        for dy in (-step, 0, step):
            for dx in (-step, 0, step):
                if dy == 0 and dx == 0:
                    continue
                cy = shift(sy, dy, dx, big)
                cx = shift(sx, dy, dx, big)
                dd = d2(cy, cx)
                better = dd < best
                sy = np.where(better, cy, sy)
                sx = np.where(better, cx, sx)
                best = np.where(better, dd, best)
    return np.sqrt(best)


def signed_distance(mask):
    """Positive outside the mask, negative inside, in pixels."""
    return edt(mask) - edt(~mask)


def isoline(f, level, width):
    """Anti-aliased coverage of the line f == level, width in pixels of f."""
    gy, gx = np.gradient(f)
    g = np.sqrt(gx * gx + gy * gy) + 1e-4
    d = np.abs(f - level) / g
    return np.clip(width * 0.5 + 0.5 - d, 0.0, 1.0)


# ---------------------------------------------------------------- polylines

def resample(pts, step):
    p = np.asarray(pts, np.float64)
    if len(p) < 2:
        return p
    seg = np.hypot(*(p[1:] - p[:-1]).T)
    t = np.concatenate([[0], np.cumsum(seg)])
    if t[-1] <= 0:
        return p[:1]
    n = max(2, int(t[-1] / step) + 1)
    u = np.linspace(0, t[-1], n)
    return np.stack([np.interp(u, t, p[:, 0]), np.interp(u, t, p[:, 1])], 1)


def chaikin(pts, iters=2, closed=False):
    p = np.asarray(pts, np.float64)
    for _ in range(iters):
        if closed:
            q = np.roll(p, -1, 0)
            a = 0.75 * p + 0.25 * q
            b = 0.25 * p + 0.75 * q
            p = np.stack([a, b], 1).reshape(-1, 2)
        else:
            if len(p) < 3:
                return p
            q = p[1:]
            a = 0.75 * p[:-1] + 0.25 * q
            b = 0.25 * p[:-1] + 0.75 * q
            mid = np.stack([a, b], 1).reshape(-1, 2)
            p = np.concatenate([p[:1], mid, p[-1:]])
    return p


def normals(p):
    d = np.gradient(p, axis=0)
    ln = np.hypot(d[:, 0], d[:, 1]) + 1e-9
    return np.stack([-d[:, 1] / ln, d[:, 0] / ln], 1)


def wobble(pts, r, amp=0.7, wavelength=14.0, step=2.0, closed=False):
    """A hand-drawn version of a polyline: resampled and pushed sideways."""
    p = np.asarray(pts, np.float64)
    if closed:
        p = np.concatenate([p, p[:1]])
    p = resample(p, step)
    if len(p) < 3:
        return p
    off = noise1d(len(p), wavelength / step, r) * amp
    off += noise1d(len(p), wavelength / step / 3.0, r) * amp * 0.35
    if closed:
        ramp = np.minimum(np.arange(len(p)), np.arange(len(p))[::-1])
        off *= np.clip(ramp / 6.0, 0, 1) * 0.5 + 0.5
    return p + normals(p) * off[:, None]


def blob(cx, cy, rx, ry, r, n=28, rough=0.18, rot=0.0):
    """A closed irregular outline around a centre."""
    a = np.linspace(0, 2 * math.pi, n, endpoint=False)
    k = 1.0 + rough * np.convolve(np.pad(r.uniform(-1, 1, n), 2, mode="wrap"),
                                  np.ones(5) / 5, "valid") * 2.2
    x = np.cos(a) * rx * k
    y = np.sin(a) * ry * k
    c, s = math.cos(rot), math.sin(rot)
    return np.stack([cx + c * x - s * y, cy + s * x + c * y], 1)


# ---------------------------------------------------------------- canvas and pen

def _col(c):
    return np.array(c[:3], np.float32) / 255.0


class Canvas:
    """A float RGB picture at S times the final size."""

    def __init__(self, w=W, h=H, s=S):
        self.w, self.h, self.s = w, h, s
        self.px = np.ones((h * s, w * s, 3), np.float32)

    def up(self, f):
        """Scales a 1x field up to canvas resolution."""
        im = Image.fromarray(np.asarray(f, np.float32), "F")
        return np.asarray(im.resize((self.w * self.s, self.h * self.s), Image.BILINEAR))

    def wash(self, alpha, color):
        """Multiplies a colour in, like a transparent watercolour."""
        a = np.clip(alpha, 0, 1)[..., None]
        self.px *= 1.0 - a * (1.0 - _col(color))

    def paint(self, alpha, color):
        a = np.clip(alpha, 0, 1)[..., None]
        self.px = self.px * (1.0 - a) + _col(color) * a

    def watercolor(self, mask1x, color, strength=0.45, edge=0.5, soft=1.5, seed=0):
        """A wash that is darker at its rim and uneven inside."""
        r = rng(seed)
        m = blur(np.asarray(mask1x, np.float32), soft)
        rim = np.clip(m - blur(m, 4.0), 0, 1) * 2.0
        var = 0.85 + 0.25 * fbm(self.h, self.w, 40, 3, r)
        a = np.clip(m * var * strength + rim * edge * strength, 0, 1)
        self.wash(self.up(a), color)

    def layer(self, pen, opacity=1.0):
        a = np.asarray(pen.img, np.float32) / 255.0
        al = a[..., 3:4] * opacity
        self.px = self.px * (1.0 - al) + a[..., :3] * al

    def image(self):
        arr = (np.clip(self.px, 0, 1) * 255.0 + 0.5).astype(np.uint8)
        return Image.fromarray(arr, "RGB").resize((self.w, self.h), Image.LANCZOS)


class Pen:
    """ImageDraw on a transparent layer, taking 1x coordinates."""

    def __init__(self, cv):
        self.s = cv.s
        self.img = Image.new("RGBA", (cv.w * cv.s, cv.h * cv.s), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def P(self, pts):
        s = self.s
        return [(float(x) * s, float(y) * s) for x, y in pts]

    def width(self, w):
        return max(1, int(round(w * self.s)))

    def line(self, pts, col=INK, w=1.0, round_ends=False):
        pts = list(map(tuple, pts))
        if len(pts) < 2:
            return
        self.d.line(self.P(pts), fill=col, width=self.width(w), joint="curve")
        if round_ends and w * self.s > 2:
            for x, y in (pts[0], pts[-1]):
                self.circle(x, y, w * 0.5, fill=col)

    def poly(self, pts, fill=None, outline=None, w=1.0):
        pts = list(map(tuple, pts))
        if fill is not None:
            self.d.polygon(self.P(pts), fill=fill)
        if outline is not None:
            self.line(pts + [pts[0]], outline, w)

    def circle(self, x, y, rad, fill=None, outline=None, w=1.0):
        self.ellipse(x, y, rad, rad, fill, outline, w)

    def ellipse(self, x, y, rx, ry, fill=None, outline=None, w=1.0):
        s = self.s
        box = [(x - rx) * s, (y - ry) * s, (x + rx) * s, (y + ry) * s]
        self.d.ellipse(box, fill=fill, outline=outline,
                       width=self.width(w) if outline is not None else 1)

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, w=1.0):
        s = self.s
        self.d.rectangle([x0 * s, y0 * s, x1 * s, y1 * s], fill=fill, outline=outline,
                         width=self.width(w) if outline is not None else 1)

    def arc(self, x, y, rx, ry, a0, a1, col=INK, w=1.0):
        s = self.s
        self.d.arc([(x - rx) * s, (y - ry) * s, (x + rx) * s, (y + ry) * s], a0, a1,
                   fill=col, width=self.width(w))

    def text(self, x, y, txt, fnt, fill=INK, anchor="mm"):
        self.d.text((x * self.s, y * self.s), txt, font=fnt, fill=fill, anchor=anchor)

    def dashed(self, pts, col=INK, w=1.0, dash=5.0, gap=3.0):
        p = resample(pts, 1.0)
        period = dash + gap
        i = 0
        while i < len(p) - 1:
            j = min(len(p), i + int(dash) + 1)
            self.line(p[i:j], col, w)
            i += int(period)

    def dotted(self, pts, col=INK, rad=0.8, gap=4.0):
        for x, y in resample(pts, gap):
            self.circle(x, y, rad, fill=col)


def mask_layer(cv, draw_fn):
    """Draws with a white pen on black at canvas size; returns coverage 0..1."""
    im = Image.new("L", (cv.w * cv.s, cv.h * cv.s), 0)
    d = ImageDraw.Draw(im)
    draw_fn(d, cv.s)
    return np.asarray(im, np.float32) / 255.0


def mask1x(draw_fn, w=W, h=H):
    """Like mask_layer, but a boolean 1x mask."""
    im = Image.new("L", (w, h), 0)
    draw_fn(ImageDraw.Draw(im), 1)
    return np.asarray(im) > 127


# ---------------------------------------------------------------- texture helpers

def hatch(cv, spacing, angle_deg, width, seed, wob=0.6):
    """Full-canvas parallel wobbly lines, as coverage; mask it where wanted."""
    r = rng(seed)
    im = Image.new("L", (cv.w * cv.s, cv.h * cv.s), 0)
    d = ImageDraw.Draw(im)
    s = cv.s
    a = math.radians(angle_deg)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    cx, cy = cv.w / 2, cv.h / 2
    reach = math.hypot(cv.w, cv.h) / 2 + 10
    k = -reach
    while k < reach:
        p0 = (cx + nx * k - ux * reach, cy + ny * k - uy * reach)
        p1 = (cx + nx * k + ux * reach, cy + ny * k + uy * reach)
        line = wobble([p0, p1], r, amp=wob, wavelength=30, step=4)
        d.line([(x * s, y * s) for x, y in line], fill=255, width=max(1, int(round(width * s))))
        k += spacing * r.uniform(0.85, 1.15)
    return np.asarray(im, np.float32) / 255.0


def stipple(density, seed, size=2):
    """Random dots with the given per-pixel probability (canvas resolution)."""
    r = rng(seed)
    dots = r.random(density.shape, dtype=np.float32) < density
    out = dots.copy()
    for dy in range(size):
        for dx in range(size):
            if dx or dy:
                out |= shift(dots, dy, dx, False)
    return out.astype(np.float32)


def parchment(cv, seed, base=(222, 205, 170), dark=(150, 112, 70), stains=5,
              vignette=0.22, fibres=700):
    """Aged paper: uneven tone, grain, fibres, tide-mark stains, darker rim."""
    r = rng(seed)
    h, w = cv.h, cv.w
    low = fbm(h, w, 300, 4, r)
    mid = fbm(h, w, 45, 3, r)
    tone = cv.up(np.clip(0.5 + 0.55 * low + 0.25 * mid, 0, 1))
    b = _col(base)
    dk = _col(dark)
    mix = (tone * 0.35)[..., None]
    cv.px = b * (1 - mix) + (b * 0.82 + dk * 0.18) * mix
    # fine grain
    g = r.normal(0, 1, (h * cv.s, w * cv.s)).astype(np.float32)
    g = blur(g, 0.8) * 0.05
    cv.px *= (1.0 + g)[..., None]
    # fibres
    pen = Pen(cv)
    for _ in range(fibres):
        x, y = r.uniform(0, w), r.uniform(0, h)
        ln = r.uniform(4, 18)
        a = r.uniform(0, math.pi)
        pts = [(x, y), (x + math.cos(a) * ln * 0.5 + r.uniform(-2, 2), y + math.sin(a) * ln * 0.5),
               (x + math.cos(a) * ln, y + math.sin(a) * ln)]
        if r.random() < 0.5:
            pen.line(pts, (255, 250, 235, 40), 0.5)
        else:
            pen.line(pts, (110, 80, 50, 28), 0.5)
    cv.layer(pen)
    # tide-mark stains, each worked out on its own small crop
    for _ in range(stains):
        cx, cy = r.uniform(0.05, 0.95) * w, r.uniform(0.05, 0.95) * h
        rad = r.uniform(30, 100)
        outline = blob(cx, cy, rad, rad * r.uniform(0.6, 1.0), r, 40, 0.12, r.uniform(0, 3))
        x0, y0 = np.maximum(outline.min(0).astype(int) - 12, 0)
        x1, y1 = outline.max(0).astype(int) + 12
        x1, y1 = min(x1, w), min(y1, h)
        m = mask1x(lambda d, s: d.polygon([(x - x0, y - y0) for x, y in outline], fill=255),
                   x1 - x0, y1 - y0)
        sd = blur(signed_distance(m), 1.2)
        ring = np.clip(1 - np.abs(sd + 1.5) / 3.0, 0, 1) * 0.5
        fill = np.clip(-sd / 25.0, 0, 1) * 0.10
        a = np.zeros((h, w), np.float32)
        a[y0:y1, x0:x1] = ring * 0.3 + fill
        cv.wash(cv.up(a), (175, 135, 90))
    # darker, browner rim
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    ex = np.minimum(xx, w - 1 - xx) / (w * 0.5)
    ey = np.minimum(yy, h - 1 - yy) / (h * 0.5)
    e = np.minimum(ex, ey)
    v = np.clip(1 - e / 0.35, 0, 1) ** 2 * vignette
    v += np.clip(np.hypot(xx / w - 0.5, yy / h - 0.5) - 0.45, 0, 1) * vignette * 0.8
    v *= 0.8 + 0.4 * norm01(fbm(h, w, 60, 3, r))
    cv.wash(cv.up(v), (120, 80, 45))


def grain_pass(cv, seed, amount=0.035):
    """A last fine texture over everything, so ink and washes share the paper."""
    r = rng(seed)
    g = blur(r.normal(0, 1, cv.px.shape[:2]).astype(np.float32), 0.7) * amount
    m = cv.up(fbm(cv.h, cv.w, 25, 2, r)) * amount * 0.6
    cv.px *= (1.0 + g + m)[..., None]


def save_jpeg(img, path, quality=88):
    img.save(path, "JPEG", quality=quality, optimize=False, progressive=False, subsampling=0)


# ---------------------------------------------------------------- features

class Features:
    """Named places with pixel coordinates on the final picture."""

    def __init__(self, name, kind):
        self.d = {"map": name, "kind": kind, "width": W, "height": H}

    def add(self, cat, x, y, **kw):
        e = {"x": int(round(x)), "y": int(round(y))}
        e.update(kw)
        self.d.setdefault(cat, []).append(e)
        return e

    def points(self, cat, pts):
        self.d[cat] = [{"x": int(round(x)), "y": int(round(y))} for x, y in pts]

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(self.d, f, indent=1, ensure_ascii=False)
            f.write("\n")


def spread_points(mask, n, seed, min_dist=None, avoid=()):
    """About n well spread points on a 1x boolean mask (dart throwing)."""
    r = rng(seed)
    ys, xs = np.nonzero(mask)
    if len(ys) == 0:
        return []
    if min_dist is None:
        min_dist = math.sqrt(len(ys) / max(n, 1)) * 0.75
    avoid = [(float(x), float(y), float(d)) for x, y, d in avoid]
    order = r.permutation(len(ys))
    while True:
        cell = max(min_dist, 1.0)
        grid = {}
        out = []
        for i in order:
            x, y = float(xs[i]), float(ys[i])
            if any((x - ax) ** 2 + (y - ay) ** 2 < ad * ad for ax, ay, ad in avoid):
                continue
            gx, gy = int(x // cell), int(y // cell)
            ok = True
            for ox in (-1, 0, 1):
                for oy in (-1, 0, 1):
                    for px, py in grid.get((gx + ox, gy + oy), ()):
                        if (px - x) ** 2 + (py - y) ** 2 < min_dist * min_dist:
                            ok = False
                            break
                    if not ok:
                        break
                if not ok:
                    break
            if ok:
                grid.setdefault((gx, gy), []).append((x, y))
                out.append((x, y))
                if len(out) >= n:
                    return out
        if min_dist < 2:
            return out
        min_dist *= 0.85


def rect_mask(rects, w=W, h=H):
    m = np.zeros((h, w), bool)
    for x0, y0, x1, y1 in rects:
        m[max(0, int(y0)):int(math.ceil(y1)), max(0, int(x0)):int(math.ceil(x1))] = True
    return m


def label(mask):
    """Connected parts (4-neighbour) of a boolean mask: labels and sizes."""
    from collections import deque
    h, w = mask.shape
    lab = np.zeros((h, w), np.int32)
    flat = mask.ravel()
    lf = lab.ravel()
    sizes = [0]
    cur = 0
    for start in np.flatnonzero(flat):
        if lf[start]:
            continue
        cur += 1
        lf[start] = cur
        q = deque([int(start)])
        n = 0
        while q:
            i = q.popleft()
            n += 1
            y, x = divmod(i, w)
            for j in (i - w if y > 0 else -1, i + w if y < h - 1 else -1,
                      i - 1 if x > 0 else -1, i + 1 if x < w - 1 else -1):
                if j >= 0 and flat[j] and not lf[j]:
                    lf[j] = cur
                    q.append(j)
        sizes.append(n)
    return lab, np.array(sizes)


def drop_small(mask, min_size):
    """Removes the parts of a mask smaller than min_size pixels."""
    lab, sizes = label(mask)
    keep = sizes >= min_size
    keep[0] = False
    return keep[lab]
