"""Busts of people and people-like beings: humans, dwarves, orcs, goblins,
trolls, the undead. `t` is the trait record that looks.py makes."""
import math

import numpy as np

from canvas import INK, mix, shade

CX, CY = 50.0, 40.0


def head_outline(cx, cy, rx, ry, jaw=0.0, chin=0.0):
    """Head as a polygon; jaw > 0 narrows the lower face, < 0 widens it."""
    pts = []
    for i in range(40):
        a = 2 * math.pi * i / 40
        s, c = math.sin(a), math.cos(a)
        x = rx * c
        y = ry * s
        if s > 0:
            x *= 1 - jaw * s ** 1.5
            y *= 1 + chin * s ** 4
        pts.append((cx + x, cy + y))
    return pts


# ------------------------------------------------------------------ torso

def torso(cv, t):
    cx = CX
    w = t.get("shoulders", 38)
    top = t.get("shoulder_y", 72)
    col = t["cloth"]
    kind = t.get("clothes", "tunic")
    pts = [(cx - w - 8, 104), (cx - w - 2, top + 8), (cx - w + 8, top), (cx - 10, top - 6),
           (cx + 10, top - 6), (cx + w - 8, top), (cx + w + 2, top + 8), (cx + w + 8, 104)]
    body = cv.poly(pts, 2)
    _torso(cv, t, cx, w, top, col, kind, body, pts)
    cv.hatch(cv.poly(pts, 2), alpha=0.2)


def _torso(cv, t, cx, w, top, col, kind, body, pts):
    if kind == "cloak" or t.get("cloak"):
        cl = t.get("cloak_col", col)
        cpts = [(cx - w - 12, 104), (cx - w - 6, top + 4), (cx - w + 6, top - 4), (cx - 12, top - 8),
                (cx + 12, top - 8), (cx + w - 6, top - 4), (cx + w + 6, top + 4), (cx + w + 12, 104)]
        cv.shape(cv.poly(cpts, 2), cl)
        inner = [(cx - 18, 104), (cx - 15, top + 6), (cx - 9, top - 5), (cx + 9, top - 5), (cx + 15, top + 6),
                 (cx + 18, 104)]
        if kind in ("plate", "armour"):
            metal = t.get("metal", (0.70, 0.72, 0.75))
            cv.shape(cv.poly(inner, 2), metal, shading=0.45, tex=0.05)
            cv.stroke([(cx, top - 2), (cx, 104)], 0.6, shade(metal, 0.55), 0.6)
            cv.flat(cv.ellipse(cx - 7, top + 14, 3, 8, 0.2), (1, 1, 1), 0.3, soft=3)
            if t.get("tabard"):
                cv.shape(cv.poly([(cx - 9, top + 4), (cx + 9, top + 4), (cx + 10, 104), (cx - 10, 104)], 1),
                         t["tabard"])
            emblem(cv, cx, top + 18, t.get("emblem", "sun"))
        else:
            under = t.get("under", shade(col, 0.8))
            cv.shape(cv.poly(inner, 2), under)
            cv.stroke([(cx - 5, top - 4), (cx, top + 6), (cx + 5, top - 4)], 0.6, shade(under, 0.5), 0.8)
        cv.dot(cx - 15, top + 3, 1.6, (0.85, 0.68, 0.30))
        cv.dot(cx + 15, top + 3, 1.6, (0.85, 0.68, 0.30))
        return
    if kind in ("plate", "armour"):
        metal = t.get("metal", (0.70, 0.72, 0.75))
        cv.shape(body, metal, shading=0.4, tex=0.05)
        # breastplate ridge and a shine
        cv.stroke([(cx, top - 2), (cx, 104)], 0.6, shade(metal, 0.55), 0.6)
        cv.flat(cv.ellipse(cx - 14, top + 14, 6, 10, 0.3), (1, 1, 1), 0.25, soft=3)
        for sx in (-1, 1):
            pm = cv.ellipse(cx + sx * (w - 4), top + 3, 12, 8, sx * 0.35)
            cv.shape(pm, shade(metal, 1.05), shading=0.45)
            if t.get("spikes"):
                for k in range(3):
                    bx = cx + sx * (w - 10 + k * 6)
                    cv.shape(cv.poly([(bx - 1.8, top - 2 + k), (bx + sx * 2, top - 11 + k * 1.5),
                                      (bx + 1.8, top - 1 + k)], 0), (0.35, 0.33, 0.32))
        if t.get("tabard"):
            tb = cv.poly([(cx - 12, top - 2), (cx + 12, top - 2), (cx + 13, 104), (cx - 13, 104)], 1)
            cv.shape(tb, t["tabard"])
            emblem(cv, cx, top + 16, t.get("emblem", "sun"))
        return
    if kind == "chain":
        metal = (0.58, 0.60, 0.62)
        cv.shape(body, metal, shading=0.3)
        cv.dots(body, 2.6, 0.35)
        if t.get("tabard"):
            tb = cv.poly([(cx - 12, top - 2), (cx + 12, top - 2), (cx + 13, 104), (cx - 13, 104)], 1)
            cv.shape(tb, t["tabard"])
            emblem(cv, cx, top + 16, t.get("emblem", "tower"))
        return
    if kind == "robe":
        cv.shape(body, col)
        trim = t.get("trim")
        if trim:
            cv.flat(cv.line_mask([(cx - 9, top - 4), (cx - 3, 104)], 2.2), trim, 0.9)
            cv.flat(cv.line_mask([(cx + 9, top - 4), (cx + 3, 104)], 2.2), trim, 0.9)
        cv.stroke([(cx - 12, top + 10), (cx - 16, 104)], 0.5, shade(col, 0.6), 0.5)
        cv.stroke([(cx + 12, top + 10), (cx + 16, 104)], 0.5, shade(col, 0.6), 0.5)
        return
    # tunic, shirt, coat
    cv.shape(body, col)
    if kind == "coat":
        cv.stroke([(cx, top), (cx, 104)], 0.6, shade(col, 0.5), 0.7)
        for y in (top + 10, top + 18, top + 26):
            cv.dot(cx + 2.5, y, 0.9, (0.75, 0.60, 0.30))
    elif kind == "vest":
        cv.shape(cv.poly([(cx - 9, top - 4), (cx + 9, top - 4), (cx + 6, 104), (cx - 6, 104)], 1),
                 t.get("under", (0.92, 0.88, 0.78)))
        for y in (top + 8, top + 16, top + 24):
            cv.stroke([(cx - 11, y), (cx - 7, y + 3), (cx - 11, y + 6)], 0.5, (0.85, 0.68, 0.30), 0.9)
            cv.stroke([(cx + 11, y), (cx + 7, y + 3), (cx + 11, y + 6)], 0.5, (0.85, 0.68, 0.30), 0.9)
    else:
        # laced neckline
        cv.stroke([(cx - 6, top - 5), (cx, top + 6), (cx + 6, top - 5)], 0.6, shade(col, 0.5), 0.8)
    if t.get("checked"):
        for x in range(int(cx - w), int(cx + w), 6):
            cv.flat(cv.line_mask([(x, top), (x, 104)], 1.2), shade(col, 0.7), 0.35 * 1)
        for y in range(int(top), 104, 6):
            cv.flat(cv.line_mask([(cx - w, y), (cx + w, y)], 1.2), shade(col, 0.7), 0.35)


def emblem(cv, x, y, kind):
    gold = (0.92, 0.75, 0.30)
    if kind == "sun":
        cv.shape(cv.ellipse(x, y, 4, 4), gold, ink=0.6)
        for k in range(8):
            a = k * math.pi / 4
            cv.stroke([(x + 5 * math.cos(a), y + 5 * math.sin(a)), (x + 7.5 * math.cos(a), y + 7.5 * math.sin(a))],
                      0.8, gold, 1)
    elif kind == "flame":
        cv.shape(cv.poly([(x, y - 7), (x + 4, y), (x + 2, y + 5), (x - 2, y + 5), (x - 4, y)], 2),
                 (0.95, 0.55, 0.15), ink=0.6)
    elif kind == "tower":
        cv.shape(cv.poly([(x - 3, y + 5), (x - 3, y - 4), (x + 3, y - 4), (x + 3, y + 5)], 0), gold, ink=0.6)
    elif kind == "drop":
        cv.shape(cv.poly([(x, y - 6), (x + 4, y + 1), (x, y + 5), (x - 4, y + 1)], 2), (0.45, 0.70, 0.95),
                 ink=0.6)


def apron(cv, t):
    col = t.get("apron_col", (0.93, 0.91, 0.86))
    top = t.get("shoulder_y", 72)
    cv.shape(cv.poly([(CX - 14, top + 2), (CX + 14, top + 2), (CX + 17, 104), (CX - 17, 104)], 1), col)
    cv.stroke([(CX - 13, top + 2), (CX - 8, top - 6)], 0.9, shade(col, 0.7), 0.9)
    cv.stroke([(CX + 13, top + 2), (CX + 8, top - 6)], 0.9, shade(col, 0.7), 0.9)


def fur_collar(cv, t, col=None):
    col = col or t.get("fur_col", (0.62, 0.48, 0.32))
    top = t.get("shoulder_y", 72)
    pts = []
    for i in range(15):
        x = CX - 34 + i * (68 / 14)
        pts.append((x, top - 6 + (2.5 if i % 2 else -1.5) + abs(x - CX) * 0.12))
    pts += [(CX + 36, top + 6), (CX + 18, top + 10), (CX, top + 8), (CX - 18, top + 10), (CX - 36, top + 6)]
    cv.shape(cv.poly(pts, 2), col, tex=0.2)
    for i in range(10):
        x = CX - 30 + i * 6.5
        cv.stroke([(x, top - 2), (x + 1.5, top + 4)], 0.4, shade(col, 0.6), 0.5)


