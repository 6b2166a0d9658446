"""The perk overview: every perk section of the three world regions with its
teachers, read from the data files at build time."""
import sys

from htmlkit import Anchors, Doc, esc, table
from content.perk_effects import CATEGORY_TEXT, EFFECTS
from worlddata import ROOT

# The perk table of the data generator gives captions and categories; a
# perk it does not know still shows, under its section name.
sys.dont_write_bytecode = True  # leave no caches in the other tool's folder
sys.path.insert(0, str(ROOT / "tools" / "datagen"))
try:
    import perks as _perks
    PERKS, CATEGORIES = _perks.PERKS, _perks.CATEGORIES
except Exception:  # noqa: BLE001 - the document can do without it
    PERKS, CATEGORIES = [], []
finally:
    sys.path.pop(0)

CAT_CODES = {"f": "fightingskills", "h": "huntingskills", "m": "magicskills", "s": "smithskills",
             "t": "thiefskills", "a": "alchemyskills", "o": "otherskills"}
CAT_NAMES = {c[0]: c[2] for c in CATEGORIES} or {k: k for k in CAT_CODES.values()}
OTHER = "weitere"

# The program's captions keep a few slips; the document spells them out.
SPELLING = {"Alchemy": "Alchemie", "Wiljäger": "Wildjäger", "Telikinese": "Telekinese",
            "Mana Regeneration": "Mana-Regeneration"}


def caption_table():
    """section name (lower case) -> (German caption, category key, order)."""
    out, seen = {}, {}
    for i, p in enumerate(PERKS):
        de = SPELLING.get(p[2].strip(), p[2].strip())
        seen.setdefault(de, []).append(p)
        out[p[0].lower()] = [de, CAT_CODES.get(p[1], OTHER), i, p[4]]
    for de, ps in seen.items():
        if len(ps) > 1:
            for p in ps:
                tail = p[4].split("(")[-1].rstrip(")").lower() if "(" in p[4] else p[4]
                out[p[0].lower()][0] = f"{de} ({ {'crossbow': 'Armbrust', 'bow': 'Bogen'}.get(tail, tail) })"
    return out


def collect(regions):
    """[(region, [(section, caption, category, order, [teacher entries])])]"""
    captions = caption_table()
    result = []
    for r in regions:
        rows = []
        for n, sec in enumerate(r.data.order):
            if not sec.lower().startswith("perk "):
                continue
            name = sec[5:].strip()
            de, cat, order, _ = captions.get(sec.lower(), [name[:1].upper() + name[1:], OTHER, 1000 + n, name])
            teachers = r.data.entries(sec)
            rows.append((sec, de, cat, order, teachers))
        result.append((r, rows))
    return result


def cat_order():
    keys = [c[0] for c in CATEGORIES] or list(CAT_CODES.values())
    return keys + [OTHER]


def cat_name(key):
    return CAT_NAMES.get(key, "Weitere Perks")


def teacher_where(r, t):
    return r.where(t.pos) if t.pos else "Ort unbekannt"


def teacher_cell(r, t):
    return f"<b>{esc(t.name)}</b> <span class=\"where\">– {esc(teacher_where(r, t))}</span>"


