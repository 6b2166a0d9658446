"""Objects and plants: chests, rune stones, artefacts, keys and herbs."""
import math

from canvas import INK, mix, shade

WOOD = (0.55, 0.36, 0.20)
IRON = (0.42, 0.43, 0.46)
GOLD = (0.90, 0.72, 0.28)
BRONZE = (0.72, 0.50, 0.26)
RUNE = (0.45, 0.80, 1.0)


def ground(cv, col=(0.55, 0.48, 0.36), y=80):
    cv.flat(cv.ellipse(50, y + 8, 40, 9), shade(col, 0.55), 0.5, soft=8)


def runes(cv, x, y, n, col=RUNE, size=3.0, seed=0):
    for k in range(n):
        rx = x + (k % 3) * size * 2.2 - size * 2.2
        ry = y + (k // 3) * size * 2.6
        a = (seed + k * 7) % 5
        pts = [[(rx, ry - size), (rx, ry + size), (rx + size, ry)],
               [(rx - size * 0.7, ry - size), (rx + size * 0.7, ry + size)],
               [(rx, ry - size), (rx, ry + size), (rx + size * 0.8, ry - size * 0.4)],
               [(rx - size * 0.7, ry + size), (rx, ry - size), (rx + size * 0.7, ry + size)],
               [(rx - size * 0.6, ry - size * 0.5), (rx + size * 0.6, ry - size * 0.5), (rx, ry + size)]][a]
        cv.stroke(pts, 0.7, mix(col, (1, 1, 1), 0.4), 1, smooth=0)


def chest(cv, t, look):
    body = WOOD
    metal = IRON
    if "golden" in look or "gold" in look:
        metal = GOLD
    ground(cv)
    # lid
    lid = [(18, 50), (20, 38), (32, 30), (68, 30), (80, 38), (82, 50)]
    cv.shape(cv.poly(lid, 2), shade(body, 1.05), shading=0.35)
    cv.shape(cv.poly([(18, 50), (82, 50), (80, 84), (20, 84)], 0), body, shading=0.3)
    for y in range(56, 84, 7):
        cv.stroke([(21, y), (79, y)], 0.35, shade(body, 0.6), 0.6)
    for x in (24, 76):
        cv.shape(cv.poly([(x - 3, 31), (x + 3, 31), (x + 3, 84), (x - 3, 84)], 0), metal, ink=0.8, shading=0.4)
    cv.shape(cv.poly([(17, 48), (83, 48), (83, 53), (17, 53)], 0), metal, ink=0.8, shading=0.4)
    for x in (24, 76):
        for y in (40, 60, 76):
            cv.dot(x, y, 0.9, shade(metal, 0.6))
    if "rune" in look or "glowing" in look:
        cv.glow(50, 58, 10, RUNE, 0.8)
        cv.shape(cv.poly([(44, 52), (56, 52), (56, 66), (44, 66)], 1), (0.30, 0.32, 0.38), ink=0.8)
        runes(cv, 50, 57, 1, size=3.5)
    else:
        cv.shape(cv.poly([(45, 52), (55, 52), (55, 64), (45, 64)], 1), metal, ink=0.8, shading=0.4)
        cv.dot(50, 57, 1.3, INK)
        cv.stroke([(50, 57), (50, 61)], 0.7, INK, 1)
    if "ornate" in look:
        for x in (36, 64):
            cv.outline(cv.ellipse(x, 68, 4, 4), 0.7, 0.9, GOLD)
    if "sword" in look:
        cv.shape(cv.poly([(60, 34), (64, 34), (74, 10), (71, 9)], 0), (0.8, 0.82, 0.86), ink=0.8)
        cv.shape(cv.poly([(56, 34), (68, 34), (68, 37), (56, 37)], 0), GOLD, ink=0.7)


def standing_stone(cv, t, look):
    ground(cv, (0.45, 0.50, 0.35), 84)
    cv.flat(cv.poly([(0, 84), (100, 80), (100, 104), (0, 104)], 2), (0.55, 0.62, 0.40), 0.55)
    stone = [(30, 92), (28, 50), (34, 20), (46, 10), (60, 14), (70, 36), (72, 70), (70, 92)]
    cv.glow(50, 50, 26, RUNE, 0.45)
    cv.shape(cv.poly(stone, 2), (0.58, 0.58, 0.60), shading=0.4, tex=0.18)
    cv.stroke([(36, 40), (40, 56), (38, 70)], 0.4, (0.35, 0.35, 0.38), 0.7)
    for y in (28, 44, 60):
        cv.glow(50, y + 3, 6, RUNE, 0.6)
    runes(cv, 52, 26, 9, size=3.0, seed=len(t.get("name", "")))
    for k in range(8):
        cv.dot(24 + (k * 13) % 52, 18 + (k * 17) % 60, 0.6, (0.85, 0.95, 1.0), 0.8)


def artefact(cv, t, look):
    name = t.get("name", "").lower()
    ground(cv)
    cv.glow(50, 50, 24, (1.0, 0.85, 0.45), 0.4)
    if "auge" in name or "eye" in look or "kristall" in name:
        cv.shape(cv.poly([(50, 16), (66, 40), (60, 72), (40, 72), (34, 40)], 1), (0.55, 0.85, 0.95), shading=0.5)
        cv.shape(cv.ellipse(50, 46, 8, 5), (0.95, 0.95, 0.9), ink=0.7)
        cv.dot(50, 46, 3, (0.2, 0.45, 0.8))
        cv.dot(50, 46, 1.3, INK)
        cv.shape(cv.poly([(34, 74), (66, 74), (62, 84), (38, 84)], 1), BRONZE, shading=0.4)
        return
    if "karte" in name or "stern" in name:
        cv.shape(cv.poly([(18, 30), (82, 26), (84, 74), (16, 78)], 1), (0.80, 0.66, 0.40), shading=0.3)
        for x, y in ((30, 40), (44, 36), (58, 48), (70, 40), (40, 60), (64, 64)):
            cv.glow(x, y, 2.5, (1.0, 0.95, 0.7), 0.9)
            cv.dot(x, y, 1.0, (1, 1, 0.9))
        cv.stroke([(30, 40), (44, 36), (58, 48), (70, 40)], 0.4, (0.4, 0.25, 0.1), 0.8, smooth=0)
        cv.stroke([(40, 60), (58, 48), (64, 64)], 0.4, (0.4, 0.25, 0.1), 0.8, smooth=0)
        return
    if "stab" in name or "staff" in look:
        cv.shape(cv.line_mask([(30, 86), (70, 18)], 3.5, 0), BRONZE, shading=0.4)
        cv.glow(70, 18, 9, (1.0, 0.95, 0.7), 0.9)
        return
    # a bronze disc with runes
    cv.shape(cv.ellipse(50, 50, 28, 28), BRONZE, shading=0.5, tex=0.15)
    cv.outline(cv.ellipse(50, 50, 21, 21), 0.8, 0.8, shade(BRONZE, 0.55))
    cv.shape(cv.ellipse(50, 50, 8, 8), mix(BRONZE, (1, 0.9, 0.6), 0.3), shading=0.5)
    for k in range(8):
        a = k * math.pi / 4
        x, y = 50 + 24.5 * math.cos(a), 50 + 24.5 * math.sin(a)
        cv.glow(x, y, 2.6, RUNE, 0.8)
        cv.dot(x, y, 1.0, (0.9, 0.98, 1.0))
    for k in range(12):
        a = k * math.pi / 6
        cv.stroke([(50 + 9 * math.cos(a), 50 + 9 * math.sin(a)), (50 + 20 * math.cos(a), 50 + 20 * math.sin(a))],
                  0.4, shade(BRONZE, 0.5), 0.7)


def key(cv, t, look):
    ground(cv)
    col = BRONZE if "bronze" in look else GOLD if "gold" in look else IRON
    cv.shape(cv.ellipse(32, 40, 16, 16), col, shading=0.5)
    cv.shape(cv.ellipse(32, 40, 7, 7), (0.93, 0.87, 0.74), ink=0.8)
    if "sun" in look:
        for k in range(10):
            a = k * math.pi / 5
            cv.stroke([(32 + 9 * math.cos(a), 40 + 9 * math.sin(a)), (32 + 14 * math.cos(a), 40 + 14 * math.sin(a))],
                      0.6, shade(col, 0.5), 0.9)
    cv.shape(cv.poly([(44, 36), (86, 58), (84, 63), (42, 44)], 0), col, shading=0.4)
    cv.shape(cv.poly([(72, 57), (80, 61), (76, 72), (70, 70), (72, 65), (68, 62)], 0), col, shading=0.4)


def tablet(cv, t, look):
    ground(cv)
    cv.shape(cv.poly([(18, 38), (78, 28), (84, 68), (24, 80)], 2), (0.62, 0.58, 0.52), shading=0.4, tex=0.2)
    cv.shape(cv.poly([(20, 80), (24, 80), (84, 68), (84, 72), (26, 85)], 0), (0.45, 0.42, 0.38))
    cv.glow(51, 54, 10, RUNE if "blue" not in look else RUNE, 0.7)
    runes(cv, 52, 52, 1, size=5)


def root(cv, t, look):
    ground(cv, (0.40, 0.30, 0.20), 80)
    col = (0.62, 0.22, 0.16)
    if "glowing" in look:
        cv.glow(50, 62, 26, (1.0, 0.55, 0.35), 0.55)
    if "huge" in look or "ancient" in look:
        col = (0.55, 0.17, 0.13)
        cv.view(1.15, (50, 62))
    # side roots first, then the twisted main root over them
    for pts in (((46, 56), (34, 60), (26, 72), (20, 76)), ((55, 54), (66, 60), (72, 70), (80, 72)),
                ((47, 70), (38, 80), (34, 92)), ((53, 72), (60, 82), (58, 94)), ((50, 80), (46, 90), (48, 98)),
                ((34, 60), (30, 54)), ((66, 60), (70, 52))):
        cv.stroke(list(pts), 2.0, shade(col, 0.9), 1)
        cv.stroke(list(pts), 0.4, INK, 0.7)
    body = [(44, 42), (50, 38), (57, 42), (60, 50), (56, 58), (59, 66), (54, 76), (51, 88), (47, 78), (41, 70),
            (44, 62), (39, 54)]
    cv.shape(cv.poly(body, 2), col, shading=0.45, tex=0.3)
    for pts in (((45, 46), (52, 50), (56, 47)), ((42, 56), (49, 60), (57, 57)), ((44, 66), (50, 68), (55, 65)),
                ((47, 74), (51, 77))):
        cv.stroke(list(pts), 0.5, shade(col, 0.45), 0.9)
    for x, y in ((47, 52), (53, 63), (48, 71)):
        cv.shape(cv.ellipse(x, y, 1.8, 1.4), shade(col, 0.7), ink=0.5)
    leaves = (0.18, 0.28, 0.16)
    for a in (-1.1, -0.55, 0.0, 0.55, 1.1):
        x, y = 50 + 13 * math.sin(a), 38 - 12 * math.cos(a)
        cv.stroke([(50, 39), (x, y)], 0.6, (0.30, 0.35, 0.18), 1)
        cv.shape(cv.ellipse(x, y, 3.2, 5.5, a), leaves, shading=0.3)
    cv.view(1.0)


def bush(cv, t, look):
    ground(cv, (0.40, 0.34, 0.22), 82)
    leaf = (0.20, 0.34, 0.17)
    for k in range(14):
        a = k * 2.399
        r = 8 + (k % 5) * 5
        x, y = 50 + r * math.cos(a), 52 + r * 0.8 * math.sin(a)
        cv.shape(cv.ellipse(x, y, 8, 6, a), shade(leaf, 0.85 + (k % 3) * 0.1), ink=0.6, tex=0.2)
    for k in range(10):
        cv.stroke([(30 + k * 4, 40 + (k % 3) * 8), (32 + k * 4, 44 + (k % 3) * 8)], 0.5, (0.35, 0.25, 0.15), 0.8)
    for k in range(12):
        a = k * 0.52
        x, y = 50 + 26 * math.cos(a), 52 + 20 * math.sin(a)
        cv.stroke([(x, y), (x + 2.5 * math.cos(a + 0.6), y + 2.5 * math.sin(a + 0.6))], 0.4, (0.25, 0.18, 0.1), 0.9)
    berry = (0.62, 0.95, 0.28)
    for k in range(22):
        a = k * 2.1
        r = 5 + (k * 7) % 24
        x, y = 50 + r * math.cos(a), 52 + r * 0.7 * math.sin(a)
        cv.glow(x, y, 3.5, berry, 0.35)
        cv.shape(cv.ellipse(x, y, 3.0, 3.0), berry, ink=0.7, shading=0.5)
        cv.dot(x - 0.9, y - 0.9, 0.8, (1, 1, 1), 0.85)


def flower(cv, t, look):
    ground(cv, (0.40, 0.34, 0.22), 84)
    cv.stroke([(50, 90), (50, 46)], 1.4, (0.30, 0.50, 0.22), 1)
    for sx in (-1, 1):
        cv.shape(cv.ellipse(50 + sx * 8, 72, 9, 3.5, sx * -0.5), (0.35, 0.55, 0.25), shading=0.3)
    cv.glow(50, 36, 16, (1.0, 0.88, 0.45), 0.6)
    gold = (0.95, 0.78, 0.25)
    cv.shape(cv.poly([(38, 46), (36, 28), (42, 36), (46, 24), (50, 34), (54, 24), (58, 36), (64, 28), (62, 46)], 0),
             gold, shading=0.5)
    cv.shape(cv.ellipse(50, 46, 12, 4), shade(gold, 0.9), shading=0.4)
    for x in (36, 46, 54, 64):
        cv.dot(x, 25 if x in (46, 54) else 28, 1.3, (0.85, 0.2, 0.15))


def gem(cv, t, look):
    col = (0.85, 0.10, 0.18) if "ruby" in look else (0.30, 0.70, 0.95)
    ground(cv)
    cv.glow(50, 50, 26, mix(col, (1, 0.8, 0.8), 0.3), 0.6)
    outer = [(50, 22), (70, 34), (74, 54), (50, 80), (26, 54), (30, 34)]
    cv.shape(cv.poly(outer, 0), col, shading=0.5)
    for a, b in (((30, 34), (42, 42)), ((70, 34), (58, 42)), ((42, 42), (58, 42)), ((42, 42), (50, 80)),
                 ((58, 42), (50, 80)), ((26, 54), (42, 42)), ((74, 54), (58, 42)), ((50, 22), (42, 42)),
                 ((50, 22), (58, 42))):
        cv.stroke([a, b], 0.4, shade(col, 0.5), 0.8, smooth=0)
    cv.flat(cv.poly([(42, 30), (50, 24), (54, 32), (46, 38)], 0), (1, 1, 1), 0.5)


def generic(cv, t, look):
    ground(cv)
    cv.glow(50, 50, 20, (1.0, 0.85, 0.45), 0.5)
    cv.shape(cv.ellipse(50, 52, 14, 14), (0.75, 0.60, 0.35), shading=0.5)


def paint(cv, kind, t, rng):
    look = t["look"]
    {"chest": chest, "stone": standing_stone, "gem": gem, "artefact": artefact, "key": key, "tablet": tablet,
     "root": root, "bush": bush, "flower": flower}.get(kind, generic)(cv, t, look)