def necklace(cv, t, kind="bone"):
    top = t.get("shoulder_y", 72)
    pts = [(CX - 12 + i * 3, top - 3 + 6 * math.sin(math.pi * i / 8)) for i in range(9)]
    cv.stroke(pts, 0.5, INK, 0.8)
    for i, (x, y) in enumerate(pts[1:-1]):
        if kind == "bone":
            cv.shape(cv.poly([(x - 0.8, y), (x + 0.8, y), (x + 0.4, y + 4), (x - 0.4, y + 4)], 0),
                     (0.95, 0.92, 0.82), ink=0.4)
        elif kind == "chain":
            cv.dot(x, y, 1.1, (0.92, 0.76, 0.30))
    if kind == "chain":
        cv.shape(cv.ellipse(CX, top + 5, 3.2, 3.2), (0.92, 0.76, 0.30), ink=0.6)
    if kind == "amulet":
        cv.shape(cv.ellipse(CX, top + 4, 2.6, 3.2), t.get("amulet_col", (0.95, 0.92, 0.85)), ink=0.6)


# ------------------------------------------------------------------ head

def neck(cv, t):
    w = t.get("neck_w", 7)
    m = cv.poly([(CX - w, 52), (CX + w, 52), (CX + w + 1, 70), (CX - w - 1, 70)], 1)
    cv.shape(m, shade(t["skin"], 0.88))
    cv.flat(m * cv.ellipse(CX, 57 + t.get("head_dy", 0), w + 3, 5), shade(t["skin"], 0.6), 0.45, soft=4)


def ears(cv, t, cx, cy, rx):
    kind = t.get("ears", "round")
    for sx in (-1, 1):
        x = cx + sx * rx
        if kind == "pointed":
            pts = [(x - sx * 1, cy - 1), (x + sx * 9, cy - 9), (x + sx * 3, cy + 5)]
            cv.shape(cv.poly(pts, 1), t["skin"], ink=0.9)
        elif kind == "huge":
            pts = [(x - sx * 1, cy - 2), (x + sx * 17, cy - 12), (x + sx * 12, cy + 2), (x + sx * 2, cy + 7)]
            cv.shape(cv.poly(pts, 2), t["skin"], ink=0.9)
            cv.wash(cv.poly([(x + sx * 2, cy), (x + sx * 12, cy - 7), (x + sx * 9, cy + 1)], 2),
                    shade(t["skin"], 0.8), alpha=0.6)
        elif kind == "none":
            pass
        else:
            m = cv.ellipse(x, cy + 3, 3.2, 5.2)
            cv.shape(m, t["skin"], ink=0.8)


def face_head(cv, t):
    cx, cy = CX, CY + t.get("head_dy", 0)
    rx, ry = t.get("head_rx", 15.5), t.get("head_ry", 19.5)
    ears(cv, t, cx, cy, rx - 1)
    pts = head_outline(cx, cy, rx, ry, t.get("jaw", 0.22), t.get("chin", 0.0))
    m = cv.poly(pts, 1)
    cv.shape(m, t["skin"], shading=0.28)
    side = cv.poly([(cx + 3, cy - ry - 4), (cx + rx + 6, cy - ry), (cx + rx + 6, cy + ry + 6), (cx - 4, cy + ry + 6),
                    (cx + 6, cy + 6)], 3)
    cv.flat(m * side, shade(t["skin"], 0.78), 0.35, soft=8)
    # cheeks
    if t.get("blush", True):
        for sx in (-1, 1):
            cv.flat(cv.ellipse(cx + sx * 8.5, cy + 7, 3.5, 2.5), t.get("blush_col", (0.85, 0.42, 0.36)), 0.18,
                    soft=6)
    return m, cx, cy, rx, ry


def eyes(cv, t, cx, cy):
    ey = cy - 0.5 + t.get("eye_dy", 0)
    dx = t.get("eye_dx", 6.5)
    kind = t.get("eyes", "normal")
    iris = t.get("iris", (0.30, 0.22, 0.14))
    for sx in (-1, 1):
        x = cx + sx * dx
        if sx == 1 and t.get("eyepatch"):
            continue
        if kind == "glow":
            cv.glow(x, ey, 3.5, t.get("glow", (1.0, 0.75, 0.25)), 0.8)
            cv.dot(x, ey, 1.4, mix(t.get("glow", (1.0, 0.75, 0.25)), (1, 1, 1), 0.6))
            continue
        if kind == "socket":
            cv.shape(cv.ellipse(x, ey + 0.5, 3.6, 3.4), (0.12, 0.08, 0.07), ink=0.6)
            if t.get("glow"):
                cv.glow(x, ey + 0.5, 2.2, t["glow"], 0.9)
            continue
        if kind == "small":
            cv.dot(x, ey, 1.3, (0.98, 0.9, 0.5) if t.get("yellow_eyes") else INK)
            cv.dot(x, ey, 0.6, (0.1, 0.05, 0.02))
            continue
        if kind == "big":
            cv.shape(cv.ellipse(x, ey, 3.4, 3.0), (0.98, 0.96, 0.80), ink=0.7)
            cv.dot(x + sx * 0.4, ey + 0.4, 1.6, t.get("iris", (0.75, 0.20, 0.10)))
            cv.dot(x + sx * 0.4, ey + 0.4, 0.7, INK)
            continue
        cv.flat(cv.ellipse(x, ey, 2.8, 1.45), (0.97, 0.95, 0.90), 0.95, soft=0.3)
        cv.dot(x + 0.2, ey + 0.1, 1.15, iris)
        cv.dot(x + 0.2, ey + 0.1, 0.5, (0.05, 0.03, 0.02))
        lid = [(x - 3, ey + 0.2), (x - 1, ey - 1.5), (x + 1.5, ey - 1.5), (x + 3.1, ey - 0.1)]
        cv.stroke(lid, 0.55, INK, 0.9)
        if t.get("female") and t.get("age") != "old":
            cv.stroke([(x + sx * 2.6, ey - 0.6), (x + sx * 3.8, ey - 1.6)], 0.35, INK, 0.8)
        if t.get("age") == "old":
            cv.stroke([(x - 2.4, ey + 2.0), (x, ey + 2.7), (x + 2.4, ey + 2.0)], 0.3, shade(t["skin"], 0.55), 0.7)
    if t.get("eyepatch"):
        x = cx + dx
        cv.stroke([(cx - 14, ey - 6), (x, ey), (cx + 15, ey + 1)], 0.6, INK, 0.9)
        cv.shape(cv.ellipse(x, ey + 0.4, 3.4, 2.8), (0.12, 0.1, 0.09), ink=0.5)
    # brows
    bc = t.get("brow", shade(t.get("hair", (0.3, 0.2, 0.1)), 0.7))
    frown = t.get("mood") in ("frown", "stern", "snarl")
    for sx in (-1, 1):
        x = cx + sx * dx
        inner = ey - 3.6 + (1.3 if frown else 0)
        outer = ey - 4.2 - (0.4 if frown else 0)
        if t.get("mood") == "worried":
            inner, outer = ey - 4.8, ey - 3.4
        cv.stroke([(x - sx * 3.0, inner), (x, ey - 4.6), (x + sx * 3.2, outer)], t.get("brow_w", 0.9), bc, 0.9)


def nose(cv, t, cx, cy):
    kind = t.get("nose", "normal")
    s = t["skin"]
    if kind == "skull":
        cv.shape(cv.poly([(cx, cy + 3), (cx + 2.2, cy + 8.5), (cx - 2.2, cy + 8.5)], 1), (0.15, 0.1, 0.08),
                 ink=0.4)
        return
    if kind == "snout":
        cv.shape(cv.ellipse(cx, cy + 8, 5, 3.4), shade(s, 0.92), ink=0.8)
        cv.dot(cx - 1.8, cy + 8.3, 0.9, INK)
        cv.dot(cx + 1.8, cy + 8.3, 0.9, INK)
        return
    if kind == "big":
        cv.shape(cv.poly([(cx - 1, cy + 1), (cx + 1.5, cy + 1), (cx + 4.5, cy + 10), (cx, cy + 12),
                          (cx - 4.5, cy + 10)], 2), shade(s, 0.97), ink=0.8)
        return
    cv.flat(cv.poly([(cx + 0.5, cy + 1), (cx + 2.4, cy + 8.5), (cx + 0.5, cy + 9)], 1), shade(s, 0.72), 0.35,
            soft=3)
    cv.stroke([(cx + 0.8, cy + 2), (cx + 1.8, cy + 7.5), (cx + 0.8, cy + 9.0), (cx - 1.6, cy + 8.6)], 0.55, INK,
              0.75)