def build(regions):
    doc = Doc("perklist", "Perk-Übersicht")
    data = collect(regions)
    effects = {k.lower(): v for k, v in EFFECTS.items()}
    total = {sec.lower() for _, rows in data for sec, *_ in rows}

    # start page
    rows = []
    for r, perks in data:
        teachers = {t.name for *_, ts in perks for t in ts}
        rows.append([f'<a href="{r.id}.html">{esc(r.title)}</a>', str(len(perks)), str(len(teachers))])
    cats = "\n".join(f"<li><b>{esc(cat_name(c))}</b>: {esc(CATEGORY_TEXT.get(c, ''))}</li>"
                     for c in cat_order() if c in CATEGORY_TEXT)
    body = f"""
<p class="lead">Wer in Sarnholt&nbsp;3 besser kämpfen, zaubern, jagen oder stehlen will, braucht
einen Lehrer. Diese Übersicht nennt für jede der drei großen Regionen jedes Perk, das man dort lernen
kann, und alle Lehrer, die es beibringen – mit dem Ort, an dem man sie findet.</p>

<h2>So lernt man ein Perk</h2>
<p>Jeder Stufenaufstieg bringt Lernpunkte. Ein Lehrer bringt ein Perk gegen Lernpunkte und etwas Gold
bei; die meisten verlangen vorher einen Gefallen oder einen guten Ruf bei ihrer Gemeinschaft
(siehe die Rufliste). Perks mit einer römischen Zahl bauen aufeinander auf: <i>Große Waffen&nbsp;II</i>
lernt nur, wer <i>Große Waffen</i> schon beherrscht.</p>
<div class="note"><b class="h">Hinweis:</b> Manche Lehrer stehen nicht den ganzen Tag an ihrem Platz.
Wer sie nicht antrifft, versucht es am Morgen noch einmal.</div>

<h2>Die Regionen</h2>
{table(["Region", "Perks", "Lehrer"], rows)}
<p>Zusammen lassen sich in den drei Regionen <b>{len(total)}</b> verschiedene Perks lernen.
Die Seite <a href="alle.html">Alle Perks von A bis Z</a> zeigt auf einen Blick, wo es welches gibt;
<a href="lehrer.html">Die Lehrer</a> nennt umgekehrt für jeden Lehrer alles, was er lehrt.</p>

<h2>Die Gruppen der Perks</h2>
<ul>
{cats}
</ul>
"""
    doc.add("index.html", "Perk-Übersicht", body)
    doc.word("Perk-Übersicht", "index.html")
    doc.word("Lernpunkte", "index.html")
    doc.word("Lehrer", "lehrer.html")

    # one page per region, grouped by category
    anchors_by_region = {}
    for r, perks in data:
        a = Anchors()
        parts = [f"<p class=\"lead\">Alle Perks, die man in {esc(r.title)} lernen kann, nach Gruppen, "
                 f"mit ihren Lehrern. Die Lage bezieht sich auf die Karte von {esc(r.title)}.</p>"]
        toc = []
        marks = {}
        for cat in cat_order():
            group = sorted([p for p in perks if p[2] == cat], key=lambda p: p[3])
            if not group:
                continue
            cid = a(cat_name(cat))
            toc.append(f'<a href="#{cid}">{esc(cat_name(cat))}</a>')
            rows = []
            for sec, de, _, _, teachers in group:
                pid = a(de)
                marks[sec.lower()] = pid
                effect = effects.get(sec[5:].strip().lower(), "")
                cell = f'<a name="{pid}" id="{pid}"></a><b>{esc(de)}</b>'
                if effect:
                    cell += f'<br><span class="small">{esc(effect)}</span>'
                who = "<br>".join(teacher_cell(r, t) for t in teachers) or "<i>kein Lehrer bekannt</i>"
                rows.append([cell, who])
                doc.word(de, f"{r.id}.html#{pid}", r.title)
                for t in teachers:
                    doc.word(t.name, f"{r.id}.html#{pid}", de)
            parts.append(f'<h2 id="{cid}">{esc(cat_name(cat))}</h2>')
            parts.append(table(["Perk", "Lehrer und Ort"], rows, "grid perks"))
        parts.insert(1, '<p class="jump">' + " · ".join(toc) + "</p>")
        anchors_by_region[r.id] = marks
        doc.add(f"{r.id}.html", f"Perks in {r.title}", "\n".join(parts))
        doc.word(r.title, f"{r.id}.html")

    # A to Z
    everything = {}
    for r, perks in data:
        for sec, de, cat, order, teachers in perks:
            everything.setdefault(sec.lower(), [de, cat, {}])[2][r.id] = len(teachers)
    a = Anchors()
    rows = []
    for key in sorted(everything, key=lambda k: everything[k][0].lower()):
        de, cat, where = everything[key]
        cells = []
        for r, _ in data:
            if r.id in where:
                n = where[r.id]
                cells.append(f'<a href="{r.id}.html#{anchors_by_region[r.id][key]}">{n} '
                             f'Lehrer</a>')
            else:
                cells.append('<span class="none">–</span>')
        aid = a(de)
        rows.append([f'<a name="{aid}" id="{aid}"></a>{esc(de)}', esc(cat_name(cat))] + cells)
    body = ("<p class=\"lead\">Jedes Perk der drei Regionen in alphabetischer Reihenfolge. Eine Zahl nennt, "
            "wie viele Lehrer es in der Region gibt; ein Klick führt zu ihnen.</p>\n"
            + table(["Perk", "Gruppe"] + [esc(r.title) for r, _ in data], rows, "grid az"))
    doc.add("alle.html", "Alle Perks von A bis Z", body)
    doc.word("A bis Z", "alle.html")

    # teachers
    parts = ["<p class=\"lead\">Alle Lehrer der drei Regionen mit den Perks, die sie lehren.</p>"]
    for r, perks in data:
        by_teacher = {}
        for sec, de, cat, order, teachers in perks:
            for t in teachers:
                by_teacher.setdefault(t.name, [t, []])[1].append((order, de, sec.lower()))
        rows = []
        for name in sorted(by_teacher, key=str.lower):
            t, taught = by_teacher[name]
            links = ", ".join(f'<a href="{r.id}.html#{anchors_by_region[r.id][s]}">{esc(de)}</a>'
                              for _, de, s in sorted(taught))
            rows.append([f"<b>{esc(name)}</b>", esc(teacher_where(r, t)), links])
        parts.append(f"<h2>{esc(r.title)}</h2>")
        parts.append(table(["Lehrer", "Ort", "Lehrt"], rows))
    doc.add("lehrer.html", "Die Lehrer", "\n".join(parts))
    return doc
