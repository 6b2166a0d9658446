"""Small builders for the extras: help pages, contents, index and project.

Pages are written as UTF-8 sources; the help stager turns them into the
Windows-1252 files that chmcmd compiles.
"""
import html
import re
import unicodedata

GAME = "Sarnholt 3"


def esc(text):
    return html.escape(str(text), quote=True)


def slug(text):
    """An ASCII anchor name for a German text."""
    t = (str(text).replace("ä", "ae").replace("ö", "oe").replace("ü", "ue").replace("Ä", "Ae")
         .replace("Ö", "Oe").replace("Ü", "Ue").replace("ß", "ss"))
    t = unicodedata.normalize("NFKD", t).encode("ascii", "ignore").decode()
    t = re.sub(r"[^A-Za-z0-9]+", "-", t).strip("-").lower()
    return t or "x"


class Anchors:
    """Hands out anchor names that stay unique within one page."""

    def __init__(self):
        self.used = set()

    def __call__(self, text):
        base = slug(text)
        name, n = base, 2
        while name in self.used:
            name, n = f"{base}-{n}", n + 1
        self.used.add(name)
        return name


def page(doc_title, title, body, home="index.html"):
    return f"""<!DOCTYPE html>
<html lang="de">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<meta http-equiv="X-UA-Compatible" content="IE=edge">
<title>{esc(title)}</title>
<link rel="stylesheet" type="text/css" href="style.css">
</head>
<body>
<div class="banner"><a href="{home}">{esc(doc_title)}</a> · {GAME}</div>
<div class="page">
<h1>{esc(title)}</h1>
{body.strip()}
</div>
<div class="footer">{esc(doc_title)} · Zorvat-Extras zu {GAME}</div>
</body>
</html>
"""


def table(headers, rows, cls="grid"):
    """rows: lists of cells already escaped (HTML)."""
    out = [f'<table class="{cls}">']
    if headers:
        out.append("<tr>" + "".join(f"<th>{h}</th>" for h in headers) + "</tr>")
    for i, row in enumerate(rows):
        alt = ' class="alt"' if i % 2 else ""
        out.append(f"<tr{alt}>" + "".join(f"<td>{c}</td>" for c in row) + "</tr>")
    out.append("</table>")
    return "\n".join(out)


_SITEMAP_HEAD = """<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML//EN">
<HTML>
<HEAD>
<meta name="GENERATOR" content="Zorvat extras sources">
<!-- Sitemap 1.0 -->
</HEAD><BODY>
"""


def _items(nodes, depth):
    tab = "\t" * depth
    out = [tab[:-1] + "<UL>" if depth else "<UL>"]
    for node in nodes:
        name, local = node[0], node[1]
        children = node[2] if len(node) > 2 else None
        out.append(f"{tab}\t<LI> <OBJECT type=\"text/sitemap\">")
        out.append(f"{tab}\t\t<param name=\"Name\" value=\"{esc(name)}\">")
        if local:
            out.append(f"{tab}\t\t<param name=\"Local\" value=\"{esc(local)}\">")
        out.append(f"{tab}\t\t</OBJECT>")
        if children:
            out.extend(_items(children, depth + 1))
    out.append(tab[:-1] + "</UL>" if depth else "</UL>")
    return out


def contents(nodes):
    """nodes: (name, file or None, [children])."""
    head = _SITEMAP_HEAD + """<OBJECT type="text/site properties">
\t<param name="Window Styles" value="0x800025">
\t<param name="ImageType" value="Folder">
</OBJECT>
"""
    return head + "\n".join(_items(nodes, 0)) + "\n</BODY></HTML>\n"


def index(entries):
    """entries: {keyword: [(sub keyword or None, target)]}; sorted for German."""
    nodes = []
    for word in sorted(entries, key=german_key):
        targets = entries[word]
        plain = [t for sub, t in targets if sub is None]
        subs = sorted({(sub, t) for sub, t in targets if sub is not None}, key=lambda s: german_key(s[0]))
        if subs:
            nodes.append((word, plain[0] if plain else subs[0][1], [(s, t) for s, t in subs]))
        else:
            nodes.append((word, plain[0]))
    return _SITEMAP_HEAD + "\n".join(_items(nodes, 0)) + "\n</BODY></HTML>\n"


def german_key(text):
    t = str(text).lower()
    for a, b in (("ä", "a"), ("ö", "o"), ("ü", "u"), ("ß", "ss")):
        t = t.replace(a, b)
    return t


def project(name, title, files, default="index.html"):
    listed = "\n".join(files + ["style.css"])
    return f"""[OPTIONS]
Compatibility=1.1 or later
Compiled file={name}.chm
Contents file={name}.hhc
Index file={name}.hhk
Default topic={default}
Default Window=main
Display compile progress=No
Full-text search=Yes
Binary TOC=No
Binary Index=No
Language=0x407 Deutsch (Deutschland)
Title={title}

[WINDOWS]
main="{title}","{name}.hhc","{name}.hhk","{default}","{default}",,,,,0x63520,240,0x10384e,[80,60,940,700],,,,,,,0

[FILES]
{listed}
"""