def mouth(cv, t, cx, cy):
    y = cy + 13.3 + t.get("mouth_dy", 0)
    mood = t.get("mood", "calm")
    lip = t.get("lip", mix(t["skin"], (0.75, 0.25, 0.22), 0.45))
    if t.get("female"):
        cv.flat(cv.ellipse(cx, y + 0.6, 3.6, 1.3), lip, 0.7, soft=1)
    if mood in ("grin", "jolly"):
        m = cv.poly([(cx - 5.5, y - 0.5), (cx + 5.5, y - 0.5), (cx + 3.5, y + 3), (cx - 3.5, y + 3)], 2)
        cv.shape(m, (0.35, 0.1, 0.08), ink=0.7)
        cv.flat(cv.poly([(cx - 4.5, y - 0.3), (cx + 4.5, y - 0.3), (cx + 3.6, y + 1), (cx - 3.6, y + 1)], 0),
                (0.98, 0.96, 0.9), 0.95)
        if t.get("goldtooth"):
            cv.flat(cv.poly([(cx + 1, y - 0.3), (cx + 2.6, y - 0.3), (cx + 2.6, y + 1), (cx + 1, y + 1)], 0),
                    (0.95, 0.78, 0.2), 1)
        cv.stroke([(cx - 7, y - 2.5), (cx - 5.8, y - 0.4)], 0.4, INK, 0.6)
        cv.stroke([(cx + 7, y - 2.5), (cx + 5.8, y - 0.4)], 0.4, INK, 0.6)
    elif mood == "smile":
        cv.stroke([(cx - 4.2, y - 0.8), (cx - 1.5, y + 0.8), (cx + 1.5, y + 0.8), (cx + 4.2, y - 0.8)], 0.6, INK,
                  0.85)
    elif mood in ("frown", "stern", "worried"):
        cv.stroke([(cx - 4, y + 0.9), (cx, y - 0.2), (cx + 4, y + 0.9)], 0.6, INK, 0.85)
    elif mood == "snarl":
        m = cv.poly([(cx - 5.5, y), (cx + 5.5, y), (cx + 4, y + 3.2), (cx - 4, y + 3.2)], 2)
        cv.shape(m, (0.3, 0.08, 0.06), ink=0.7)
        for k in range(5):
            x = cx - 4 + k * 2
            cv.flat(cv.poly([(x - 0.8, y), (x + 0.8, y), (x, y + 1.6)], 0), (0.98, 0.96, 0.9), 1)
    else:
        cv.stroke([(cx - 3.8, y), (cx, y + 0.5), (cx + 3.8, y)], 0.55, INK, 0.8)


def tusks(cv, t, cx, cy, big=False):
    y = cy + 13.3 + t.get("mouth_dy", 0)
    col = (0.96, 0.93, 0.80)
    h = 6 if big else 4.5
    for sx in (-1, 1):
        x = cx + sx * 4.5
        pts = [(x - 1.4, y + 1), (x + 1.4, y + 1), (x + sx * 0.5, y - h)]
        if sx == 1 and t.get("broken_tusk"):
            pts = [(x - 1.4, y + 1), (x + 1.4, y + 1), (x + 1.2, y - h * 0.45), (x - 0.8, y - h * 0.3)]
        cv.shape(cv.poly(pts, 1), col, ink=0.6)
        if t.get("frost"):
            cv.dot(x, y - h * 0.6, 0.9, (0.92, 0.97, 1.0))


def features(cv, t, cx, cy, rx):
    s = t["skin"]
    if t.get("age") == "old" and t.get("species") in ("human", "dwarf"):
        cv.stroke([(cx - 5, cy - 9), (cx + 5, cy - 9)], 0.3, shade(s, 0.6), 0.6)
        cv.stroke([(cx - 4, cy - 7), (cx + 4, cy - 7)], 0.3, shade(s, 0.6), 0.5)
        for sx in (-1, 1):
            cv.stroke([(cx + sx * 4.2, cy + 9.5), (cx + sx * 6.2, cy + 14)], 0.35, shade(s, 0.55), 0.7)
    if t.get("freckles"):
        for k in range(14):
            a = k * 2.4
            x = cx + (7 + 2.5 * math.sin(a * 1.7)) * (1 if k % 2 else -1)
            y = cy + 4 + 2 * math.cos(a)
            cv.dot(x, y, 0.45, (0.62, 0.36, 0.2), 0.7)
    if t.get("scar"):
        sx, sy = t.get("scar_at", (cx - 7, cy - 5))
        cv.stroke([(sx - 2, sy - 4), (sx + 2.5, sy + 5)], 0.6, (0.65, 0.25, 0.22), 0.9)
        for k in (-1, 1, 3):
            cv.stroke([(sx - 1.2 + k * 0.5, sy + k), (sx + 1.6 + k * 0.5, sy + k - 0.6)], 0.3,
                      (0.65, 0.25, 0.22), 0.8)
    if t.get("paint"):
        pc = t.get("paint_col", (0.70, 0.10, 0.08))
        for sx in (-1, 1):
            for k in range(3):
                cv.stroke([(cx + sx * (4 + k * 2.5), cy + 2), (cx + sx * (5 + k * 2.5), cy + 9)], 0.9, pc, 0.8)
    if t.get("dirt"):
        cv.flat(cv.ellipse(cx - 6, cy + 8, 4, 3), (0.35, 0.28, 0.22), 0.25, soft=5)
        cv.flat(cv.ellipse(cx + 8, cy - 7, 3, 2), (0.35, 0.28, 0.22), 0.2, soft=5)
    if t.get("flour"):
        cv.flat(cv.ellipse(cx + 8, cy + 6, 3.5, 2.5), (1, 1, 1), 0.55, soft=3)
        cv.flat(cv.ellipse(cx - 9, cy - 5, 2.5, 1.8), (1, 1, 1), 0.45, soft=3)
    if t.get("spectacles"):
        ey = cy - 0.5
        for sx in (-1, 1):
            m = cv.ellipse(cx + sx * 6.5, ey, 4.0, 3.6)
            cv.flat(m, (0.9, 0.95, 1.0), 0.2)
            cv.outline(m, 0.7, 0.9, (0.40, 0.30, 0.10))
        cv.stroke([(cx - 2.5, ey - 0.5), (cx + 2.5, ey - 0.5)], 0.5, (0.40, 0.30, 0.10), 0.9)
    if t.get("earring"):
        cv.outline(cv.ellipse(cx + rx + 0.2, cy + 9, 1.3, 1.6), 0.6, 1.0, (0.9, 0.72, 0.2))
    if t.get("stubble"):
        m = cv.poly(head_outline(cx, cy, t.get("head_rx", 15.5), t.get("head_ry", 19.5), t.get("jaw", 0.22)), 1)
        low = cv.poly([(cx - 18, cy + 5), (cx + 18, cy + 5), (cx + 18, cy + 30), (cx - 18, cy + 30)], 0)
        cv.flat(m * low, shade(t.get("beard_col", t.get("hair", (0.2, 0.15, 0.1))), 0.8), 0.28, soft=4)


# ------------------------------------------------------------------ beards, hair

def beard(cv, t, cx, cy):
    kind = t.get("beard")
    if not kind:
        return
    col = t.get("beard_col", t.get("hair"))
    y0 = cy + 8
    if kind == "moustache":
        pts = [(cx - 7, cy + 13.5), (cx - 3, cy + 10.5), (cx, cy + 11.2), (cx + 3, cy + 10.5), (cx + 7, cy + 13.5),
               (cx + 3, cy + 12.2), (cx, cy + 12.6), (cx - 3, cy + 12.2)]
        if t.get("white_moustache_long"):
            pts[0], pts[4] = (cx - 10, cy + 16), (cx + 10, cy + 16)
        cv.shape(cv.poly(pts, 2), col, ink=0.7)
        return
    if kind == "goatee":
        cv.shape(cv.poly([(cx - 3, cy + 15), (cx + 3, cy + 15), (cx + 1.5, cy + 23), (cx - 1.5, cy + 23)], 2), col,
                 ink=0.7)
        cv.shape(cv.poly([(cx - 5, cy + 12.5), (cx, cy + 10.8), (cx + 5, cy + 12.5), (cx, cy + 11.8)], 2), col,
                 ink=0.6)
        return
    length = {"short": 24, "bushy": 30, "long": 44, "knees": 62, "braided": 40}[kind]
    wide = {"short": 14, "bushy": 18, "long": 15, "knees": 16, "braided": 14}[kind]
    pts = [(cx - wide - 1, y0 - 10), (cx - wide, y0), (cx - wide * 0.8, y0 + length * 0.45),
           (cx - 4, y0 + length * 0.85), (cx, y0 + length), (cx + 4, y0 + length * 0.85),
           (cx + wide * 0.8, y0 + length * 0.45), (cx + wide, y0), (cx + wide + 1, y0 - 10),
           (cx + 10, y0 - 4), (cx + 6, y0 + 5), (cx, y0 + 6.5), (cx - 6, y0 + 5), (cx - 10, y0 - 4)]
    m = cv.poly(pts, 3)
    cv.shape(m, col, tex=0.18)
    for k in range(9):
        x = cx - wide * 0.7 + k * wide * 0.175
        cv.stroke([(x, y0 + 6), (x + (cx - x) * 0.15, y0 + length * 0.8)], 0.35, shade(col, 0.6), 0.5)
    if kind == "braided":
        for k in range(5):
            y = y0 + length * 0.5 + k * 3.5
            cv.stroke([(cx - 3, y), (cx + 3, y + 1.2)], 0.5, shade(col, 0.55), 0.9)
        cv.dot(cx, y0 + length - 1, 1.4, (0.85, 0.68, 0.30))
    # moustache over it and the mouth
    mp = [(cx - 8, cy + 15), (cx - 3, cy + 10.8), (cx, cy + 11.4), (cx + 3, cy + 10.8), (cx + 8, cy + 15),
          (cx + 3, cy + 12.8), (cx, cy + 13), (cx - 3, cy + 12.8)]
    cv.shape(cv.poly(mp, 2), shade(col, 0.92), ink=0.6)
    cv.stroke([(cx - 2.5, cy + 15.2), (cx + 2.5, cy + 15.2)], 0.6, (0.3, 0.1, 0.08), 0.8)


def hair_back(cv, t, cx, cy):
    style = t.get("hair_style", "short")
    col = t.get("hair")
    if style in ("long", "plait", "braids", "curly_long", "veil_long"):
        pts = [(cx - 18, cy - 8), (cx - 21, cy + 14), (cx - 22, cy + 36), (cx - 14, cy + 40), (cx, cy + 30),
               (cx + 14, cy + 40), (cx + 22, cy + 36), (cx + 21, cy + 14), (cx + 18, cy - 8)]
        cv.shape(cv.poly(pts, 3), shade(col, 0.85), tex=0.15)
    if style == "braids":
        for sx in (-1, 1):
            for k in range(6):
                y = cy + 8 + k * 5.5
                cv.shape(cv.ellipse(cx + sx * 17, y, 3.4, 3.2), col, ink=0.6)
    if style == "plait":
        for k in range(7):
            y = cy + 14 + k * 5
            cv.shape(cv.ellipse(cx + 15 + k * 0.8, y, 3.3, 3.0), col, ink=0.6)
        cv.dot(cx + 20.5, cy + 50, 1.4, (0.75, 0.25, 0.20))


