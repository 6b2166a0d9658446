#!/usr/bin/python3
"""Draws the flags of the two sample language packs as 16 x 16, 24-bit BMPs.

    /usr/bin/python3 tools/portraits/flags.py [SAMPLE_FOLDER]

English.bmp: a red cross on white; Français.bmp: blue, white and red upright
stripes. Each lies in its pack's folder, named like the pack.
Like the built-in German flag the cloth is 16 x 12 with two rows of the grid
list's mask grey (192, 192, 192) above and below, so the list drops them and
all flags line up. The cloth itself never uses that grey.
"""
import sys
from pathlib import Path

from PIL import Image

MASK = (192, 192, 192)
EDGE = (88, 80, 72)
WHITE = (250, 250, 246)
RED = (200, 16, 30)
BLUE = (0, 48, 160)


def cloth(paint):
    img = Image.new("RGB", (16, 16), MASK)
    px = img.load()
    for y in range(2, 14):
        for x in range(16):
            edge = y in (2, 13) or x in (0, 15)
            px[x, y] = EDGE if edge else paint(x, y - 2)
    return img


def english(x, y):
    # Cross two pixels wide, centred on the 16 x 12 cloth.
    return RED if x in (7, 8) or y in (5, 6) else WHITE


def french(x, y):
    return BLUE if x < 6 else WHITE if x < 11 else RED


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "sample"
    for pack, paint in (("English", english), ("Français", french)):
        out = root / "LANG" / pack / f"{pack}.bmp"
        out.parent.mkdir(parents=True, exist_ok=True)
        cloth(paint).save(out, "BMP")
        print(out)


if __name__ == "__main__":
    main()
