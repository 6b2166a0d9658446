"""Kelstrand: a snowy northern coast with glaciers, pine woods and frozen lakes."""
import math

import numpy as np

import decor
import symbols as sy
import terrain as tr
from common import (INK, H, W, Canvas, Features, Pen, blob, blur, dilate, drop_small, edt, fbm, grain_pass,
                    hatch, isoline, label, norm01, normals, parchment, rng, save_jpeg, signed_distance,
                    spread_points, wobble)

PAL = dict(tree=(96, 128, 118), tree_dark=(60, 88, 86), rock_lit=(236, 238, 240), rock_shade=(138, 146, 158),
           snow=(252, 253, 255), snow_shade=(196, 210, 226), hill=(214, 218, 220), roof=(110, 84, 66),
           wall=(196, 170, 134), spire=(92, 100, 116), ground=(214, 214, 208), stone=(170, 172, 170),
           tent=(196, 176, 144), trunk=(90, 70, 55))
SEA = (116, 146, 170)
ICE = (214, 228, 238)


def terrain(seed):
    r = rng(seed)
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    n = fbm(H, W, 260, 6, r)
    n = n / n.std()
    p = 0.9 * n + (yy / H - 0.27) * 3.6 + 0.5 * np.exp(-((xx - 880) / 160.0) ** 2)
    land = blur((p > 0).astype(np.float32), 2) > 0.5
    # a fjord reaching deep inland
    fj = wobble(np.array([(300, 40), (330, 150), (300, 250), (360, 330), (420, 370)]), r, amp=14, wavelength=90, step=4)
    fjd = edt(tr.polyline_mask([fj], 2))
    t = np.clip((yy - 40) / 340.0, 0, 1)
    land &= ~(fjd < (26 - 18 * t))
    land = drop_small(land, 300)
    water = ~land
    lab, sizes = label(water)
    border = set(np.unique(np.concatenate([lab[0], lab[-1], lab[:, 0], lab[:, -1]]))) - {0}
    sea = np.isin(lab, list(border))
    land = ~sea
    return land, sea, r


