"""Painting primitives: soft colour washes with darkened edges, ink lines,
parchment and the frame. Everything is drawn at S times the final size and
scaled down at the end, which smooths the hard edges of ImageDraw.

Coordinates are in a 100 x 100 space (floats); the canvas scales them.
"""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

S = 4
SIZE = 100
N = SIZE * S
INK = (0.22, 0.15, 0.10)
PAPER = (0.925, 0.872, 0.740)


def mix(a, b, t):
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(3))


def shade(c, f):
    """f < 1 darkens, f > 1 lightens towards white."""
    if f <= 1:
        return tuple(v * f for v in c)
    return mix(c, (1, 1, 1), min(1.0, f - 1))


def chaikin(pts, rounds=3, closed=True):
    """Rounds the corners of a polygon or polyline."""
    p = [tuple(x) for x in pts]
    for _ in range(rounds):
        out = []
        n = len(p)
        rng = range(n) if closed else range(n - 1)
        if not closed:
            out.append(p[0])
        for i in rng:
            a, b = p[i], p[(i + 1) % n]
            out.append((a[0] * 0.75 + b[0] * 0.25, a[1] * 0.75 + b[1] * 0.25))
            out.append((a[0] * 0.25 + b[0] * 0.75, a[1] * 0.25 + b[1] * 0.75))
        if not closed:
            out.append(p[-1])
        p = out
    return p


def _blur(a, radius):
    """Gaussian blur of a float field in [0, 1] (8-bit precision is enough)."""
    im = Image.fromarray(np.clip(a * 255, 0, 255).astype(np.uint8), "L")
    return np.asarray(im.filter(ImageFilter.GaussianBlur(radius)), np.float32) / 255.0


