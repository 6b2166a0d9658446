#!/usr/bin/python3
"""Stage one language of the help for chmcmd, and check it.

usage: stage_help.py SOURCE_DIR COMMON_DIR STAGE_DIR

The sources are UTF-8 so that they preview in a browser; a CHM is read in
the code page of its language, so everything is written as Windows-1252
(pages keep characters outside it as character references).
"""

import html.parser
import pathlib
import re
import sys

CODEPAGE = "cp1252"


def project_files(hhp_text):
    """The [FILES] list and the contents/index names of an .hhp project."""
    files, section, options = [], None, {}
    for raw in hhp_text.splitlines():
        line = raw.strip()
        if not line or line.startswith(";"):
            continue
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1].upper()
            continue
        if section == "FILES":
            files.append(line)
        elif section == "OPTIONS" and "=" in line:
            key, value = line.split("=", 1)
            options[key.strip().lower()] = value.strip()
    return files, options


class LinkCollector(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.links, self.ids, self.params = [], set(), []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            self.ids.add(a["id"])
        if tag == "a" and "name" in a:
            self.ids.add(a["name"])
        for key in ("href", "src"):
            if key in a:
                self.links.append(a[key])
        if tag == "param" and a.get("name", "").lower() == "local":
            self.params.append(a.get("value", ""))


def parse(text):
    p = LinkCollector()
    p.feed(text)
    p.close()
    return p


def main():
    src, common, stage = (pathlib.Path(a) for a in sys.argv[1:4])
    stage.mkdir(parents=True, exist_ok=True)
    hhp = next(src.glob("*.hhp"))
    hhp_text = hhp.read_text(encoding="utf-8")
    files, options = project_files(hhp_text)
    sitemaps = [options["contents file"], options["index file"]]
    errors = []

    texts = {}
    for name in files + sitemaps:
        origin = src / name if (src / name).exists() else common / name
        if not origin.exists():
            errors.append(f"missing source file: {name}")
            continue
        texts[name] = origin.read_text(encoding="utf-8")

    # Links between the pages, and the topics the contents and index name.
    parsed = {n: parse(t) for n, t in texts.items() if n.endswith((".html", ".hhc", ".hhk"))}
    for name, p in parsed.items():
        targets = p.params if name in sitemaps else p.links
        for target in targets:
            if re.match(r"^[a-z]+:", target):
                continue
            page, _, anchor = target.partition("#")
            page = page or name
            if page not in files:
                errors.append(f"{name}: link to a file outside the project: {target}")
            elif anchor and page in parsed and anchor not in parsed[page].ids:
                errors.append(f"{name}: link to a missing anchor: {target}")
    pages = {n for n in files if n.endswith(".html")}
    listed = {t.partition("#")[0] for t in parsed.get(options["contents file"], parse("")).params}
    for page in sorted(pages - listed):
        errors.append(f"page not in the table of contents: {page}")

    for name, text in texts.items():
        if name.endswith(".html"):
            text = re.sub(r"charset=utf-8", "charset=windows-1252", text, flags=re.I)
            data = text.encode(CODEPAGE, errors="xmlcharrefreplace")
        else:
            try:
                data = text.encode(CODEPAGE)
            except UnicodeEncodeError as e:
                errors.append(f"{name}: not representable in {CODEPAGE}: {e}")
                continue
        (stage / name).write_bytes(data)
    (stage / hhp.name).write_bytes(hhp_text.encode(CODEPAGE))

    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    print("\n".join(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
