"""The teleporter stones of the three world regions with their places and
destinations, read from the data files at build time."""
import math

from worlddata import in_town
from htmlkit import Anchors, Doc, esc, table


def is_hub(e):
    """Stones with a name of their own (not just a number) are main stones."""
    return e.mark or not e.name.rstrip().split()[-1].isdigit()


def build(regions):
    doc = Doc("teleporterstones", "Teleportsteine")
    overview = []
    hubs_all = []
    region_pages = []
    for r in regions:
        stones = r.data.entries("teleporter stones")
        hubs = [e for e in stones if is_hub(e) and e.pos]
        others = [e for e in stones if not is_hub(e)]
        hubs_all += [(r, h) for h in hubs]
        a = Anchors()
        anchor = {id(e): a(e.name) for e in hubs + others}
        rows = []
        for e in hubs + others:
            if e.pos:
                near = r.near(e.pos)
                near_text = (in_town(near[0]) if near[1] else near[0]) if near else "–"
                terrain = r.terrain(e.pos) or "–"
                where, xy = r.direction(e.pos), f"{e.pos[0]}, {e.pos[1]}"
            else:
                near_text = terrain = where = xy = "–"
            if is_hub(e):
                name = f'<b>{esc(e.name)}</b> <span class="badge">Hauptstein</span>'
                target = "alle Hauptsteine"
            else:
                name = esc(e.name)
                best = None
                if e.pos:
                    for h in hubs:
                        d = math.hypot(h.pos[0] - e.pos[0], h.pos[1] - e.pos[1])
                        if best is None or d < best[0]:
                            best = (d, h)
                target = (f'<a href="#{anchor[id(best[1])]}">{esc(best[1].name)}</a>' if best else "–")
            aid = anchor[id(e)]
            rows.append([f'<a name="{aid}" id="{aid}"></a>{name}', esc(where), esc(near_text), esc(terrain),
                         target, f'<span class="small">{xy}</span>'])
            if is_hub(e):
                doc.word(e.name, f"{r.id}.html#{aid}")
        body = (f"<p class=\"lead\">{len(stones)} Teleportsteine stehen in {esc(r.title)}, "
                f"davon {len(hubs)} Hauptsteine.</p>\n"
                + table(["Stein", "Lage", "Nächster Ort", "Gelände", "Ziel", "Karte (x, y)"], rows)
                + "\n<p class=\"small\">Die Lage teilt die Karte in neun Felder; die Zahlen sind Bildpunkte "
                  "der Karte (1024 x 768), gezählt von der oberen linken Ecke.</p>")
        region_pages.append((f"{r.id}.html", f"Teleportsteine in {r.title}", body))
        overview.append([f'<a href="{r.id}.html">{esc(r.title)}</a>', str(len(hubs)), str(len(others)),
                         str(len(stones))])
        doc.word(r.title, f"{r.id}.html")

    hub_rows = [[f'<a href="{r.id}.html">{esc(r.title)}</a>', esc(h.name),
                 esc(r.where(h.pos) if h.pos else "–")] for r, h in hubs_all]
    body = f"""
<p class="lead">Überall in Sarnholt stehen mannshohe Steine mit leuchtenden Runen, Werke der
Ormeth, die vor den Menschen in diesem Land lebten. Wer sie zu nutzen weiß, reist in einem Augenblick
von einem zum anderen.</p>

<h2>So reist man</h2>
<ol>
<li>Einen Stein zum ersten Mal berühren: Seine Runen leuchten auf, und man erhält den passenden
<b>Runenstein</b>. Er wiegt nichts und bleibt im Gepäck.</li>
<li>Den Runenstein eines Ziels benutzen, während man neben einem beliebigen Teleportstein steht.</li>
<li>Ein <b>Wegstein</b> (die nummerierten Steine) bringt nur zu seinem nächsten Hauptstein. Die
<b>Hauptsteine</b> in den Städten sind untereinander verbunden, auch über die Grenzen der
Regionen hinweg.</li>
</ol>
<div class="warn"><b class="h">Vorsicht:</b> Im Kampf versagen die Steine. Wer verfolgt wird, muss
erst die Verfolger abschütteln.</div>

<h2>Übersicht</h2>
<p>Auf der Karte zeigt Zorvat die Steine im Menü jeder Region unter <i>Objekte › Teleportsteine</i>.</p>
{table(["Region", "Hauptsteine", "Wegsteine", "zusammen"], overview)}

<h2>Die Hauptsteine</h2>
{table(["Region", "Stein", "Lage"], hub_rows)}
<p>Wer mit dem Perk <i>Altes Wissen</i> die Inschriften liest, erfährt mehr über die Ormeth – und
findet manchen Stein, der auf keiner Karte steht.</p>
"""
    doc.add("index.html", "Teleportsteine", body)
    for file, title, text in region_pages:
        doc.add(file, title, text)
    doc.word("Teleportsteine", "index.html")
    doc.word("Runenstein", "index.html")
    doc.word("Hauptstein", "index.html")
    doc.word("Wegstein", "index.html")
    doc.word("Ormeth", "index.html")
    return doc
