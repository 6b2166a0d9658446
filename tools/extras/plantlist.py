"""Plants and herbs: every plant of the three world regions with where it
grows, read from the data files at build time."""
from worlddata import in_town
from htmlkit import Anchors, Doc, esc, table
from worlddata import DIRECTIONS

# section, German plural, family key in info.data, page, invented notes
PLANTS = [
    ("dragonroots", "Drachenwurzeln", "Drachenwurzel", "drachenwurzeln.html", {
        "use": "Grundstoff jedes Heiltranks. Roh gekaut stillt sie leichte Blutungen, hilft aber kaum. "
               "Alchemisten zahlen 15 Goldstücke für eine frische Wurzel, für eine uralte das Zehnfache.",
        "find": "Sie wächst im Schatten: unter alten Bäumen, an Nordhängen und in den Spalten der Felsen. "
                "Ein Messer genügt; wer sie mit dem Spaten aussticht, beschädigt sie.",
        "season": "Herbst; im Winter sind die Blätter welk, die Wurzel aber noch gut.",
    }),
    ("goblinberries", "Goblinbeeren", "Goblinbeerenstrauch", "goblinbeeren.html", {
        "use": "Roh gegessen machen sie für eine Weile flink (+10 Geschick für eine Stunde). Gekocht werden "
               "sie zu Gift – daraus stellen die Alchemisten Giftpfeile her. Für Manatränke braucht man "
               "drei frische Beeren.",
        "find": "Dornige Sträucher am Waldrand, an Hängen und, in Durashi, rund um die Oasen. Wo Goblins "
                "hausen, sind die Sträucher meist schon leer gepflückt.",
        "season": "Spätsommer; ein Strauch trägt nach der Ernte nach drei Tagen wieder.",
    }),
    ("kings sorrels", "Kronstöckel", "Kronstöckel", "kronstoeckel.html", {
        "use": "Das kostbarste Kraut der Welt: ein Trank aus Kronstöckel steigert den Geist dauerhaft "
               "(+1 Mana für immer). Man kann es auch roh essen; dann wirkt es nur halb.",
        "find": "Einzeln, an abgelegenen Plätzen, oft bei alten Steinen und Ruinen. Jede Pflanze gibt "
                "es nur einmal.",
        "season": "Es blüht das ganze Jahr; die goldene Blüte leuchtet in der Dämmerung schwach.",
    }),
]

RECIPES = [
    ("Heiltrank", "Drachenwurzel, Quellwasser", "Alchemie",
     "Schließt Wunden; gibt 50 Lebenspunkte zurück."),
    ("Starker Heiltrank", "zwei Drachenwurzeln, eine Goblinbeere, Quellwasser", "Alchemie",
     "Gibt 120 Lebenspunkte zurück."),
    ("Manatrank", "drei Goblinbeeren, Quellwasser", "Manatränke brauen",
     "Gibt 40 Mana zurück."),
    ("Elixier des Geistes", "Kronstöckel, Drachenwurzel, Wein", "Tränke mit permanenter Wirkung brauen",
     "+1 Mana und +1 Lernpunkt, dauerhaft."),
    ("Elixier der Stärke", "Kronstöckel, Bärenfett, Drachenwurzel", "Tränke mit permanenter Wirkung brauen",
     "+2 Stärke, dauerhaft."),
    ("Goblingift", "fünf gekochte Goblinbeeren, Natterngift", "Gift herstellen",
     "Für Giftpfeile und vergiftete Klingen."),
    ("Trank des Wolfes", "Drachenwurzel, Wolfszahn, zwei Goblinbeeren", "Verwandlungstränke brauen",
     "Verwandelt für eine halbe Stunde in einen Wolf."),
    ("Kältetrank", "Drachenwurzel, Schneehasenfell, Met", "Alchemie",
     "Schützt eine Stunde lang vor der Kälte Kelstrands."),
]


def direction_summary(r, entries):
    counts = {}
    for e in entries:
        if e.pos:
            d = r.direction(e.pos)
            counts[d] = counts.get(d, 0) + 1
    order = [d for row in DIRECTIONS for d in row]
    return ", ".join(f"{d} ({counts[d]})" for d in order if d in counts)


