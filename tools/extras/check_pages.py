#!/usr/bin/python3
"""Checks the plain HTML extras: UTF-8 with a charset declaration, nothing
loaded from outside the page, and every in-page link has its anchor.

usage: check_pages.py PAGE.html...
"""
import html.parser
import sys


class Scan(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids, self.links, self.external, self.charset = set(), [], [], False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        for key in ("id", "name"):
            if key in a and (key == "id" or tag == "a"):
                self.ids.add(a[key])
        if tag == "meta" and (a.get("charset", "").lower() == "utf-8"):
            self.charset = True
        if tag == "a" and a.get("href", "").startswith("#"):
            self.links.append(a["href"][1:])
        if tag in ("link", "script", "img") and (a.get("href") or a.get("src")):
            self.external.append(a.get("href") or a.get("src"))


def main():
    errors = []
    for path in sys.argv[1:]:
        try:
            text = open(path, "rb").read().decode("utf-8")
        except UnicodeDecodeError as e:
            errors.append(f"{path}: not UTF-8: {e}")
            continue
        s = Scan()
        s.feed(text)
        s.close()
        if not s.charset:
            errors.append(f"{path}: no <meta charset=\"utf-8\">")
        errors += [f"{path}: loads {x}" for x in s.external]
        errors += [f"{path}: no anchor {x}" for x in s.links if x not in s.ids]
        print(f"{path.rsplit('/', 1)[-1]}: {len(text.encode())} bytes, {len(s.links)} in-page links")
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
