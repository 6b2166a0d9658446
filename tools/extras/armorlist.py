"""The armour list: invented pieces with their protection, sold or found
by people and at places that the data files name at build time."""
from htmlkit import Anchors, Doc, esc, german_key, table
from worlddata import in_town
from content.armour import GROUPS, PIECES, WEARABLE

CHEST_NAMES = {"weapon chests": "Waffentruhen", "mage chests": "Magiertruhen", "special chests": "Goldtruhen"}


def person(r, e):
    if not e.pos:
        return e.name
    near = r.near(e.pos)
    if near and near[1]:
        return f"{e.name} {in_town(near[0])}"
    if near:
        return f"{e.name}, nahe {near[0]}"
    return f"{e.name}, {r.direction(e.pos)}"


def all_entries(r):
    for sec in r.data.order:
        if sec.lower().startswith("perk "):
            continue
        yield from r.data.entries(sec)


def resolve(source, regions):
    kind, args = source[0], source[1:]
    if kind == "text":
        return args[0]
    r = regions.get(args[0])
    if r is None:
        return None
    if kind == "sec":
        entries = [e for e in r.data.entries(args[1]) if e.pos]
        return f"{person(r, entries[args[2] % len(entries)])} ({r.title})" if entries else None
    if kind == "role":
        words, section, n = args[1], args[2], args[3]
        for e in all_entries(r):
            if e.pos and any(e.name.startswith(w + " ") for w in words):
                return f"{person(r, e)} ({r.title})"
        return resolve(("sec", args[0], section, n), regions)
    if kind == "chests":
        n = len(r.data.entries(args[1]))
        return f"in {CHEST_NAMES.get(args[1], args[1])} in {r.title} ({n} auf der Karte)" if n else None
    if kind == "item":
        for e in all_entries(r):
            if e.name == args[1] and e.pos:
                where = f"{r.title}, {r.where(e.pos)}"
                return f"liegt in {where}" if len(args) > 2 and args[2] else f"{e.name} (liegt in {where})"
        return None
    return None


def number(v):
    return str(v) if v else "–"


def build(regions):
    doc = Doc("armorlist", "Rüstungsliste")
    by_id = {r.id: r for r in regions}
    piece_anchor = {}
    group_pages = []
    for gid, title, intro in GROUPS:
        a = Anchors()
        rows = []
        for g, name, w, ar, fi, ma, weight, price, strength, note, sources in PIECES:
            if g != gid:
                continue
            aid = a(name)
            piece_anchor[name] = f"{gid}.html#{aid}"
            found = [t for t in (resolve(s + ((True,) if s[0] == "item" and s[2] == name else ()), by_id)
                                 for s in sources) if t]
            where = "; ".join(esc(t) for t in found) or "bei Händlern und in Truhen aller Regionen"
            cell = f'<a name="{aid}" id="{aid}"></a><b>{esc(name)}</b>'
            if note:
                cell += f'<br><span class="small">{esc(note)}</span>'
            cell += f'<br><span class="where"><b>Erhältlich:</b> {where}</span>'
            nums = [number(w), number(ar), number(fi), number(ma), f"{weight}&nbsp;Pfd.",
                    f"{price}&nbsp;Gold" if price else "unverkäuflich", number(strength)]
            rows.append([cell] + [f'<span class="nw">{n}</span>' for n in nums])
            doc.word(name, piece_anchor[name])
        body = (f'<p class="lead">{esc(intro)}</p>\n'
                + table(["Stück", "Waffen", "Pfeile", "Feuer", "Magie", "Gewicht", "Preis", "Stärke"], rows,
                        "grid wide"))
        group_pages.append((f"{gid}.html", title, body))
        doc.word(title, f"{gid}.html")

    # pieces that lie on the maps
    rows = []
    for r in regions:
        for e in r.data.entries("items"):
            low = e.name.lower() + " "
            if not any(w in low for w in WEARABLE):
                continue
            name = esc(e.name)
            if e.name in piece_anchor:
                name = f'<a href="{piece_anchor[e.name]}">{name}</a>'
            rows.append([name, esc(r.title), esc(r.where(e.pos) if e.pos else "–"),
                         f'<span class="small">{e.pos[0]}, {e.pos[1]}</span>' if e.pos else "–"])
            doc.word(e.name, "fundstuecke.html", r.title)
    rows.sort(key=lambda row: german_key(row[0]))
    found_body = ("<p class=\"lead\">Rüstungsteile und Schmuck, die auf den Karten der drei Regionen "
                  "liegen. Zorvat zeigt sie im Menü der Region unter <i>Objekte › Gegenstände</i>.</p>\n"
                  + (table(["Fundstück", "Region", "Lage", "Karte (x, y)"], rows) if rows
                     else "<p>Die Karten verzeichnen zur Zeit keine Rüstungsteile.</p>"))

    groups = table(["Gruppe", "Stücke", "Schutz gegen Waffen"],
                   [[f'<a href="{gid}.html">{esc(t)}</a>', str(sum(1 for p in PIECES if p[0] == gid)),
                     "{}–{}".format(min(p[2] for p in PIECES if p[0] == gid),
                                    max(p[2] for p in PIECES if p[0] == gid))]
                    for gid, t, _ in GROUPS])
    body = f"""
<p class="lead">Welche Rüstung schützt wogegen, was kostet sie, und wer verkauft sie? Diese Liste
nennt die Rüstungen, Helme, Schilde und Schmuckstücke von Halvenor, Kelstrand und Durashi.</p>

<h2>Die Schutzwerte</h2>
<p>Jedes Stück hat vier Schutzwerte: gegen <b>Waffen</b> (Schwert, Axt, Keule, Krallen), gegen
<b>Pfeile</b> (auch Bolzen und geworfene Steine), gegen <b>Feuer</b> und gegen <b>Magie</b>. Die Werte
von Rüstung, Helm, Schild und Schmuck zählen zusammen. Ein Treffer verliert so viele Schadenspunkte,
wie der passende Schutzwert beträgt; mindestens ein Punkt geht immer durch.</p>
<p>Die Spalte <b>Stärke</b> nennt, wie stark man sein muss, um ein Stück zu tragen. Wer zu schwach
ist, bewegt sich darin langsam und kann nicht rennen.</p>
<div class="tip"><b class="h">Tipp:</b> Ein Schmied mit dem Perk <i>Rüstungen verbessern</i>
verstärkt jede Körperrüstung um 5 Punkte gegen Waffen – einmal je Stück.</div>

<h2>Die Gruppen</h2>
{groups}
<p>Rüstungsteile, die irgendwo auf den Karten liegen, stehen unter
<a href="fundstuecke.html">Fundstücke auf den Karten</a>.</p>
"""
    doc.add("index.html", "Rüstungsliste", body)
    for file, title, text in group_pages:
        doc.add(file, title, text)
    doc.add("fundstuecke.html", "Fundstücke auf den Karten", found_body)
    for w, t in (("Schutzwerte", "index.html"), ("Stärke", "index.html"), ("Fundstücke", "fundstuecke.html")):
        doc.word(w, t)
    return doc
