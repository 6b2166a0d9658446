"""Draws the five sample maps, their feature files and the program's pictures.

Usage: generate.py [--only NAME ...] [--out ROOT]
Every picture comes from fixed seeds, so each run writes the same bytes.
"""
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import ancestors  # noqa: E402
import durashi  # noqa: E402
import halvenor  # noqa: E402
import kelstrand  # noqa: E402
import resources  # noqa: E402
import ulmarak  # noqa: E402

MAPS = {"halvenor": halvenor, "kelstrand": kelstrand, "durashi": durashi, "ulmarak": ulmarak,
        "ancestors": ancestors}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.normpath(os.path.join(HERE, "..", "..")),
                    help="repository root to write sample/ and resources/ into")
    ap.add_argument("--only", nargs="*", help="names to draw (maps, or start, icons)")
    a = ap.parse_args()
    want = set(a.only) if a.only else set(MAPS) | {"start", "icons"}
    sample = os.path.join(a.out, "sample")
    res = os.path.join(a.out, "resources")
    feats = os.path.join(HERE, "features")
    for d in (sample, res, feats):
        os.makedirs(d, exist_ok=True)
    for name, mod in MAPS.items():
        if name in want:
            t = time.time()
            mod.build(os.path.join(sample, name + ".jpg"), os.path.join(feats, name + ".json"))
            print(f"{name}.jpg  {time.time() - t:.1f}s", flush=True)
    if "start" in want:
        resources.start_page(os.path.join(res, "start.jpg"))
        print("start.jpg", flush=True)
    if "icons" in want:
        resources.app_icon(os.path.join(res, "zorvat.png"))
        resources.info_icon(os.path.join(res, "info.png"))
        resources.portrait(os.path.join(res, "default_portrait.png"))
        print("zorvat.png info.png default_portrait.png", flush=True)


if __name__ == "__main__":
    main()
