#!/usr/bin/python3
"""Paints the portraits of the information window: one 100 x 100 picture
for every file that the portrait list names.

usage: generate.py [--list portraits.json] [--out sample/PICS] [--prune] [--sheet FILE.png] [--only TEXT]

The list comes from the data generator (tools/datagen/out/portraits.json):
each entry has the file (relative to the pictures folder, "/" folders), the
entity's name, its kind and a one-line look. A ".png" name gives a PNG,
anything else a JPEG. The seed of every picture is its file name, so a run
writes the same bytes as the last one. --prune removes pictures that the
list no longer names.
"""
import argparse
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import beasts  # noqa: E402
import looks  # noqa: E402
import people  # noqa: E402
import things  # noqa: E402
from canvas import Canvas  # noqa: E402

ROOT = HERE.parents[1]

TINTS = {
    "halvenor": (0.78, 0.85, 0.66), "kelstrand": (0.78, 0.86, 0.93), "durashi": (0.97, 0.82, 0.56),
    "other": (0.86, 0.80, 0.68),
}
KIND_HALO = {
    "firemage": (1.0, 0.78, 0.45), "novice": (1.0, 0.85, 0.6), "watermage": (0.70, 0.88, 1.0),
    "druid": (0.78, 0.95, 0.62), "paladin": (1.0, 0.93, 0.62), "priest": (1.0, 0.95, 0.75),
    "noble": (1.0, 0.88, 0.55), "vessari": (0.55, 0.52, 0.58), "bandit": (0.85, 0.70, 0.55),
}


def backdrop(what, t, entry):
    kind = (entry.get("kind") or "").lower()
    look = t["look"]
    if what == "human":
        sp = t["species"]
        if sp in ("skeleton", "wraith", "mummy", "revenant", "ghost"):
            return (0.55, 0.56, 0.62), (0.75, 0.80, 0.85) if sp == "ghost" else (0.62, 0.66, 0.60)
        if sp == "orc":
            return (0.72, 0.58, 0.45), (0.85, 0.50, 0.35) if "chieftain" in look or "warlord" in look else None
        if sp in ("troll", "goblin", "harpy", "treespirit"):
            return (0.70, 0.78, 0.62), None
        return TINTS.get(t["region"], TINTS["other"]), KIND_HALO.get(kind)
    if what.startswith("beast"):
        if any(w in look for w in ("snow", "ice", "icy", "white", "frost", "walrus", "mammoth", "worm with")):
            return (0.80, 0.88, 0.95), None
        if any(w in look for w in ("sand", "desert", "jackal", "hyena", "scorpion", "cobra", "vulture",
                                   "golden", "lizard", "golem")):
            return (0.96, 0.82, 0.55), None
        if any(w in look for w in ("storm", "raven", "bat", "spider")):
            return (0.70, 0.72, 0.80), None
        return (0.74, 0.82, 0.62), None
    if "plant" in kind:
        return (0.76, 0.84, 0.62), None
    return (0.86, 0.78, 0.62), (1.0, 0.92, 0.70)


def paint(entry):
    what, t, rng = looks.traits(entry)
    cv = Canvas(looks.seed_of(entry))
    tint, halo = backdrop(what, t, entry)
    cv.parchment(tint, halo)
    if what == "human":
        people.paint(cv, t)
    elif what.startswith("beast:"):
        beasts.paint(cv, what.split(":", 1)[1], t, rng)
    else:
        things.paint(cv, what.split(":", 1)[1], t, rng)
    return cv.finish(), what


def save(img, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix.lower() == ".png":
        img.save(path, "PNG", optimize=False)
    elif path.suffix.lower() == ".bmp":
        img.save(path, "BMP")
    else:
        img.save(path, "JPEG", quality=90, subsampling=0, optimize=False, progressive=False)


def contact_sheet(items, out):
    from PIL import Image, ImageDraw, ImageFont
    cols = 12
    cell_w, cell_h = 110, 124
    rows = (len(items) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * cell_w + 10, rows * cell_h + 10), (236, 228, 206))
    d = ImageDraw.Draw(sheet)
    try:
        font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 9)
    except OSError:
        font = ImageFont.load_default()
    for i, (img, label) in enumerate(items):
        x, y = 10 + (i % cols) * cell_w, 8 + (i // cols) * cell_h
        sheet.paste(img, (x, y))
        d.text((x, y + 102), label[:20], fill=(60, 40, 30), font=font)
    sheet.save(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--list", default=str(ROOT / "tools" / "datagen" / "out" / "portraits.json"))
    ap.add_argument("--out", default=None)
    ap.add_argument("--prune", action="store_true")
    ap.add_argument("--sheet", default=None)
    ap.add_argument("--only", default=None, help="paint only entries whose file holds this text")
    a = ap.parse_args()
    data = json.loads(Path(a.list).read_text(encoding="utf-8"))
    out = Path(a.out) if a.out else ROOT / data.get("folder", "sample/PICS")
    entries = data["portraits"]
    if a.only:
        entries = [e for e in entries if a.only in e["file"]]
    sheet, counts, written = [], {}, set()
    for e in entries:
        rel = e["file"].replace("\\", "/")
        img, what = paint(e)
        save(img, out / rel)
        written.add((out / rel).resolve())
        counts[what.split(":")[0]] = counts.get(what.split(":")[0], 0) + 1
        sheet.append((img, e.get("name") or rel))
    if a.prune and not a.only:
        for p in sorted(out.rglob("*")):
            if p.suffix.lower() in (".jpg", ".jpeg", ".png") and p.resolve() not in written:
                print(f"removed {p.relative_to(out)} (no longer listed)")
                p.unlink()
        for d in sorted((p for p in out.rglob("*") if p.is_dir()), key=lambda p: -len(p.parts)):
            if not any(d.iterdir()):
                d.rmdir()
    if a.sheet:
        contact_sheet(sheet, a.sheet)
    print(f"{len(entries)} portraits in {out}: " + ", ".join(f"{n} {k}" for k, n in sorted(counts.items())))


if __name__ == "__main__":
    main()