def hair_front(cv, t, cx, cy, rx, ry):
    style = t.get("hair_style", "short")
    col = t.get("hair")
    if style in ("bald", "shaved", "none"):
        cv.flat(cv.ellipse(cx - 5, cy - ry + 6, 5, 3, -0.4), (1, 1, 1), 0.35, soft=4)
        if style == "shaved":
            m = cv.poly(head_outline(cx, cy, rx, ry, 0.2), 1)
            top = cv.poly([(cx - 20, cy - 30), (cx + 20, cy - 30), (cx + 20, cy - 7), (cx - 20, cy - 7)], 0)
            cv.flat(m * top, shade(col, 0.9), 0.18, soft=6)
        return
    if style == "tonsure":
        # a ring of hair round a bare crown
        ring = [(cx - rx - 1.2, cy - 2), (cx - rx + 1, cy - 12), (cx - 8, cy - ry + 2.5), (cx, cy - ry + 1.2),
                (cx + 8, cy - ry + 2.5), (cx + rx - 1, cy - 12), (cx + rx + 1.2, cy - 2), (cx + rx - 2, cy - 4),
                (cx + rx - 4, cy - 12), (cx + 6, cy - ry + 5.5), (cx - 6, cy - ry + 5.5), (cx - rx + 4, cy - 12),
                (cx - rx + 2, cy - 4)]
        cv.shape(cv.poly(ring, 2), col, tex=0.15)
        return
    if style == "mohawk":
        strip = [(cx - 3, cy - 10), (cx - 4, cy - ry - 3), (cx, cy - ry - 7), (cx + 4, cy - ry - 3), (cx + 3, cy - 10)]
        cv.shape(cv.poly(strip, 2), col, tex=0.25)
        return
    if style == "topknot":
        cv.shape(cv.ellipse(cx, cy - ry - 4, 4, 5), col, ink=0.9, tex=0.2)
        cv.stroke([(cx, cy - ry - 8), (cx + 4, cy - ry - 16), (cx + 2, cy - ry - 22)], 1.6, col, 1)
        cv.stroke([(cx - 3, cy - ry + 0.5), (cx + 3, cy - ry + 0.5)], 1.0, (0.75, 0.2, 0.12), 0.9)
        return
    cap = [(cx - rx - 1.5, cy + 2), (cx - rx - 1.5, cy - 8), (cx - rx + 2, cy - ry + 3), (cx - 6, cy - ry - 2.5),
           (cx + 6, cy - ry - 2.5), (cx + rx - 2, cy - ry + 3), (cx + rx + 1.5, cy - 8), (cx + rx + 1.5, cy + 2)]
    fringe = t.get("fringe", "side")
    if fringe == "side":
        cap += [(cx + rx - 1.5, cy - 6), (cx + 6, cy - 11), (cx - 4, cy - 13), (cx - rx + 2, cy - 8),
                (cx - rx + 0.5, cy + 2)]
    elif fringe == "middle":
        cap += [(cx + rx - 1.5, cy - 4), (cx + 6, cy - 11), (cx, cy - 14), (cx - 6, cy - 11), (cx - rx + 1.5, cy - 4)]
    elif fringe == "fringe":
        cap += [(cx + rx - 1, cy - 7), (cx + 8, cy - 8.5), (cx, cy - 8), (cx - 8, cy - 8.5), (cx - rx + 1, cy - 7)]
    else:  # high forehead
        cap += [(cx + rx - 1, cy - 6), (cx + 7, cy - 14), (cx, cy - 16), (cx - 7, cy - 14), (cx - rx + 1, cy - 6)]
    if style in ("curly", "curly_long"):
        for k in range(11):
            a = math.pi + k * math.pi / 10
            cv.shape(cv.ellipse(cx + (rx + 1) * math.cos(a), cy - 3 + (ry + 0.5) * math.sin(a) * 0.9, 4.2, 4.0),
                     col, ink=0.6, tex=0.2)
        return
    if style == "spiky":
        spikes = []
        for k in range(9):
            a = math.pi + (k + 0.5) * math.pi / 9
            spikes += [(cx + (rx + 1) * math.cos(a - 0.15), cy - 4 + ry * math.sin(a) * 0.95),
                       (cx + (rx + 6) * math.cos(a), cy - 4 + (ry + 5) * math.sin(a))]
        cv.shape(cv.poly(cap, 2), col, tex=0.15)
        cv.shape(cv.poly([(cx - rx - 1, cy - 2)] + spikes + [(cx + rx + 1, cy - 2)], 0), col, tex=0.15)
        return
    cv.shape(cv.poly(cap, 3), col, tex=0.18)
    for k in range(6):
        x = cx - 9 + k * 3.6
        cv.stroke([(x, cy - ry + 1), (x + 2.5, cy - 9)], 0.35, shade(col, 0.6), 0.45)
    if t.get("feather"):
        cv.shape(cv.poly([(cx + rx - 2, cy - 8), (cx + rx + 6, cy - 24), (cx + rx + 3, cy - 7)], 2),
                 (0.12, 0.12, 0.14), ink=0.6)


# ------------------------------------------------------------------ headwear

