"""Animals and monsters, as heads or whole small beasts."""
import math

from canvas import INK, mix, shade

WHITE = (0.97, 0.96, 0.92)


def fur_strokes(cv, m_pts, col, n=18, rng=None, length=4, area=(20, 80, 20, 80)):
    x0, x1, y0, y1 = area
    for k in range(n):
        x = x0 + (x1 - x0) * ((k * 0.618) % 1)
        y = y0 + (y1 - y0) * ((k * 0.381 + 0.2) % 1)
        cv.stroke([(x, y), (x + 0.8, y + length)], 0.35, shade(col, 0.6), 0.45)


def eye(cv, x, y, r=2.0, col=(0.95, 0.70, 0.15), angle=0.0, glow=False):
    if glow:
        cv.glow(x, y, r * 2.2, col, 0.8)
    cv.shape(cv.ellipse(x, y, r * 1.25, r * 0.8, angle), col, ink=0.7, shading=0.2)
    cv.dot(x, y, r * 0.45, (0.05, 0.03, 0.02))
    cv.dot(x - r * 0.35, y - r * 0.3, r * 0.18, (1, 1, 1), 0.9)


def shoulders(cv, col, y=78, w=40, tex=0.22):
    cv.shape(cv.poly([(50 - w - 10, 104), (50 - w, y + 6), (50 - w * 0.5, y - 4), (50, y - 8), (50 + w * 0.5, y - 4),
                      (50 + w, y + 6), (50 + w + 10, 104)], 3), col, tex=tex)


# ------------------------------------------------------------------ canines

def canine(cv, t, col, light, eye_col=(0.95, 0.70, 0.15), ears="pointed", snarl=False, spots=False,
           crown=None, scar=False, big_ears=False, small=False, breath=False, scale=None, ox=0.0, oy=0.0,
           body=True):
    cx = 50
    s = scale or (0.8 if small else 1.0)
    yoff = (8 if small else 0) + oy

    sx_ = s * t.get("narrow", 1.0)

    def P(x, y):
        return (cx + ox + (x - cx) * sx_, 45 + yoff + (y - 45) * s)

    if body:
        shoulders(cv, shade(col, 0.9), 78 + yoff * 0.6, 38 * s)
    # ruff
    ruff = []
    for i in range(17):
        a = math.pi * (0.05 + 0.9 * i / 16)
        r = 30 + (3 if i % 2 else -1)
        ruff.append(P(cx - r * math.cos(a), 56 + r * 0.75 * math.sin(a)))
    cv.shape(cv.poly([P(22, 50)] + ruff + [P(78, 50), P(66, 30), P(34, 30)], 2), shade(col, 0.95), tex=0.25)
    # ears
    eh = 26 if big_ears else 17
    for sx in (-1, 1):
        pts = [P(cx + sx * 8, 28), P(cx + sx * (17 + (4 if big_ears else 0)), 28 - eh), P(cx + sx * 25, 32)]
        cv.shape(cv.poly(pts, 1), col, tex=0.2)
        inner = [P(cx + sx * 12, 29), P(cx + sx * (17.5 + (3 if big_ears else 0)), 30 - eh * 0.75),
                 P(cx + sx * 21.5, 31)]
        cv.wash(cv.poly(inner, 1), mix(col, (0.85, 0.60, 0.55), 0.45), alpha=0.9)
    # skull
    head = [P(cx - 24, 36), P(cx - 18, 25), P(cx, 21), P(cx + 18, 25), P(cx + 24, 36), P(cx + 22, 50),
            P(cx + 12, 60), P(cx - 12, 60), P(cx - 22, 50)]
    cv.shape(cv.poly(head, 2), col, shading=0.3, tex=0.2)
    # pale mask round the muzzle and brows
    cv.wash(cv.poly([P(cx - 13, 44), P(cx - 6, 36), P(cx + 6, 36), P(cx + 13, 44), P(cx + 11, 62),
                     P(cx, 68), P(cx - 11, 62)], 2), light, alpha=0.85, edge=0.1)
    # muzzle
    muz = [P(cx - 8, 44), P(cx + 8, 44), P(cx + 9, 58), P(cx + 6, 66), P(cx - 6, 66), P(cx - 9, 58)]
    cv.shape(cv.poly(muz, 2), light, shading=0.35)
    cv.shape(cv.poly([P(cx - 4.5, 55), P(cx + 4.5, 55), P(cx + 3.5, 60), P(cx, 61.5), P(cx - 3.5, 60)], 2),
             (0.12, 0.1, 0.1), ink=0.6, shading=0.5)
    cv.dot(*P(cx - 1.5, 56.2), 0.9 * s, (0.6, 0.6, 0.62), 0.8)
    cv.stroke([P(cx, 61.5), P(cx, 64.5)], 0.5, INK, 0.8)
    if snarl:
        m = cv.poly([P(cx - 8, 64), P(cx + 8, 64), P(cx + 5, 71), P(cx - 5, 71)], 2)
        cv.shape(m, (0.45, 0.1, 0.1), ink=0.8)
        for sx in (-1, 1):
            cv.shape(cv.poly([P(cx + sx * 6, 64), P(cx + sx * 4, 64), P(cx + sx * 5, 69.5)], 0), WHITE, ink=0.5)
            cv.shape(cv.poly([P(cx + sx * 5.2, 71), P(cx + sx * 3.4, 71), P(cx + sx * 4.3, 66.5)], 0), WHITE,
                     ink=0.5)
    else:
        cv.stroke([P(cx - 6, 65), P(cx, 64.5), P(cx + 6, 65)], 0.6, INK, 0.8)
    # eyes, angled
    for sx in (-1, 1):
        eye(cv, *P(cx + sx * 9.5, 41), 2.2 * s, eye_col, angle=sx * -0.35, glow=t.get("glow_eyes", False))
        cv.stroke([P(cx + sx * 5, 38.5), P(cx + sx * 12, 37.5)], 0.7, shade(col, 0.45), 0.8)
    for sx in (-1, 1):
        for k in range(3):
            cv.stroke([P(cx + sx * 8, 58 + k * 1.5), P(cx + sx * 16, 57 + k * 2.5)], 0.25, INK, 0.45)
    if spots:
        for k in range(16):
            x = cx - 20 + (k * 11.3) % 40
            y = 26 + (k * 7.7) % 26
            if abs(x - cx) > 9 or y < 34:
                cv.dot(*P(x, y), 1.3 * s, shade(col, 0.45), 0.8)
    if scar:
        cv.stroke([P(cx + 3, 46), P(cx + 10, 60)], 0.8, (0.6, 0.25, 0.22), 0.9)
    if crown == "ice":
        for k in range(7):
            x = cx - 12 + k * 4
            h = 8 + 6 * (1 - abs(k - 3) / 3)
            cv.shape(cv.poly([P(x - 2, 25), P(x, 25 - h), P(x + 2, 25)], 0), (0.82, 0.93, 1.0), ink=0.6,
                     shading=0.5)
    if breath:
        for k in range(3):
            cv.flat(cv.ellipse(cx - 14 - k * 6, 72 - k * 2, 6 + k * 2, 3 + k), (0.92, 0.96, 1.0), 0.45, soft=6)
    for k in range(14):
        x = 30 + 40 * ((k * 0.618) % 1)
        y = 24 + 10 * ((k * 0.381 + 0.2) % 1)
        cv.stroke([P(x, y), P(x + 0.8, y + 4)], 0.35 * s, shade(col, 0.6), 0.45)


