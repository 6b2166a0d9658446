"""The reputation list: the groups of the world and what raises or lowers
one's standing with them. Contacts come from the data files."""
from htmlkit import esc, standalone, table
from content.factions import FACTIONS, RANKS


def find_contact(regions, name):
    """(name, region, where) of a person in the data, or None."""
    for r in regions:
        if name.startswith("@"):
            entries = [e for e in r.data.entries(name[1:]) if e.pos]
            if entries:
                e = entries[0]
                return e.name, r, e
            continue
        for sec in r.data.order:
            for e in r.data.entries(sec):
                if e.name == name and e.pos:
                    return e.name, r, e
    return None


def where(r, e):
    return f"{r.title}, {r.where(e.pos)}"


def build(regions):
    names = {f[0]: f[1] for f in FACTIONS}
    parts = ["""
<p class="lead">Wie man in Sarnholt angesehen ist, entscheidet, wer einem etwas verkauft, wer einen
unterrichtet – und wer einem ein Messer in den Rücken stößt. Diese Liste nennt die Gruppen der
Spielwelt, was ihren Ruf hebt und senkt und was er einbringt.</p>
<h2>Die Stufen des Rufs</h2>
<p>Der Ruf bei jeder Gruppe ist eine Zahl von −100 bis 100; zu Beginn steht er überall bei 0. Im
Spiel zeigt ihn das Tagebuch unter <b>Ruf</b>.</p>
""", table(["Stufe", "Wert", "Folgen"], [[f"<b>{esc(n)}</b>", esc(v), esc(t)] for n, v, t in RANKS]),
             """<div class="note"><b class="h">Gegner:</b> Manche Gruppen sind verfeindet. Was den Ruf bei
der einen hebt, senkt ihn bei ihren Gegnern um die Hälfte der Punkte.</div>"""]
    jump = " · ".join(f'<a href="#{fid}">{esc(name)}</a>' for fid, name, *_ in FACTIONS)
    parts.append(f'<h2>Die Gruppen</h2>\n<p class="jump">{jump}</p>')
    for fid, name, region, contacts, text, raises, lowers, rewards, rivals in FACTIONS:
        found = [c for c in (find_contact(regions, n) for n in contacts) if c]
        rows = [[esc(w), f'<span class="plus">+{p}</span>'] for w, p in raises]
        rows += [[esc(w), f'<span class="minus">−{-p}</span>'] for w, p in lowers]
        contact = ""
        if found:
            contact = ("<p><b>Ansprechpartner:</b> "
                       + "; ".join(f"{esc(n)} ({esc(where(r, e))})" for n, r, e in found) + "</p>")
        rival = ""
        if rivals:
            rival = ("<p><b>Gegner:</b> " + ", ".join(f'<a href="#{x}">{esc(names[x])}</a>' for x in rivals)
                     + "</p>")
        parts.append(f"""<div class="card" id="{fid}">
<h2>{esc(name)} <span class="badge">{esc(region)}</span></h2>
<p>{esc(text)}</p>
{contact}
{table(["Was den Ruf ändert", "Punkte"], rows, "grid wide pts")}
<p><b>Belohnung:</b> {esc(rewards)}</p>
{rival}
</div>""")
    parts.append("""<h2>Den Ruf wiederherstellen</h2>
<p>Wer es sich mit einer Gruppe verdorben hat, kann bei ihrem Anführer eine Buße zahlen: 50 Gold je
fehlendem Punkt bis zur Stufe <i>Misstrauisch</i>. Bei den Vessari und den schwarzen Magiern hilft
kein Gold – nur Taten.</p>""")
    return "reputationlist.html", standalone("Rufliste", "\n".join(parts))