def headwear(cv, t, cx, cy, rx, ry, face):
    kind = t.get("hat")
    if not kind:
        return
    col = t.get("hat_col", (0.45, 0.30, 0.18))
    top = cy - ry
    if kind == "hood":
        outer = [(cx - rx - 9, cy + 26), (cx - rx - 8, cy - 2), (cx - rx - 3, top - 2), (cx, top - 7),
                 (cx + rx + 3, top - 2), (cx + rx + 8, cy - 2), (cx + rx + 9, cy + 26), (cx + rx + 2, cy + 30),
                 (cx + rx - 1, cy + 10), (cx + rx - 3, cy - 6), (cx + 8, top + 4), (cx, top + 3), (cx - 8, top + 4),
                 (cx - rx + 3, cy - 6), (cx - rx + 1, cy + 10), (cx - rx - 2, cy + 30)]
        cv.shape(cv.poly(outer, 2), col)
        inner = cv.poly([(cx - rx + 1, cy + 10), (cx - rx + 3, cy - 6), (cx - 8, top + 4), (cx + 8, top + 4),
                         (cx + rx - 3, cy - 6), (cx + rx - 1, cy + 10)], 2)
        cv.flat(inner * 0 + cv.line_mask([(cx - rx + 1, cy + 10), (cx - rx + 3, cy - 6), (cx, top + 3.5),
                                          (cx + rx - 3, cy - 6), (cx + rx - 1, cy + 10)], 3), (0.1, 0.08, 0.06), 0.35,
                soft=4)
        return
    if kind in ("straw", "wide"):
        brim_col = col
        cv.shape(cv.ellipse(cx, top + 6, rx + 17, 6.5), brim_col, tex=0.2)
        cv.shape(cv.poly([(cx - rx + 1, top + 6), (cx - rx + 3, top - 8), (cx, top - 11), (cx + rx - 3, top - 8),
                          (cx + rx - 1, top + 6)], 2), shade(brim_col, 1.05), tex=0.2)
        band = t.get("band", (0.55, 0.18, 0.12) if kind == "straw" else shade(col, 0.6))
        cv.flat(cv.poly([(cx - rx + 1, top + 2), (cx + rx - 1, top + 2), (cx + rx - 1, top + 5.5),
                         (cx - rx + 1, top + 5.5)], 0), band, 0.9)
        if kind == "straw":
            for k in range(8):
                x = cx - rx - 12 + k * 5
                cv.stroke([(x, top + 3), (x + 3, top + 9)], 0.3, shade(col, 0.65), 0.5)
        return
    if kind in ("feathered", "beret", "velvet"):
        cv.shape(cv.poly([(cx - rx - 4, top + 7), (cx - rx - 2, top - 3), (cx - 4, top - 8), (cx + rx + 5, top - 5),
                          (cx + rx + 4, top + 5), (cx, top + 8)], 2), col)
        if kind == "feathered":
            cv.shape(cv.poly([(cx + rx - 2, top - 2), (cx + rx + 16, top - 20), (cx + rx + 5, top - 1)], 2),
                     t.get("feather_col", (0.85, 0.2, 0.15)), ink=0.7)
            cv.stroke([(cx + rx - 1, top - 2), (cx + rx + 14, top - 18)], 0.4, INK, 0.7)
        return
    if kind in ("knitted", "fur_cap", "cap"):
        cap = [(cx - rx - 2, top + 10), (cx - rx - 1, top), (cx - 7, top - 7), (cx + 7, top - 7), (cx + rx + 1, top),
               (cx + rx + 2, top + 10)]
        cv.shape(cv.poly(cap, 2), col, tex=0.3 if kind == "fur_cap" else 0.12)
        if kind == "knitted":
            for k in range(7):
                x = cx - rx + k * (2 * rx / 6)
                cv.stroke([(x, top - 4 + abs(x - cx) * 0.2), (x, top + 9)], 0.35, shade(col, 0.65), 0.6)
            cv.shape(cv.ellipse(cx, top - 7.5, 3.4, 3.0), shade(col, 1.1), ink=0.6, tex=0.3)
        if kind == "fur_cap":
            cv.shape(cv.poly([(cx - rx - 3, top + 12), (cx - rx - 3, top + 5), (cx + rx + 3, top + 5),
                              (cx + rx + 3, top + 12)], 2), t.get("fur_col", (0.55, 0.42, 0.30)), tex=0.3)
        return
    if kind in ("helmet", "horned", "plumed", "lamp", "skull", "paladin"):
        metal = t.get("metal_hat") or t.get("metal", (0.62, 0.64, 0.67))
        if kind == "skull":
            metal = (0.93, 0.90, 0.80)
        dome = [(cx - rx - 2, top + 12), (cx - rx - 1.5, top + 2), (cx - 8, top - 6), (cx + 8, top - 6),
                (cx + rx + 1.5, top + 2), (cx + rx + 2, top + 12)]
        if kind == "horned":
            for sx in (-1, 1):
                cv.shape(cv.poly([(cx + sx * (rx - 2), top + 2), (cx + sx * (rx + 9), top - 4),
                                  (cx + sx * (rx + 13), top - 16), (cx + sx * (rx + 10), top - 5),
                                  (cx + sx * (rx + 1), top + 7)], 2), (0.93, 0.88, 0.74), ink=0.8)
        cv.shape(cv.poly(dome, 2), metal, shading=0.45, tex=0.05)
        cv.flat(cv.ellipse(cx - 6, top - 1, 3, 2, -0.5), (1, 1, 1), 0.4, soft=2)
        cv.shape(cv.poly([(cx - rx - 2.5, top + 9), (cx + rx + 2.5, top + 9), (cx + rx + 2.5, top + 12.5),
                          (cx - rx - 2.5, top + 12.5)], 1), shade(metal, 0.85), ink=0.7)
        if kind == "skull":
            for sx in (-1, 1):
                cv.shape(cv.ellipse(cx + sx * 5, top + 3, 3, 2.6), (0.15, 0.1, 0.08), ink=0.4)
            for k in range(5):
                cv.stroke([(cx - 4 + k * 2, top + 9), (cx - 4 + k * 2, top + 12)], 0.4, INK, 0.8)
        if kind in ("helmet", "paladin") and not t.get("no_nasal"):
            cv.shape(cv.poly([(cx - 1.3, top + 12), (cx + 1.3, top + 12), (cx + 1, cy + 6), (cx - 1, cy + 6)], 0),
                     shade(metal, 0.9), ink=0.6)
        if kind == "plumed":
            cv.shape(cv.poly([(cx - 2, top - 5), (cx + 4, top - 17), (cx + 16, top - 14), (cx + 6, top - 6),
                              (cx + 2, top - 4)], 3), t.get("plume", (0.78, 0.12, 0.10)), tex=0.25)
        if kind == "lamp":
            cv.shape(cv.ellipse(cx, top + 2, 3.2, 3.2), (0.75, 0.6, 0.3), ink=0.6)
            cv.glow(cx, top + 2, 6, (1.0, 0.9, 0.5), 0.7)
        if kind == "paladin":
            emblem(cv, cx, top + 3, "sun")
        return
    if kind in ("turban", "headscarf"):
        if kind == "headscarf":
            # cloth framing the face down to the shoulders
            for sx in (-1, 1):
                side = [(cx + sx * (rx - 1), top + 8), (cx + sx * (rx + 4), top + 6), (cx + sx * (rx + 6), cy + 12),
                        (cx + sx * (rx + 8), cy + 30), (cx + sx * (rx - 2), cy + 28), (cx + sx * (rx - 0.5), cy + 8)]
                cv.shape(cv.poly(side, 2), shade(col, 0.95))
        if kind == "turban":
            wrap = [(cx - rx - 4, top + 10), (cx - rx - 6, top - 2), (cx - rx + 1, top - 12), (cx - 4, top - 16),
                    (cx + 6, top - 15), (cx + rx + 2, top - 10), (cx + rx + 6, top - 1), (cx + rx + 4, top + 10),
                    (cx, top + 7)]
            bands = 4
        else:
            wrap = [(cx - rx - 3, top + 10), (cx - rx - 4, top), (cx - 10, top - 9), (cx + 10, top - 9),
                    (cx + rx + 4, top), (cx + rx + 3, top + 10), (cx, top + 7)]
            bands = 2
        cv.shape(cv.poly(wrap, 2), col)
        for k in range(bands):
            y = top - 10 + k * 4.5 if kind == "turban" else top - 4 + k * 4
            cv.stroke([(cx - rx - 3, y + 6), (cx, y + 1.5), (cx + rx + 3, y - 3)], 0.45, shade(col, 0.62), 0.75)
        if t.get("jewel"):
            cv.shape(cv.ellipse(cx, top + 2, 2.2, 2.6), t["jewel"], ink=0.6)
            cv.glow(cx - 0.6, top + 1.4, 1.2, (1, 1, 1), 0.6)
        return
    if kind == "pith":
        cv.shape(cv.ellipse(cx, top + 8, rx + 9, 4.5), shade(col, 0.9))
        cv.shape(cv.poly([(cx - rx - 1, top + 8), (cx - rx + 1, top - 4), (cx, top - 8), (cx + rx - 1, top - 4),
                          (cx + rx + 1, top + 8)], 2), col, shading=0.4)
        cv.stroke([(cx - rx, top + 5), (cx + rx, top + 5)], 1.0, shade(col, 0.6), 0.9)
        return
    if kind == "suncrown":
        gold = (0.95, 0.78, 0.30)
        cv.glow(cx, top - 2, 14, (1.0, 0.9, 0.5), 0.5)
        for k in range(9):
            a = math.pi + k * math.pi / 8
            cv.shape(cv.poly([(cx + (rx - 2) * math.cos(a - 0.12), top + 6 + 8 * math.sin(a - 0.12)),
                              (cx + (rx + 8) * math.cos(a), top + 6 + 16 * math.sin(a)),
                              (cx + (rx - 2) * math.cos(a + 0.12), top + 6 + 8 * math.sin(a + 0.12))], 0), gold,
                     ink=0.6)
        cv.stroke([(cx - rx, top + 7), (cx, top + 4.5), (cx + rx, top + 7)], 1.6, gold, 1)
        return
    if kind in ("crown", "circlet", "antlers", "icecrown", "tarnished"):
        if kind == "antlers":
            for sx in (-1, 1):
                base = (cx + sx * 7, top + 2)
                pts = [base, (cx + sx * 13, top - 10), (cx + sx * 20, top - 20)]
                cv.stroke(pts, 1.8, (0.55, 0.40, 0.25), 1)
                cv.stroke([(cx + sx * 12, top - 8), (cx + sx * 9, top - 18)], 1.3, (0.55, 0.40, 0.25), 1)
                cv.stroke([(cx + sx * 17, top - 15), (cx + sx * 23, top - 13)], 1.2, (0.55, 0.40, 0.25), 1)
            cv.stroke([(cx - rx, top + 5), (cx, top + 2), (cx + rx, top + 5)], 1.4, (0.35, 0.55, 0.25), 1)
            return
        gold = t.get("crown_col") or ((0.90, 0.72, 0.25) if kind != "tarnished" else (0.62, 0.52, 0.28))
        if kind in ("circlet",):
            cv.stroke([(cx - rx - 0.5, top + 8), (cx, top + 5.5), (cx + rx + 0.5, top + 8)], 1.2,
                      t.get("circlet_col", (0.82, 0.84, 0.88)), 1)
            cv.shape(cv.ellipse(cx, top + 5.5, 1.8, 2.2), t.get("jewel", (0.35, 0.6, 0.95)), ink=0.5)
            return
        if kind == "icecrown":
            for k in range(7):
                x = cx - 12 + k * 4
                h = 9 + 6 * (1 - abs(k - 3) / 3)
                cv.shape(cv.poly([(x - 2, top + 4), (x, top + 4 - h), (x + 2, top + 4)], 0), (0.82, 0.93, 1.0),
                         ink=0.6, shading=0.5)
            return
        pts = [(cx - rx - 1, top + 6), (cx - rx - 1, top - 6), (cx - rx / 2, top - 1), (cx, top - 10),
               (cx + rx / 2, top - 1), (cx + rx + 1, top - 6), (cx + rx + 1, top + 6)]
        cv.shape(cv.poly(pts, 0), gold, shading=0.4)
        cv.shape(cv.ellipse(cx, top + 2.5, 1.6, 1.8), (0.75, 0.1, 0.15), ink=0.4)
        return


def veil(cv, t, cx, cy, rx, ry):
    col = t.get("veil_col", (0.25, 0.22, 0.35))
    m = cv.poly([(cx - rx - 1, cy + 3), (cx + rx + 1, cy + 3), (cx + rx, cy + 14), (cx + 6, cy + ry + 6),
                 (cx - 6, cy + ry + 6), (cx - rx, cy + 14)], 2)
    cv.shape(m, col)
    for k in range(3):
        cv.stroke([(cx - 6 + k * 6, cy + 6), (cx - 7 + k * 7, cy + ry + 4)], 0.35, shade(col, 0.6), 0.6)


def mask_cloth(cv, t, cx, cy, rx, ry):
    col = t.get("mask_col", (0.12, 0.11, 0.12))
    m = cv.poly([(cx - rx, cy + 4), (cx + rx, cy + 4), (cx + rx - 1, cy + 14), (cx, cy + ry + 2),
                 (cx - rx + 1, cy + 14)], 2)
    cv.shape(m, col)


# ------------------------------------------------------------------ props

def prop(cv, t, front):
    """Small attributes at the side of the bust; `front` picks the layer.
    They are placed in the frame's own scale so they stay inside it."""
    zoom, centre = cv.zoom, cv.centre
    cv.view(1.0)
    try:
        _prop(cv, t, front, t.get("prop"))
        if t.get("prop2"):
            _prop(cv, t, front, t["prop2"])
    finally:
        cv.view(zoom, centre)


BEHIND = {"staff", "bow", "spear", "harp", "pitchfork", "pole", "banner", "crook", "shovel", "pickaxe", "axe",
          "lance", "greatsword", "rake", "net", "quiver", "club", "saw", "walkstaff", "sack", "crossbow"}


