"""The cheat list: the game's console commands (invented), with the perk,
region and teleporter names of the data files."""
from htmlkit import Anchors, esc, german_key, standalone, table
import perklist
from teleporterstones import is_hub

# group, [(command, German explanation)]
COMMANDS = [
    ("Held", [
        ("god", "Unverwundbar an oder aus. Stürze, Gift und Feuer schaden nicht mehr."),
        ("heal", "Lebenskraft ganz auffüllen."),
        ("mana", "Mana ganz auffüllen."),
        ("restore", "Lebenskraft, Mana und Ausdauer auffüllen und alle Vergiftungen heilen."),
        ("addxp <zahl>", "Erfahrungspunkte gutschreiben; Stufenaufstiege folgen wie im Spiel."),
        ("setlevel <stufe>", "Die Stufe direkt setzen (1 bis 50). Lernpunkte gibt es dafür nicht."),
        ("addlp <zahl>", "Lernpunkte gutschreiben."),
        ("setattr <wert> <zahl>", "Einen Grundwert setzen: str (Stärke), dex (Geschick), int (Geist), "
         "hp (Lebenskraft), mp (Mana)."),
        ("learnperk <id>", "Ein Perk sofort lernen, ohne Lehrer und ohne Lernpunkte (die Namen stehen unten)."),
        ("forgetperk <id>", "Ein Perk wieder vergessen; die Lernpunkte kommen nicht zurück."),
        ("morph <tier>", "Sofort verwandeln: wolf, baer, falke, goblin. Mit morph off zurück."),
    ]),
    ("Gegenstände und Gold", [
        ("gold <zahl>", "Gold gutschreiben; eine negative Zahl nimmt Gold weg."),
        ("additem <id> [anzahl]", "Einen Gegenstand ins Gepäck legen (Namen unten)."),
        ("repair", "Alle angelegten Waffen und Rüstungen ausbessern."),
        ("clearbag", "Das Gepäck leeren – Vorsicht, auch Auftragsgegenstände verschwinden."),
        ("unlock", "Das Schloss der Truhe oder Tür vor dem Helden öffnen."),
    ]),
    ("Welt", [
        ("settime <hh:mm>", "Die Uhrzeit setzen, z. B. settime 06:00 für den Morgen."),
        ("freezetime", "Die Zeit anhalten oder wieder laufen lassen."),
        ("weather <art>", "Das Wetter setzen: clear, rain, fog, snow, storm, sandstorm."),
        ("spawn <id> [anzahl]", "Ein Wesen vor dem Helden erscheinen lassen, z. B. spawn wolf 3."),
        ("kill", "Das Ziel vor dem Helden sofort besiegen."),
        ("killall", "Alle Gegner im Umkreis von fünfzig Schritt besiegen."),
        ("revive", "Das besiegte Ziel wiederbeleben (rettet verpatzte Aufträge)."),
        ("peace", "Alle Wesen im Umkreis werden friedlich, bis man sie angreift."),
    ]),
    ("Reisen", [
        ("goto <region> <x> <y>", "Den Helden an eine Stelle einer Karte versetzen. x und y sind dieselben "
         "Bildpunkte, die Zorvat verwendet (1024 x 768)."),
        ("gotostone <id>", "Zu einem Hauptstein der Teleportsteine reisen (Namen unten)."),
        ("unlockstones", "Alle Teleportsteine freischalten, als hätte man jeden berührt."),
        ("revealmap", "Die ganze Karte der Region aufdecken."),
        ("noclip", "Durch Wände und Felsen gehen und fliegen. Noch einmal eingeben zum Beenden."),
        ("speed <faktor>", "Laufgeschwindigkeit vervielfachen; speed 1 stellt sie zurück."),
    ]),
    ("Ruf", [
        ("showrep", "Den Ruf bei allen Gruppen anzeigen."),
        ("rep <gruppe> <zahl>", "Den Ruf bei einer Gruppe setzen, von −100 bis 100. Die Gruppen stehen in "
         "der Rufliste; ihre Namen hier: flamme, wasser, paladine, druiden, waldlaeufer, vessari, buerger, "
         "rebellen, jarl, nomaden, banditen, orks, schwarz."),
        ("clearcrimes", "Alle Verbrechen vergessen machen; die Wachen suchen den Helden nicht mehr."),
    ]),
    ("Anzeige", [
        ("showpos", "Die Position des Helden als Kartenkoordinaten anzeigen – so lassen sich Fundorte mit "
         "Zorvat vergleichen."),
        ("fps", "Bilder pro Sekunde anzeigen."),
        ("hud", "Alle Anzeigen ein- oder ausblenden, etwa für Bildschirmfotos."),
        ("help [befehl]", "Die Befehle auflisten oder einen erklären."),
    ]),
]

ITEMS = [
    ("drachenwurzel", "Drachenwurzel"), ("goblinbeere", "Goblinbeere"), ("kronstoeckel", "Kronstöckel"),
    ("heiltrank", "Heiltrank"), ("manatrank", "Manatrank"), ("dietrich", "Dietrich"),
    ("runenstein", "Runenstein (leer)"), ("fackel", "Fackel"), ("erzbrocken", "Erzbrocken"),
    ("muehlstein", "Mühlstein"), ("pfeil", "Pfeil"), ("bolzen", "Bolzen"),
    ("kettenhemd", "Kettenhemd"), ("plattenruestung", "Plattenrüstung"), ("erzschwert", "Erzschwert"),
]

