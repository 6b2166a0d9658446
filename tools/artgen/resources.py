"""The program's own pictures: title page, window icon, info icon, default portrait."""
import math

import numpy as np
from PIL import Image, ImageDraw

import decor
from common import (INK, Canvas, Pen, blur, edt, fbm, font, grain_pass, isoline, norm01, parchment, rng,
                    save_jpeg, signed_distance)
from symbols import mountain, rgba, tree

GOLD = (200, 158, 64)
GOLD_LIGHT = (236, 204, 120)
BLUE = (52, 86, 110)
RED = (128, 44, 36)


def start_page(path, seed=51):
    """The title page: illuminated title, subtitle and a world medallion."""
    w, h = 945, 691
    r = rng(seed)
    cv = Canvas(w, h)
    parchment(cv, seed, base=(226, 210, 174), stains=5, vignette=0.28)
    cx, cy, rad = w / 2, 452, 178
    # the world in a round medallion: sea, islands, woods and peaks
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    dc = np.hypot(xx - cx, yy - cy)
    disc = dc < rad
    n = fbm(h, w, 120, 5, r)
    n = n / n.std()
    land = (n + 1.3 * np.exp(-(dc / (rad * 0.8)) ** 2) - 0.55 > 0) & disc
    land = blur(land.astype(np.float32), 1.5) > 0.5
    sd = blur(signed_distance(land), 0.8)
    sea = disc & ~land
    cv.watercolor(sea * 1.0, (120, 158, 168), 0.7, 0.2, 1.0, seed + 1)
    cv.watercolor(land * 1.0, (176, 188, 128), 0.5, 0.3, 1.5, seed + 2)
    f = cv.up(sd) * cv.s
    dm = cv.up(disc.astype(np.float32))
    for k, d in enumerate((4, 9, 15)):
        cv.paint(isoline(f, d * cv.s, 0.8 * cv.s) * dm * (0.55 - 0.12 * k), (40, 60, 80))
    cv.paint(isoline(f, 0, 1.4 * cv.s) * dm, INK)
    pal = dict(tree=(118, 140, 84), tree_dark=(74, 98, 58), rock_lit=(226, 214, 188), rock_shade=(150, 136, 112),
               snow=(250, 250, 250), snow_shade=(205, 212, 222))
    inland = edt(~land)
    hi = norm01(fbm(h, w, 70, 3, r))
    pen = Pen(cv)
    items = []
    for k in range(2500):
        x, y = r.uniform(cx - rad, cx + rad), r.uniform(cy - rad, cy + rad)
        xi, yi = int(x), int(y)
        if not land[yi, xi] or inland[yi, xi] < 8 or math.hypot(x - cx, y - cy) > rad - 14:
            continue
        if hi[yi, xi] > 0.62 and inland[yi, xi] > 16:
            items.append((y, "m", x, y))
        elif hi[yi, xi] < 0.5:
            items.append((y, "t", x, y))
    items.sort()
    placed = []
    for _, kind, x, y in items:
        if any((x - a) ** 2 + (y - b) ** 2 < (14 if kind == "m" else 6) ** 2 for a, b in placed):
            continue
        placed.append((x, y))
        if kind == "m":
            mountain(pen, x, y, 18, 14, pal, r, snow=0.3)
        else:
            tree(pen, x, y, 3.0, pal, r)
    cv.layer(pen)
    # medallion rings with a ticked border
    pen = Pen(cv)
    pen.circle(cx, cy, rad + 1, outline=INK, w=2.2)
    pen.circle(cx, cy, rad + 12, outline=INK, w=1.0)
    pen.circle(cx, cy, rad + 15, outline=INK, w=2.0)
    for k in range(72):
        a = k * math.pi / 36
        r0 = rad + (3 if k % 2 else 2)
        pen.line([(cx + math.cos(a) * r0, cy + math.sin(a) * r0),
                  (cx + math.cos(a) * (rad + 10), cy + math.sin(a) * (rad + 10))], rgba(INK, 200), 0.7)
    for k in range(4):
        a = k * math.pi / 2 - math.pi / 2
        x, y = cx + math.cos(a) * (rad + 7), cy + math.sin(a) * (rad + 7)
        pen.poly([(x + math.cos(a) * 9, y + math.sin(a) * 9), (x + math.cos(a + 1.57) * 6, y + math.sin(a + 1.57) * 6),
                  (x - math.cos(a) * 9, y - math.sin(a) * 9), (x + math.cos(a - 1.57) * 6, y + math.sin(a - 1.57) * 6)],
                 fill=rgba(GOLD), outline=INK, w=0.8)
    cv.layer(pen)
    decor.compass(cv, cx + rad * 0.93, cy + rad * 0.66, 56, dark=(70, 52, 38), light=(240, 228, 200), accent=RED)
    # laurel sprays either side of the medallion
    pen = Pen(cv)
    for side in (-1, 1):
        for k in range(11):
            t = k / 10
            a = math.pi / 2 + side * (0.35 + t * 1.9)
            px, py = cx + math.cos(a) * (rad + 34), cy + math.sin(a) * (rad + 34)
            if k < 10:
                a2 = math.pi / 2 + side * (0.35 + (k + 1) / 10 * 1.9)
                pen.line([(px, py), (cx + math.cos(a2) * (rad + 34), cy + math.sin(a2) * (rad + 34))], INK, 1.0)
            for off in (-0.6, 0.6):
                la = a + side * 1.57 + off
                lx, ly = px + math.cos(la) * 9, py + math.sin(la) * 9
                pen.poly(leaf((px, py), (lx, ly), 3.0), fill=rgba((110, 130, 80)), outline=INK, w=0.6)
    cv.layer(pen)

    # the illuminated title
    pen = Pen(cv)
    title_f = font("DejaVuSerif-Bold.ttf", 86 * cv.s)
    cap_f = font("DejaVuSerif-Bold.ttf", 104 * cv.s)
    rest = "arnholt 3"
    tw = pen.d.textlength(rest, font=title_f) / cv.s
    box = 112
    total = box + 10 + tw
    x0 = (w - total) / 2
    ty = 138
    bx0, by0 = x0, ty - box / 2 - 8
    pen.rect(bx0 + 3, by0 + 3, bx0 + box + 3, by0 + box + 3, fill=(40, 30, 20, 90))
    pen.rect(bx0, by0, bx0 + box, by0 + box, fill=rgba(BLUE), outline=INK, w=1.6)
    pen.rect(bx0 + 5, by0 + 5, bx0 + box - 5, by0 + box - 5, outline=rgba(GOLD), w=1.6)
    # vine scrolls behind the capital
    for k in range(6):
        a0 = k * math.pi / 3 + 0.3
        px, py = bx0 + box / 2 + math.cos(a0) * 34, by0 + box / 2 + math.sin(a0) * 34
        pen.arc(px, py, 12, 12, math.degrees(a0) + 30, math.degrees(a0) + 250, rgba((120, 150, 140)), 1.4)
        pen.poly(leaf((px, py), (px + math.cos(a0) * 14, py + math.sin(a0) * 14), 4), fill=rgba((96, 130, 110)),
                 outline=rgba((30, 40, 40)), w=0.5)
    for x, y in ((bx0 + 11, by0 + 11), (bx0 + box - 11, by0 + 11), (bx0 + 11, by0 + box - 11), (bx0 + box - 11, by0 + box - 11)):
        pen.circle(x, y, 3, fill=rgba(GOLD_LIGHT), outline=INK, w=0.6)
    ccx, ccy = bx0 + box / 2, by0 + box / 2 + 2
    for dx, dy, col in ((2.5, 3, (20, 20, 30, 160)), (0, 0, INK)):
        pen.text(ccx + dx, ccy + dy, "S", cap_f, fill=col)
    pen.d.text((ccx * cv.s, ccy * cv.s), "S", font=cap_f, fill=rgba(GOLD), anchor="mm",
               stroke_width=int(1.4 * cv.s), stroke_fill=INK)
    pen.d.text(((ccx - 1.2) * cv.s, (ccy - 1.2) * cv.s), "S", font=font("DejaVuSerif-Bold.ttf", 100 * cv.s),
               fill=rgba(GOLD_LIGHT, 120), anchor="mm")
    tx = x0 + box + 10
    pen.d.text(((tx + 2.5) * cv.s, (ty + 3.0) * cv.s), rest, font=title_f, fill=(90, 60, 30, 90), anchor="lm")
    pen.d.text((tx * cv.s, ty * cv.s), rest, font=title_f, fill=rgba((58, 38, 26)), anchor="lm",
               stroke_width=int(0.8 * cv.s), stroke_fill=rgba(GOLD))
    # subtitle between flourishes
    sub_f = font("DejaVuSerif-Italic.ttf", 34 * cv.s)
    sub = "Interaktive Karte"
    sw = pen.d.textlength(sub, font=sub_f) / cv.s
    sy_ = 226
    pen.text(w / 2, sy_, sub, sub_f, fill=rgba((70, 48, 34)))
    for side in (-1, 1):
        xa = w / 2 + side * (sw / 2 + 14)
        xb = w / 2 + side * (sw / 2 + 120)
        pen.line([(xa, sy_ + 2), (xb, sy_ + 2)], INK, 1.2)
        pen.line([(xa + side * 10, sy_ + 7), (xb - side * 20, sy_ + 7)], INK, 0.6)
        pen.poly([(xb, sy_ + 2 - 4), (xb + side * 6, sy_ + 2), (xb, sy_ + 2 + 4), (xb - side * 6, sy_ + 2)],
                 fill=rgba(GOLD), outline=INK, w=0.7)
        pen.circle(xa, sy_ + 2, 2.2, fill=rgba(RED), outline=INK, w=0.5)
    cv.layer(pen)
    # corner flourishes inside the frame
    pen = Pen(cv)
    for (fx, fy, sx, sy) in ((40, 40, 1, 1), (w - 40, 40, -1, 1), (40, h - 40, 1, -1), (w - 40, h - 40, -1, -1)):
        pts = [(fx + sx * 70 * t, fy + sy * (10 * math.sin(t * math.pi * 2) * (1 - t))) for t in np.linspace(0, 1, 30)]
        pen.line(pts, INK, 1.0)
        pts = [(fx + sy * 0 + sx * (10 * math.sin(t * math.pi * 2) * (1 - t)), fy + sy * 70 * t) for t in np.linspace(0, 1, 30)]
        pen.line(pts, INK, 1.0)
        pen.arc(fx + sx * 16, fy + sy * 16, 9, 9, 0, 360, INK, 1.0)
        pen.circle(fx + sx * 16, fy + sy * 16, 3, fill=rgba(GOLD), outline=INK, w=0.6)
        for k, t in enumerate((0.3, 0.55)):
            pen.poly(leaf((fx + sx * 70 * t, fy), (fx + sx * 70 * t + sx * 6, fy + sy * 9), 2.5), fill=rgba((110, 130, 80)),
                     outline=INK, w=0.5)
            pen.poly(leaf((fx, fy + sy * 70 * t), (fx + sx * 9, fy + sy * 70 * t + sy * 6), 2.5), fill=rgba((110, 130, 80)),
                     outline=INK, w=0.5)
    cv.layer(pen)
    decor.frame(cv, "checker", band=(150, 120, 80))
    grain_pass(cv, seed + 5)
    save_jpeg(cv.image(), path, quality=90)