def _prop(cv, t, front, p):
    if not p:
        return
    behind = p in BEHIND
    if behind == front:
        return
    wood = (0.50, 0.34, 0.20)
    if p == "walkstaff":
        cv.shape(cv.line_mask([(80, 104), (83, 26)], 2.6, 0), wood, ink=0.8)
        cv.stroke([(82, 34), (86, 30)], 0.8, wood, 1)
        return
    if p == "sack":
        cv.shape(cv.poly([(10, 96), (6, 74), (12, 60), (24, 56), (30, 64), (26, 92)], 3), (0.70, 0.58, 0.38),
                 tex=0.25)
        cv.stroke([(24, 58), (30, 50)], 0.8, (0.45, 0.32, 0.18), 1)
        return
    if p == "crossbow":
        cv.shape(cv.line_mask([(70, 100), (88, 56)], 3.0, 0), wood, ink=0.8)
        cv.stroke([(72, 64), (84, 60), (96, 70)], 1.4, (0.45, 0.45, 0.48), 1)
        return
    if p == "lantern":
        cv.glow(78, 86, 11, (1.0, 0.85, 0.45), 0.7)
        cv.shape(cv.poly([(72, 80), (84, 80), (85, 96), (71, 96)], 1), (0.98, 0.88, 0.55), ink=0.9)
        cv.stroke([(72, 80), (78, 74), (84, 80)], 0.8, (0.3, 0.25, 0.2), 1)
        cv.stroke([(78, 80), (78, 96)], 0.5, (0.3, 0.25, 0.2), 0.9)
        return
    if p == "crowbar":
        cv.stroke([(70, 104), (82, 64), (86, 62)], 1.6, (0.40, 0.42, 0.45), 1)
        return
    if p == "scroll":
        cv.shape(cv.poly([(62, 96), (88, 84), (90, 90), (64, 102)], 1), (0.92, 0.86, 0.68), ink=0.8)
        for x, y in ((63, 99), (89, 87)):
            cv.shape(cv.ellipse(x, y, 2.2, 3.4, -0.4), (0.82, 0.74, 0.55), ink=0.6)
        return
    if p == "rosary":
        pts = [(CX - 8 + i * 2, 70 + 8 * math.sin(math.pi * i / 8)) for i in range(9)]
        for x, y in pts:
            cv.dot(x, y, 0.9, (0.35, 0.22, 0.12))
        cv.stroke([(CX, 78), (CX, 86)], 0.8, (0.35, 0.22, 0.12), 1)
        cv.stroke([(CX - 2.5, 81), (CX + 2.5, 81)], 0.8, (0.35, 0.22, 0.12), 1)
        return
    if p == "gauntlet":
        cv.shape(cv.poly([(64, 104), (64, 86), (68, 80), (82, 80), (86, 86), (86, 104)], 2), (0.45, 0.46, 0.50),
                 shading=0.45)
        for k in range(4):
            cv.stroke([(67 + k * 4.5, 82), (67 + k * 4.5, 90)], 0.5, INK, 0.8)
        return
    if p == "finger":
        cv.shape(cv.poly([(CX - 3, 104), (CX - 4, 80), (CX - 1, 62), (CX + 2, 62), (CX + 3, 80), (CX + 4, 104)], 2),
                 t["skin"], ink=0.8)
        return
    if p == "glowsword":
        cv.glow(82, 56, 14, (0.7, 0.55, 1.0), 0.6)
        cv.shape(cv.poly([(80, 96), (80, 30), (82, 24), (84, 30), (84, 96)], 0), (0.88, 0.82, 1.0), ink=0.8)
        cv.shape(cv.poly([(74, 90), (90, 90), (90, 93), (74, 93)], 0), (0.3, 0.28, 0.35), ink=0.7)
        return
    if p == "chains":
        for x in (26, 74):
            for k in range(4):
                cv.outline(cv.ellipse(x + (k % 2), 84 + k * 5, 2.2, 3), 0.8, 1, (0.45, 0.45, 0.48))
        return
    if p == "rope":
        for k in range(3):
            cv.outline(cv.ellipse(76, 92 - k * 1.5, 9 - k, 5), 0.9, 1, (0.72, 0.6, 0.38))
        return
    if p == "sunamulet":
        cv.stroke([(CX - 8, 68), (CX, 78), (CX + 8, 68)], 0.4, (0.85, 0.68, 0.3), 1)
        emblem(cv, CX, 82, "sun")
        return
    if p == "staff":
        top = t.get("staff_top", "orb")
        cv.shape(cv.line_mask([(80, 104), (84, 30)], 3.2, 0), t.get("staff_col", wood), ink=0.8)
        if top == "orb":
            c = t.get("orb", (0.95, 0.55, 0.15))
            cv.glow(84, 27, 8, c, 0.8)
            cv.shape(cv.ellipse(84, 27, 4, 4), mix(c, (1, 1, 1), 0.3), ink=0.7)
        elif top == "flame":
            cv.glow(84, 24, 8, (1.0, 0.6, 0.15), 0.8)
            cv.shape(cv.poly([(84, 14), (88, 24), (86, 30), (82, 30), (80, 24)], 2), (0.98, 0.6, 0.15), ink=0.7)
        elif top == "ivy":
            cv.stroke([(82, 90), (87, 76), (81, 62), (87, 48), (82, 34)], 0.8, (0.25, 0.45, 0.18), 1)
            for y in range(36, 90, 9):
                cv.shape(cv.ellipse(85 + (y % 2) * -3, y, 2.4, 1.6, 0.6), (0.35, 0.6, 0.25), ink=0.5)
        elif top == "bone":
            cv.shape(cv.ellipse(84, 26, 4.5, 4), (0.93, 0.9, 0.8), ink=0.7)
            for sx in (-1, 1):
                cv.dot(84 + sx * 1.6, 25.5, 0.9, INK)
            for k in range(3):
                cv.stroke([(82, 32 + k * 2), (76 - k * 2, 38 + k * 3)], 0.6, (0.65, 0.3, 0.2), 0.9)
        elif top == "driftwood":
            cv.stroke([(84, 30), (89, 22), (92, 24)], 2.0, (0.62, 0.55, 0.45), 1)
            cv.dot(84, 40, 2.0, (0.85, 0.9, 0.95))
        elif top == "palm":
            for a in (-0.9, -0.3, 0.3, 0.9):
                cv.stroke([(84, 30), (84 + 10 * math.sin(a), 30 - 9 * math.cos(a))], 1.4, (0.35, 0.55, 0.2), 1)
        return
    if p == "bow":
        cv.stroke([(74, 100), (88, 72), (90, 44), (80, 22)], 1.6, wood, 1)
        cv.stroke([(74, 100), (80, 22)], 0.3, (0.9, 0.9, 0.85), 0.9)
        return
    if p == "quiver":
        cv.shape(cv.poly([(16, 104), (12, 62), (20, 60), (24, 104)], 1), (0.45, 0.28, 0.16))
        for k in range(3):
            cv.stroke([(13 + k * 3, 62), (11 + k * 3, 50)], 0.6, wood, 1)
            cv.shape(cv.poly([(10 + k * 3, 50), (12 + k * 3, 50), (11 + k * 3, 45)], 0), (0.85, 0.85, 0.8), ink=0.4)
        return
    if p in ("spear", "lance"):
        cv.shape(cv.line_mask([(82, 104), (86, 24)], 2.2, 0), wood, ink=0.7)
        cv.shape(cv.poly([(84, 26), (86.5, 12), (89, 26)], 0), (0.78, 0.8, 0.82), ink=0.8, shading=0.4)
        if p == "lance":
            cv.flat(cv.poly([(86, 30), (96, 33), (86, 38)], 0), (0.25, 0.35, 0.8), 0.9)
        return
    if p == "pitchfork" or p == "rake":
        cv.shape(cv.line_mask([(82, 104), (85, 30)], 2.0, 0), wood, ink=0.7)
        for k in range(3 if p == "pitchfork" else 5):
            x = 81 + k * (4 if p == "pitchfork" else 2)
            cv.stroke([(x, 32), (x, 20)], 0.9, (0.6, 0.6, 0.6) if p == "pitchfork" else wood, 1)
        cv.stroke([(80, 32), (90, 32)], 1.0, (0.6, 0.6, 0.6) if p == "pitchfork" else wood, 1)
        return
    if p in ("axe", "pickaxe", "shovel", "club", "saw"):
        cv.shape(cv.line_mask([(82, 104), (85, 34)], 2.4, 0), wood, ink=0.7)
        if p == "axe":
            cv.shape(cv.poly([(84, 36), (95, 30), (97, 42), (86, 44)], 2), (0.7, 0.72, 0.75), ink=0.8,
                     shading=0.4)
        elif p == "pickaxe":
            cv.shape(cv.poly([(72, 38), (85, 33), (98, 38), (85, 37)], 1), (0.6, 0.62, 0.64), ink=0.8)
        elif p == "shovel":
            cv.shape(cv.poly([(80, 36), (90, 36), (90, 24), (85, 20), (80, 24)], 2), (0.62, 0.62, 0.6), ink=0.8)
        elif p == "club":
            cv.shape(cv.poly([(81, 50), (88, 50), (92, 26), (85, 20), (78, 26)], 2), (0.45, 0.32, 0.20), ink=0.8)
        elif p == "saw":
            cv.shape(cv.poly([(78, 36), (95, 40), (95, 50), (78, 44)], 0), (0.75, 0.77, 0.8), ink=0.8)
        return
    if p == "greatsword":
        cv.shape(cv.poly([(83, 104), (83, 22), (85, 16), (87, 22), (87, 104)], 0), (0.80, 0.82, 0.86), ink=0.8,
                 shading=0.4)
        cv.shape(cv.poly([(76, 84), (94, 84), (94, 87), (76, 87)], 0), (0.85, 0.68, 0.3), ink=0.8)
        return
    if p == "banner":
        cv.shape(cv.line_mask([(84, 104), (86, 16)], 1.8, 0), wood, ink=0.7)
        cv.shape(cv.poly([(86, 18), (99, 20), (97, 30), (99, 40), (86, 38)], 1), (0.55, 0.1, 0.08))
        emblem_skull(cv, 92, 28)
        return
    if p == "harp":
        cv.shape(cv.poly([(74, 104), (72, 66), (82, 58), (92, 64), (90, 104)], 2), (0.72, 0.5, 0.25), ink=0.9)
        for k in range(5):
            cv.stroke([(76 + k * 3, 68), (76 + k * 3, 100)], 0.25, (0.95, 0.9, 0.7), 0.9)
        return
    if p == "crook":
        cv.stroke([(84, 104), (86, 30), (90, 24), (94, 28), (93, 33)], 1.6, wood, 1)
        return
    if p == "pole":
        cv.shape(cv.line_mask([(80, 104), (88, 12)], 2.0, 0), wood, ink=0.7)
        return
    if p == "net":
        for k in range(6):
            cv.stroke([(70 + k * 5, 74), (68 + k * 5, 104)], 0.35, (0.55, 0.5, 0.4), 0.8)
            cv.stroke([(68, 76 + k * 5), (98, 74 + k * 5)], 0.35, (0.55, 0.5, 0.4), 0.8)
        return
    # front props
    if p == "tankard":
        cv.shape(cv.poly([(68, 104), (68, 80), (82, 80), (82, 104)], 1), (0.55, 0.38, 0.22))
        cv.shape(cv.ellipse(75, 80, 7.5, 3.5), (0.98, 0.96, 0.88), ink=0.7, tex=0.25)
        cv.stroke([(82, 85), (88, 86), (88, 96), (82, 97)], 1.2, (0.45, 0.3, 0.18), 1)
        for x in (70, 80):
            cv.stroke([(x, 84), (x, 102)], 0.6, (0.7, 0.7, 0.72), 0.9)
        return
    if p == "flask":
        c = t.get("flask", (0.35, 0.85, 0.40))
        cv.shape(cv.ellipse(76, 92, 8, 8), mix(c, (1, 1, 1), 0.2), ink=0.9, shading=0.4)
        cv.shape(cv.poly([(74, 85), (78, 85), (78, 77), (74, 77)], 0), (0.85, 0.9, 0.92), ink=0.7)
        cv.glow(76, 92, 5, c, 0.5)
        for k, (x, y) in enumerate(((75, 72), (78, 67), (74, 62))):
            cv.outline(cv.ellipse(x, y, 1.3 + k * 0.3, 1.3 + k * 0.3), 0.5, 0.6, (0.4, 0.5, 0.4))
        return
    if p == "hammer":
        cv.shape(cv.line_mask([(72, 104), (78, 80)], 2.4, 0), wood, ink=0.7)
        cv.shape(cv.poly([(70, 76), (86, 79), (84, 87), (68, 84)], 1), (0.45, 0.46, 0.5), ink=0.8, shading=0.4)
        return
    if p == "blade":
        cv.glow(80, 62, 14, (1.0, 0.55, 0.15), 0.6)
        cv.shape(cv.poly([(77, 96), (77, 46), (80, 38), (83, 46), (83, 96)], 0), (1.0, 0.78, 0.40), ink=0.8)
        cv.shape(cv.poly([(71, 92), (89, 92), (89, 95), (71, 95)], 0), (0.35, 0.28, 0.22), ink=0.7)
        return
    if p == "book":
        cv.shape(cv.poly([(62, 104), (64, 84), (88, 82), (90, 104)], 1), t.get("book_col", (0.45, 0.15, 0.12)))
        cv.stroke([(65, 86), (86, 84)], 0.4, (0.95, 0.9, 0.75), 0.9)
        return
    if p == "books":
        for k, c in enumerate(((0.45, 0.15, 0.12), (0.2, 0.3, 0.45), (0.3, 0.4, 0.2))):
            y = 100 - k * 6
            cv.shape(cv.poly([(64 + k, y), (64 + k, y - 6), (92 - k, y - 6), (92 - k, y)], 0), c, ink=0.8)
        return
    if p == "quill":
        cv.shape(cv.poly([(62, 34), (70, 20), (66, 36)], 2), (0.95, 0.95, 0.92), ink=0.6)
        return
    if p == "lute":
        cv.shape(cv.ellipse(74, 92, 10, 9, 0.5), (0.70, 0.45, 0.22), ink=0.9, shading=0.4)
        cv.dot(74, 92, 2.4, (0.2, 0.12, 0.08))
        cv.shape(cv.poly([(80, 86), (94, 66), (97, 68), (83, 88)], 0), (0.55, 0.35, 0.18), ink=0.8)
        return
    if p == "scales":
        cv.stroke([(76, 76), (76, 98)], 0.8, (0.85, 0.68, 0.3), 1)
        cv.stroke([(66, 80), (86, 80)], 0.8, (0.85, 0.68, 0.3), 1)
        for x in (66, 86):
            cv.shape(cv.poly([(x - 5, 88), (x + 5, 88), (x, 92)], 1), (0.85, 0.68, 0.3), ink=0.6)
            cv.stroke([(x, 80), (x - 4, 88)], 0.3, INK, 0.6)
            cv.stroke([(x, 80), (x + 4, 88)], 0.3, INK, 0.6)
        return
    if p == "pouch":
        cv.shape(cv.poly([(66, 104), (64, 92), (70, 86), (78, 86), (82, 92), (80, 104)], 2), (0.55, 0.38, 0.2))
        cv.stroke([(68, 88), (78, 88)], 0.6, (0.85, 0.68, 0.3), 1)
        return
    if p == "bread":
        cv.shape(cv.ellipse(74, 94, 12, 7, -0.2), (0.82, 0.58, 0.30), ink=0.9, shading=0.4)
        for k in range(3):
            cv.stroke([(66 + k * 6, 92), (70 + k * 6, 96)], 0.5, (0.55, 0.35, 0.15), 0.9)
        return
    if p == "basket":
        cv.shape(cv.poly([(62, 90), (88, 90), (84, 104), (66, 104)], 1), (0.70, 0.52, 0.28))
        for c, x in (((0.85, 0.2, 0.15), 68), ((0.95, 0.8, 0.3), 75), ((0.4, 0.65, 0.25), 82)):
            cv.shape(cv.ellipse(x, 88, 3.5, 3.5), c, ink=0.6)
        return
    if p == "jug":
        cv.shape(cv.poly([(68, 104), (66, 90), (70, 80), (74, 78), (78, 80), (82, 90), (80, 104)], 2),
                 (0.70, 0.40, 0.25))
        return
    if p == "falcon":
        cv.shape(cv.poly([(66, 86), (72, 74), (78, 72), (84, 76), (86, 90), (78, 96), (70, 94)], 2),
                 (0.55, 0.42, 0.30), tex=0.2)
        cv.shape(cv.ellipse(79, 73, 4, 3.6), (0.62, 0.5, 0.38), ink=0.8)
        cv.dot(80.5, 72.5, 0.8, INK)
        cv.shape(cv.poly([(82.5, 73), (86, 74.5), (83, 76)], 0), (0.9, 0.75, 0.3), ink=0.5)
        return
    if p == "orb":
        c = t.get("orb", (0.45, 0.75, 0.95))
        cv.glow(76, 90, 10, c, 0.6)
        cv.shape(cv.ellipse(76, 90, 6, 6), mix(c, (1, 1, 1), 0.3), ink=0.8, shading=0.5)
        return
    if p == "shield":
        cv.shape(cv.poly([(62, 70), (90, 70), (90, 88), (76, 104), (62, 88)], 1), t.get("shield_col",
                                                                                         (0.65, 0.66, 0.7)),
                 shading=0.4)
        emblem(cv, 76, 82, t.get("emblem", "sun"))
        return
    if p == "roundshield":
        cv.shape(cv.ellipse(18, 92, 16, 16), (0.55, 0.32, 0.18), shading=0.4)
        cv.shape(cv.ellipse(18, 92, 4, 4), (0.7, 0.7, 0.72), ink=0.7)
        return
    if p == "tower_shield":
        cv.shape(cv.poly([(60, 66), (94, 66), (94, 104), (60, 104)], 1), (0.5, 0.52, 0.56), shading=0.4)
        emblem(cv, 77, 84, "tower")
        return
    if p == "dagger":
        cv.shape(cv.poly([(70, 100), (74, 100), (80, 76), (77, 80)], 1), (0.8, 0.82, 0.85), ink=0.8)
        cv.shape(cv.poly([(66, 100), (78, 100), (78, 102), (66, 102)], 0), (0.3, 0.25, 0.2), ink=0.6)
        return
    if p == "sword":
        cv.shape(cv.poly([(76, 104), (76, 72), (78, 68), (80, 72), (80, 104)], 0), (0.8, 0.82, 0.86), ink=0.8)
        cv.shape(cv.poly([(70, 96), (86, 96), (86, 99), (70, 99)], 0), (0.85, 0.68, 0.3), ink=0.7)
        return
    if p == "scimitar":
        cv.shape(cv.poly([(70, 104), (72, 84), (80, 70), (90, 64), (82, 76), (76, 90), (75, 104)], 2),
                 (0.82, 0.84, 0.88), ink=0.8, shading=0.4)
        return
    if p == "cleaver":
        cv.shape(cv.poly([(70, 104), (72, 70), (92, 64), (94, 80), (78, 86), (76, 104)], 1), (0.55, 0.55, 0.58),
                 ink=0.9, shading=0.4)
        return
    if p == "whip":
        cv.stroke([(70, 104), (74, 84), (84, 76), (92, 80), (88, 90), (96, 96)], 0.8, (0.35, 0.22, 0.12), 1)
        return
    if p == "lockpicks":
        for k in range(3):
            cv.stroke([(70 + k * 3, 100), (74 + k * 3, 82), (76 + k * 3, 80)], 0.6, (0.7, 0.7, 0.72), 1)
        return
    if p == "bandages":
        cv.shape(cv.poly([(64, 104), (64, 88), (86, 86), (88, 104)], 1), (0.55, 0.4, 0.25))
        cv.shape(cv.ellipse(75, 86, 6, 3), (0.97, 0.96, 0.92), ink=0.6)
        cv.flat(cv.poly([(73, 92), (77, 92), (77, 100), (73, 100)], 0), (0.85, 0.15, 0.12), 0.9)
        cv.flat(cv.poly([(71, 94), (79, 94), (79, 98), (71, 98)], 0), (0.85, 0.15, 0.12), 0.9)
        return
    if p == "holy":
        cv.stroke([(CX - 8, 70), (CX, 80), (CX + 8, 70)], 0.4, (0.85, 0.68, 0.3), 1)
        emblem(cv, CX, 85, "sun")
        return
    if p == "shell":
        cv.shape(cv.poly([(CX - 4, 84), (CX, 78), (CX + 4, 84), (CX, 86)], 2), (0.95, 0.88, 0.82), ink=0.6)
        return
    if p == "waterbags":
        for x in (66, 82):
            cv.shape(cv.ellipse(x, 94, 7, 9), (0.65, 0.5, 0.32), ink=0.9)
        return
    if p == "spices":
        for x, c in ((66, (0.85, 0.45, 0.15)), (80, (0.75, 0.2, 0.15)), (92, (0.9, 0.75, 0.25))):
            cv.shape(cv.poly([(x - 6, 104), (x - 6, 92), (x - 3, 89), (x + 3, 89), (x + 6, 92), (x + 6, 104)], 2),
                     (0.85, 0.78, 0.6), ink=0.8)
            cv.shape(cv.ellipse(x, 90, 4, 1.6), c, ink=0.4)
        return
    if p == "balls":
        for x, y, c in ((66, 70, (0.85, 0.2, 0.15)), (78, 62, (0.2, 0.4, 0.85)), (90, 72, (0.95, 0.8, 0.2))):
            cv.shape(cv.ellipse(x, y, 3.5, 3.5), c, ink=0.7, shading=0.5)
        return
    if p == "bowl":
        cv.shape(cv.poly([(64, 90), (88, 90), (84, 100), (68, 100)], 2), (0.55, 0.38, 0.22))
        return
    if p == "rapier":
        cv.stroke([(70, 104), (94, 40)], 0.7, (0.85, 0.87, 0.9), 1)
        cv.outline(cv.ellipse(73, 96, 4, 3), 0.8, 1, (0.85, 0.68, 0.3))
        return
    if p == "knife":
        cv.shape(cv.poly([(72, 100), (75, 100), (78, 84), (76, 84)], 1), (0.82, 0.84, 0.86), ink=0.8)
        return
    if p == "chisel":
        cv.shape(cv.poly([(68, 100), (71, 100), (74, 80), (72, 80)], 0), (0.6, 0.62, 0.65), ink=0.7)
        cv.shape(cv.poly([(78, 104), (80, 88), (90, 86), (92, 94), (84, 104)], 1), (0.55, 0.38, 0.2))
        return
    if p == "tape":
        cv.stroke([(CX - 14, 66), (CX - 16, 90)], 1.2, (0.95, 0.85, 0.3), 1)
        cv.stroke([(CX + 14, 66), (CX + 16, 90)], 1.2, (0.95, 0.85, 0.3), 1)
        return
    if p == "torch":
        cv.shape(cv.line_mask([(78, 104), (80, 70)], 2.4, 0), wood, ink=0.7)
        cv.glow(80, 64, 9, (1.0, 0.6, 0.15), 0.8)
        return
    if p == "bones":
        necklace(cv, t, "bone")
        return


