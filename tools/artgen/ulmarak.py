"""Ul Marak: the temple as a stone floor plan on an architect's sheet."""
import math

import numpy as np

import decor
import plans as pl
from common import (INK, H, W, Canvas, Features, Pen, blur, dilate, grain_pass, isoline, parchment, rng,
                    save_jpeg, signed_distance, spread_points)
from symbols import rgba

CX = 512
STONE = (206, 200, 186)
PILLAR = (188, 182, 170)
WALL = (120, 114, 106)


def mirror(x0, x1):
    return 2 * CX - x1, 2 * CX - x0


def build(jpg, js, seed=31):
    r = rng(seed)
    p = pl.Plan(t=8)
    # sanctum, antechamber, great hall, vestibule and portico on the axis
    p.circle(CX, 150, 78)
    p.room("sanctum", "large", CX, 150)
    p.rect(412, 244, 612, 300)
    p.room("antechamber", "medium", CX, 272)
    p.opening(494, 222, 530, 250)
    p.rect(362, 316, 662, 580)
    p.room("great hall", "large", CX, 448)
    p.opening(472, 296, 552, 320)
    p.rect(422, 596, 602, 636)
    p.room("vestibule", "medium", CX, 616)
    p.opening(484, 576, 540, 600)
    p.rect(402, 652, 622, 704)
    p.room("portico", "medium", CX, 678)
    p.opening(487, 632, 537, 656)
    p.opening(410, 700, 614, 716)
    p.opening(432, 708, 592, 734)
    for side in (0, 1):
        def X(a, b):
            return (a, b) if side == 0 else mirror(a, b)
        # side aisle, running north to the wing rooms
        a0, a1 = X(318, 346)
        p.rect(a0, 216, a1, 620)
        p.room("aisle", "corridor", (a0 + a1) / 2, 420)
        for yy in (410, 492):
            o0, o1 = X(342, 366)
            p.opening(o0, yy, o1, yy + 20)
        # two chapels off each aisle
        c0, c1 = X(218, 302)
        for y0, y1 in ((300, 390), (470, 560)):
            p.rect(c0, y0, c1, y1)
            p.room("chapel", "small", (c0 + c1) / 2, (y0 + y1) / 2)
            o0, o1 = X(298, 322)
            p.opening(o0, (y0 + y1) / 2 - 10, o1, (y0 + y1) / 2 + 10)
        # passage out to the outer wing
        k0, k1 = X(190, 318)
        p.rect(k0, 420, k1, 440)
        w0, w1 = X(90, 190)
        p.rect(w0, 300, w1, 470)
        p.room("library" if side == 0 else "refectory", "medium", (w0 + w1) / 2, 385)
        # guard rooms beside the portico
        g0, g1 = X(312, 386)
        p.rect(g0, 640, g1, 704)
        p.room("guard room", "small", (g0 + g1) / 2, 672)
        o0, o1 = X(382, 406)
        p.opening(o0, 664, o1, 684)
        o0, o1 = X(322, 342)
        p.opening(o0, 196, o1, 220)
    p.rect(250, 110, 380, 200)
    p.room("treasury", "medium", 315, 155)
    for x0 in (644, 690, 736):
        p.rect(x0, 110, x0 + 38, 170)
        p.room("cell", "small", x0 + 19, 140)
        p.opening(x0 + 12, 166, x0 + 26, 182)
    p.rect(644, 178, 774, 200)
    p.room("passage", "corridor", 709, 189)
    floor, wall = p.masks()
    fl1 = pl.floor_1x(floor)

    cv = Canvas()
    parchment(cv, seed + 100, base=(226, 222, 208), dark=(130, 120, 100), stains=4, vignette=0.2)
    # drafting grid and the centre line of the building
    pen = Pen(cv)
    for x in range(24, W - 23, 16):
        pen.line([(x, 24), (x, H - 24)], (120, 140, 160, 26), 0.5)
    for y in range(24, H - 23, 16):
        pen.line([(24, y), (W - 24, y)], (120, 140, 160, 26), 0.5)
    y = 36.0
    while y < H - 30:
        pen.line([(CX, y), (CX, y + 14)], (90, 110, 140, 90), 0.5)
        pen.line([(CX, y + 18), (CX, y + 20)], (90, 110, 140, 90), 0.5)
        y += 24
    cv.layer(pen)
    # terrace edge round the building
    solid1 = dilate(fl1 | pl.floor_1x(wall), 22)
    sdt = blur(signed_distance(solid1), 1.0)
    cv.watercolor(solid1, (196, 192, 180), 0.35, 0.3, 1.5, seed + 1)
    cv.paint(isoline(cv.up(sdt) * cv.s, 0, 0.8 * cv.s) * 0.7, INK)
    cv.paint(isoline(cv.up(sdt) * cv.s, -3 * cv.s, 0.5 * cv.s) * 0.4, INK)
    # floors: stone wash, paving and a blue-grey runner down the nave
    cv.wash(floor * 0.55, STONE)
    cv.watercolor(fl1 * 0.4, (200, 190, 170), 0.5, 0.0, 0.8, seed + 2)
    pl.flagstones(cv, floor, 10, (70, 64, 58), 0.28, seed + 3)
    pen = Pen(cv)
    pen.rect(484, 330, 540, 570, fill=(120, 136, 150, 120), outline=rgba(INK, 180), w=0.7)
    pen.rect(488, 334, 536, 566, outline=(230, 226, 210, 150), w=0.6)
    for y in np.arange(346, 566, 22):
        pen.poly([(512, y - 6), (518, y), (512, y + 6), (506, y)], outline=(230, 226, 210, 150), w=0.5)
    # sanctum floor rings and rays
    for rad in (70, 64, 38, 30):
        pen.circle(CX, 150, rad, outline=rgba(INK, 120), w=0.6)
    for k in range(16):
        a = k * math.pi / 8
        pen.line([(CX + math.cos(a) * 38, 150 + math.sin(a) * 38), (CX + math.cos(a) * 64, 150 + math.sin(a) * 64)],
                 rgba(INK, 110), 0.5)
    cv.layer(pen)
    pl.render_walls(cv, floor, wall, WALL, (48, 44, 42), seed + 4)

    # furniture and fittings
    pen = Pen(cv)
    f = Features("ulmarak", "floorplan")
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        px, py = CX + math.cos(a) * 52, 150 + math.sin(a) * 52
        pl.pillar(pen, px, py, 5.5, PILLAR)
    pl.altar(pen, CX, 150, 24, 16, (214, 206, 190))
    f.add("altars", CX, 150, kind="high altar")
    for dx in (-20, 20):
        pl.brazier(pen, CX + dx, 126)
        pl.brazier(pen, CX + dx, 174)
    pl.stairs(pen, 494, 226, 530, 248, 4, vertical=True)
    f.add("stairs", CX, 237, kind="steps to the sanctum")
    for x in (392, 442, 582, 632):
        for y in np.linspace(346, 551, 6):
            pl.pillar(pen, x, y, 6.5, PILLAR)
            f.add("pillars", x, y)
    for x in (424, 600):
        pl.statue(pen, x, 272, 7, (212, 204, 188))
        f.add("statues", x, 272)
    pl.basin(pen, CX, 272, 7)
    f.add("basins", CX, 272)
    for x in (430, 475, 549, 594):
        pl.pillar(pen, x, 694, 6.0, PILLAR)
    for x in (430, 594):
        pl.pillar(pen, x, 662, 6.0, PILLAR)
    pl.stairs(pen, 432, 708, 592, 734, 5, vertical=True)
    f.add("stairs", CX, 721, kind="entrance steps")
    pl.door(pen, CX, 588, 56, True, swing=1, double=True)
    pl.door(pen, CX, 644, 50, True, swing=1, double=True)
    for side in (0, 1):
        def X(x):
            return x if side == 0 else 2 * CX - x
        sg = 1 if side == 0 else -1
        # aisle doors into the hall and chapels
        for yy in (420, 502):
            pl.door(pen, X(354), yy, 20, False, swing=sg)
        for yc in (345, 515):
            pl.door(pen, X(310), yc, 20, False, swing=-sg)
        pl.door(pen, X(394), 674, 20, False, swing=-sg)
        # chapel fittings
        if side == 0:
            pl.basin(pen, 260, 345, 13)
            f.add("basins", 260, 345)
            pl.statue(pen, 240, 515, 9, (212, 204, 188))
            f.add("statues", 240, 515)
        else:
            pl.statue(pen, X(240), 345, 9, (212, 204, 188))
            f.add("statues", X(240), 345)
            pl.altar(pen, X(244), 515, 12, 26, (214, 206, 190))
            f.add("altars", X(244), 515, kind="side altar")
        for yc in (345, 515):
            pl.brazier(pen, X(290), yc - 34)
            pl.brazier(pen, X(290), yc + 34)
        # guard rooms: a winding stair up to the roof
        pl.spiral_stair(pen, X(336), 684, 14)
        f.add("stairs", X(336), 684, kind="spiral stair")
        pl.bench(pen, X(362) - 8, 648, X(362) + 8, 654, (170, 150, 120))
    # library: shelves along the walls and in rows, a reading table, stairs down
    for y0 in (310, 340, 370):
        pl.shelf(pen, 104, y0, 176, y0 + 7, (150, 120, 90))
    pl.shelf(pen, 92, 400, 99, 466, (150, 120, 90), vertical=True)
    pl.bench(pen, 122, 410, 168, 428, (176, 150, 116))
    pl.stairs(pen, 140, 440, 184, 466, 6, vertical=False)
    f.add("stairs", 162, 453, kind="stairs down")
    # refectory: long tables with benches, a hearth
    for x0 in (850, 896):
        pl.bench(pen, x0, 318, x0 + 14, 450, (176, 150, 116))
        pl.bench(pen, x0 - 7, 318, x0 - 3, 450, (150, 126, 96))
        pl.bench(pen, x0 + 17, 318, x0 + 21, 450, (150, 126, 96))
    pl.brazier(pen, 884, 462, 4)
    # treasury chests and a strong door; cells with cots
    for k in range(4):
        x = 266 + k * 30
        pen.rect(x, 120, x + 18, 132, fill=(150, 120, 86, 255), outline=INK, w=0.8)
        pen.line([(x, 126), (x + 18, 126)], rgba(INK, 160), 0.5)
    for x, y in ((275, 182), (355, 182)):
        pl.urn(pen, x, y, 6, (190, 170, 140))
    f.add("chests", 315, 126)
    for x0 in (644, 690, 736):
        pen.rect(x0 + 4, 116, x0 + 16, 146, fill=(186, 170, 140, 255), outline=INK, w=0.7)
        pen.rect(x0 + 5, 117, x0 + 15, 123, fill=(220, 212, 196, 255), outline=INK, w=0.5)
        pl.door(pen, x0 + 19, 174, 14, True, swing=1)
    cv.layer(pen)
    # drafting dimension lines in the margins
    pen = Pen(cv)
    pl.dimension(pen, (362, 316), (662, 316), -26)
    pl.dimension(pen, (90, 300), (90, 470), 22)
    pl.dimension(pen, (934, 300), (934, 470), -22)
    cv.layer(pen)

    cart_box = (40, 694, 248, 736)
    decor.compass(cv, 930, 648, 40, dark=(70, 70, 76), light=(232, 230, 222), accent=(96, 110, 130))
    decor.cartouche(cv, cart_box, "Ul Marak", fill=(232, 228, 216), accent=(110, 116, 126))
    decor.frame(cv, "meander", band=(140, 140, 136))
    grain_pass(cv, seed + 30)
    save_jpeg(cv.image(), jpg)

    for room in p.rooms:
        f.add("rooms", room["x"], room["y"], size=room["size"], kind=room["kind"])
    f.add("doors", CX, 588, kind="great doors")
    f.add("doors", CX, 644, kind="outer doors")
    f.add("entrances", CX, 728)
    busy = np.zeros((H, W), bool)
    for q in f.d.get("pillars", []) + f.d.get("altars", []) + f.d.get("statues", []) + f.d.get("basins", []):
        busy[max(0, q["y"] - 9):q["y"] + 10, max(0, q["x"] - 9):q["x"] + 10] = True
    walk = fl1 & ~dilate(~fl1, 3) & ~busy & decor.playable_mask([cart_box])
    corr = np.zeros((H, W), bool)
    corr[216:620, 318:346] = True
    corr[216:620, 678:706] = True
    corr[420:440, 190:318] = True
    corr[420:440, 706:834] = True
    f.points("corridor_points", spread_points(corr & walk, 30, seed + 40))
    f.points("land_points", spread_points(walk, 300, seed + 41))
    f.save(js)
