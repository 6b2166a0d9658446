"""Halvenor: temperate coastland with forests, rivers, lakes, hills and towns."""
import math

import numpy as np

import decor
import symbols as sy
import terrain as tr
from common import (H, W, Canvas, Features, Pen, blur, dilate, drop_small, edt, fbm, grain_pass, hatch,
                    label, norm01, parchment, rng, save_jpeg, spread_points)

PAL = dict(tree=(118, 140, 84), tree_dark=(74, 98, 58), rock_lit=(226, 214, 188), rock_shade=(150, 136, 112),
           snow=(250, 250, 250), snow_shade=(205, 212, 222), hill=(206, 196, 156), roof=(146, 96, 72),
           wall=(232, 222, 200), spire=(96, 108, 126), ground=(214, 202, 170), stone=(196, 190, 176),
           tent=(222, 208, 172), trunk=(120, 90, 60))
SEA = (128, 164, 170)
LAKE = (120, 160, 172)


def terrain(seed):
    r = rng(seed)
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    n = fbm(H, W, 300, 6, r)
    n = n / n.std()
    p = 0.95 * n + (xx / W - 0.24) * 3.4 + (0.6 - yy / H) * 1.2
    land = blur((p > 0).astype(np.float32), 2) > 0.5
    land = drop_small(land, 300)
    water = ~land
    lab, sizes = label(water)
    border = set(np.unique(np.concatenate([lab[0], lab[-1], lab[:, 0], lab[:, -1]]))) - {0}
    sea = np.isin(lab, list(border))
    lake = water & ~sea & (sizes[lab] > 400)
    land = ~sea & ~lake
    return land, sea, lake, r