def emblem_skull(cv, x, y):
    cv.shape(cv.ellipse(x, y, 3, 3), (0.93, 0.9, 0.8), ink=0.5)
    cv.dot(x - 1, y, 0.6, INK)
    cv.dot(x + 1, y, 0.6, INK)


# ------------------------------------------------------------------ the bust

def paint(cv, t):
    ground = cv.img.copy() if t.get("ghostly") or t.get("species") == "ghost" else None
    _paint(cv, t)
    if ground is not None:
        tint = np.array((0.72, 0.86, 1.0), np.float32)
        fig = cv.img * 0.7 + tint * 0.3
        cv.img = ground * 0.18 + fig * 0.82
        cv.view(1.0)
        cv.glow(50, 46, 30, (0.75, 0.90, 1.0), 0.25)


def _paint(cv, t):
    cv.view(t.get("zoom", 1.12), (50.0, 46.0))
    sp = t.get("species", "human")
    # a soft shadow of the figure on the paper behind it
    ghost = cv.ellipse(CX + 4, CY + 2, 20, 24) + cv.poly([(CX - 40, 104), (CX - 36, 76), (CX, 66), (CX + 44, 76),
                                                          (CX + 50, 104)], 2)
    cv.flat(ghost.clip(0, 1), (0.35, 0.25, 0.15), 0.12, soft=14)
    if sp == "harpy":
        wings(cv, t)
    prop(cv, t, front=False)
    hair_back(cv, t, CX, CY)
    if t.get("hat") == "hood":
        hood_back(cv, t)
    if t.get("hat") == "headscarf":
        scarf_back(cv, t)
    torso(cv, t)
    if t.get("fur"):
        fur_collar(cv, t)
    if t.get("apron"):
        apron(cv, t)
    neck(cv, t)
    face, cx, cy, rx, ry = face_head(cv, t)
    if sp == "mummy":
        for k in range(9):
            y = cy - ry + 4 + k * 4.4
            cv.stroke([(cx - rx - 1, y + 1.5), (cx + rx + 1, y - 1)], 1.4, (0.90, 0.85, 0.70), 0.9)
            cv.stroke([(cx - rx - 1, y + 2.6), (cx + rx + 1, y + 0.1)], 0.3, (0.45, 0.38, 0.28), 0.8)
    if sp == "treespirit":
        for k in range(7):
            x = cx - 12 + k * 4
            cv.stroke([(x, cy - ry + 3), (x + 1.5, cy), (x - 1, cy + ry - 3)], 0.5, shade(t["skin"], 0.55), 0.8)
    features(cv, t, cx, cy, rx)
    eyes(cv, t, cx, cy)
    nose(cv, t, cx, cy)
    if sp == "skeleton":
        teeth(cv, cx, cy)
    elif not t.get("veil") and not t.get("mask"):
        mouth(cv, t, cx, cy)
    if t.get("tusks"):
        tusks(cv, t, cx, cy, big=t.get("tusks") == "big")
    if t.get("veil"):
        veil(cv, t, cx, cy, rx, ry)
    if t.get("mask"):
        mask_cloth(cv, t, cx, cy, rx, ry)
    if not t.get("veil") and not t.get("mask"):
        beard(cv, t, cx, cy)
    if t.get("hat") not in ("hood", "helmet", "horned", "skull", "knitted", "fur_cap", "turban", "headscarf",
                            "plumed", "lamp", "paladin", "pith") or t.get("hair_style") in ("long", "braids"):
        hair_front(cv, t, cx, cy, rx, ry)
    headwear(cv, t, cx, cy, rx, ry, face)
    if t.get("icicles"):
        for sx in (-1, 1):
            for k in range(3):
                x = CX + sx * (24 + k * 5)
                cv.shape(cv.poly([(x - 2, 66 + k), (x, 80 + k * 2), (x + 2, 66 + k)], 0), (0.85, 0.95, 1.0),
                         ink=0.5)
    if t.get("necklace"):
        necklace(cv, t, t["necklace"])
    if t.get("frost_specks"):
        for k in range(26):
            x = 12 + (k * 37) % 78
            y = 10 + (k * 53) % 82
            cv.dot(x, y, 0.6 + (k % 3) * 0.3, (0.97, 0.99, 1.0), 0.85)
    prop(cv, t, front=True)


