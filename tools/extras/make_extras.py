#!/usr/bin/python3
"""Writes the sources of the five compiled extras and the two HTML extras.

usage: make_extras.py STAGE_DIR [--sample SAMPLE_FOLDER]

For each compiled document a folder STAGE_DIR/<name>/ receives its UTF-8
pages, project, contents and index (the help stager and chmcmd take it from
there); the HTML pages go straight to SAMPLE_FOLDER/EXTRAS/. The map data is
read from SAMPLE_FOLDER on every run.
"""
import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import armorlist  # noqa: E402
import cheatlist  # noqa: E402
import perklist  # noqa: E402
import plantlist  # noqa: E402
import reputationlist  # noqa: E402
import spellbook  # noqa: E402
import teleporterstones  # noqa: E402
import worlddata  # noqa: E402

COMPILED = [perklist, spellbook, armorlist, plantlist, teleporterstones]


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    # LF only, as the other sources; no stamp, so reruns give the same bytes.
    path.write_bytes(text.encode("utf-8"))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("stage")
    ap.add_argument("--sample", default=str(worlddata.SAMPLE))
    a = ap.parse_args()
    stage, sample = Path(a.stage), Path(a.sample)

    missing = [m for m, _ in worlddata.REGIONS if not (sample / f"{m}.data").exists()]
    if missing:
        sys.exit("make_extras.py: no data file for " + ", ".join(missing) + " in " + str(sample))
    regions = worlddata.regions(sample)
    info = worlddata.descriptions(sample)

    for module in COMPILED:
        doc = module.build(regions) if module is not plantlist else module.build(regions, info)
        for name, text in doc.files().items():
            write(stage / doc.name / name, text)
        print(doc.name)

    for module in (cheatlist, reputationlist):
        name, text = module.build(regions)
        write(sample / "EXTRAS" / name, text)


if __name__ == "__main__":
    main()