def wolf_pack(cv, t):
    cv.glow(50, 18, 10, (1.0, 0.97, 0.85), 0.7)
    cv.shape(cv.ellipse(50, 17, 6, 6), (0.98, 0.96, 0.86), ink=0.6)
    grey = (0.50, 0.50, 0.52)
    canine(cv, t, shade(grey, 0.8), (0.72, 0.72, 0.72), scale=0.62, ox=-24, oy=6, body=False)
    canine(cv, t, shade(grey, 1.1), (0.85, 0.85, 0.85), scale=0.62, ox=24, oy=8, body=False)
    shoulders(cv, shade(grey, 0.9), 86, 30)
    canine(cv, t, grey, (0.80, 0.80, 0.80), scale=0.78, ox=0, oy=16, snarl=True, body=False)


# ------------------------------------------------------------------ other heads

def bear(cv, t, col, muzzle, scar=False, old=False):
    cx = 50
    shoulders(cv, shade(col, 0.9), 74, 44)
    for sx in (-1, 1):
        cv.shape(cv.ellipse(cx + sx * 20, 22, 7, 7), col, tex=0.25)
        cv.wash(cv.ellipse(cx + sx * 20, 23, 3.8, 3.8), shade(col, 0.7), alpha=0.8)
    head = [(cx - 27, 44), (cx - 24, 28), (cx - 12, 19), (cx + 12, 19), (cx + 24, 28), (cx + 27, 44),
            (cx + 22, 60), (cx + 10, 68), (cx - 10, 68), (cx - 22, 60)]
    cv.shape(cv.poly(head, 3), col, shading=0.3, tex=0.25)
    cv.shape(cv.poly([(cx - 12, 48), (cx - 8, 42), (cx + 8, 42), (cx + 12, 48), (cx + 11, 62), (cx, 68),
                      (cx - 11, 62)], 2), muzzle, shading=0.35)
    cv.shape(cv.poly([(cx - 6, 50), (cx + 6, 50), (cx + 4.5, 55.5), (cx, 57), (cx - 4.5, 55.5)], 2),
             (0.10, 0.08, 0.08), ink=0.6, shading=0.5)
    cv.stroke([(cx, 57), (cx, 61)], 0.6, INK, 0.8)
    cv.stroke([(cx - 6, 62), (cx, 61), (cx + 6, 62)], 0.6, INK, 0.8)
    for sx in (-1, 1):
        eye(cv, cx + sx * 10, 38, 1.6, (0.35, 0.22, 0.10))
    if scar:
        for k in range(3):
            cv.stroke([(cx + 6 + k * 3, 30), (cx + 10 + k * 3, 48)], 0.6, (0.6, 0.3, 0.25), 0.8)
    if old:
        cv.flat(cv.ellipse(cx, 58, 11, 8), (1, 1, 1), 0.25, soft=4)
    fur_strokes(cv, None, col, 20, area=(26, 74, 22, 40))


def boar(cv, t, col, scar=False, glow=False, broken=False):
    cx = 50
    shoulders(cv, shade(col, 0.85), 70, 44, tex=0.35)
    # bristle ridge
    ridge = [(cx - 8 + k * 1.6, 16 - (3 if k % 2 else 0)) for k in range(11)]
    cv.shape(cv.poly([(cx - 10, 24)] + ridge + [(cx + 10, 24)], 0), shade(col, 0.6), ink=0.6)
    for sx in (-1, 1):
        cv.shape(cv.poly([(cx + sx * 12, 24), (cx + sx * 27, 14), (cx + sx * 22, 30)], 1), col, tex=0.3)
    head = [(cx - 20, 28), (cx - 10, 18), (cx + 10, 18), (cx + 20, 28), (cx + 18, 48), (cx + 12, 62),
            (cx - 12, 62), (cx - 18, 48)]
    cv.shape(cv.poly(head, 2), col, shading=0.3, tex=0.35)
    cv.shape(cv.ellipse(cx, 64, 10, 6.5), mix(col, (0.85, 0.6, 0.55), 0.45), shading=0.3)
    cv.dot(cx - 3.5, 64, 1.5, (0.2, 0.1, 0.08))
    cv.dot(cx + 3.5, 64, 1.5, (0.2, 0.1, 0.08))
    for sx in (-1, 1):
        tusk = [(cx + sx * 9, 66), (cx + sx * 15, 62), (cx + sx * 17, 52), (cx + sx * 13, 61), (cx + sx * 8, 63)]
        if broken and sx == 1:
            tusk = [(cx + sx * 9, 66), (cx + sx * 13, 63), (cx + sx * 14, 59), (cx + sx * 8, 63)]
        cv.shape(cv.poly(tusk, 1), (0.96, 0.93, 0.82), ink=0.7)
        eye(cv, cx + sx * 9, 36, 1.5, (1.0, 0.4, 0.15) if glow else (0.25, 0.12, 0.08), glow=glow)
    if scar:
        cv.stroke([(cx - 14, 30), (cx - 4, 50)], 0.8, (0.7, 0.3, 0.25), 0.9)
        cv.stroke([(cx + 4, 26), (cx + 12, 42)], 0.7, (0.7, 0.3, 0.25), 0.9)
    fur_strokes(cv, None, col, 24, area=(32, 68, 20, 56), length=3)


