"""Durashi: a desert of dunes, canyons, oases, ruins and a dry riverbed."""
import math

import numpy as np

import decor
import symbols as sy
import terrain as tr
from common import (INK, H, W, Canvas, Features, Pen, blob, blur, dilate, drop_small, edt, fbm,
                    grain_pass, isoline, mask1x, norm01, parchment, rect_mask, rng, save_jpeg, signed_distance,
                    spread_points, stipple, wobble)

PAL = dict(tree=(112, 138, 78), tree_dark=(76, 100, 56), rock_lit=(222, 190, 150), rock_shade=(164, 112, 82),
           snow=(250, 250, 250), snow_shade=(220, 220, 220), hill=(206, 170, 124), roof=(170, 120, 86),
           wall=(236, 222, 196), spire=(150, 120, 96), ground=(222, 204, 170), stone=(196, 174, 140),
           tent=(236, 226, 204), trunk=(120, 86, 56), dome=(196, 176, 150))
WATER = (110, 160, 160)


def build(jpg, js, seed=23):
    r = rng(seed)
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    cart_box = (40, 694, 248, 736)
    comp_c = (W - 96.0, 104.0)
    comp_box = (comp_c[0] - 62, comp_c[1] - 84, comp_c[0] + 62, comp_c[1] + 62)
    play = decor.playable_mask([cart_box, comp_box], margin=14)

    # the dry riverbed winds from the north edge to a salt pan in the south
    wadi_ctrl = np.array([(360, 10), (330, 120), (420, 210), (380, 320), (470, 420), (520, 520), (560, 590)])
    wadi = wobble(tr.smooth_path(wadi_ctrl, 3), r, amp=16, wavelength=70, step=3)
    wadi = wobble(wadi, r, amp=4, wavelength=18, step=2)
    wadi_d = edt(tr.polyline_mask([wadi], 2))
    wadi_w = 5.0 + 3.0 * norm01(fbm(H, W, 60, 2, r))
    wadi_m = wadi_d < wadi_w
    salt_o = blob(600, 628, 95, 48, r, 36, 0.16, 0.15)
    salt = mask1x(lambda d, s: d.polygon([tuple(q) for q in salt_o], fill=255))

    # canyons: branching gorges in the east, and flat-topped mesas round them
    canyon_lines = []
    def branch(x, y, a, ln, wd, depth):
        pts = [(x, y)]
        for _ in range(int(ln / 8)):
            a += r.uniform(-0.45, 0.45)
            x, y = x + math.cos(a) * 8, y + math.sin(a) * 8
            pts.append((x, y))
        canyon_lines.append((np.array(pts), wd))
        if depth > 0:
            for k in range(int(r.integers(1, 3))):
                i = int(r.integers(len(pts) // 3, len(pts)))
                bx, by = pts[i]
                branch(bx, by, a + r.choice([-1, 1]) * r.uniform(0.8, 1.4), ln * 0.55, wd * 0.65, depth - 1)
    branch(990, 420, math.pi * 1.05, 300, 30, 2)
    branch(860, 740, -math.pi * 0.55, 230, 26, 2)
    canyon = np.zeros((H, W), bool)
    for pts, wd in canyon_lines:
        p = wobble(pts, r, amp=3, wavelength=30, step=3)
        canyon |= tr.polyline_mask([p], wd)
    canyon = blur(canyon.astype(np.float32), 2.5) > 0.5
    cb = comp_box
    canyon &= ~rect_mask([(cb[0] - 14, cb[1] - 14, cb[2] + 14, cb[3] + 14)])
    canyon = drop_small(canyon, 400)
    mesa = np.zeros((H, W), bool)
    mesa_c = [(700, 300), (790, 250), (900, 560), (640, 680), (150, 180), (760, 540)]
    for mx, my in mesa_c:
        o = blob(mx, my, r.uniform(28, 44), r.uniform(16, 26), r, 24, 0.22, r.uniform(-0.4, 0.4))
        mesa |= mask1x(lambda d, s, o=o: d.polygon([tuple(q) for q in o], fill=255))
    mesa &= ~dilate(canyon, 6)
    rocky = ~canyon & (edt(canyon | mesa) < 40) & (xx > 560)

    # dune seas: west and south-west, and a tongue in the north-east
    dn = fbm(H, W, 200, 4, r)
    bias = np.exp(-(((xx - 170) / 260.0) ** 2 + ((yy - 520) / 260.0) ** 2)) * 1.2 \
        + np.exp(-(((xx - 700) / 200.0) ** 2 + ((yy - 110) / 100.0) ** 2)) * 0.9
    dunes_f = dn + bias - 0.55
    dunes = (dunes_f > 0) & ~dilate(wadi_m, 10) & ~dilate(canyon | mesa, 14) & ~dilate(salt, 10)
    dunes = drop_small(dunes, 800)

    # oases, settlements, camps and the rest on open ground
    open_g = play & ~canyon & ~mesa & ~salt & ~wadi_m & (wadi_d > 9)
    d_dunes = edt(dunes)
    oases = tr.pick_sites(np.exp(-(d_dunes / 30.0) ** 2) + np.exp(-(wadi_d / 40.0) ** 2) * 0.5,
                          open_g & ~dunes & (d_dunes > 4) & (d_dunes < 60), 5, 150, seed + 1)
    city = tr.pick_sites(np.exp(-(wadi_d / 30.0) ** 2), open_g & ~dunes & (d_dunes > 20) & (yy > 200) & (yy < 500),
                         1, 200, seed + 2, taken=oases, margin_taken=90)
    towns = tr.pick_sites(-np.abs(wadi_d - 40) / 60.0, open_g & ~dunes & (d_dunes > 15), 2, 200, seed + 3,
                          taken=city + oases, margin_taken=120)
    settle = city + towns
    taken = settle + oases
    camps = tr.pick_sites(np.zeros((H, W)), open_g & (d_dunes < 30) & (d_dunes > 3), 4, 170, seed + 4,
                          taken=taken, margin_taken=80)
    taken += camps
    canyon_rim = dilate(canyon, 7) & ~dilate(canyon, 3) & play
    caves = tr.pick_sites(np.zeros((H, W)), canyon_rim | (dilate(mesa, 6) & ~dilate(mesa, 2) & play), 5, 90,
                          seed + 5, taken=taken, margin_taken=50)
    taken += caves
    ruins = tr.pick_sites(np.zeros((H, W)), open_g & ~dunes & (d_dunes > 8), 6, 130, seed + 6,
                          taken=taken, margin_taken=60)
    taken += ruins
    shrines = tr.pick_sites(np.zeros((H, W)), open_g & ~dunes & (d_dunes > 8), 4, 150, seed + 7,
                            taken=taken, margin_taken=60)
    taken += shrines

    # caravan roads: dunes are slow, canyons and mesas impassable
    rc = 6
    cost = 1.0 + tr.coarse(dunes.astype(np.float32), rc) * 3.0 + tr.coarse(rocky.astype(np.float32), rc) * 1.5 \
        + tr.coarse(wadi_m.astype(np.float32), rc) * 2.0
    cost[tr.coarse((canyon | mesa).astype(np.float32), rc) > 0.2] = np.inf
    sites = settle + oases + camps[:2]
    roads = [tr.smooth_path(p, 2) for p in tr.road_network(cost, sites, rc, extra=2, seed=seed)]
    road_mask = tr.polyline_mask(roads, 6)

    # ---------------------------------------------------------------- drawing
    cv = Canvas()
    parchment(cv, seed + 100, base=(228, 208, 172), dark=(170, 110, 70), stains=4, vignette=0.24)
    tone = norm01(fbm(H, W, 120, 3, r))
    cv.watercolor(np.ones((H, W)) * tone * 0.5, (214, 170, 130), 0.35, 0.0, 1.0, seed + 8)
    cv.watercolor(rocky * 1.0, (190, 140, 110), 0.35, 0.0, 10.0, seed + 9)
    # gravel plains: sparse stipple outside the dunes
    gravel = cv.up(((~dunes) & ~salt & ~canyon & ~mesa) * (0.004 + 0.01 * norm01(fbm(H, W, 50, 2, r))))
    cv.paint(stipple(gravel, seed + 10) * 0.5, (110, 80, 55))
    draw_dunes(cv, dunes, r, seed)
    draw_salt(cv, salt, salt_o, r)
    draw_wadi(cv, wadi, wadi_m, r)
    draw_canyons(cv, canyon, mesa, r)
    tr.draw_roads(cv, roads, r, col=(100, 62, 40, 255), under=None, style="dots")

    items = []
    for x, y in oases:
        items.append((y + 6, "oasis", x, y))
    for x, y in city:
        items.append((y + 12, "city", x, y))
    for x, y in towns:
        items.append((y + 6, "town", x, y))
    for x, y in camps:
        items.append((y + 3, "camp", x, y))
    for x, y in caves:
        items.append((y + 3, "cave", x, y))
    for x, y in ruins:
        items.append((y + 3, "ruin", x, y))
    for k, (x, y) in enumerate(shrines):
        items.append((y + 3, "obelisk" if k % 2 else "tomb", x, y))
    # rocky hills in the open north and round the canyons
    hill_m = play & ~dunes & ~canyon & ~mesa & ~salt & ~road_mask & (wadi_d > 14) & ~dilate(canyon | mesa, 8) \
        & ((fbm(H, W, 90, 3, r) > 0.28) | (rocky & (fbm(H, W, 40, 2, r) > 0.1)))
    hill_pts = [(x, y) for x, y in tr.scatter(hill_m, 21, seed + 12, 0.4) if not tr.near(taken, x, y, 20)]
    for x, y in hill_pts:
        items.append((y, "hill", x, y))
    # rocks and dry shrubs on the open ground
    free = play & ~dunes & ~canyon & ~mesa & ~salt & ~road_mask & (wadi_d > 7)
    for x, y in tr.scatter(free & (fbm(H, W, 50, 2, r) > 0.2), 20, seed + 11, 0.5):
        if not tr.near(taken + hill_pts, x, y, 16):
            items.append((y, "rocks" if r.random() < 0.6 else "shrub", x, y))
    for x, y in tr.resample(wadi, 26)[1:-1]:
        x += r.uniform(-10, 10)
        y += r.uniform(-10, 10)
        if 0 < x < W and 0 < y < H and free[int(y), int(x)] and not tr.near(taken, x, y, 18):
            items.append((y, "shrub", x, y))
    items.sort(key=lambda t: (t[0], t[2]))
    pen = Pen(cv)
    for _, kind, x, y in items:
        if kind == "oasis":
            draw_oasis(cv, pen, x, y, r)
        elif kind == "city":
            sy.city(pen, x, y, 24, PAL, r, dome=True)
        elif kind == "town":
            spots = sorted([(-11, -4), (0, -8), (11, -4), (-7, 4), (7, 5), (0, 0), (-15, 3), (14, 2)], key=lambda q: q[1])
            for dx, dy in spots:
                if (dx, dy) == (0, 0):
                    sy.domed(pen, x + dx, y + dy + 3, 5.2, PAL, r)
                else:
                    sy.flat_house(pen, x + dx * 1.15, y + dy + 2, 4.8, PAL, r)
        elif kind == "camp":
            sy.camp(pen, x, y, PAL, r)
        elif kind == "cave":
            sy.cave(pen, x, y + 3, 7.5, PAL, r)
        elif kind == "ruin":
            sy.ruin(pen, x, y + 3, PAL, r, 1.4)
        elif kind == "obelisk":
            sy.obelisk(pen, x, y + 5, PAL, r, 1.25)
        elif kind == "tomb":
            sy.domed(pen, x, y + 4, 6.0, PAL, r)
        elif kind == "hill":
            sy.hill(pen, x, y, r.uniform(16, 24), PAL, r)
        elif kind == "rocks":
            sy.rocks(pen, x, y, 4.0, PAL, r, int(r.integers(2, 4)))
        elif kind == "shrub":
            sy.bush(pen, x, y, 2.6, dict(tree=(150, 150, 96)), r)
    cv.layer(pen)
    decor.compass(cv, comp_c[0], comp_c[1], 50, dark=(110, 70, 45), light=(240, 226, 200), accent=(160, 80, 50))
    decor.cartouche(cv, cart_box, "Durashi", fill=(238, 224, 196), accent=(176, 120, 80))
    decor.frame(cv, "beads", band=(186, 136, 96))
    grain_pass(cv, seed + 30)
    save_jpeg(cv.image(), jpg)

    f = Features("durashi", "region")
    for x, y in city:
        f.add("towns", x, y, size="city")
    for x, y in towns:
        f.add("towns", x, y, size="town")
    for x, y in oases:
        f.add("oases", x, y)
    for x, y in camps:
        f.add("camps", x, y)
    for x, y in caves:
        f.add("caves", x, y - 2)
    for x, y in ruins:
        f.add("ruins", x, y)
    for k, (x, y) in enumerate(shrines):
        f.add("shrines", x, y, kind="obelisk" if k % 2 else "tomb")
    f.points("dune_points", spread_points(dunes & play, 50, seed + 40))
    f.points("canyon_points", spread_points(canyon & play, 30, seed + 41))
    f.points("mountain_points", spread_points(mesa & play, 20, seed + 42))
    f.points("riverbed_points", spread_points(wadi_m & play, 25, seed + 43))
    f.points("salt_points", spread_points(salt & play, 12, seed + 44))
    f.points("hill_points", spread_points(hill_m, 25, seed + 47))
    f.points("road_points", spread_points(tr.polyline_mask(roads, 2) & play, 40, seed + 45))
    walk = play & ~mesa
    f.points("land_points", spread_points(walk, 300, seed + 46))
    f.save(js)


def draw_dunes(cv, dunes, r, seed):
    """Wavy dune crests with shaded lee sides, fading at the field's edge."""
    h, w = cv.h, cv.w
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    a = math.radians(-24)
    u = xx * math.cos(a) + yy * math.sin(a)
    v = -xx * math.sin(a) + yy * math.cos(a)
    warp = fbm(h, w, 140, 3, r) * 1.6 + fbm(h, w, 55, 2, r) * 0.5 + fbm(h, w, 22, 1, r) * 0.1
    # scallops along each crest turn the ridges into rows of linked crescents
    scallop = 0.22 * np.sin(v / 46.0 * 2 * math.pi + fbm(h, w, 60, 2, r) * 4.0)
    phase = (u / 18.0 + warp + scallop) * 2 * math.pi
    inside = blur(dunes.astype(np.float32), 6.0)
    cv.watercolor(dunes * 1.0, (226, 184, 130), 0.45, 0.2, 5.0, seed + 20)
    ph = cv.up(phase)
    ins = cv.up(inside)
    frac = np.mod(ph, 2 * math.pi) / (2 * math.pi)
    lee = np.clip(1 - frac / 0.32, 0, 1) ** 1.3 * ins
    seg = cv.up(np.clip((fbm(h, w, 30, 2, r) + 0.3) * 3, 0, 1))
    cv.wash(lee * seg * 0.32, (165, 100, 60))
    cv.paint(stipple(lee * seg * 0.06, seed + 21) * 0.6, (110, 70, 45))
    crest = isoline(np.sin(ph), 0.0, 1.1 * cv.s) * (np.cos(ph) < 0)
    cv.paint(crest * seg * np.clip(ins * 1.6 - 0.3, 0, 1) * 0.85, (96, 60, 38))


def draw_salt(cv, salt, outline, r):
    """A pale salt pan crazed with polygon cracks."""
    cv.paint(cv.up(blur(salt.astype(np.float32), 2.0)) * 0.55, (238, 232, 220))
    ys, xs = np.nonzero(salt)
    x0, x1, y0, y1 = xs.min(), xs.max() + 1, ys.min(), ys.max() + 1
    seeds = np.stack([r.uniform(x0, x1, 70), r.uniform(y0, y1, 70)], 1)
    gy, gx = np.mgrid[y0:y1, x0:x1].astype(np.float32)
    d = (gx[None] - seeds[:, 0, None, None]) ** 2 + (gy[None] - seeds[:, 1, None, None]) ** 2
    lab = np.argmin(d, 0)
    edge = (lab != np.roll(lab, 1, 0)) | (lab != np.roll(lab, 1, 1))
    m = np.zeros(salt.shape, np.float32)
    m[y0:y1, x0:x1] = edge
    m *= salt & ~dilate(~salt, 3)
    cv.paint(np.clip(cv.up(blur(m, 0.5)) * 1.4, 0, 1) * 0.5, (130, 110, 90))
    pen = Pen(cv)
    pen.line(wobble(outline, r, 0.6, 20, 2, closed=True), (120, 96, 72, 200), 0.8)
    pen.line(wobble(outline * [[1.06, 1.12]] + [[600 * -0.06, 628 * -0.12]], r, 1.0, 20, 2, closed=True),
             (120, 96, 72, 90), 0.5)
    cv.layer(pen)


def draw_wadi(cv, wadi, wadi_m, r):
    """The dry riverbed: a paler channel with dotted banks and pebbles."""
    cv.paint(cv.up(blur(wadi_m.astype(np.float32), 1.5)) * 0.5, (236, 222, 196))
    sd = blur(signed_distance(wadi_m), 0.8)
    f = cv.up(sd) * cv.s
    bank = isoline(f, 0.0, 1.0 * cv.s)
    dash = (np.sin(cv.up(np.mgrid[0:H, 0:W][1].astype(np.float32) * 0.9 + np.mgrid[0:H, 0:W][0] * 0.9)) > -0.2)
    cv.paint(bank * dash * 0.8, (110, 80, 55))
    cv.paint(isoline(f, 3.0 * cv.s, 0.7 * cv.s) * 0.25, (110, 80, 55))
    peb = stipple(cv.up(wadi_m * 0.02), 77)
    cv.paint(peb * 0.7, (120, 96, 76))
    pen = Pen(cv)
    p = tr.resample(wadi, 3.0)
    for k in range(0, len(p) - 3, 5):
        pen.line(p[k:k + 3], (150, 170, 170, 90), 0.6)
    cv.layer(pen)


def draw_canyons(cv, canyon, mesa, r):
    """Gorges and mesas: inked rims, hachured cliff bands, pale floors; light from the north-west."""
    sdc = blur(signed_distance(canyon), 1.0)   # negative inside the gorge
    sdm = blur(signed_distance(mesa), 1.0)     # negative on the mesa top
    light = np.array([-0.7071, -0.7071])
    cv.watercolor(canyon, (200, 150, 112), 0.4, 0.1, 1.0, 71)
    cv.watercolor(mesa, (228, 190, 146), 0.35, 0.2, 1.0, 73)
    rr = rng(75)
    for sd, inward, band in ((sdc, True, 8.0), (sdm, False, 7.0)):
        gy, gx = np.gradient(blur(sd, 2.0))
        gl = np.hypot(gx, gy) + 1e-6
        sgn = -1.0 if inward else 1.0
        facing = sgn * (gx * light[0] + gy * light[1]) / gl  # > 0: the cliff face looks towards the sun
        wall = ((sd < 0) & (sd > -band)) if inward else ((sd > 0) & (sd < band))
        cv.wash(cv.up(blur(wall * np.clip(0.25 - 0.45 * facing, 0.05, 0.6), 1.0)), (110, 62, 44))
        rim = np.abs(sd) < 0.7
        pen = Pen(cv)
        for x, y in spread_points(rim, 100000, int(rr.integers(1000)), min_dist=1.5):
            xi, yi = int(x), int(y)
            nx, ny = gx[yi, xi] / gl[yi, xi], gy[yi, xi] / gl[yi, xi]
            lit = facing[yi, xi] > 0.2
            ln = band * rr.uniform(0.6, 1.0) * (0.5 if lit else 1.0)
            # strokes run down the cliff: into a gorge, outwards from a mesa
            pen.line([(x, y), (x + sgn * nx * ln, y + sgn * ny * ln)], (60, 34, 24, 150 if lit else 215), 0.5)
        cv.layer(pen)
        cv.paint(isoline(cv.up(sd) * cv.s, 0.0, 1.4 * cv.s), INK)
        foot = -band if inward else band
        cv.paint(isoline(cv.up(sd) * cv.s, foot * cv.s, 0.6 * cv.s) * 0.45, (70, 40, 28))
    # a dry stream thread along the gorge floors
    core = (sdc < -10.5)
    cv.paint(isoline(cv.up(blur(signed_distance(core), 1.5)) * cv.s, -0.5 * cv.s, 0.7 * cv.s) * 0.4, (90, 60, 45))


def draw_oasis(cv, pen, x, y, r):
    """A pond ringed with green and palm trees."""
    pen.poly(blob(x, y, 22, 13, r, 20, 0.15), fill=(150, 168, 96, 110))
    pond = blob(x, y, 10, 6, r, 18, 0.15)
    pen.poly(pond, fill=(WATER[0], WATER[1], WATER[2], 255), outline=INK, w=0.9)
    pen.line(blob(x, y, 7, 4, r, 14, 0.1).tolist() + [tuple(blob(x, y, 7, 4, r, 14, 0.1)[0])], (220, 235, 230, 160), 0.5)
    spots = [(-14, -4), (-8, -9), (3, -10), (13, -6), (15, 3), (-13, 5), (7, 8), (-3, 9)]
    for dx, dy in sorted(spots, key=lambda q: q[1]):
        if r.random() < 0.85:
            sy.palm(pen, x + dx, y + dy + 3, r.uniform(10, 14), PAL, r)
    sy.reeds(pen, x - 9, y + 3, r)
    sy.reeds(pen, x + 9, y + 2, r)