def scarf_back(cv, t):
    col = t.get("hat_col", (0.8, 0.7, 0.5))
    cv.shape(cv.poly([(CX - 27, 84), (CX - 26, 34), (CX, 16), (CX + 26, 34), (CX + 27, 84)], 3), shade(col, 0.8))


def hood_back(cv, t):
    col = t.get("hat_col", (0.3, 0.3, 0.3))
    cv.shape(cv.poly([(CX - 28, 80), (CX - 26, 30), (CX, 14), (CX + 26, 30), (CX + 28, 80)], 3), shade(col, 0.8))


def teeth(cv, cx, cy):
    y = cy + 13
    cv.shape(cv.poly([(cx - 6, y - 1), (cx + 6, y - 1), (cx + 5, y + 3), (cx - 5, y + 3)], 1), (0.9, 0.87, 0.76),
             ink=0.6)
    for k in range(6):
        x = cx - 5 + k * 2
        cv.stroke([(x, y - 1), (x, y + 3)], 0.35, INK, 0.8)
    cv.stroke([(cx - 6, y + 1), (cx + 6, y + 1)], 0.35, INK, 0.7)


def wings(cv, t):
    col = t.get("wing_col", (0.50, 0.36, 0.24))
    for sx in (-1, 1):
        pts = [(CX + sx * 14, 70), (CX + sx * 30, 40), (CX + sx * 46, 18), (CX + sx * 48, 40),
               (CX + sx * 46, 62), (CX + sx * 42, 84), (CX + sx * 30, 96)]
        cv.shape(cv.poly(pts, 2), col, tex=0.25)
        for k in range(5):
            cv.stroke([(CX + sx * 20, 70), (CX + sx * (34 + k * 3), 30 + k * 12)], 0.4, shade(col, 0.6), 0.6)