def rat(cv, t, col):
    cx = 50
    # tail
    cv.stroke([(70, 100), (86, 86), (92, 66), (84, 52)], 1.6, (0.85, 0.62, 0.58), 1)
    shoulders(cv, shade(col, 0.9), 72, 34)
    for sx in (-1, 1):
        cv.shape(cv.ellipse(cx + sx * 17, 24, 9, 9), mix(col, (0.85, 0.6, 0.58), 0.3), tex=0.2)
        cv.wash(cv.ellipse(cx + sx * 17, 25, 5.5, 5.5), (0.90, 0.62, 0.60), alpha=0.9)
    head = [(cx - 18, 34), (cx - 10, 24), (cx + 10, 24), (cx + 18, 34), (cx + 12, 50), (cx + 4, 64),
            (cx - 4, 64), (cx - 12, 50)]
    cv.shape(cv.poly(head, 2), col, shading=0.3, tex=0.22)
    cv.shape(cv.ellipse(cx, 63, 3.6, 2.6), (0.88, 0.55, 0.55), ink=0.6)
    cv.shape(cv.poly([(cx - 2, 66), (cx + 2, 66), (cx + 1.8, 70), (cx - 1.8, 70)], 0), (0.98, 0.92, 0.6), ink=0.5)
    for sx in (-1, 1):
        eye(cv, cx + sx * 8, 40, 1.7, (0.95, 0.15, 0.10), glow=True)
        for k in range(3):
            cv.stroke([(cx + sx * 4, 60 + k), (cx + sx * 18, 56 + k * 3)], 0.25, INK, 0.6)


def cat(cv, t, col, spots=True):
    cx = 50
    shoulders(cv, shade(col, 0.92), 74, 40)
    for sx in (-1, 1):
        cv.shape(cv.poly([(cx + sx * 9, 26), (cx + sx * 18, 12), (cx + sx * 24, 30)], 2), col)
        cv.wash(cv.poly([(cx + sx * 12, 26), (cx + sx * 17.5, 16), (cx + sx * 21, 28)], 2), (0.85, 0.7, 0.68),
                alpha=0.8)
    head = [(cx - 25, 42), (cx - 20, 27), (cx, 21), (cx + 20, 27), (cx + 25, 42), (cx + 20, 56), (cx + 8, 64),
            (cx - 8, 64), (cx - 20, 56)]
    cv.shape(cv.poly(head, 3), col, shading=0.3, tex=0.15)
    for sx in (-1, 1):
        cv.wash(cv.ellipse(cx + sx * 5.5, 55, 6.5, 5), WHITE, alpha=0.9)
        eye(cv, cx + sx * 9, 41, 2.4, (0.55, 0.78, 0.35), angle=sx * -0.2)
        for k in range(3):
            cv.stroke([(cx + sx * 8, 55 + k * 1.5), (cx + sx * 24, 52 + k * 3)], 0.25, INK, 0.55)
    cv.shape(cv.poly([(cx - 3.5, 49), (cx + 3.5, 49), (cx, 53)], 1), (0.85, 0.5, 0.5), ink=0.6)
    cv.stroke([(cx, 53), (cx, 56), (cx - 3, 58)], 0.5, INK, 0.8)
    cv.stroke([(cx, 56), (cx + 3, 58)], 0.5, INK, 0.8)
    if spots:
        for k in range(22):
            x = cx - 22 + (k * 13.7) % 44
            y = 24 + (k * 9.1) % 34
            if abs(x - cx) > 10 or y < 36:
                cv.outline(cv.ellipse(x, y, 1.6, 1.3), 0.6, 0.7, shade(col, 0.35))
                cv.dot(x, y, 0.6, shade(col, 0.4), 0.7)


def hare(cv, t, col):
    cx = 50
    cv.flat(cv.poly([(4, 80), (30, 74), (60, 78), (96, 72), (96, 104), (4, 104)], 3), (0.96, 0.97, 1.0), 0.9)
    shoulders(cv, col, 76, 30)
    for sx in (-1, 1):
        cv.shape(cv.poly([(cx + sx * 4, 30), (cx + sx * 10, 4), (cx + sx * 16, 6), (cx + sx * 12, 32)], 3), col)
        cv.wash(cv.poly([(cx + sx * 7, 28), (cx + sx * 10.5, 8), (cx + sx * 13.5, 9), (cx + sx * 11, 30)], 3),
                (0.90, 0.72, 0.72), alpha=0.7)
    head = [(cx - 18, 44), (cx - 14, 32), (cx, 27), (cx + 14, 32), (cx + 18, 44), (cx + 12, 58), (cx, 62),
            (cx - 12, 58)]
    cv.shape(cv.poly(head, 3), col, shading=0.3)
    for sx in (-1, 1):
        eye(cv, cx + sx * 10, 42, 2.6, (0.30, 0.18, 0.10))
        for k in range(3):
            cv.stroke([(cx + sx * 4, 54 + k), (cx + sx * 18, 51 + k * 3)], 0.25, INK, 0.6)
    cv.shape(cv.poly([(cx - 2.5, 51), (cx + 2.5, 51), (cx, 54)], 1), (0.85, 0.55, 0.55), ink=0.6)
    cv.stroke([(cx, 54), (cx, 56), (cx - 2.5, 57.5)], 0.45, INK, 0.8)
    cv.stroke([(cx, 56), (cx + 2.5, 57.5)], 0.45, INK, 0.8)


