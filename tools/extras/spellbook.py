"""The spell book: invented spells by school, with cost and effect."""
from htmlkit import Anchors, Doc, esc, german_key, table
from content.spells import CIRCLES, SCHOOLS, SPELLS


def scroll_price(circle):
    return 30 * circle * circle


def build(regions):  # noqa: ARG001 - same call as the other documents
    doc = Doc("spellbook", "Zauberbuch")
    circle_name = {c: n for c, n, _ in CIRCLES}
    anchors = {}
    school_pages = []
    for sid, title, css, who, intro in SCHOOLS:
        a = Anchors()
        spells = sorted([s for s in SPELLS if s[0] == sid], key=lambda s: (s[2], german_key(s[1])))
        cards = []
        for _, name, circle, mana, effect, duration, perk in spells:
            aid = a(name)
            anchors[name] = f"{sid}.html#{aid}"
            learn = (f"Perk <i>{esc(perk)}</i>" if perk else "nur als Spruchrolle")
            mana_text = f"{mana} Mana" if mana else "kein Mana"
            cards.append(f"""<div class="card {css}">
<h3 id="{aid}">{esc(name)} <span class="badge">{esc(circle_name[circle])}</span></h3>
<p>{esc(effect)}</p>
<p class="stats"><b>Kosten:</b> {esc(mana_text)} · <b>Dauer:</b> {esc(duration)} ·
<b>Erlernen:</b> {learn} · <b>Spruchrolle:</b> {scroll_price(circle)} Gold</p>
</div>""")
            doc.word(name, anchors[name], title)
            if perk and perk != name:
                doc.word(perk, anchors[name])
        body = (f'<p class="lead">{esc(intro)}</p>\n<p>Lehrer: {esc(who)}. {len(spells)} Zauber, '
                "nach Kreisen geordnet.</p>\n" + "\n".join(cards))
        school_pages.append((f"{sid}.html", title, body))
        doc.word(title, f"{sid}.html")

    rows = [[f'<a href="{sid}.html">{esc(t)}</a>', esc(who), str(sum(1 for s in SPELLS if s[0] == sid))]
            for sid, t, _, who, _ in SCHOOLS]
    circles = table(["Kreis", "Wer ihn wirken kann"], [[esc(n), esc(w)] for _, n, w in CIRCLES])
    body = f"""
<p class="lead">Die Zauber Sarnholts, nach ihren sechs Schulen geordnet: was sie kosten, was sie
bewirken und wie man sie lernt.</p>

<h2>Mana</h2>
<p>Jeder Zauber kostet Mana. Mana kehrt im Schlaf zurück, langsam auch im Gehen, wenn man das Perk
<i>Mana-Regeneration</i> beherrscht; schneller hilft ein Manatrank (siehe die Pflanzenliste).
Das Perk <i>Mana</i> und Elixiere aus Kronstöckel vergrößern den Vorrat dauerhaft.</p>

<h2>Spruchrollen und Runen</h2>
<p>Einen Zauber kann man auf zwei Arten wirken. Eine <b>Spruchrolle</b> kann jeder lesen; sie zerfällt
dabei zu Staub. Wer den Zauber als Perk gelernt hat, wirkt ihn so oft er will mit seiner
<b>Rune</b>, solange das Mana reicht. Spruchrollen verkaufen die Magier der Orden, manche liegen in
Magiertruhen.</p>

<h2>Die Kreise</h2>
<p>Die Zauber sind in sechs Kreise geteilt. Je höher der Kreis, desto mehr Erfahrung braucht man.</p>
{circles}

<h2>Die Schulen</h2>
{table(["Schule", "Lehrer", "Zauber"], rows)}
<div class="warn"><b class="h">Vorsicht:</b> Wer schwarze Magie wirkt, verliert Ruf beim Orden der
Flamme, beim Kreis des Wassers und bei den Paladinen. Ein Paladin lernt keine schwarzen Zauber.</div>
"""
    doc.add("index.html", "Zauberbuch", body)
    for file, title, text in school_pages:
        doc.add(file, title, text)

    rows = []
    school_title = {s[0]: s[1] for s in SCHOOLS}
    for _, name, circle, mana, effect, _, _ in sorted(SPELLS, key=lambda s: german_key(s[1])):
        sid = anchors[name].split(".")[0]
        rows.append([f'<a href="{anchors[name]}">{esc(name)}</a>', esc(school_title[sid]), str(circle),
                     str(mana), esc(effect)])
    doc.add("alle.html", "Alle Zauber von A bis Z",
            "<p class=\"lead\">Alle Zauber in alphabetischer Reihenfolge.</p>\n"
            + table(["Zauber", "Schule", "Kreis", "Mana", "Wirkung"], rows))
    for w in ("Mana", "Spruchrolle", "Rune", "Kreis"):
        doc.word(w, "index.html")
    doc.word("A bis Z", "alle.html")
    return doc