def build(jpg, js, seed=7):
    land, sea, r = terrain(seed)
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    dsea = edt(sea)
    # mountains: a long range across the south-east and a massif in the east
    spine = [np.array([(470, 560), (600, 470), (760, 420), (900, 330), (1010, 300)]),
             np.array([(90, 700), (180, 610), (240, 560)])]
    env = np.exp(-(edt(tr.polyline_mask(spine, 3)) / 70.0) ** 2)
    ridged = 1 - np.abs(fbm(H, W, 80, 4, r)) * 1.6
    bumps = norm01(fbm(H, W, 150, 4, r))
    height = np.clip(dsea / 300.0, 0, 1) * 0.3 + 0.15 * bumps + env * (0.32 + 0.5 * ridged)
    height = np.where(land, height, 0)
    mountain = drop_small(land & (height > 0.66) & (dsea > 16), 300)

    # frozen lakes in the lowland hollows
    lakes_c = tr.pick_sites(-height + bumps * 0.2, land & ~dilate(mountain, 30) & (dsea > 60), 4, 170, seed + 1)
    lake = np.zeros((H, W), bool)
    for k, (lx, ly) in enumerate(lakes_c):
        rx = r.uniform(24, 42)
        outline = blob(lx, ly, rx, rx * r.uniform(0.5, 0.8), r, 30, 0.2, r.uniform(0, 3))
        lake |= tr.mask1x(lambda d, s, o=outline: d.polygon([tuple(q) for q in o], fill=255))
    lake &= land & ~mountain
    dwater = edt(sea | lake)

    cart_box = (W - 250, 694, W - 40, 736)
    comp_c = tr.sea_spot(sea, top=100, bottom=H - 300, left=480, right=W - 90)
    cx, cy = comp_c
    comp_box = (cx - 62, cy - 84, cx + 62, cy + 62)
    play = decor.playable_mask([cart_box, comp_box], margin=14)

    # glaciers creep from the high peaks down the valleys
    cell = 4
    flowh = dsea / 130.0 + 0.6 * bumps + env * 2.4 * (0.6 + 0.4 * ridged)
    hc = tr.coarse(flowh, cell)
    lc = tr.coarse(lake.astype(np.float32), cell) > 0.5
    hc = np.where(lc, hc.min() + 0.01, hc)
    outlet = tr.coarse(sea.astype(np.float32), cell) > 0.5
    weight = 0.3 + 4.0 * tr.coarse(env, cell)
    river_list, acc, down = tr.rivers(hc, outlet, weight, cell, threshold=1100, min_len=12)
    tops = tr.pick_sites(height, mountain & play, 8, 80, seed + 9)
    glaciers = []
    gl_mask = np.zeros((H, W), bool)
    for tx, ty in tops:
        path = tr.trace(down, tx, ty, cell, hc.shape[1], 60)
        hs = np.array([height[int(min(H - 1, y)), int(min(W - 1, x))] for x, y in path])
        low = np.flatnonzero(hs < 0.46)
        end = low[0] if len(low) else len(path)
        gp = wobble(tr.smooth_path(path[:end], 3), r, amp=5, wavelength=60, step=3)
        if len(gp) < 10:
            continue
        glaciers.append(gp)
        gl_mask |= tr.mask1x(lambda d, s, gp=gp: [d.ellipse([x - rw, y - rw, x + rw, y + rw], fill=255) for (x, y), rw in
                                                   zip(gp, np.linspace(17, 8, len(gp)))])
    gl_mask &= land & ~lake
    # meltwater rivers start below the glacier snouts
    rivers = []
    for path, flow in river_list:
        keep = [k for k, (x, y) in enumerate(path) if not gl_mask[int(min(H - 1, y)), int(min(W - 1, x))]
                and height[int(min(H - 1, y)), int(min(W - 1, x))] < 0.66]
        if len(keep) > 10:
            rivers.append((path[keep[0]:], flow[keep[0]:]))
    river_mask = tr.polyline_mask([p for p, _ in rivers], 5)
    driver = edt(river_mask)

    # a few settlements near the coast and the fjord
    open_land = land & ~mountain & ~gl_mask & (dwater > 9) & play & (driver > 6)
    score = (-np.abs(height - 0.25) * 2.0 + ((dsea > 10) & (dsea < 40)) * 0.9 + np.exp(-(driver / 25.0) ** 2) * 0.4)
    town = tr.pick_sites(score, open_land & (dsea < 40) & (yy < 450), 1, 200, seed + 2)
    villages = tr.pick_sites(score, open_land, 4, 170, seed + 3, taken=town, margin_taken=160)
    settle = town + villages

    # pine woods in the sheltered south and along valleys
    fn = fbm(H, W, 100, 4, r) + (yy / H) * 0.25
    okf = land & ~mountain & ~gl_mask & (dwater > 6) & ~tr.disk_mask(settle, 30) & (driver > 3)
    forest = drop_small(okf & (fn > np.quantile(fn[okf], 0.76)), 250)

    foot = land & (height > 0.52) & (height < 0.64) & play & (dwater > 10) & ~gl_mask
    taken = list(settle)
    caves = tr.pick_sites(np.zeros_like(height), foot & ~forest, 5, 90, seed + 4, taken=taken, margin_taken=45)
    taken += caves
    open2 = land & ~mountain & ~forest & ~gl_mask & play & (dwater > 12) & (driver > 8)
    shrines = tr.pick_sites(np.zeros_like(height), open2, 4, 150, seed + 5, taken=taken, margin_taken=60)
    taken += shrines
    ruins = tr.pick_sites(height, open2, 3, 200, seed + 6, taken=taken, margin_taken=70)
    taken += ruins
    edge = dilate(forest, 6) & ~forest & play & land & ~mountain & (dwater > 8)
    camps = tr.pick_sites(np.zeros_like(height), edge, 4, 160, seed + 7, taken=taken, margin_taken=60)
    taken += camps

    rc = 6
    gy, gx = np.gradient(height)
    cost = 1.0 + tr.coarse(np.hypot(gx, gy) * 400, rc) * 2 + tr.coarse(forest.astype(np.float32), rc) * 0.6 \
        + tr.coarse(mountain.astype(np.float32), rc) * 14 + tr.coarse(gl_mask.astype(np.float32), rc) * 14 \
        + tr.coarse(river_mask.astype(np.float32), rc) * 8
    cost[tr.coarse((sea | lake).astype(np.float32), rc) > 0.3] = np.inf
    roads = [tr.smooth_path(p, 2) for p in tr.road_network(cost, settle, rc, extra=1, seed=seed)]
    road_mask = tr.polyline_mask(roads, 7)
    forest &= ~road_mask

    # ---------------------------------------------------------------- drawing
    cv = Canvas()
    parchment(cv, seed + 100, base=(226, 224, 214), dark=(120, 118, 110), stains=3, vignette=0.2)
    tundra = land & ~forest & ~mountain & ~gl_mask
    tn = norm01(fbm(H, W, 70, 3, r))
    cv.watercolor(tundra * np.clip(tn * 1.3 - 0.35, 0, 1) * (height < 0.5), (170, 172, 150), 0.45, 0.1, 3.0, seed + 8)
    cv.watercolor(land & (height > 0.45), (200, 210, 224), 0.35, 0.15, 6.0, seed + 9)
    shade = tr.hillshade(blur(height, 3.0), k=90.0)
    cv.wash(cv.up(np.clip(-shade, 0, 1) * 0.25 * land), (80, 96, 120))
    cv.watercolor(forest, (120, 150, 140), 0.45, 0.5, 3.5, seed + 10)
    # glaciers: pale blue ice with crevasses across the flow
    cv.paint(cv.up(blur(gl_mask.astype(np.float32), 1.0)) * 0.85, (240, 245, 250))
    cv.watercolor(gl_mask, (170, 200, 226), 0.35, 1.2, 1.2, seed + 11)
    pen = Pen(cv)
    for gp in glaciers:
        p = tr.resample(gp, 5.0)
        nrm = normals(p)
        for k in range(1, len(p) - 1):
            x, y = p[k]
            if not gl_mask[int(min(H - 1, y)), int(min(W - 1, x))]:
                continue
            wdt = 15 - 7 * k / len(p)
            nx, ny = nrm[k]
            bend = 3.0
            a = (x - nx * wdt * 0.6, y - ny * wdt * 0.6)
            b = (x + nx * wdt * 0.6, y + ny * wdt * 0.6)
            dx, dy = p[k + 1] - p[k - 1]
            dl = math.hypot(dx, dy) + 1e-6
            m = (x + dx / dl * bend, y + dy / dl * bend)
            pen.line([a, m, b], (70, 100, 130, 170), 0.6)
        pen.line(wobble(p, r, 0.6, 20, 2), (250, 252, 255, 170), 1.2)
    cv.layer(pen)
    gsd = blur(signed_distance(gl_mask), 0.8)
    cv.paint(isoline(cv.up(gsd) * cv.s, 0, 0.9 * cv.s) * 0.8, (60, 86, 112))
    # sea with drift ice and the frozen lakes
    tr.water_body(cv, sea, SEA, ink=(40, 60, 86), ripples=(5, 10, 16, 24), strength=0.8, seed=seed + 12)
    tr.water_body(cv, lake, ICE, ink=(70, 100, 125), ripples=(4,), strength=0.8, seed=seed + 13, outline_w=1.3, fade=20)
    sea_hatch = hatch(cv, 5.0, 0, 0.55, seed + 14, wob=0.5)
    cv.paint(sea_hatch * cv.up(np.clip(1 - edt(land) / 60.0, 0, 1) * sea * 0.22), (40, 60, 86))
    pen = Pen(cv)
    dl = edt(land)
    for x, y in tr.scatter(sea & play & (dl > 6) & (dl < 90) & ~tr.disk_mask([comp_c], 75), 30, seed + 15, 0.5):
        if r.random() < 0.45 - dl[int(y), int(x)] / 200.0:
            floe(pen, x, y, r.uniform(3, 8), r)
    # pack ice along the top edge
    x = 28.0
    while x < W - 28:
        yb = 34 + r.uniform(-6, 14)
        s = r.uniform(7, 14)
        floe(pen, x, yb, s, r)
        x += s * r.uniform(1.1, 1.8)
    # cracks in the lake ice
    for lx, ly in lakes_c:
        for _ in range(5):
            a = r.uniform(0, 2 * math.pi)
            pts = [(lx + r.uniform(-8, 8), ly + r.uniform(-5, 5))]
            for _ in range(4):
                a += r.uniform(-0.7, 0.7)
                pts.append((pts[-1][0] + math.cos(a) * 6, pts[-1][1] + math.sin(a) * 4))
            pts = [q for q in pts if lake[int(min(H - 1, q[1])), int(min(W - 1, q[0]))]]
            if len(pts) > 1:
                pen.line(pts, (70, 100, 125, 200), 0.5)
    cv.layer(pen)
    tr.draw_rivers(cv, rivers, lake | sea, r, dark=(50, 80, 110), light=(170, 198, 216), scale=0.8)
    tr.draw_roads(cv, roads, r, col=(84, 62, 44, 255), under=(228, 226, 218, 150))
    tr.draw_bridges(cv, roads, river_mask, settle, sy.bridge)

    items = []
    clear = taken
    for x, y in tr.scatter(forest, 8.5, seed + 20):
        if not tr.near(clear, x, y, 15):
            items.append((y, "pine", x, y))
    for x, y in tr.scatter(mountain & (dwater > 14) & play & ~dilate(gl_mask, 2), 24, seed + 21, 0.45):
        if not tr.near(clear, x, y, 22):
            items.append((y + 6, "mountain", x, y + 6))
    hills = land & ~mountain & ~forest & ~gl_mask & (height > 0.47) & (dwater > 10) & play & ~road_mask
    for x, y in tr.scatter(hills, 24, seed + 23, 0.4):
        if not tr.near(clear, x, y, 18):
            items.append((y, "hill", x, y))
    sparse = land & ~forest & ~mountain & ~gl_mask & ~road_mask & play & (dwater > 8) & (driver > 5)
    for x, y in tr.scatter(sparse & (fbm(H, W, 40, 2, r) > 0.4), 10, seed + 22, 0.5):
        if not tr.near(clear, x, y, 14):
            items.append((y, "pine", x, y))
    for x, y in town:
        items.append((y + 8, "town", x, y))
    for x, y in villages:
        items.append((y + 4, "village", x, y))
    for x, y in caves:
        items.append((y + 3, "cave", x, y))
    for x, y in shrines:
        items.append((y + 2, "rune", x, y))
    for x, y in ruins:
        items.append((y + 3, "ruin", x, y))
    for x, y in camps:
        items.append((y + 3, "camp", x, y))
    items.sort(key=lambda t: (t[0], t[2]))
    pen = Pen(cv)
    for _, kind, x, y in items:
        if kind == "pine":
            sy.conifer(pen, x, y, r.uniform(9, 12.5), PAL, r, snow=True)
        elif kind == "mountain":
            hv = float(height[int(y) - 6, int(x)])
            wd = r.uniform(26, 34) + (hv - 0.62) * 80
            sy.mountain(pen, x, y, wd, wd * r.uniform(0.8, 1.0), PAL, r, snow=0.55 if hv > 0.72 else 0.38)
        elif kind == "hill":
            sy.hill(pen, x, y, r.uniform(18, 26), PAL, r)
        elif kind == "town":
            draw_town(pen, x, y + 5, r)
        elif kind == "village":
            for dx, dy in sorted([(-6, -3), (6, -2), (0, 4)], key=lambda q: q[1]):
                sy.longhouse(pen, x + dx * 1.2, y + dy + 2, 4.4, PAL, r)
        elif kind == "cave":
            sy.cave(pen, x, y + 3, 7.5, PAL, r)
        elif kind == "rune":
            sy.runestone(pen, x, y + 5, PAL, r)
            sy.runestone(pen, x + 6, y + 7, PAL, r, 0.7)
        elif kind == "ruin":
            sy.ruin(pen, x, y + 3, PAL, r)
        elif kind == "camp":
            sy.camp(pen, x, y, PAL, r, n=2)
    cv.layer(pen)
    decor.compass(cv, cx, cy, 50, dark=(56, 66, 84), light=(232, 236, 240), accent=(80, 110, 140))
    decor.cartouche(cv, cart_box, "Kelstrand", fill=(232, 232, 226), accent=(96, 120, 146))
    decor.frame(cv, "checker", band=(120, 136, 156))
    grain_pass(cv, seed + 30)
    save_jpeg(cv.image(), jpg)

    f = Features("kelstrand", "region")
    for x, y in town:
        f.add("towns", x, y, size="town")
    for x, y in villages:
        f.add("towns", x, y, size="village")
    for x, y in caves:
        f.add("caves", x, y - 2)
    for x, y in shrines:
        f.add("shrines", x, y, kind="rune stones")
    for x, y in ruins:
        f.add("ruins", x, y)
    for x, y in camps:
        f.add("camps", x, y)
    f.points("forest_points", spread_points(forest & play, 50, seed + 40))
    f.points("mountain_points", spread_points(mountain & play & ~gl_mask, 35, seed + 41))
    f.points("glacier_points", spread_points(gl_mask & play, 25, seed + 42))
    f.points("ice_points", spread_points(lake & play, 16, seed + 43))
    wpts = spread_points(river_mask & ~lake & ~sea & play, 15, seed + 44) + \
        spread_points(sea & play & (edt(land) < 60), 20, seed + 45)
    f.points("water_points", wpts)
    f.points("coast_points", spread_points(land & (dsea < 8) & play, 20, seed + 46))
    f.points("road_points", spread_points(tr.polyline_mask(roads, 2) & play, 30, seed + 47))
    walk = land & play & ~lake & (edt(sea | lake) > 3)
    f.points("land_points", spread_points(walk, 300, seed + 48))
    f.save(js)


