"""Writes the data of the sample program folder: the five map data files, the
descriptions, the portrait index and the language packs.

Usage: generate.py [--out SAMPLE_FOLDER]
Every choice comes from fixed seeds, so each run writes the same bytes. The
places come from the feature files of the map pictures (tools/artgen/features).
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import entities  # noqa: E402
import french  # noqa: E402
import kinds  # noqa: E402
import labels  # noqa: E402
import lang  # noqa: E402
import perks  # noqa: E402
from regions import ancestors, durashi, halvenor, kelstrand, ulmarak  # noqa: E402
from world import MAX_KEY_LINES, Registry  # noqa: E402

MAPS = [("halvenor", halvenor), ("kelstrand", kelstrand), ("durashi", durashi), ("ulmarak", ulmarak),
        ("ancestors", ancestors)]


def write_ini(path, sections):
    """sections: [(name, [(key, value) ...])]; Windows-1252 with CR LF."""
    lines = []
    for name, entries in sections:
        if lines:
            lines.append("")
        lines.append(f"[{name}]")
        lines.extend(f"{k}={v}" for k, v in entries)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def write_pack(out, sections):
    """Writes a language pack's file into a folder of its language name: the
    program stores that id and looks for the pack's translated descriptions
    in the folder of that name, so the two must be one."""
    name = dict(dict(sections)["general"])["language"]
    write_ini(os.path.join(out, "LANG", name, name + ".lng"), sections)


def arrange_labels(name, md):
    """Orders the sections whose view shows every label so that the labels
    keep apart; returns the clashes that remain."""
    left = []
    shown = [k for k, v in kinds.KINDS[name] if v == kinds.S] + [s for s in md.sections if s in perks.BY_SECTION]
    for sec in shown:
        lines = md.sections.get(sec, [])
        # comments show no label; they go last, where they move none
        notes = [line for line in lines if line[0].startswith(";")]
        order, n = labels.arrange([(k, md.where(sec, k)) for k, _ in lines if not k.startswith(";")])
        value = dict(lines)
        md.sections[sec] = [(k, value[k]) for k, _ in order] + notes
        if n:
            left.append(f"{name} [{sec}]: {n}")
    return left


def ordered_sections(name, md):
    order = [k for k, _ in kinds.KINDS[name]]
    extra = [s for s in md.sections if s not in order and s not in perks.BY_SECTION]
    if extra:
        raise ValueError(f"{name}: sections outside the menus: {extra}")
    out = [(k, md.sections[k]) for k in order if md.sections.get(k)]
    out += [(p[0], md.sections[p[0]]) for p in perks.PERKS if md.sections.get(p[0])]
    return out


def check_map(name, md):
    for kind, view in kinds.KINDS[name]:
        lo, hi = kinds.SIZES[view]
        n = len([k for k, _ in md.sections.get(kind, []) if not k.startswith(";")])
        if not lo <= n <= hi:
            raise ValueError(f"{name}: [{kind}] ({view}) holds {n} entities, not {lo} to {hi}")
    for sec, entries in md.sections.items():
        if len(entries) > MAX_KEY_LINES:
            raise ValueError(f"{name}: [{sec}] has {len(entries)} key lines")
        if sec.startswith("perk ") and not 1 <= len(entries) <= 6:
            raise ValueError(f"{name}: [{sec}] has {len(entries)} teachers")
        for key, value in entries:
            fields = [f.strip() for f in value.split(",")]
            if fields[0] == "#":
                target = dict(md.sections.get(fields[1], [])).get(key)
                if target is None or target.split(",")[0].strip() == "#":
                    raise ValueError(f"{name}: [{sec}] {key}={value} links nowhere")


def entity_keys(maps):
    """Every key of every section that names an entity, in file order."""
    seen = {}
    for _, md in maps:
        for _, entries in md.sections.items():
            for key, _ in entries:
                if not key.startswith(";"):
                    seen.setdefault(key, None)
    return list(seen)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "sample"))
    ap.add_argument("--features", default=os.path.join(ROOT, "tools", "artgen", "features"))
    a = ap.parse_args()

    reg = Registry()
    used_names = set()
    maps = []
    for name, module in MAPS:
        with open(os.path.join(a.features, name + ".json"), encoding="utf-8") as f:
            features = json.load(f)
        md = module.build(reg, features, used_names)
        check_map(name, md)
        for clash in arrange_labels(name, md):
            print(f"labels still meet: {clash}")
        maps.append((name, md))
        write_ini(os.path.join(a.out, name + ".data"), ordered_sections(name, md))

    keys = entity_keys(maps)
    missing = [k for k in keys if k not in reg.entities]
    if missing:
        raise ValueError(f"entities without a record: {missing[:5]}")

    # descriptions, German, English and French, under the German keys
    de_info, en_info, fr_info = [], [], []
    for e in list(reg.families.values()) + [reg.entities[k] for k in keys]:
        if e.link:
            for info in (de_info, en_info, fr_info):
                info.append((e.key, "#" + e.link))
        elif e.de_desc:
            if not e.en_desc or not e.fr_desc:
                raise ValueError(f"{e.key}: a description is missing")
            de_info.append((e.key, e.de_desc))
            en_info.append((e.key, e.en_desc))
            fr_info.append((e.key, e.fr_desc))
    described = {k for k, _ in de_info}
    for key, value in de_info:
        if value.startswith("#") and value[1:] not in described:
            raise ValueError(f"description of {key} links to {value[1:]}, which has none")
    unused = french.unused()
    if unused:
        raise ValueError(f"French for no entity: {unused[:5]}")
    write_ini(os.path.join(a.out, "info.data"), [("info", de_info)])
    write_ini(os.path.join(a.out, "LANG", lang.ENGLISH, "info.data"), [("info", en_info)])
    # the program looks for it under the pack's language name (see write_pack)
    write_ini(os.path.join(a.out, "LANG", lang.FRENCH, "info.data"), [("info", fr_info)])

    # the portrait index, and what each portrait is to show
    pics, files = [], {}
    for k in keys:
        e = reg.entities[k]
        if e.pic:
            pics.append((k, e.pic))
            src = getattr(e, "member_of", None) or e
            fam = reg.families.get(e.link or "")
            if fam is not None and fam.pic == e.pic:
                src = fam  # a named one of a family shows the family's picture
            entry = files.setdefault(e.pic, {"file": e.pic.replace("\\", "/"), "ini": e.pic, "name": src.key,
                                             "kind": src.pic_kind, "look": src.look})
            if entry["name"] != src.key and entry["look"] != src.look:
                raise ValueError(f"{e.pic} shows two different entities")
    for entry in files.values():
        if not entry["look"] or not entry["kind"]:
            raise ValueError(f"{entry['file']}: no look")
    write_ini(os.path.join(a.out, "PICS", "pic.ini"), [("pics", pics)])
    os.makedirs(os.path.join(HERE, "out"), exist_ok=True)
    with open(os.path.join(HERE, "out", "portraits.json"), "w", encoding="utf-8") as f:
        json.dump({"size": [100, 100], "folder": "sample/PICS",
                   "portraits": sorted(files.values(), key=lambda x: x["file"])}, f, ensure_ascii=False, indent=1)
        f.write("\n")

    # language packs
    en_names = entities.entity_table(reg, keys, "en")
    fr_names = entities.entity_table(reg, keys, "fr")
    write_pack(a.out, lang.english_pack(en_names))
    write_pack(a.out, lang.french_pack(fr_names))

    for name, md in maps:
        n = len({k for _, e in md.sections.items() for k, _ in e if not k.startswith(";")})
        print(f"{name}.data: {len(md.sections)} sections, {n} entities, "
              f"{sum(1 for s in md.sections if s.startswith('perk '))} perk sections")
    print(f"info.data: {len(de_info)} descriptions; pic.ini: {len(pics)} entries, {len(files)} pictures; "
          f"{lang.ENGLISH}.lng: {len(en_names)} entity names; {lang.FRENCH}.lng: {len(fr_names)} entity names")


if __name__ == "__main__":
    main()