def leaf(a, b, wd):
    """A pointed leaf from a to b."""
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    ln = math.hypot(dx, dy) + 1e-6
    nx, ny = -dy / ln * wd, dx / ln * wd
    return [(ax, ay), (ax + dx * 0.5 + nx, ay + dy * 0.5 + ny), (bx, by), (ax + dx * 0.5 - nx, ay + dy * 0.5 - ny)]


def app_icon(path):
    """A map pin holding a compass star, bold enough to read at 16 pixels."""
    n = 1024
    im = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    cx, cy, rad = 512, 400, 330
    tip = (512, 1000)

    def pin(r_):
        # the circle and its two tangents meeting in the tip, which rises as the outline shrinks
        ty = tip[1] - (rad - r_) * 1.8
        phi = math.acos(r_ / (ty - cy))
        pts = [(cx + math.cos(t) * r_, cy + math.sin(t) * r_)
               for t in np.linspace(math.pi / 2 + phi, 2 * math.pi + math.pi / 2 - phi, 90)]
        return [(tip[0], ty)] + pts

    d.polygon([(x + 18, y + 22) for x, y in pin(rad)], fill=(20, 16, 12, 90))
    d.polygon(pin(rad), fill=(40, 30, 22, 255))
    d.polygon(pin(rad - 26), fill=GOLD + (255,))
    d.polygon(pin(rad - 54), fill=BLUE + (255,))
    d.ellipse([cx - 250, cy - 250, cx + 250, cy + 250], fill=(236, 224, 196, 255), outline=(40, 30, 22, 255), width=22)
    # the star: four long points, four short, split light and dark
    def point(a, ln, wd, c1, c2):
        t = (cx + math.cos(a) * ln, cy + math.sin(a) * ln)
        l = (cx + math.cos(a - math.pi / 2) * wd, cy + math.sin(a - math.pi / 2) * wd)
        rr = (cx + math.cos(a + math.pi / 2) * wd, cy + math.sin(a + math.pi / 2) * wd)
        d.polygon([(cx, cy), l, t], fill=c1)
        d.polygon([(cx, cy), rr, t], fill=c2)
    for k in range(4):
        point(k * math.pi / 2 + math.pi / 4, 150, 40, (120, 96, 64, 255), (70, 52, 36, 255))
    for k in range(4):
        a = k * math.pi / 2 - math.pi / 2
        point(a, 226, 64, RED + (255,) if k == 0 else (52, 38, 28, 255), GOLD + (255,))
    d.ellipse([cx - 34, cy - 34, cx + 34, cy + 34], fill=(236, 224, 196, 255), outline=(40, 30, 22, 255), width=12)
    im.resize((256, 256), Image.LANCZOS).save(path, optimize=False)