def draw_town(pen, x, y, r):
    """A harbour town: a timber hall, longhouses and a palisade."""
    pen.arc(x, y - 2, 25, 14, 180, 360, INK, 1.0)
    for k in range(0, 19):
        a = math.pi + k * math.pi / 18
        px, py = x + math.cos(a) * 25, y - 2 + math.sin(a) * 14
        pen.line([(px, py), (px, py - 3)], INK, 0.8)
    spots = [(-12, -4), (0, -8), (11, -4), (-7, 4), (8, 5)]
    for dx, dy in sorted(spots, key=lambda q: q[1]):
        sy.longhouse(pen, x + dx * 1.15, y + dy, 4.5, PAL, r)
    sy.tower(pen, x + 1, y + 1, 4.6, PAL, r, roof=PAL["spire"])


def floe(pen, x, y, s, r):
    """An angular ice floe with a shaded lower edge."""
    n = int(r.integers(5, 8))
    a = np.sort(r.uniform(0, 2 * math.pi, n))
    pts = [(x + math.cos(t) * s * r.uniform(0.6, 1.0), y + math.sin(t) * s * r.uniform(0.35, 0.6)) for t in a]
    pen.poly([(px + 0.8, py + 1.2) for px, py in pts], fill=(60, 84, 110, 120))
    pen.poly(pts, fill=(242, 246, 250, 255), outline=(50, 70, 95, 255), w=0.7)