def build(jpg, js, seed=15):
    land, sea, lake, r = terrain(seed)
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    dsea = edt(sea)  # distance from the sea, for land
    dwater = edt(sea | lake)

    # relief: rises inland, with a mountain spine in the north-east and hills
    spine = tr.polyline_mask([np.array([(600, 30), (720, 120), (860, 170), (1010, 250)])], 3)
    dsp = edt(spine)
    ridged = 1 - np.abs(fbm(H, W, 90, 4, r)) * 1.6
    env = np.exp(-(dsp / 95.0) ** 2)
    hills_env = np.exp(-(edt(tr.polyline_mask([np.array([(560, 520), (700, 600), (860, 560), (960, 650)])], 3))
                         / 90.0) ** 2)
    bumps = norm01(fbm(H, W, 160, 4, r))
    height = (np.clip(dsea / 260.0, 0, 1) * 0.3 + 0.16 * bumps
              + env * (0.3 + 0.5 * ridged) + hills_env * 0.2 * (0.6 + 0.4 * norm01(fbm(H, W, 60, 3, r))))
    height = np.where(land, height, 0.0)
    mountain = land & (height > 0.66) & (dwater > 14)
    mountain = drop_small(mountain, 400)
    hills = land & ~mountain & (height > 0.47) & (dwater > 10)
    # rivers follow a smoother surface that always falls towards the sea
    flowh = dsea / 120.0 + 0.7 * bumps + env * 2.2 * (0.6 + 0.4 * ridged)

    # decorations that markers must avoid: title plaque and compass in the western sea
    cart_box = (40, 694, 248, 736)
    comp_c = tr.sea_spot(sea, right=420)
    cx, cy = int(comp_c[0]), int(comp_c[1])
    comp_box = (cx - 62, cy - 84, cx + 62, cy + 62)
    play = decor.playable_mask([cart_box, comp_box], margin=14)

    # rivers from the flow of the relief, out to the sea
    cell = 4
    hc = tr.coarse(flowh, cell)
    lc = tr.coarse(lake.astype(np.float32), cell) > 0.5
    hc = np.where(lc, hc.min() + 0.01, hc)
    outlet = tr.coarse(sea.astype(np.float32), cell) > 0.5
    weight = 0.4 + 4.0 * tr.coarse(env + hills_env * 0.5, cell)
    river_list, acc, _ = tr.rivers(hc, outlet, weight, cell, threshold=1400, min_len=12)
    river_mask = tr.polyline_mask([p for p, _ in river_list], 5)
    driver = edt(river_mask)

    # settlements, kept on open flat land
    open_land = land & ~mountain & (dwater > 9) & play & (driver > 6)
    score = (-np.abs(height - 0.28) * 2.0 + np.exp(-(driver / 25.0) ** 2) * 0.8
             + ((dsea > 10) & (dsea < 45)) * 0.6 - hills * 0.4)
    city = tr.pick_sites(score, open_land & (dsea > 14) & (dsea < 50) & (driver < 25), 1, 200, seed + 1)
    towns = tr.pick_sites(score, open_land, 3, 190, seed + 2, taken=city, margin_taken=190)
    villages = tr.pick_sites(score * 0.5, open_land, 7, 110, seed + 3, taken=city + towns, margin_taken=100)
    settle = city + towns + villages

    # woods: noise patches on land, cleared round settlements and rivers
    fn = fbm(H, W, 110, 4, r)
    near_settle = tr.disk_mask(settle, 34)
    okf = land & ~mountain & (dwater > 6) & ~near_settle & (driver > 3)
    thr = np.quantile(fn[okf], 0.7)
    forest = okf & (fn > thr)
    forest = drop_small(forest, 300)

    # caves on the mountain foot, shrines and ruins on open ground, camps at the forest edge
    foot = land & ~lake & (height > 0.5) & (height < 0.66) & play & (dwater > 10)
    caves = tr.pick_sites(np.zeros_like(height), foot & ~forest, 6, 75, seed + 4, taken=settle, margin_taken=45)
    open2 = land & ~mountain & ~forest & play & (dwater > 12) & (driver > 8)
    taken = settle + caves
    shrines = tr.pick_sites(hills * 0.5, open2, 5, 130, seed + 5, taken=taken, margin_taken=55)
    taken += shrines
    ruins = tr.pick_sites(np.zeros_like(height), open2, 4, 150, seed + 6, taken=taken, margin_taken=60)
    taken += ruins
    edge = dilate(forest, 6) & ~forest & play & land & ~mountain & (dwater > 8)
    camps = tr.pick_sites(np.zeros_like(height), edge, 3, 180, seed + 7, taken=taken, margin_taken=60)
    taken += camps
    coastal = land & (dsea > 6) & (dsea < 22) & play & ~forest
    towers = tr.pick_sites(height, coastal, 3, 200, seed + 8, taken=taken, margin_taken=70)
    taken += towers

    # roads between settlements over cheap ground
    rc = 6
    gy, gx = np.gradient(height)
    slope = tr.coarse(np.hypot(gx, gy) * 400, rc)
    cost = 1.0 + slope * 2.0 + tr.coarse(forest.astype(np.float32), rc) * 0.8 \
        + tr.coarse(hills.astype(np.float32), rc) * 1.0 + tr.coarse(mountain.astype(np.float32), rc) * 12.0 \
        + tr.coarse(river_mask.astype(np.float32), rc) * 10.0
    blocked = tr.coarse((sea | lake).astype(np.float32), rc) > 0.3
    cost[blocked] = np.inf
    roads = tr.road_network(cost, settle, rc, extra=2, seed=seed)
    roads = [tr.smooth_path(p, 2) for p in roads]
    road_mask = tr.polyline_mask(roads, 7)
    forest &= ~road_mask

    # ---------------------------------------------------------------- drawing
    cv = Canvas()
    parchment(cv, seed + 100, base=(224, 210, 176), stains=4)
    # land tints: meadows, hill browns, mountain greys, soft relief shading
    meadow = land & ~forest
    green = norm01(fbm(H, W, 120, 3, r))
    cv.watercolor(meadow * (0.25 + 0.4 * green), (170, 190, 125), 0.6, 0.1, 3.0, seed + 9)
    cv.watercolor(meadow * (0.35 * (1 - green)), (214, 196, 140), 0.5, 0.1, 3.0, seed + 16)
    cv.watercolor(hills, (196, 172, 120), 0.45, 0.3, 6.0, seed + 10)
    cv.watercolor(mountain, (160, 146, 126), 0.5, 0.3, 5.0, seed + 11)
    shade = tr.hillshade(blur(height, 3.0), k=90.0)
    cv.wash(cv.up(np.clip(-shade, 0, 1) * 0.22 * land), (110, 90, 60))
    cv.watercolor(forest, (96, 126, 74), 0.55, 0.6, 3.5, seed + 12)
    # fields round the settlements: small patches of ploughed lines
    draw_fields(cv, settle, land & ~forest & ~mountain & ~road_mask & (driver > 4) & (dwater > 6) & play, r)
    # water
    tr.water_body(cv, sea, SEA, ripples=(5, 10, 16, 24, 33), strength=0.75, seed=seed + 13)
    tr.water_body(cv, lake, LAKE, ripples=(4, 9), strength=0.7, seed=seed + 14, outline_w=1.3, fade=25)
    sea_hatch = hatch(cv, 5.0, 0, 0.55, seed + 15, wob=0.5)
    fade = np.clip(1 - edt(land) / 70.0, 0, 1) * sea
    cv.paint(sea_hatch * cv.up(fade * 0.22), (60, 80, 95))
    tr.draw_rivers(cv, river_list, lake | sea, r)
    tr.draw_roads(cv, roads, r)
    tr.draw_bridges(cv, roads, river_mask, settle, sy.bridge)

    # symbols, back to front
    items = []
    meadow_pts_mask = land & ~forest & ~mountain & ~road_mask & play & (dwater > 8) & (driver > 5)
    clear = settle + caves + shrines + ruins + camps + towers
    for x, y in tr.scatter(forest, 7.5, seed + 20):
        if not tr.near(clear, x, y, 16):
            items.append((y, "tree", x, y))
    for x, y in tr.scatter(mountain & (dwater > 16) & play, 25, seed + 21, 0.5):
        if not tr.near(clear, x, y, 22):
            items.append((y + 6, "mountain", x, y + 6))
    # a few copses on the open land
    copse = fbm(H, W, 40, 2, r) > 0.35
    for x, y in tr.scatter(meadow_pts_mask & copse, 11, seed + 25, 0.5):
        if not tr.near(clear, x, y, 14):
            items.append((y, "tree", x, y))
    for x, y in tr.scatter(hills & ~forest & play, 24, seed + 22, 0.4):
        if not tr.near(clear, x, y, 18) and not road_mask[int(y), int(x)]:
            items.append((y, "hill", x, y))
    for x, y in city:
        items.append((y + 12, "city", x, y))
    for x, y in towns:
        items.append((y + 6, "town", x, y))
    for x, y in villages:
        items.append((y + 4, "village", x, y))
    for x, y in caves:
        items.append((y + 3, "cave", x, y))
    for k, (x, y) in enumerate(shrines):
        items.append((y + 3, "circle" if k % 2 == 0 else "chapel", x, y))
    for x, y in ruins:
        items.append((y + 3, "ruin", x, y))
    for x, y in camps:
        items.append((y + 3, "camp", x, y))
    for x, y in towers:
        items.append((y + 4, "tower", x, y))
    items.sort(key=lambda t: (t[0], t[2]))
    pen = Pen(cv)
    for _, kind, x, y in items:
        if kind == "tree":
            sy.tree(pen, x, y, r.uniform(3.6, 4.8), PAL, r)
        elif kind == "mountain":
            hv = float(height[int(y) - 6, int(x)])
            wd = r.uniform(24, 32) + (hv - 0.66) * 90
            sy.mountain(pen, x, y, wd, wd * r.uniform(0.7, 0.9), PAL, r, snow=0.3 if hv > 0.8 else 0)
        elif kind == "hill":
            sy.hill(pen, x, y, r.uniform(18, 26), PAL, r)
        elif kind == "city":
            sy.city(pen, x, y, 24, PAL, r)
        elif kind == "town":
            sy.town(pen, x, y + 4, PAL, r)
        elif kind == "village":
            sy.village(pen, x, y + 2, PAL, r, n=3 + int(r.random() < 0.4))
        elif kind == "cave":
            sy.cave(pen, x, y + 3, 7.5, PAL, r)
        elif kind == "circle":
            sy.stone_circle(pen, x, y + 2, PAL, r)
        elif kind == "chapel":
            sy.chapel(pen, x, y + 4, 5.0, PAL, r)
        elif kind == "ruin":
            sy.ruin(pen, x, y + 3, PAL, r)
        elif kind == "camp":
            sy.camp(pen, x, y, PAL, r)
        elif kind == "tower":
            sy.tower(pen, x, y + 5, 4.8, PAL, r)
    cv.layer(pen)

    # sea decoration
    pen = Pen(cv)
    seapts = tr.scatter(sea & (edt(land) > 30) & play, 55, seed + 23)
    for x, y in seapts:
        sy.waves(pen, x, y, 1.3, (50, 70, 85, 150))
    sh = tr.pick_sites(edt(land), sea & play & (edt(land) > 35), 1, 100, seed + 24, taken=[comp_c], margin_taken=120)
    for x, y in sh:
        sy.ship(pen, x, y, 1.1, r)
    cv.layer(pen)
    decor.compass(cv, comp_c[0], comp_c[1], 50)
    decor.cartouche(cv, cart_box, "Halvenor", accent=(110, 130, 100))
    decor.frame(cv, "checker", band=(140, 150, 118))
    grain_pass(cv, seed + 30)
    save_jpeg(cv.image(), jpg)

    # ---------------------------------------------------------------- features
    f = Features("halvenor", "region")
    for x, y in city:
        f.add("towns", x, y, size="city")
    for x, y in towns:
        f.add("towns", x, y, size="town")
    for x, y in villages:
        f.add("towns", x, y, size="village")
    for x, y in caves:
        f.add("caves", x, y - 2)
    for k, (x, y) in enumerate(shrines):
        f.add("shrines", x, y, kind="stone circle" if k % 2 == 0 else "chapel")
    for x, y in ruins:
        f.add("ruins", x, y)
    for x, y in camps:
        f.add("camps", x, y)
    for x, y in towers:
        f.add("towers", x, y)
    f.points("forest_points", spread_points(forest & play, 60, seed + 40))
    f.points("mountain_points", spread_points(mountain & play, 30, seed + 41))
    f.points("hill_points", spread_points(hills & ~forest & play, 30, seed + 42))
    wpts = spread_points(lake & play, 12, seed + 43) + spread_points(river_mask & ~lake & ~sea & play, 20, seed + 44) \
        + spread_points(sea & play & (edt(land) < 60), 25, seed + 45)
    f.points("water_points", wpts)
    f.points("coast_points", spread_points(land & (dsea < 8) & play, 25, seed + 46))
    f.points("road_points", spread_points(tr.polyline_mask(roads, 2) & play, 40, seed + 47))
    walk = land & play & ~lake & (edt(sea | lake) > 3)
    f.points("land_points", spread_points(walk, 300, seed + 48))
    f.save(js)