class Canvas:
    def __init__(self, seed):
        self.rng = np.random.default_rng(seed)
        self.img = np.zeros((N, N, 3), np.float32)
        self.img[:] = PAPER
        self.zoom, self.centre = 1.0, (50.0, 50.0)

    def view(self, zoom, centre=(50.0, 50.0)):
        """Scale what follows about a point (busts fill the frame better)."""
        self.zoom, self.centre = zoom, centre

    def tx(self, x, y):
        z, (cx, cy) = self.zoom, self.centre
        return ((x - cx) * z + cx) * S, ((y - cy) * z + cy) * S

    # ------------------------------------------------------------ noise
    def noise(self, cell):
        """Smooth noise in about [-1, 1] with features `cell` pixels (1x) wide."""
        c = max(1.0, cell * S)
        g = int(math.ceil(N / c)) + 3
        grid = self.rng.random((g, g)).astype(np.float32)
        big = Image.fromarray((grid * 255).astype(np.uint8), "L").resize(
            (int(g * c), int(g * c)), Image.BICUBIC)
        a = np.asarray(big, np.float32)[:N, :N] / 127.5 - 1.0
        return a

    # ------------------------------------------------------------ masks
    def new(self):
        im = Image.new("L", (N, N), 0)
        return im, ImageDraw.Draw(im)

    def sc(self, pts):
        return [self.tx(x, y) for x, y in pts]

    def poly(self, pts, smooth=3, closed=True):
        im, d = self.new()
        p = chaikin(pts, smooth) if smooth else pts
        d.polygon(self.sc(p), fill=255)
        return np.asarray(im, np.float32) / 255.0

    def ellipse(self, cx, cy, rx, ry, angle=0):
        if angle:
            pts = []
            for i in range(48):
                t = 2 * math.pi * i / 48
                x, y = rx * math.cos(t), ry * math.sin(t)
                ca, sa = math.cos(angle), math.sin(angle)
                pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
            return self.poly(pts, smooth=0)
        im, d = self.new()
        x, y = self.tx(cx, cy)
        rx, ry = rx * S * self.zoom, ry * S * self.zoom
        d.ellipse([x - rx, y - ry, x + rx, y + ry], fill=255)
        return np.asarray(im, np.float32) / 255.0

    def line_mask(self, pts, width, smooth=2):
        im, d = self.new()
        p = chaikin(pts, smooth, closed=False) if smooth and len(pts) > 2 else pts
        d.line(self.sc(p), fill=255, width=max(1, int(round(width * S * self.zoom))), joint="curve")
        r = width * S * self.zoom / 2
        for x, y in self.sc([p[0], p[-1]]):
            d.ellipse([x - r, y - r, x + r, y + r], fill=255)
        return np.asarray(im, np.float32) / 255.0

    # ------------------------------------------------------------ paint
    def wash(self, m, col, shading=0.26, tex=0.12, edge=0.5, alpha=1.0, soft=1.0):
        """A watercolour wash: lit from the top left, grainy, darker rims."""
        if soft:
            m = _blur(m, soft * S / 4)
        big = _blur(m, 4.5 * S)
        off = 2 * S
        lit = np.roll(np.roll(big, -off, axis=0), -off, axis=1) - big
        grain = self.noise(8) * 0.45 + self.noise(3) * 0.35 + self.noise(1.2) * 0.2
        rim = np.clip(m - _blur(m, 1.5 * S), 0, 1)
        f = (1 + shading * lit * 3.0) * (1 + tex * grain) * (1 - edge * rim * 1.6)
        c = np.array(col, np.float32)[None, None, :] * f[:, :, None]
        a = (m * alpha)[:, :, None]
        self.img = self.img * (1 - a) + np.clip(c, 0, 1) * a

    def hatch(self, m, spacing=2.2, alpha=0.22, angle=0.8):
        """Ink hatching over the shadow side (lower right) of a shape."""
        yy, xx = np.mgrid[0:N, 0:N].astype(np.float32) / S
        u = xx * math.cos(angle) + yy * math.sin(angle)
        lines = (np.abs((u % spacing) - spacing / 2) < 0.28).astype(np.float32)
        big = _blur(m, 4 * S)
        off = 3 * S
        dark = np.clip(big - np.roll(np.roll(big, -off, axis=0), -off, axis=1), 0, 1) * 3
        a = (m * lines * np.clip(dark, 0, 1) * alpha)[:, :, None]
        self.img = self.img * (1 - a) + np.array(INK, np.float32)[None, None, :] * a

    def dots(self, m, period, strength=0.25):
        """Darkens a regular pattern of small rings inside a shape (mail)."""
        p = period * S * self.zoom
        yy, xx = np.mgrid[0:N, 0:N].astype(np.float32)
        xx = xx + (np.floor(yy / p) % 2) * p / 2
        ring = np.abs(np.hypot((xx % p) - p / 2, (yy % p) - p / 2) - p * 0.32) < p * 0.12
        a = (m * ring * strength)[:, :, None]
        self.img = self.img * (1 - a) + np.array(INK, np.float32)[None, None, :] * a

    def flat(self, m, col, alpha=1.0, soft=0.6):
        if soft:
            m = _blur(m, soft * S / 4)
        a = (m * alpha)[:, :, None]
        self.img = self.img * (1 - a) + np.array(col, np.float32)[None, None, :] * a

    def glow(self, cx, cy, r, col, alpha=0.8):
        m = _blur(self.ellipse(cx, cy, r, r), r * S * self.zoom / 2)
        m = m / max(float(m.max()), 1e-6)
        a = (m * alpha)[:, :, None]
        self.img = self.img * (1 - a) + np.array(col, np.float32)[None, None, :] * a

    def outline(self, m, width=1.1, alpha=0.85, col=INK):
        """Ink around a shape, with the slight wobble of a pen."""
        im = Image.fromarray((m * 255).astype(np.uint8), "L")
        k = max(3, int(round(width * S)) | 1)
        dil = np.asarray(im.filter(ImageFilter.MaxFilter(k)), np.float32) / 255.0
        ero = np.asarray(im.filter(ImageFilter.MinFilter(3)), np.float32) / 255.0
        ring = np.clip(dil - ero, 0, 1)
        ring = _blur(ring, 0.5 * S / 4 + 0.3)
        wob = 0.8 + 0.2 * self.noise(4)
        a = (np.clip(ring * 1.3, 0, 1) * alpha * wob)[:, :, None]
        self.img = self.img * (1 - a) + np.array(col, np.float32)[None, None, :] * a

    def shape(self, m, col, ink=1.0, **kw):
        """A washed shape with its ink outline; the wash sits a little off
        the line, as a quick painter's does."""
        if ink:
            dy, dx = (int(v) for v in self.rng.integers(-2, 3, 2))
            self.wash(np.roll(np.roll(m, dy, axis=0), dx, axis=1), col, **kw)
        else:
            self.wash(m, col, **kw)
        if ink:
            self.outline(m, width=1.1 * ink, alpha=min(0.9, 0.8 * ink + 0.1))
        return m

    def stroke(self, pts, width=0.8, col=INK, alpha=0.9, smooth=2):
        self.flat(self.line_mask(pts, width, smooth), col, alpha, soft=0.4)

    def dot(self, x, y, r, col=INK, alpha=1.0):
        self.flat(self.ellipse(x, y, r, r), col, alpha, soft=0.3)

    # ------------------------------------------------------------ ground
    def parchment(self, tint=None, halo=None):
        """Paper with blotches; a soft coloured light behind the subject."""
        n = self.noise(18) * 0.6 + self.noise(5) * 0.3 + self.noise(1.2) * 0.1
        base = np.array(PAPER, np.float32)
        self.img = base[None, None, :] * (1 + 0.05 * n)[:, :, None]
        if tint is not None:
            m = self.ellipse(50, 46, 44, 48)
            m = _blur(m, 10 * S)
            self.flat(m, tint, alpha=0.55, soft=0)
        if halo is not None:
            m = _blur(self.ellipse(50, 42, 30, 32), 8 * S)
            self.flat(m, halo, alpha=0.6, soft=0)

    def finish(self, frame=(0.30, 0.19, 0.11), gold=(0.80, 0.62, 0.25)):
        """Vignette, paper grain, the frame; returns the 100 x 100 picture."""
        yy, xx = np.mgrid[0:N, 0:N].astype(np.float32) / N - 0.5
        v = 1 - 0.28 * np.clip((xx * xx + yy * yy) * 2.2 - 0.12, 0, 1)
        grain = 1 + 0.035 * self.noise(0.6)
        img = self.img * (v * grain)[:, :, None]
        # frame: dark wood, a gold line, a thin ink line inside
        f = np.zeros((N, N), np.float32)
        b = 3 * S
        f[:b, :] = f[-b:, :] = 1
        f[:, :b] = f[:, -b:] = 1
        g = np.zeros((N, N), np.float32)
        g[b:b + S, b:N - b] = g[N - b - S:N - b, b:N - b] = 1
        g[b:N - b, b:b + S] = g[b:N - b, N - b - S:N - b] = 1
        k = np.zeros((N, N), np.float32)
        i0, i1 = b + S, b + S + S // 2
        k[i0:i1, i0:N - i0] = k[N - i1:N - i0, i0:N - i0] = 1
        k[i0:N - i0, i0:i1] = k[i0:N - i0, N - i1:N - i0] = 1
        wood = np.array(frame, np.float32)[None, None, :] * (1 + 0.12 * self.noise(2))[:, :, None]
        img = img * (1 - f[:, :, None]) + wood * f[:, :, None]
        img = img * (1 - g[:, :, None]) + np.array(gold, np.float32)[None, None, :] * g[:, :, None]
        img = img * (1 - 0.5 * k[:, :, None]) + np.array(INK, np.float32)[None, None, :] * 0.5 * k[:, :, None]
        out = Image.fromarray((np.clip(img, 0, 1) * 255 + 0.5).astype(np.uint8), "RGB")
        return out.resize((SIZE, SIZE), Image.LANCZOS)
