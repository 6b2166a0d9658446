"""The perk browser's nine tree pictures (resources/perks/*.png), 15 x 16 pixels.

Usage: /usr/bin/python3 perk_icons.py [--out FOLDER]
Each picture is drawn at eight times its size and scaled down, so its edges
are smooth; every run writes the same pictures.
"""
import argparse
import math
import os

from PIL import Image, ImageDraw

W, H = 15, 16
S = 8  # drawing scale

INK = (40, 32, 28, 255)
STEEL = (196, 204, 214, 255)
STEEL_DARK = (110, 120, 134, 255)
GOLD = (214, 168, 56, 255)
GOLD_DARK = (150, 104, 30, 255)
WOOD = (142, 88, 44, 255)
WOOD_DARK = (92, 54, 26, 255)


def canvas():
    img = Image.new("RGBA", (W * S, H * S), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def p(*xy):
    """Pixel coordinates of the final picture to drawing coordinates."""
    return [v * S for v in xy]


def line(d, a, b, fill, width):
    d.line(p(*a, *b), fill=fill, width=int(width * S))
    for x, y in (a, b):
        r = width * S / 2
        d.ellipse((x * S - r, y * S - r, x * S + r, y * S + r), fill=fill)


def finish(img, path):
    img.resize((W, H), Image.LANCZOS).save(path)


def swords(path):
    img, d = canvas()
    for flip in (False, True):
        def fx(x):
            return W - x if flip else x
        line(d, (fx(2.5), 2.5), (fx(11), 11), INK, 2.6)
        line(d, (fx(2.5), 2.5), (fx(11), 11), STEEL, 1.5)
        line(d, (fx(8.5), 12.5), (fx(12.5), 8.5), GOLD_DARK, 1.6)
        line(d, (fx(11.5), 11.5), (fx(13.2), 13.2), WOOD_DARK, 1.8)
    finish(img, path)


def bow(path):
    img, d = canvas()
    d.arc(p(-5, 1.5, 10.5, 14.5), start=-62, end=62, fill=WOOD_DARK, width=int(2.4 * S))
    d.arc(p(-5, 1.5, 10.5, 14.5), start=-60, end=60, fill=WOOD, width=int(1.4 * S))
    line(d, (6.4, 2.2), (6.4, 13.8), (235, 230, 215, 255), 0.5)
    line(d, (1.2, 8), (12.5, 8), WOOD_DARK, 0.9)
    d.polygon(p(14.2, 8, 11.6, 6.3, 11.6, 9.7), fill=STEEL_DARK)
    d.polygon(p(0.6, 6.4, 2.8, 8, 0.6, 9.6), fill=(190, 40, 36, 255))
    finish(img, path)


def star(path):
    img, d = canvas()
    cx, cy = 7.5, 8
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = 7 if k % 2 == 0 else 3
        pts += [cx + r * math.cos(a), cy + r * math.sin(a)]
    d.polygon(p(*pts), fill=(88, 70, 196, 255), outline=(36, 24, 96, 255), width=S)
    d.ellipse(p(5.8, 6.3, 9.2, 9.7), fill=(200, 220, 255, 255))
    finish(img, path)


def hammer(path):
    img, d = canvas()
    d.polygon(p(1, 10, 14, 10, 12, 12.2, 10, 12.2, 10.5, 15, 4.5, 15, 5, 12.2, 3, 12.2),
              fill=STEEL_DARK, outline=INK, width=S // 2)
    line(d, (3.2, 8.4), (10.2, 1.6), WOOD_DARK, 1.8)
    line(d, (3.2, 8.4), (10.2, 1.6), WOOD, 1.0)
    d.polygon(p(7.6, 0.6, 13.8, 6.0, 12.0, 7.8, 5.8, 2.4), fill=STEEL, outline=INK, width=S // 2)
    finish(img, path)


def key(path):
    img, d = canvas()
    d.ellipse(p(1, 1.5, 8, 8.5), fill=GOLD, outline=GOLD_DARK, width=S)
    d.ellipse(p(3.4, 3.9, 5.6, 6.1), fill=(0, 0, 0, 0))
    line(d, (6.5, 7), (12.8, 13.3), GOLD_DARK, 2.0)
    line(d, (6.5, 7), (12.8, 13.3), GOLD, 1.0)
    line(d, (10.4, 10.9), (12.4, 8.9), GOLD_DARK, 1.3)
    line(d, (12.3, 12.8), (14.0, 11.1), GOLD_DARK, 1.3)
    finish(img, path)


def flask(path):
    img, d = canvas()
    d.rectangle(p(5.8, 0.8, 9.2, 6), fill=(214, 232, 236, 255), outline=INK, width=S // 2)
    d.rectangle(p(5.4, 0.4, 9.6, 1.8), fill=WOOD)
    d.ellipse(p(1.5, 4.5, 13.5, 15.5), fill=(214, 232, 236, 255), outline=INK, width=S // 2 + 1)
    d.chord(p(2.1, 5.1, 12.9, 14.9), start=-10, end=190, fill=(64, 170, 72, 255))
    d.ellipse(p(4, 7, 6, 9), fill=(255, 255, 255, 220))
    finish(img, path)


def heart(path):
    img, d = canvas()
    red, dark = (206, 44, 52, 255), (110, 16, 24, 255)
    for fill, grow in ((dark, 0.8), (red, 0)):
        g = grow
        d.ellipse(p(1 - g, 2.5 - g, 8 + g, 9.5 + g), fill=fill)
        d.ellipse(p(7 - g, 2.5 - g, 14 + g, 9.5 + g), fill=fill)
        d.polygon(p(1.3 - g, 7.3, 13.7 + g, 7.3, 7.5, 14.6 + g), fill=fill)
    d.ellipse(p(3, 4, 5.4, 6.4), fill=(255, 200, 200, 230))
    finish(img, path)


def medal(path):
    img, d = canvas()
    d.polygon(p(4, 0.5, 7, 0.5, 8.2, 6, 5.5, 6.5), fill=(46, 96, 180, 255))
    d.polygon(p(11, 0.5, 8, 0.5, 6.8, 6, 9.5, 6.5), fill=(34, 70, 140, 255))
    d.ellipse(p(2.5, 5, 12.5, 15), fill=GOLD, outline=GOLD_DARK, width=S)
    d.ellipse(p(5, 7.5, 10, 12.5), outline=(250, 226, 140, 255), width=S // 2 + 1)
    finish(img, path)


def tome(path):
    img, d = canvas()
    d.polygon(p(1, 3, 7.5, 4.6, 14, 3, 14, 14, 7.5, 15.4, 1, 14), fill=WOOD_DARK)
    d.polygon(p(1.8, 2.2, 7.5, 3.6, 7.5, 14, 1.8, 12.6), fill=(246, 238, 214, 255),
              outline=INK, width=S // 2)
    d.polygon(p(13.2, 2.2, 7.5, 3.6, 7.5, 14, 13.2, 12.6), fill=(236, 226, 198, 255),
              outline=INK, width=S // 2)
    for k in range(4):
        y = 5.5 + 2 * k
        line(d, (3, y), (6.3, y + 0.7), (120, 108, 92, 255), 0.45)
        line(d, (8.7, y + 0.7), (12, y), (120, 108, 92, 255), 0.45)
    d.polygon(p(10, 1.2, 11.6, 1.2, 11.6, 6.5, 10.8, 5.6, 10, 6.5), fill=(190, 40, 36, 255))
    finish(img, path)


# In the order of the image list: the seven categories, then perk and root.
PICTURES = [("f", swords), ("h", bow), ("m", star), ("s", hammer), ("t", key), ("a", flask),
            ("o", heart), ("perk", medal), ("root", tome)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "resources",
                                                                   "perks")))
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    for name, draw in PICTURES:
        draw(os.path.join(a.out, name + ".png"))
    print(" ".join(name + ".png" for name, _ in PICTURES))


if __name__ == "__main__":
    main()