class Doc:
    """One compiled help document: pages, contents tree and index words."""

    def __init__(self, name, title):
        self.name, self.title = name, title
        self.pages = {}      # file -> html
        self.order = []
        self.toc = []
        self.words = {}

    def add(self, file, title, body, toc=True):
        self.pages[file] = page(self.title, title, body)
        self.order.append(file)
        if toc:
            self.toc.append((title, file))

    def word(self, keyword, target, sub=None):
        self.words.setdefault(keyword, [])
        if (sub, target) not in self.words[keyword]:
            self.words[keyword].append((sub, target))

    def files(self):
        """file name -> text, the project, contents and index included."""
        out = dict(self.pages)
        out[f"{self.name}.hhp"] = project(self.name, self.title, self.order)
        out[f"{self.name}.hhc"] = contents(self.toc)
        out[f"{self.name}.hhk"] = index(self.words)
        return out


STANDALONE_CSS = """
body { margin: 0; padding: 0; background: #e9dcb8; color: #3b2a18;
  font-family: Georgia, "Palatino Linotype", "Book Antiqua", Palatino, serif; font-size: 10.5pt;
  line-height: 1.45; }
.banner { background: #7a1a10; border-bottom: 3px solid #d4a52a; padding: 7px 20px 6px 20px;
  color: #f3d77a; font-size: 9pt; letter-spacing: 0.08em; text-transform: uppercase; }
.page { margin: 16px 20px 24px 20px; padding: 16px 24px 20px 24px; background: #f7efd9;
  border: 1px solid #b8955a; border-radius: 4px; box-shadow: 0 1px 6px rgba(90, 60, 20, 0.25); }
h1 { margin: 0 0 10px 0; padding-bottom: 4px; color: #a0100a; font-size: 20pt;
  border-bottom: 2px solid #d4a52a; }
h2 { margin: 22px 0 6px 0; color: #a0100a; font-size: 13.5pt; border-bottom: 1px dotted #c9a55a; }
h3 { margin: 14px 0 4px 0; color: #7a1a10; font-size: 11pt; }
p { margin: 6px 0 8px 0; }
a { color: #8a2a05; }
.lead { font-style: italic; color: #5a4020; }
.small { font-size: 9pt; color: #5a4020; }
.jump { font-size: 9pt; padding: 4px 8px; background: #fbf3dc; border: 1px solid #d2bd8c; }
code, .cmd { font-family: "Courier New", Courier, monospace; font-size: 9.5pt; color: #5a1a08;
  white-space: nowrap; }
kbd { font-family: Tahoma, Verdana, sans-serif; font-size: 8.5pt; background: #fffaf0;
  border: 1px solid #9c8a66; border-bottom-width: 2px; border-radius: 3px; padding: 0 4px; }
.note, .warn, .tip { margin: 10px 0; padding: 6px 10px 6px 12px; border: 1px solid #c9a55a;
  border-left-width: 5px; background: #fbf3dc; }
.note { border-left-color: #d4a52a; }
.tip { border-left-color: #228b22; }
.warn { border-left-color: #c00000; background: #fbe9dc; }
b.h { color: #7a1a10; }
table.grid { border-collapse: collapse; margin: 6px 0 12px 0; background: #fbf6e8; }
table.grid th { background: #7a1a10; color: #f3d77a; text-align: left; padding: 3px 8px;
  border: 1px solid #5e140c; }
table.grid td { padding: 3px 8px; border: 1px solid #d2bd8c; vertical-align: top; }
table.grid tr.alt td { background: #f3e8cc; }
table.wide { width: 100%; }
table.pts td + td { width: 70px; }
table.cmds td:first-child { width: 200px; }
.card { margin: 12px 0 14px 0; padding: 8px 14px 10px 14px; background: #fbf6e8;
  border: 1px solid #d2bd8c; border-left: 5px solid #d4a52a; }
.card h2 { margin-top: 2px; border-bottom: none; }
.plus { color: #1f6b1f; font-weight: bold; white-space: nowrap; }
.minus { color: #a0100a; font-weight: bold; white-space: nowrap; }
.badge { font-family: Tahoma, Verdana, sans-serif; font-size: 8pt; padding: 0 5px; border-radius: 6px;
  background: #ffd700; color: #c00000; font-weight: bold; white-space: nowrap; }
.footer { margin: 0 20px 14px 20px; color: #8a7048; font-size: 8pt; text-align: right; }
"""


def standalone(title, body):
    """A self-contained page (inline style) for a plain HTML extra."""
    return f"""<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<meta http-equiv="X-UA-Compatible" content="IE=edge">
<title>{esc(title)} – {GAME}</title>
<style type="text/css">{STANDALONE_CSS}</style>
</head>
<body>
<div class="banner">Zorvat-Extras · {GAME}</div>
<div class="page">
<h1>{esc(title)}</h1>
{body.strip()}
</div>
<div class="footer">{esc(title)} · Zorvat-Extras zu {GAME}</div>
</body>
</html>
"""
