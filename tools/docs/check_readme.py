#!/usr/bin/python3
"""Check the read-me pages: UTF-8 as declared, self-contained, and every
in-page link has its anchor.

usage: check_readme.py PAGE...
"""

import html.parser
import pathlib
import sys


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids, self.anchors, self.outside, self.charset = set(), [], [], None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            self.ids.add(a["id"])
        if tag == "meta" and "charset" in a:
            self.charset = a["charset"].lower()
        href = a.get("href", "")
        if tag == "a" and href.startswith("#"):
            self.anchors.append(href[1:])
        if tag in ("img", "script", "link", "iframe", "object") or "src" in a:
            self.outside.append(tag)


def main():
    errors = []
    for name in sys.argv[1:]:
        path = pathlib.Path(name)
        try:
            text = path.read_bytes().decode("utf-8")
        except UnicodeDecodeError as e:
            errors.append(f"{name}: not UTF-8: {e}")
            continue
        page = Page()
        page.feed(text)
        page.close()
        if page.charset != "utf-8":
            errors.append(f"{name}: no <meta charset=\"utf-8\">")
        for tag in page.outside:
            errors.append(f"{name}: refers to another file (<{tag}>)")
        for anchor in page.anchors:
            if anchor not in page.ids:
                errors.append(f"{name}: link to a missing anchor #{anchor}")
        print(f"{path.name} ({path.parent.name}): {path.stat().st_size} bytes")
    if errors:
        sys.exit("\n".join(errors))


if __name__ == "__main__":
    main()
