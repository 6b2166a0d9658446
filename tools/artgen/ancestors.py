"""The ancestors' tombs: a crypt plan cut into rock, with niches and sarcophagi."""
import math

import numpy as np

import decor
import plans as pl
from common import (INK, H, W, Canvas, Features, Pen, blob, blur, dilate, edt, grain_pass, mask1x, parchment,
                    rng, save_jpeg, spread_points, stipple)
from symbols import rgba

FLOOR = (226, 212, 180)
WALL = (92, 78, 64)
STONE = (200, 188, 164)


def build(jpg, js, seed=41):
    r = rng(seed)
    p = pl.Plan(t=7)
    f = Features("ancestors", "floorplan")
    niches = []
    sarcs = []

    # entrance: a stair down into the first hall
    p.rect(80, 40, 112, 152)
    p.room("entrance stair", "small", 96, 96)
    p.rect(56, 152, 190, 240)
    p.room("entry hall", "medium", 123, 196)
    # the long gallery of niches running east
    p.rect(190, 184, 630, 208)
    p.room("gallery", "corridor", 410, 196)
    for x in range(206, 612, 24):
        for y0, y1, ny in ((170, 185, 177), (207, 222, 215)):
            p.rect(x, y0, x + 12, y1)
            niches.append((x + 6, ny))
    # round ossuary at the gallery's end
    p.circle(690, 196, 62)
    p.room("ossuary", "large", 690, 196)
    # down to the octagonal hall of the ancestors
    p.corridor([(690, 250), (690, 300), (560, 300), (560, 320)], 22)
    octo = pl.regular(512, 410, 100, 8, math.pi / 8)
    p.poly(octo)
    p.room("hall of ancestors", "large", 512, 410)
    # west: the kings' chamber, reached from the entry hall
    p.corridor([(110, 240), (110, 330), (200, 400), (234, 400)], 22)
    p.rect(234, 350, 344, 452)
    p.room("kings' chamber", "medium", 289, 401)
    p.corridor([(344, 410), (430, 410)], 22)
    # a natural cavern below, wet and broken
    cav = blob(180, 575, 112, 66, r, 30, 0.12, 0.1)
    p.poly([tuple(q) for q in cav])
    p.room("cavern", "large", 180, 575)
    p.corridor([(290, 452), (290, 500), (250, 530)], 20)
    # east: family tombs along a passage, and the stair to the lower crypt
    p.corridor([(604, 410), (800, 410), (800, 640)], 22)
    p.corridor([(800, 420), (800, 350)], 22)
    p.rect(836, 330, 950, 384)
    p.room("family tomb", "medium", 893, 357)
    p.corridor([(800, 357), (836, 357)], 18)
    p.rect(836, 432, 950, 512)
    p.room("family tomb", "medium", 893, 472)
    p.corridor([(800, 472), (836, 472)], 18)
    p.rect(784, 640, 816, 720)
    p.room("stair to the lower crypt", "small", 800, 680)
    p.rect(640, 560, 760, 660)
    p.room("priests' tomb", "medium", 700, 610)
    p.corridor([(760, 610), (800, 610)], 18)
    # south: the sealed vault and a caved-in passage beyond it
    p.corridor([(512, 505), (512, 570)], 22)
    p.rect(446, 570, 578, 664)
    p.room("sealed vault", "medium", 512, 617)
    p.corridor([(446, 640), (372, 640), (372, 724)], 20)
    p.room("collapsed passage", "corridor", 372, 690)
    floor, wall = p.masks()
    fl1 = pl.floor_1x(floor)
    solid = fl1 | pl.floor_1x(wall)
    cav_m = mask1x(lambda d, s: d.polygon([tuple(q) for q in cav], fill=255))

    cv = Canvas()
    parchment(cv, seed + 100, base=(214, 198, 166), dark=(120, 90, 60), stains=5, vignette=0.3)
    # the rock round the crypt: a darker band of short hatch strokes
    dout = edt(solid)
    band = (dout > 0) & (dout < 30)
    cv.wash(cv.up(np.clip(1 - dout / 30.0, 0, 1) ** 1.5 * 0.35 * (dout > 0)), (120, 96, 70))
    pen = Pen(cv)
    for x, y in spread_points(band & decor.playable_mask([]), 3000, seed + 1, min_dist=6.0):
        d = dout[int(y), int(x)]
        a = r.uniform(0, math.pi)
        ux, uy = math.cos(a), math.sin(a)
        al = int(200 * (1 - d / 30.0) ** 0.8)
        for k in (-1, 0, 1):
            ox, oy = -uy * k * 1.6, ux * k * 1.6
            ln = r.uniform(2.0, 3.4)
            pen.line([(x + ox - ux * ln, y + oy - uy * ln), (x + ox + ux * ln, y + oy + uy * ln)],
                     (60, 44, 30, al), 0.5)
    cv.layer(pen)
    cv.paint(stipple(cv.up((dout > 0) * np.clip(1 - dout / 40.0, 0, 1) * 0.02), seed + 2) * 0.6, (70, 52, 36))
    # floors: pale stone with paving; the cavern gets a rough stippled floor
    cv.paint(floor * 0.6, FLOOR)
    built = floor * (1 - cv.up(blur(cav_m.astype(np.float32), 1.0)))
    pl.flagstones(cv, built, 9, (90, 74, 56), 0.3, seed + 3)
    cv.watercolor(cav_m, (170, 160, 140), 0.4, 0.4, 2.0, seed + 4)
    cv.paint(stipple(cv.up(cav_m * 0.03), seed + 5) * floor * 0.7, (80, 66, 50))
    cv.watercolor(fl1, (200, 180, 140), 0.25, 0.1, 1.0, seed + 6)
    pen = Pen(cv)
    for rad in (84, 78):
        pen.poly(pl.regular(512, 410, rad, 8, math.pi / 8), outline=rgba(INK, 120), w=0.6)
    pen.circle(512, 410, 30, outline=rgba(INK, 120), w=0.6)
    cv.layer(pen)
    pl.render_walls(cv, floor, wall, WALL, (40, 30, 24), seed + 7, spacing=2.8)

    pen = Pen(cv)
    pl.stairs(pen, 82, 44, 110, 150, 12, vertical=True, arrow=False, fill=(214, 200, 170))
    pen.line([(96, 52), (96, 140)], INK, 0.7)
    pen.poly([(93, 136), (99, 136), (96, 142)], fill=INK)
    f.add("stairs", 96, 96, kind="stairs down from the surface")
    for x in (100, 146):
        pl.pillar(pen, x, 196, 6, STONE, square=True)
    for x, y in ((66, 162), (180, 162), (66, 230), (180, 230)):
        pl.brazier(pen, x, y, 3)
    # niches hold urns, skulls and bone bundles
    for k, (x, y) in enumerate(niches):
        if k % 3 == 0:
            pl.urn(pen, x, y, 3.2, (176, 150, 116))
        elif k % 3 == 1:
            pl.bones(pen, x, y, 3.0, r)
        else:
            pen.circle(x, y, 2.4, fill=(236, 228, 206, 255), outline=INK, w=0.5)
            pen.circle(x - 0.8, y - 0.3, 0.5, fill=INK)
            pen.circle(x + 0.8, y - 0.3, 0.5, fill=INK)
    # ossuary: bone heaps round a central pillar
    for k in range(10):
        a = k * 2 * math.pi / 10
        pl.bones(pen, 690 + math.cos(a) * 44, 196 + math.sin(a) * 44, 7, r)
    pl.pillar(pen, 690, 196, 11, STONE)
    f.add("bone_piles", 690, 240)
    # hall of the ancestors: eight sarcophagi turned to a central tomb
    for k in range(8):
        a = k * math.pi / 4
        x, y = 512 + math.cos(a) * 66, 410 + math.sin(a) * 66
        pl.sarcophagus(pen, x, y, 26, 12, a, STONE)
        sarcs.append((x, y))
    pl.altar(pen, 512, 410, 30, 18, (206, 194, 170))
    f.add("tombs", 512, 410, kind="tomb of the first ancestor")
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        pl.brazier(pen, 512 + math.cos(a) * 36, 410 + math.sin(a) * 36, 2.6)
    # the kings' chamber: three great sarcophagi on a dais
    pen.rect(248, 364, 330, 440, fill=(208, 196, 170, 255), outline=INK, w=0.8)
    for x in (264, 289, 314):
        pl.sarcophagus(pen, x, 402, 52, 16, math.pi / 2, (210, 198, 172))
        sarcs.append((x, 402))
    # family tombs
    for x in (858, 893, 928):
        pl.sarcophagus(pen, x, 357, 32, 12, math.pi / 2, STONE)
        sarcs.append((x, 357))
    for x in (852, 879, 906, 933):
        pl.sarcophagus(pen, x, 472, 40, 13, math.pi / 2, STONE)
        sarcs.append((x, 472))
    # priests' tomb: two sarcophagi and a shrine niche
    for y in (584, 636):
        pl.sarcophagus(pen, 700, y, 50, 16, 0, STONE)
        sarcs.append((700, y))
    pl.statue(pen, 652, 610, 7, STONE)
    f.add("statues", 652, 610)
    # sealed vault: a barred door and a reliquary
    pen.rect(492, 566, 532, 576, fill=(110, 86, 60, 255), outline=INK, w=0.8)
    for x in range(496, 532, 6):
        pen.line([(x, 566), (x, 576)], INK, 0.6)
    f.add("doors", 512, 571, kind="sealed door")
    pl.altar(pen, 512, 630, 34, 22, (196, 176, 140))
    f.add("altars", 512, 630, kind="reliquary")
    for x, y in ((462, 586), (562, 586), (462, 650), (562, 650)):
        pl.urn(pen, x, y, 5, (176, 150, 116))
    # collapsed passage: fallen rubble and broken wall lines
    pl.rubble(pen, 372, 702, 13, r, STONE, 34)
    pl.rubble(pen, 372, 682, 9, r, STONE, 14)
    pl.rubble(pen, 400, 642, 7, r, STONE, 8)
    f.add("rubble", 372, 700)
    # the lower stair
    pl.stairs(pen, 786, 648, 814, 716, 9, vertical=True, arrow=False, fill=(214, 200, 170))
    pen.line([(800, 652), (800, 708)], INK, 0.7)
    pen.poly([(797, 704), (803, 704), (800, 710)], fill=INK)
    f.add("stairs", 800, 682, kind="stairs to the lower crypt")
    # cavern: a spring pool, stalagmites, loose stones
    pool = blob(150, 590, 30, 18, r, 18, 0.2)
    pen.poly(pool, fill=(120, 146, 150, 255), outline=INK, w=0.9)
    pen.poly(blob(150, 590, 20, 11, r, 14, 0.15), outline=(200, 220, 220, 150), w=0.5)
    f.add("pools", 150, 590)
    for _ in range(14):
        a = r.uniform(0, 2 * math.pi)
        x, y = 180 + math.cos(a) * r.uniform(55, 95), 575 + math.sin(a) * r.uniform(30, 52)
        if fl1[int(y), int(x)] and not dilate(~fl1, 3)[int(y), int(x)]:
            pen.circle(x, y, r.uniform(1.8, 3.2), fill=(190, 178, 154, 255), outline=INK, w=0.6)
    pl.rubble(pen, 250, 600, 10, r, STONE, 10)
    # doorways
    pl.door(pen, 190, 196, 22, False, swing=1)
    pl.door(pen, 818, 357, 16, False, swing=1)
    pl.door(pen, 818, 472, 16, False, swing=1)
    pl.door(pen, 778, 610, 16, False, swing=-1)
    pl.door(pen, 234, 400, 20, False, swing=1)
    cv.layer(pen)

    cart_box = (40, 694, 248, 736)
    decor.compass(cv, 930, 96, 40, dark=(90, 70, 50), light=(226, 214, 186), accent=(120, 90, 60))
    decor.cartouche(cv, cart_box, "Gräber der Ahnen", fill=(226, 212, 182), accent=(140, 110, 76), size=18)
    decor.frame(cv, "chevron", band=(140, 110, 80))
    grain_pass(cv, seed + 30)
    save_jpeg(cv.image(), jpg)

    for room in p.rooms:
        f.add("rooms", room["x"], room["y"], size=room["size"], kind=room["kind"])
    for x, y in niches:
        f.add("niches", x, y)
    for x, y in sarcs:
        f.add("sarcophagi", x, y)
    busy = np.zeros((H, W), bool)
    for x, y in sarcs:
        busy[max(0, int(y) - 12):int(y) + 13, max(0, int(x) - 12):int(x) + 13] = True
    busy[396:425, 490:535] = True
    walk = fl1 & ~dilate(~fl1, 3) & ~busy & decor.playable_mask([cart_box])
    walk[170:223, 190:630] &= ~((np.arange(170, 223)[:, None] < 185) | (np.arange(170, 223)[:, None] > 207))
    corr = np.zeros((H, W), bool)
    corr[184:209, 190:630] = True
    corr[300:725, 360:385] = True
    corr[400:422, 600:812] = True
    corr[400:640, 788:812] = True
    f.points("corridor_points", spread_points(corr & walk, 30, seed + 40))
    f.points("land_points", spread_points(walk, 300, seed + 41))
    f.save(js)
