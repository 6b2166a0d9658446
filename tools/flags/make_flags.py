#!/usr/bin/python3
"""Draws the language chooser's two built-in 16 x 16 pictures.

lang_german.png: the German flag, black, red and gold stripes.
no_flag.png:     a red question mark on gold, for a pack without a flag.

Light grey (192, 192, 192) is the grid list's mask colour; it stands for
"transparent" in both pictures so they look the same in the list, where that
grey is dropped, and in the chooser's frame.

Run with the system Python and python3-pil:
    /usr/bin/python3 tools/flags/make_flags.py resources
"""
import sys
from pathlib import Path

from PIL import Image

MASK = (192, 192, 192, 0)

GERMAN = [
    "................",
    "................",
    "KKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKK",
    "RRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRR",
    "GGGGGGGGGGGGGGGG",
    "GGGGGGGGGGGGGGGG",
    "GGGGGGGGGGGGGGGG",
    "GGGGGGGGGGGGGGGG",
    "................",
    "................",
]

NO_FLAG = [
    "oooooooooooooooo",
    "oGGGGGGGGGGGGGGo",
    "oGGGGGrrrrGGGGGo",
    "oGGGGrRRRRrGGGGo",
    "oGGGrRRrrRRrGGGo",
    "oGGGrRRGGRRrGGGo",
    "oGGGGGGGrRRrGGGo",
    "oGGGGGGrRRrGGGGo",
    "oGGGGGrRRrGGGGGo",
    "oGGGGGrRRGGGGGGo",
    "oGGGGGGrrGGGGGGo",
    "oGGGGGrRRrGGGGGo",
    "oGGGGGrRRrGGGGGo",
    "oGGGGGGrrGGGGGGo",
    "oGGGGGGGGGGGGGGo",
    "oooooooooooooooo",
]

COLOURS = {
    ".": MASK,
    "K": (0, 0, 0, 255),
    "R": (221, 0, 0, 255),
    "G": (255, 206, 0, 255),
    "o": (196, 150, 0, 255),   # darker gold rim
    "r": (236, 120, 60, 255),  # soft edge of the question mark
}


def draw(rows):
    assert len(rows) == 16 and all(len(row) == 16 for row in rows)
    image = Image.new("RGBA", (16, 16))
    for y, row in enumerate(rows):
        for x, key in enumerate(row):
            image.putpixel((x, y), COLOURS[key])
    return image


def main():
    target = Path(sys.argv[1] if len(sys.argv) > 1 else "resources")
    target.mkdir(parents=True, exist_ok=True)
    draw(GERMAN).save(target / "lang_german.png")
    draw(NO_FLAG).save(target / "no_flag.png")


if __name__ == "__main__":
    main()