def info_icon(path):
    """A 16 x 16 'i' in a blue disc, drawn on the pixel grid so it stays crisp."""
    k = 16
    im = Image.new("RGBA", (16 * k, 16 * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse([0.5 * k, 0.5 * k, 15.5 * k, 15.5 * k], fill=(30, 70, 130, 255))
    d.ellipse([1.5 * k, 1.5 * k, 14.5 * k, 14.5 * k], fill=(58, 116, 190, 255))
    d.ellipse([2.5 * k, 2.0 * k, 13.5 * k, 9.0 * k], fill=(84, 142, 210, 255))
    white = (255, 255, 255, 255)
    d.rectangle([7 * k, 3 * k, 9 * k - 1, 5 * k - 1], fill=white)
    d.rectangle([7 * k, 6 * k, 9 * k - 1, 12 * k - 1], fill=white)
    d.rectangle([6 * k, 6 * k, 7 * k - 1, 7 * k - 1], fill=white)
    d.rectangle([6 * k, 11 * k, 10 * k - 1, 12 * k - 1], fill=white)
    im.resize((16, 16), Image.BOX).save(path, optimize=False)


def portrait(path, seed=61):
    """A neutral bust silhouette on parchment in a simple frame, 100 x 100."""
    cv = Canvas(100, 100, 4)
    parchment(cv, seed, base=(222, 206, 172), stains=1, vignette=0.35, fibres=60)
    pen = Pen(cv)
    pen.ellipse(50, 54, 36, 40, fill=(236, 224, 196, 150))
    body = [(14, 100), (17, 84), (26, 75), (40, 70), (43, 63), (57, 63), (60, 70), (74, 75), (83, 84), (86, 100)]
    pen.poly(body, fill=(104, 92, 80, 255))
    pen.ellipse(50, 42, 15, 19, fill=(104, 92, 80, 255))
    pen.rect(44, 55, 56, 68, fill=(104, 92, 80, 255))
    pen.poly(body, fill=(104, 92, 80, 255))
    # a soft highlight on the left edge of head and shoulders
    pen.arc(50, 42, 13, 17, 150, 230, (150, 136, 120, 255), 1.6)
    pen.line([(20, 92), (24, 82), (32, 76)], (140, 126, 110, 255), 1.5)
    cv.layer(pen)
    pen = Pen(cv)
    pen.rect(1, 1, 99, 99, outline=(60, 42, 30, 255), w=2.5)
    pen.rect(5, 5, 95, 95, outline=GOLD + (255,), w=1.2)
    pen.rect(7, 7, 93, 93, outline=(60, 42, 30, 200), w=0.6)
    for x, y in ((5, 5), (95, 5), (5, 95), (95, 95)):
        pen.poly([(x - 3, y), (x, y - 3), (x + 3, y), (x, y + 3)], fill=GOLD + (255,), outline=(60, 42, 30, 255), w=0.5)
    cv.layer(pen)
    grain_pass(cv, seed + 1, 0.02)
    cv.image().save(path, optimize=False)