def walrus(cv, t, col):
    cx = 50
    shoulders(cv, shade(col, 0.9), 66, 46, tex=0.2)
    head = [(cx - 26, 46), (cx - 22, 28), (cx - 8, 20), (cx + 8, 20), (cx + 22, 28), (cx + 26, 46), (cx + 20, 60),
            (cx - 20, 60)]
    cv.shape(cv.poly(head, 3), col, shading=0.3, tex=0.2)
    for sx in (-1, 1):
        cv.shape(cv.poly([(cx + sx * 5, 60), (cx + sx * 9, 60), (cx + sx * 8, 92), (cx + sx * 6, 94)], 2),
                 (0.97, 0.94, 0.84), ink=0.8)
        cv.shape(cv.ellipse(cx + sx * 8.5, 52, 10, 8), shade(col, 1.08), shading=0.3)
        for k in range(10):
            cv.dot(cx + sx * (4 + (k % 4) * 3), 49 + (k // 4) * 3, 0.45, INK, 0.8)
        eye(cv, cx + sx * 12, 36, 1.4, (0.2, 0.12, 0.08))
    cv.shape(cv.ellipse(cx, 44, 4, 2.4), shade(col, 0.5), ink=0.5)


def mammoth(cv, t, col):
    cx = 50
    cv.shape(cv.poly([(2, 104), (6, 40), (24, 14), (50, 8), (76, 14), (94, 40), (98, 104)], 3), col, tex=0.35)
    for k in range(30):
        x = 8 + (k * 23.3) % 84
        y = 20 + (k * 13.9) % 80
        cv.stroke([(x, y), (x - 1, y + 7)], 0.45, shade(col, 0.6), 0.55)
    cv.shape(cv.poly([(cx - 8, 40), (cx + 8, 40), (cx + 7, 72), (cx + 4, 90), (cx + 8, 96), (cx + 3, 99),
                      (cx - 2, 92), (cx - 6, 70)], 2), shade(col, 1.08), tex=0.2)
    for k in range(6):
        cv.stroke([(cx - 6, 48 + k * 7), (cx + 6, 48 + k * 7)], 0.35, shade(col, 0.6), 0.6)
    for sx in (-1, 1):
        cv.shape(cv.poly([(cx + sx * 8, 58), (cx + sx * 24, 78), (cx + sx * 24, 92), (cx + sx * 14, 98),
                          (cx + sx * 20, 88), (cx + sx * 16, 76), (cx + sx * 6, 64)], 2), (0.96, 0.92, 0.80), ink=0.8)
        eye(cv, cx + sx * 14, 40, 1.5, (0.25, 0.15, 0.08))


def bird(cv, t, col, kind="raven"):
    cx = 50
    # wings spread behind
    wing = col if kind != "vulture" else (0.35, 0.28, 0.24)
    for sx in (-1, 1):
        pts = [(cx + sx * 10, 66), (cx + sx * 26, 48), (cx + sx * 46, 30), (cx + sx * 44, 46), (cx + sx * 47, 56),
               (cx + sx * 40, 66), (cx + sx * 43, 76), (cx + sx * 30, 84), (cx + sx * 16, 88)]
        cv.shape(cv.poly(pts, 2), wing, tex=0.25)
        for k in range(5):
            cv.stroke([(cx + sx * 16, 70), (cx + sx * (30 + k * 3.5), 40 + k * 9)], 0.4, shade(wing, 0.55), 0.6)
    cv.shape(cv.poly([(cx - 14, 104), (cx - 15, 70), (cx, 56), (cx + 15, 70), (cx + 14, 104)], 3), wing, tex=0.2)
    if kind == "vulture":
        cv.shape(cv.poly([(cx - 16, 66), (cx - 8, 58), (cx + 8, 58), (cx + 16, 66), (cx + 8, 72), (cx - 8, 72)], 2),
                 (0.90, 0.86, 0.80), tex=0.3)
        cv.shape(cv.line_mask([(cx, 62), (cx + 2, 48), (cx, 36)], 6, 2), (0.85, 0.55, 0.50))
        hc = (0.88, 0.58, 0.52)
    else:
        hc = col
    cv.shape(cv.ellipse(cx, 34, 12, 11), hc, shading=0.3)
    beak = (0.88, 0.82, 0.62) if kind == "vulture" else (0.22, 0.22, 0.24)
    cv.shape(cv.poly([(cx + 6, 30), (cx + 25, 38), (cx + 20, 42), (cx + 6, 40)], 1), beak, ink=0.8, shading=0.4)
    cv.stroke([(cx + 8, 36), (cx + 20, 40)], 0.4, INK, 0.7)
    eye(cv, cx + 3, 31, 1.8, (0.95, 0.75, 0.25) if kind != "raven" else (0.15, 0.15, 0.18))
    if kind == "raven":
        cv.flat(cv.ellipse(cx - 4, 30, 4, 2, -0.5), (0.6, 0.65, 0.8), 0.3, soft=3)


def snake(cv, t, col, cobra=False, reeds=False):
    cx = 50
    if reeds:
        for k in range(9):
            x = 8 + k * 10.5
            cv.stroke([(x, 104), (x + 2, 60 - (k % 3) * 10)], 0.9, (0.45, 0.55, 0.30), 0.9)
    belly = mix(col, (0.95, 0.88, 0.6), 0.55)
    for k, (y, rx) in enumerate(((92, 34), (82, 28), (73, 22))):
        cv.shape(cv.ellipse(cx + (k - 1) * 2, y, rx, 6.5), col, tex=0.2, shading=0.35)
        for j in range(8):
            x = cx - rx + 6 + j * (2 * rx - 12) / 7
            cv.dot(x, y - 1.5, 1.0, shade(col, 0.5), 0.6)
    neck = [(cx - 5, 72), (cx - 6, 52), (cx - 3, 40), (cx + 3, 40), (cx + 6, 52), (cx + 5, 72)]
    if cobra:
        hood = [(cx - 4, 72), (cx - 14, 56), (cx - 15, 42), (cx - 8, 32), (cx + 8, 32), (cx + 15, 42), (cx + 14, 56),
                (cx + 4, 72)]
        cv.shape(cv.poly(hood, 3), col, tex=0.2)
        cv.wash(cv.poly([(cx - 4, 70), (cx - 9, 50), (cx, 40), (cx + 9, 50), (cx + 4, 70)], 3), belly, alpha=0.85)
        for sx in (-1, 1):
            cv.outline(cv.ellipse(cx + sx * 8, 46, 3, 2.4), 0.7, 0.9, INK)
    else:
        cv.shape(cv.poly(neck, 2), col)
        cv.wash(cv.poly([(cx - 2.5, 72), (cx - 3, 52), (cx, 44), (cx + 3, 52), (cx + 2.5, 72)], 2), belly, alpha=0.8)
    head = [(cx - 8, 32), (cx - 6, 24), (cx, 21), (cx + 6, 24), (cx + 8, 32), (cx + 4, 38), (cx - 4, 38)]
    cv.shape(cv.poly(head, 2), col, shading=0.35)
    for sx in (-1, 1):
        eye(cv, cx + sx * 4.5, 27, 1.5, (0.95, 0.80, 0.15), angle=sx * 0.3)
    cv.stroke([(cx, 38), (cx, 44), (cx - 2, 47)], 0.5, (0.8, 0.1, 0.1), 1)
    cv.stroke([(cx, 44), (cx + 2, 47)], 0.5, (0.8, 0.1, 0.1), 1)


def scorpion(cv, t, col, queen=False):
    cx = 50
    dark = shade(col, 0.6)
    # legs
    for sx in (-1, 1):
        for k in range(4):
            y = 56 + k * 7
            cv.stroke([(cx + sx * 8, y), (cx + sx * 22, y - 4), (cx + sx * 28, y + 6)], 1.2, dark, 1)
    # claws
    for sx in (-1, 1):
        cv.stroke([(cx + sx * 8, 52), (cx + sx * 20, 44), (cx + sx * 26, 30)], 2.4, col, 1)
        cv.shape(cv.poly([(cx + sx * 22, 32), (cx + sx * 20, 20), (cx + sx * 28, 12), (cx + sx * 34, 18),
                          (cx + sx * 30, 24), (cx + sx * 34, 30), (cx + sx * 28, 34)], 2), col, shading=0.4)
    # body
    cv.shape(cv.ellipse(cx, 66, 12, 18), col, shading=0.4)
    for k in range(4):
        cv.stroke([(cx - 11, 58 + k * 6), (cx + 11, 58 + k * 6)], 0.5, dark, 0.7)
    cv.shape(cv.ellipse(cx, 48, 9, 6), col, shading=0.4)
    for sx in (-1, 1):
        cv.dot(cx + sx * 2.5, 46, 1.0, (0.9, 0.2, 0.1) if not queen else (0.2, 0.9, 0.5))
    # tail up over the back
    seg = [(cx, 84), (cx + 6, 94), (cx + 16, 96), (cx + 26, 86), (cx + 30, 70), (cx + 28, 54), (cx + 22, 44)]
    for i, (x, y) in enumerate(seg):
        cv.shape(cv.ellipse(x, y, 4.2 - i * 0.25, 4.2 - i * 0.25), col, ink=0.7, shading=0.4)
    cv.shape(cv.poly([(cx + 22, 40), (cx + 16, 34), (cx + 20, 44)], 1), (0.9, 0.2, 0.1), ink=0.7)
    if queen:
        cv.shape(cv.poly([(cx - 7, 42), (cx - 7, 36), (cx - 3.5, 39), (cx, 33), (cx + 3.5, 39), (cx + 7, 36),
                          (cx + 7, 42)], 0), (0.95, 0.78, 0.25), ink=0.7, shading=0.4)


def lizard(cv, t, col, frill=True):
    cx = 50
    shoulders(cv, col, 78, 34)
    if frill:
        pts = []
        for i in range(13):
            a = math.pi * (1.05 + 0.9 * i / 12)
            r = 36 if i % 2 == 0 else 30
            pts.append((cx + r * math.cos(a) * 1.05, 62 + r * math.sin(a) * 0.9))
        cv.shape(cv.poly([(cx - 30, 70)] + pts + [(cx + 30, 70)], 0), mix(col, (0.85, 0.45, 0.2), 0.5), tex=0.2)
        for i in range(12):
            a = math.pi * (1.05 + 0.9 * i / 12)
            cv.stroke([(cx, 58), (cx + 32 * math.cos(a), 62 + 29 * math.sin(a) * 0.9)], 0.5, shade(col, 0.55), 0.7)
    head = [(cx - 16, 52), (cx - 14, 36), (cx - 6, 28), (cx + 6, 28), (cx + 14, 36), (cx + 16, 52), (cx + 10, 64),
            (cx - 10, 64)]
    cv.shape(cv.poly(head, 2), col, shading=0.35, tex=0.2)
    for k in range(14):
        x = cx - 12 + (k * 7.3) % 24
        y = 32 + (k * 5.1) % 26
        cv.dot(x, y, 0.9, shade(col, 0.6), 0.6)
    for sx in (-1, 1):
        eye(cv, cx + sx * 10, 40, 2.3, (0.95, 0.75, 0.2))
    cv.stroke([(cx - 9, 60), (cx, 62), (cx + 9, 60)], 0.6, INK, 0.8)
    cv.dot(cx - 2.5, 52, 0.7, INK)
    cv.dot(cx + 2.5, 52, 0.7, INK)


def worm(cv, t, col, sand=False):
    cx = 50
    if sand:
        cv.shape(cv.poly([(0, 80), (24, 70), (50, 76), (80, 68), (100, 76), (100, 104), (0, 104)], 3),
                 (0.86, 0.74, 0.50), tex=0.25)
    for k in range(4):
        y = 90 - k * 3
        cv.shape(cv.ellipse(cx, y, 30 - k, 10), shade(col, 0.85 + k * 0.05), tex=0.2)
    body = [(cx - 28, 90), (cx - 30, 50), (cx - 24, 26), (cx, 16), (cx + 24, 26), (cx + 30, 50), (cx + 28, 90)]
    cv.shape(cv.poly(body, 3), col, tex=0.2)
    for k in range(5):
        y = 56 + k * 8
        cv.stroke([(cx - 28, y), (cx, y + 3), (cx + 28, y)], 0.6, shade(col, 0.6), 0.7)
    cv.shape(cv.ellipse(cx, 38, 20, 17), (0.45, 0.15, 0.15), shading=0.2)
    cv.shape(cv.ellipse(cx, 39, 12, 10), (0.18, 0.05, 0.05), ink=0.5)
    for ring, r in ((0, 18), (1, 11)):
        for k in range(14 if ring == 0 else 10):
            a = 2 * math.pi * k / (14 if ring == 0 else 10)
            x, y = cx + r * math.cos(a), 38.5 + r * 0.85 * math.sin(a)
            x2, y2 = cx + (r - 5) * math.cos(a), 38.5 + (r - 5) * 0.85 * math.sin(a)
            dx, dy = -math.sin(a) * 1.4, math.cos(a) * 1.4
            cv.shape(cv.poly([(x - dx, y - dy), (x + dx, y + dy), (x2, y2)], 0), WHITE, ink=0.4)


def flies(cv, t):
    rng = cv.rng
    for k in range(34):
        x = 50 + rng.normal(0, 17)
        y = 50 + rng.normal(0, 17)
        s = rng.uniform(0.7, 1.5)
        tilt = rng.uniform(-0.6, 0.6)
        for sx in (-1, 1):
            cv.flat(cv.ellipse(x + sx * 2.2 * s, y - 1.4 * s, 2.4 * s, 1.2 * s, sx * 0.5 + tilt),
                    (0.85, 0.20, 0.15), 0.55, soft=0.8)
        cv.dot(x, y, 1.1 * s, (0.12, 0.08, 0.08))
        cv.dot(x + 0.9 * s, y, 0.6 * s, (0.55, 0.1, 0.08))


def golem(cv, t, col, rune=(1.0, 0.70, 0.25)):
    cx = 50
    cv.shape(cv.poly([(2, 104), (6, 70), (24, 62), (76, 62), (94, 70), (98, 104)], 1), col, tex=0.3)
    cv.shape(cv.poly([(cx - 18, 62), (cx - 20, 26), (cx - 12, 16), (cx + 12, 16), (cx + 20, 26), (cx + 18, 62)], 1),
             col, tex=0.3, shading=0.35)
    for pts in (((cx - 16, 30), (cx - 8, 38), (cx - 12, 50)), ((cx + 14, 20), (cx + 8, 30)),
                ((20, 80), (30, 88), (26, 100)), ((80, 72), (72, 86))):
        cv.stroke(list(pts), 0.6, shade(col, 0.5), 0.8)
    for sx in (-1, 1):
        cv.glow(cx + sx * 7, 34, 4, rune, 0.9)
        cv.shape(cv.poly([(cx + sx * 10, 32), (cx + sx * 4, 32), (cx + sx * 5, 36), (cx + sx * 9, 36)], 0),
                 mix(rune, (1, 1, 1), 0.4), ink=0.5)
    cv.glow(cx, 82, 6, rune, 0.7)
    for pts in (((cx - 4, 76), (cx, 88), (cx + 4, 76)), ((cx - 5, 82), (cx + 5, 82))):
        cv.stroke(list(pts), 0.9, mix(rune, (1, 1, 1), 0.3), 1)
    cv.stroke([(cx - 8, 50), (cx + 8, 50)], 0.9, shade(col, 0.45), 0.9)


def sanddevil(cv, t):
    cx = 50
    for k in range(9):
        y = 90 - k * 9
        rx = 8 + k * 4.2
        cv.wash(cv.ellipse(cx + math.sin(k) * 3, y, rx, 4 + k * 0.4), (0.82, 0.68, 0.45), alpha=0.55, edge=0.6)
        cv.stroke([(cx - rx, y), (cx, y + 3), (cx + rx, y - 1)], 0.5, (0.55, 0.42, 0.28), 0.6)
    for sx in (-1, 1):
        cv.glow(cx + sx * 8, 38, 4, (1.0, 0.55, 0.15), 0.9)
        cv.dot(cx + sx * 8, 38, 1.6, (1.0, 0.9, 0.6))
    for k in range(16):
        cv.dot(12 + (k * 29.3) % 76, 20 + (k * 17.1) % 70, 0.6, (0.55, 0.42, 0.28), 0.8)


def spider(cv, t, col):
    cx = 50
    for k in range(30):
        a = k * 2 * math.pi / 12
        cv.stroke([(cx, 40), (cx + 60 * math.cos(a), 40 + 60 * math.sin(a))], 0.25, (0.95, 0.95, 0.95), 0.5)
    for sx in (-1, 1):
        for k in range(4):
            y = 48 + k * 5
            cv.stroke([(cx + sx * 6, y), (cx + sx * (22 + k * 2), y - 14 + k * 4), (cx + sx * (34 + k), y + 8 + k * 4)],
                      1.3, shade(col, 0.7), 1)
    cv.shape(cv.ellipse(cx, 70, 15, 17), col, shading=0.4)
    cv.flat(cv.poly([(cx - 3, 62), (cx + 3, 62), (cx + 4, 70), (cx, 76), (cx - 4, 70)], 1), (0.8, 0.15, 0.1), 0.9)
    cv.shape(cv.ellipse(cx, 48, 9, 8), col, shading=0.4)
    for x, y in ((-3, 45), (3, 45), (-5, 48), (5, 48), (-1.3, 49.5), (1.3, 49.5)):
        cv.dot(cx + x, y, 0.9, (0.9, 0.15, 0.1))


def bat(cv, t, col):
    cx = 50
    for sx in (-1, 1):
        pts = [(cx + sx * 8, 46), (cx + sx * 22, 30), (cx + sx * 46, 26), (cx + sx * 40, 44), (cx + sx * 44, 58),
               (cx + sx * 32, 56), (cx + sx * 26, 70), (cx + sx * 16, 62), (cx + sx * 8, 70)]
        cv.shape(cv.poly(pts, 1), col, tex=0.2)
        for x in (22, 34, 44):
            cv.stroke([(cx + sx * 10, 48), (cx + sx * x, 30 + x * 0.3)], 0.4, shade(col, 0.5), 0.7)
    cv.shape(cv.ellipse(cx, 60, 9, 14), shade(col, 1.1), tex=0.3)
    for sx in (-1, 1):
        cv.shape(cv.poly([(cx + sx * 2, 40), (cx + sx * 9, 26), (cx + sx * 10, 42)], 1), col)
    cv.shape(cv.ellipse(cx, 44, 8, 7), shade(col, 1.1))
    for sx in (-1, 1):
        eye(cv, cx + sx * 3.5, 43, 1.2, (0.95, 0.3, 0.1))
    cv.shape(cv.poly([(cx - 3, 48), (cx + 3, 48), (cx + 2, 50), (cx - 2, 50)], 0), (0.4, 0.1, 0.1), ink=0.5)


def bone_dragon(cv, t, bone=(0.92, 0.88, 0.76), glow=(0.45, 0.95, 0.6)):
    cx = 50
    # horns and crest
    for sx in (-1, 1):
        cv.shape(cv.poly([(cx + sx * 12, 30), (cx + sx * 30, 12), (cx + sx * 40, 4), (cx + sx * 32, 18),
                          (cx + sx * 18, 36)], 2), bone, shading=0.4)
        for k in range(3):
            cv.shape(cv.poly([(cx + sx * (22 + k * 5), 44 + k * 6), (cx + sx * (36 + k * 4), 40 + k * 7),
                              (cx + sx * (24 + k * 5), 50 + k * 6)], 1), shade(bone, 0.9), ink=0.7)
    # neck vertebrae
    for k in range(5):
        cv.shape(cv.ellipse(cx, 78 + k * 6, 9 - k * 0.5, 3.5), shade(bone, 0.9), ink=0.7)
    skull = [(cx - 18, 40), (cx - 14, 26), (cx, 20), (cx + 14, 26), (cx + 18, 40), (cx + 14, 60), (cx + 9, 74),
             (cx - 9, 74), (cx - 14, 60)]
    cv.shape(cv.poly(skull, 2), bone, shading=0.4, tex=0.15)
    for sx in (-1, 1):
        cv.shape(cv.poly([(cx + sx * 4, 36), (cx + sx * 14, 33), (cx + sx * 13, 44), (cx + sx * 5, 44)], 2),
                 (0.10, 0.08, 0.07), ink=0.6)
        cv.glow(cx + sx * 9, 39, 4, glow, 0.9)
        cv.dot(cx + sx * 9, 39, 1.3, mix(glow, (1, 1, 1), 0.5))
        cv.shape(cv.ellipse(cx + sx * 3, 66, 1.6, 2.4), (0.12, 0.1, 0.08), ink=0.4)
    for k in range(7):
        x = cx - 8 + k * 2.7
        cv.shape(cv.poly([(x - 1, 70), (x + 1, 70), (x, 75)], 0), (0.98, 0.96, 0.9), ink=0.4)
    for pts in (((cx - 6, 24), (cx - 2, 32)), ((cx + 8, 48), (cx + 4, 56))):
        cv.stroke(list(pts), 0.5, shade(bone, 0.5), 0.8)


def bone_crawler(cv, t):
    bone = (0.90, 0.86, 0.74)
    cx = 50
    for sx in (-1, 1):
        for k in range(4):
            y = 54 + k * 8
            cv.stroke([(cx + sx * 8, y), (cx + sx * 24, y - 12 + k * 2), (cx + sx * 36, y + 6)], 1.6, bone, 1)
            cv.stroke([(cx + sx * 8, y), (cx + sx * 24, y - 12 + k * 2), (cx + sx * 36, y + 6)], 0.4, INK, 0.7)
    for k in range(5):
        cv.shape(cv.ellipse(cx, 86 - k * 7, 10 - k * 0.6, 4), bone, ink=0.8, shading=0.4)
    cv.shape(cv.ellipse(cx, 44, 11, 10), bone, shading=0.4)
    for sx in (-1, 1):
        cv.shape(cv.ellipse(cx + sx * 4.5, 43, 3, 3), (0.12, 0.1, 0.08), ink=0.5)
        cv.glow(cx + sx * 4.5, 43, 2, (1.0, 0.4, 0.2), 0.9)
    for k in range(5):
        cv.stroke([(cx - 4 + k * 2, 50), (cx - 4 + k * 2, 53)], 0.4, INK, 0.8)


def bat_swarm(cv, t):
    rng = cv.rng
    cv.glow(64, 24, 9, (1.0, 0.97, 0.85), 0.6)
    for k in range(9):
        x, y = 50 + rng.normal(0, 16), 52 + rng.normal(0, 14)
        s = rng.uniform(0.35, 0.6)
        col = (0.22, 0.18, 0.18)
        for sx in (-1, 1):
            pts = [(x + sx * 2 * s, y), (x + sx * 14 * s, y - 10 * s), (x + sx * 26 * s, y - 6 * s),
                   (x + sx * 20 * s, y + 2 * s), (x + sx * 12 * s, y + 1 * s), (x + sx * 6 * s, y + 6 * s)]
            cv.shape(cv.poly(pts, 1), col, ink=0.6)
        cv.shape(cv.ellipse(x, y + 1 * s, 4 * s, 5 * s), shade(col, 1.2), ink=0.5)
        cv.dot(x - 1.2 * s, y, 0.6, (0.95, 0.3, 0.1))
        cv.dot(x + 1.2 * s, y, 0.6, (0.95, 0.3, 0.1))


def generic_beast(cv, t, col):
    canine(cv, t, col, mix(col, (1, 1, 1), 0.4))


# ------------------------------------------------------------------ dispatch

def paint(cv, kind, t, rng):
    look = t["look"]
    if kind in ("wolf", "fox", "jackal", "hyena"):
        white = "white" in look or "frost" in look
        if kind == "wolf":
            col = (0.88, 0.90, 0.93) if white else (0.78, 0.80, 0.82) if "silver" in look else (0.50, 0.50, 0.52)
            light = (0.97, 0.97, 0.97) if white else mix(col, (1, 1, 1), 0.5)
            eye_col = (0.55, 0.80, 1.0) if "blue" in look else (0.95, 0.70, 0.15)
        elif kind == "hyena":
            col, light, eye_col = (0.70, 0.60, 0.42), (0.86, 0.80, 0.64), (0.75, 0.55, 0.15)
        elif kind == "fox":
            col, light, eye_col = (0.82, 0.45, 0.18), (0.97, 0.94, 0.88), (0.9, 0.7, 0.2)
        else:
            t["narrow"] = 0.84
            col = (0.86, 0.66, 0.32) if "golden" in look else (0.72, 0.56, 0.36)
            light, eye_col = (0.95, 0.88, 0.72), (0.85, 0.55, 0.15)
            if "shadow" in look:
                col, light, eye_col = (0.28, 0.25, 0.24), (0.50, 0.45, 0.42), (1.0, 0.45, 0.15)
            elif "dust" in look:
                col, light = (0.74, 0.68, 0.58), (0.90, 0.86, 0.78)
            elif "goldtooth" in look or "gold" in look:
                col = (0.88, 0.64, 0.26)
        canine(cv, t, col, light, eye_col, snarl=has(look, "bared", "snarl", "grinning", "howler", "goldtooth",
                                                      "leader"),
               spots=kind == "hyena", crown="ice" if "crown of ice" in look else None,
               scar=has(look, "scar"), big_ears=kind in ("jackal", "fox") or "big ears" in look,
               small=has(look, "pup", "small"), breath="icy breath" in look)
    elif kind == "bonedragon":
        bone_dragon(cv, t)
    elif kind == "dragon":
        bone_dragon(cv, t, (0.55, 0.25, 0.18), (1.0, 0.6, 0.2))
    elif kind == "bonecrawler":
        bone_crawler(cv, t)
    elif kind == "batswarm":
        bat_swarm(cv, t)
    elif kind == "wolfpack":
        wolf_pack(cv, t)
    elif kind == "bear":
        if "white" in look:
            bear(cv, t, (0.93, 0.92, 0.88), (0.98, 0.97, 0.94), scar="scar" in look, old="old" in look)
        elif "black" in look:
            bear(cv, t, (0.20, 0.17, 0.15), (0.62, 0.50, 0.38))
        else:
            bear(cv, t, (0.45, 0.30, 0.18), (0.70, 0.55, 0.38))
    elif kind == "boar":
        boar(cv, t, (0.40, 0.30, 0.22) if "enormous" in look else (0.48, 0.38, 0.28), scar="scar" in look,
             glow="glowing" in look, broken="broken" in look)
    elif kind == "rat":
        rat(cv, t, (0.36, 0.34, 0.34) if "crypt" in look else (0.50, 0.44, 0.40))
    elif kind == "leopard":
        cat(cv, t, (0.90, 0.88, 0.82) if "snow" in look else (0.88, 0.70, 0.38))
    elif kind == "hare":
        hare(cv, t, (0.96, 0.96, 0.95) if "white" in look else (0.62, 0.48, 0.34))
    elif kind == "walrus":
        walrus(cv, t, (0.62, 0.45, 0.35))
    elif kind == "mammoth":
        mammoth(cv, t, (0.45, 0.32, 0.22))
    elif kind in ("raven", "vulture", "eagle", "owl"):
        col = {"raven": (0.14, 0.14, 0.18), "vulture": (0.35, 0.28, 0.24), "eagle": (0.45, 0.32, 0.20),
               "owl": (0.55, 0.45, 0.32)}[kind]
        if "storm" in look:
            col = (0.18, 0.19, 0.24)
        bird(cv, t, col, "vulture" if kind == "vulture" else "raven" if kind == "raven" else "eagle")
    elif kind in ("snake", "cobra"):
        col = (0.36, 0.55, 0.25) if "green" in look else (0.70, 0.58, 0.35) if kind == "cobra" else (0.45, 0.5, 0.3)
        if "golden" in look:
            col = (0.90, 0.70, 0.28)
            cv.shape(cv.poly([(20, 104), (22, 84), (78, 84), (80, 104)], 1), (0.55, 0.52, 0.50), shading=0.3)
        snake(cv, t, col, cobra=kind == "cobra" or "hood" in look, reeds="reeds" in look)
    elif kind == "scorpion":
        queen = "queen" in look
        col = (0.88, 0.68, 0.25) if "golden" in look else (0.18, 0.16, 0.16) if "black" in look else (0.6, 0.4, 0.2)
        scorpion(cv, t, col, queen)
    elif kind == "lizard":
        lizard(cv, t, (0.80, 0.68, 0.45) if "sand" in look else (0.45, 0.55, 0.30), frill="frill" in look)
    elif kind in ("worm", "sandworm"):
        worm(cv, t, (0.86, 0.82, 0.78) if "pale" in look else (0.72, 0.58, 0.40), sand=kind == "sandworm")
    elif kind == "flies":
        flies(cv, t)
    elif kind == "golem":
        golem(cv, t, (0.78, 0.64, 0.44) if "sand" in look else (0.55, 0.55, 0.55))
    elif kind == "sanddevil":
        sanddevil(cv, t)
    elif kind == "spider":
        spider(cv, t, (0.32, 0.24, 0.18) if "hairy" in look else (0.20, 0.18, 0.18))
    elif kind == "bat":
        bat(cv, t, (0.28, 0.22, 0.22))
    else:
        generic_beast(cv, t, (0.50, 0.42, 0.34))


def has(look, *words):
    return any(w in look for w in words)