SPAWN = [("wolf", "Wolf"), ("keiler", "Keiler"), ("schwarzbaer", "Schwarzbär"), ("goblin", "Goblin"),
         ("steintroll", "Steintroll"), ("frostwolf", "Frostwolf"), ("eistroll", "Eistroll"),
         ("skorpion", "Riesenskorpion"), ("sandwurm", "Sandwurm"), ("skelett", "Skelettkrieger"),
         ("ork", "Orkkrieger")]

REGION_IDS = [("halvenor", "Halvenor"), ("kelstrand", "Kelstrand"), ("durashi", "Durashi"),
              ("ulmarak", "Tempel Ul Marak"), ("ahnengraeber", "Ahnengräber")]


def cmd_id(text):
    """A console name: lower case ASCII, underscores for blanks."""
    t = text.lower().replace(",", "")
    for a, b in (("ä", "ae"), ("ö", "oe"), ("ü", "ue"), ("ß", "ss"), ("ø", "oe"), ("å", "aa")):
        t = t.replace(a, b)
    return "_".join(t.split())


def build(regions):
    a = Anchors()
    parts = ["""
<p class="lead">Die Entwicklerkonsole von Sarnholt&nbsp;3 und ihre Befehle. Wer schummelt, verpasst
das halbe Abenteuer – aber manchmal rettet ein Befehl einen verpatzten Auftrag.</p>

<h2>Die Konsole einschalten</h2>
<ol>
<li>Im Hauptmenü <b>Optionen › Spiel</b> wählen und <b>Entwicklerkonsole</b> einschalten.</li>
<li>Im Spiel öffnet <kbd>F10</kbd> die Konsole; <kbd>F10</kbd> oder <kbd>Esc</kbd> schließt sie wieder.</li>
<li>Einen Befehl eintippen und mit <kbd>Enter</kbd> bestätigen. <kbd>↑</kbd> holt den letzten Befehl
zurück, <kbd>Tab</kbd> ergänzt Namen.</li>
</ol>
<div class="warn"><b class="h">Achtung:</b> Ein Spielstand, in dem die Konsole benutzt wurde, ist als
solcher markiert; Erfolge gibt es für ihn nicht mehr. Vorher speichern!</div>
<p>Namen mit Leerzeichen schreibt man mit Unterstrich (<code>large_weapons_ii</code>) oder in
Anführungszeichen (<code>"large weapons ii"</code>). Groß- und Kleinschreibung spielt keine Rolle.</p>
"""]
    jump = []
    for group, commands in COMMANDS:
        gid = a(group)
        jump.append(f'<a href="#{gid}">{esc(group)}</a>')
        rows = [[f'<code>{esc(c)}</code>', esc(t)] for c, t in commands]
        parts.append(f'<h2 id="{gid}">{esc(group)}</h2>')
        parts.append(table(["Befehl", "Wirkung"], rows, "grid wide cmds"))

    # names for the commands, from the data
    nid = a("Namen")
    jump.append(f'<a href="#{nid}">Namen für die Befehle</a>')
    parts.append(f'<h2 id="{nid}">Namen für die Befehle</h2>')
    parts.append("<h3>Regionen für <code>goto</code></h3>")
    parts.append(table(["Name", "Region"], [[f"<code>{i}</code>", esc(t)] for i, t in REGION_IDS]))

    hubs = []
    for r in regions:
        for e in r.data.entries("teleporter stones"):
            if is_hub(e):
                hubs.append([f"<code>{esc(cmd_id(e.name.replace('Teleportstein', '').strip() or e.name))}"
                             "</code>", esc(e.name), esc(r.title)])
    parts.append("<h3>Hauptsteine für <code>gotostone</code></h3>")
    parts.append(table(["Name", "Teleportstein", "Region"], hubs) if hubs else "<p>–</p>")

    perks = {}
    for r, rows in perklist.collect(regions):
        for sec, de, *_ in rows:
            perks.setdefault(sec[5:].strip().lower(), de)
    perk_rows = [[f"<code>{esc(cmd_id(k))}</code>", esc(v)]
                 for k, v in sorted(perks.items(), key=lambda kv: german_key(kv[1]))]
    half = (len(perk_rows) + 1) // 2
    both = [perk_rows[i] + (perk_rows[i + half] if i + half < len(perk_rows) else ["", ""])
            for i in range(half)]
    parts.append(f"<h3>Perks für <code>learnperk</code> und <code>forgetperk</code> ({len(perk_rows)})</h3>")
    parts.append(table(["Name", "Perk", "Name", "Perk"], both))

    parts.append("<h3>Gegenstände für <code>additem</code></h3>")
    parts.append(table(["Name", "Gegenstand"], [[f"<code>{i}</code>", esc(t)] for i, t in ITEMS]))
    parts.append("<h3>Wesen für <code>spawn</code></h3>")
    parts.append(table(["Name", "Wesen"], [[f"<code>{i}</code>", esc(t)] for i, t in SPAWN]))

    parts.insert(1, '<p class="jump">' + " · ".join(jump) + "</p>")
    return "cheatlist.html", standalone("Cheatliste", "\n".join(parts))