def draw_fields(cv, settle, ok, r):
    pen = Pen(cv)
    for sx, sy_ in settle:
        for _ in range(7):
            a = r.uniform(0, 2 * math.pi)
            d = r.uniform(24, 48)
            cx, cy = sx + math.cos(a) * d, sy_ + math.sin(a) * d * 0.8
            if not (0 < cx < W and 0 < cy < H) or not ok[int(cy), int(cx)]:
                continue
            w, h = r.uniform(9, 16), r.uniform(6, 11)
            rot = r.uniform(-0.6, 0.6)
            c, s = math.cos(rot), math.sin(rot)
            corners = [(cx + c * dx - s * dy, cy + s * dx + c * dy) for dx, dy in
                       ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2))]
            if not all(0 < x < W and 0 < y < H and ok[int(y), int(x)] for x, y in corners):
                continue
            tint = [(200, 186, 120, 120), (170, 180, 110, 120), (190, 160, 110, 110)][int(r.integers(3))]
            pen.poly(corners, fill=tint)
            for t in np.linspace(0.15, 0.85, 4):
                a0 = (corners[0][0] + (corners[3][0] - corners[0][0]) * t, corners[0][1] + (corners[3][1] - corners[0][1]) * t)
                a1 = (corners[1][0] + (corners[2][0] - corners[1][0]) * t, corners[1][1] + (corners[2][1] - corners[1][1]) * t)
                pen.line([a0, a1], (90, 75, 45, 110), 0.45)
            pen.poly(corners, outline=(90, 70, 45, 130), w=0.45)
    cv.layer(pen)