def build(regions, info):
    doc = Doc("plantlist", "Pflanzen und Kräuter")
    totals = []
    pages = []
    for sec, plural, family, file, notes in PLANTS:
        a = Anchors()
        desc = info.get(family.lower(), "").replace("\\n", "\n")
        paras = "".join(f"<p>{esc(p)}</p>" for p in desc.split("\n") if p.strip())
        parts = [f'<p class="lead">{esc(plural)}: Wo sie wachsen und wozu man sie braucht.</p>', paras,
                 table(None, [["<b>Verwendung</b>", esc(notes["use"])],
                              ["<b>Fundorte</b>", esc(notes["find"])],
                              ["<b>Erntezeit</b>", esc(notes["season"])]])]
        per_region = []
        jump = []
        for r in regions:
            entries = r.data.entries(sec)
            per_region.append(len(entries))
            if not entries:
                continue
            rid = a(r.title)
            jump.append(f'<a href="#{rid}">{esc(r.title)} ({len(entries)})</a>')
            rows = []
            for e in entries:
                if e.pos:
                    near = r.near(e.pos)
                    near_text = (in_town(near[0]) if near[1] else near[0]) if near else "–"
                    terrain = r.terrain(e.pos) or "–"
                    where = r.direction(e.pos)
                    xy = f"{e.pos[0]}, {e.pos[1]}"
                else:
                    near_text = terrain = where = "–"
                    xy = "–"
                name = f"<b>{esc(e.name)}</b>" if e.mark else esc(e.name)
                if e.mark:
                    name += ' <span class="badge">besonders</span>'
                rows.append([name, esc(where), esc(near_text), esc(terrain), f'<span class="small">{xy}</span>'])
            parts.append(f'<h2 id="{rid}">{esc(plural)} in {esc(r.title)}</h2>')
            parts.append(f"<p>{len(entries)} Fundorte: {esc(direction_summary(r, entries))}.</p>")
            parts.append(table(["Pflanze", "Lage", "Nächster Ort", "Gelände", "Karte (x, y)"], rows))
            doc.word(plural, f"{file}#{rid}", r.title)
            for e in entries:
                if e.mark:
                    doc.word(e.name, f"{file}#{rid}")
        if jump:
            parts.insert(3, '<p class="jump">' + " · ".join(jump) + "</p>")
        parts.append('<p class="small">Die Lage teilt die Karte in neun Felder; die Zahlen sind Bildpunkte '
                     "der Karte (1024 x 768), gezählt von der oberen linken Ecke.</p>")
        pages.append((file, plural, "\n".join(parts)))
        totals.append((sec, plural, family, file, per_region))
        doc.word(family, file)
        doc.word(plural, file)

    rows = [[f'<a href="{file}">{esc(plural)}</a>'] + [str(n) for n in per] + [str(sum(per))]
            for _, plural, _, file, per in totals]
    body = f"""
<p class="lead">Drei Pflanzen suchen Alchemisten, Heiler und Abenteurer in ganz Sarnholt: die
Drachenwurzel, die Goblinbeere und den seltenen Kronstöckel. Diese Liste nennt jeden Fundort
in Halvenor, Kelstrand und Durashi.</p>
{table(["Pflanze"] + [esc(r.title) for r in regions] + ["zusammen"], rows)}
<h2>Sammeln</h2>
<p>Pflanzen sammelt man mit der Aktionstaste. Gepflückte Drachenwurzeln und Goblinbeeren wachsen nach
einigen Tagen nach, ein Kronstöckel nicht. Wer das Perk <i>Alchemie</i> beherrscht, braut aus ihnen
Tränke (siehe <a href="rezepte.html">Rezepte</a>); alle anderen verkaufen sie an Kräuterhändler und
Alchemisten.</p>
<div class="tip"><b class="h">Tipp:</b> In Zorvat zeigt das Menü jeder Region die Fundorte unter
<i>Pflanzen und Kräuter</i>. Hervorgehobene Pflanzen sind besonders alt oder ergiebig.</div>
"""
    doc.add("index.html", "Pflanzen und Kräuter", body)
    for file, plural, text in pages:
        doc.add(file, plural, text)

    rows = [[f"<b>{esc(n)}</b>", esc(z), f"<i>{esc(p)}</i>", esc(w)] for n, z, p, w in RECIPES]
    body = ("<p class=\"lead\">Was die Alchemisten aus den drei Pflanzen brauen. Man braucht einen "
            "Alchemietisch und das genannte Perk.</p>\n"
            + table(["Trank", "Zutaten", "Perk", "Wirkung"], rows)
            + "\n<p>Leere Flaschen verkaufen die Alchemisten und die meisten Krämer.</p>")
    doc.add("rezepte.html", "Rezepte", body)
    doc.word("Rezepte", "rezepte.html")
    for n, *_ in RECIPES:
        doc.word(n, "rezepte.html")
    doc.word("Sammeln", "index.html")
    return doc
