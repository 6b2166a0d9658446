"""The spell book: the schools of magic and their spells (invented for the
world of the maps)."""

# id, name, css class, who teaches, introduction
SCHOOLS = [
    ("feuer", "Feuermagie", "fire", "der Orden der Flamme",
     "Die älteste Schule Sarnholts. Die Feuermagier hüten in ihren Klöstern das heilige Feuer des "
     "ersten Königs; ihre Zauber sind laut, hell und zerstörerisch. Wer ihnen dient, beginnt als "
     "Novize mit dem Fegen der Hallen."),
    ("wasser", "Wasser- und Eismagie", "water", "der Kreis des Wassers",
     "Der Kreis des Wassers entstand in den Oasen Durashis und hat heute auch in Kelstrand seine "
     "Anhänger. Seine Zauber heilen, schützen und lähmen – und im Norden werden sie zu Eis."),
    ("natur", "Naturmagie", "nature", "die Druiden",
     "Die Druiden hüten die alten Steine und sprechen mit den Tieren. Ihre Magie leiht sich die "
     "Kraft des Landes; in Städten ist sie schwach, im tiefen Wald am stärksten."),
    ("licht", "Lichtmagie", "light", "die zwölf Paladine",
     "Die Paladine erhalten ihre Zauber mit der Weihe. Lichtmagie wirkt gegen alles, was nicht "
     "leben sollte: Untote, Dämonen und die Diener der schwarzen Magier."),
    ("schwarz", "Schwarze Magie", "dark", "verborgene Lehrer",
     "Verboten in allen Städten und doch überall zu finden. Wer schwarze Magie wirkt, verliert "
     "Ansehen bei den Orden und den Paladinen; dafür gehorchen ihm Skelette, Dämonen und die "
     "Furcht seiner Feinde."),
    ("arkan", "Arkane Künste", "arcane", "die Gelehrten und Magister",
     "Keine Schule im eigentlichen Sinn, sondern das Wissen der Gelehrten: Blitze, Schlaf und die "
     "Bewegung der Dinge. Viele dieser Zauber stammen aus den Schriften der Ormeth."),
]

# school, name, circle, mana, effect, duration, perk (German caption) or None
SPELLS = [
    ("feuer", "Licht", 1, 5, "Eine Lichtkugel schwebt über dem Kopf und erhellt Höhlen und Gruften.",
     "5 Minuten", "Licht"),
    ("feuer", "Feuerpfeil", 1, 8, "Ein kleines Geschoss aus Feuer; 20 Schaden, entzündet Fackeln und Kerzen.",
     "sofort", None),
    ("feuer", "Feuerball", 2, 15, "Ein Feuerball zerplatzt beim Aufprall; 45 Schaden, Gegner brennen "
     "weiter.", "sofort", "Feuerball"),
    ("feuer", "Flammenwelle", 3, 30, "Eine Wand aus Flammen rollt vom Zaubernden fort; 35 Schaden an "
     "allen Gegnern in ihrem Weg.", "sofort", "Flammenwelle"),
    ("feuer", "Flammenschwert", 3, 25, "Eine Klinge aus Feuer erscheint in der Hand; 60 Schaden je Hieb, "
     "kein Stärkebedarf.", "1 Minute", "Flammenschwert"),
    ("feuer", "Feuerregen", 5, 60, "Feuer regnet auf alles im Umkreis von dreißig Schritt, Freund und "
     "Feind; 80 Schaden.", "10 Sekunden", "Feuerregen"),
    ("feuer", "Meteor", 6, 100, "Ein glühender Stein fällt vom Himmel; 200 Schaden am Einschlag, "
     "Gebäude fangen Feuer.", "sofort", "Meteor"),

    ("wasser", "Quellruf", 1, 5, "Ruft Wasser aus dem Boden; genug für einen Schluck, einen Trank oder "
     "ein gelöschtes Feuer.", "sofort", None),
    ("wasser", "Nebel", 2, 15, "Dichter Nebel umhüllt den Zaubernden; Schützen treffen schlecht, "
     "Verfolger verlieren die Spur.", "1 Minute", "Nebel"),
    ("wasser", "Vergiftung heilen", 2, 12, "Hebt jede Vergiftung auf, auch die durch Natter und Skorpion.",
     "sofort", "Vergiftung heilen"),
    ("wasser", "Eislanze", 3, 20, "Eine Lanze aus Eis durchbohrt einen Gegner; 50 Schaden, er wird für "
     "drei Herzschläge langsamer.", "sofort", "Eislanze"),
    ("wasser", "Eiswelle", 4, 35, "Eisige Luft vor dem Zaubernden; alle Gegner dort bewegen sich halb so "
     "schnell.", "20 Sekunden", "Eiswelle"),
    ("wasser", "Wasserschild", 4, 30, "Eine Hülle aus Wasser: Feuer und Pfeile richten nur halben "
     "Schaden an.", "2 Minuten", None),
    ("wasser", "Eisexplosion", 5, 55, "Ein Kristall zerspringt; alle Gegner im Umkreis frieren ein und "
     "können sich nicht rühren.", "8 Sekunden", "Eisexplosion"),

    ("natur", "Tier zähmen", 1, 10, "Ein wildes Tier bis zur Größe eines Wolfes wird zum Begleiter.",
     "bis zum Tod des Tieres", "Tier zähmen"),
    ("natur", "Heilung", 1, 10, "Schließt die eigenen Wunden; 40 Lebenspunkte.", "sofort", "Heilung"),
    ("natur", "Dornenhaut", 2, 18, "Die Haut wird hart wie Rinde; +15 Schutz gegen Waffen, wer zuschlägt, "
     "verletzt sich.", "2 Minuten", None),
    ("natur", "Tiere rufen", 3, 25, "Zwei Tiere der Gegend eilen herbei: Wölfe im Wald, Adler im Gebirge, "
     "Schakale in der Wüste.", "3 Minuten", "Tiere rufen"),
    ("natur", "Tiergestalt", 3, 30, "Verwandlung in Wolf, Bär oder Falke. Tiere greifen nicht an, Menschen "
     "schon.", "5 Minuten", "Tiergestalt"),
    ("natur", "Nacht zu Tag", 4, 40, "Für eine Stunde wird die Nacht taghell; Untote ziehen sich zurück.",
     "1 Stunde", "Nacht zu Tag"),
    ("natur", "Seelenwanderung", 5, 50, "Die Seele verlässt den Körper und erkundet die Gegend; der Körper "
     "bleibt schutzlos zurück.", "2 Minuten", "Seelenwanderung"),

    ("licht", "Heiliges Licht", 1, 8, "Ein Strahl, der Untote blendet und ihnen 30 Schaden zufügt.",
     "sofort", None),
    ("licht", "Fernheilung", 2, 15, "Heilt einen Gefährten in Sichtweite; 50 Lebenspunkte.", "sofort",
     "Fernheilung"),
    ("licht", "Waffensegen", 2, 20, "Die Waffe leuchtet; gegen Untote und Dämonen doppelter Schaden.",
     "3 Minuten", "Waffensegen"),
    ("licht", "Heiliger Schild", 3, 25, "Ein schimmernder Schild: schwarze Zauber prallen ab.",
     "1 Minute", None),
    ("licht", "Böses vernichten", 4, 45, "Vernichtet einen Untoten oder Dämon geringer Macht; "
     "mächtigen fügt er 150 Schaden zu.", "sofort", "Böses vernichten"),

    ("schwarz", "Vergiften", 1, 10, "Ein grüner Hauch; der Gegner verliert eine Minute lang Leben.",
     "1 Minute", "Vergiften"),
    ("schwarz", "Schwächen", 1, 12, "Raubt einem Gegner ein Drittel seiner Kraft und Rüstung.",
     "1 Minute", "Schwächen"),
    ("schwarz", "Vergessen", 2, 15, "Ein Zeuge vergisst das Verbrechen, das er eben gesehen hat.",
     "sofort", "Vergessen"),
    ("schwarz", "Goblin beschwören", 2, 20, "Ein Goblin erscheint, kämpft mit und stiehlt, was er "
     "findet.", "3 Minuten", "Goblin beschwören"),
    ("schwarz", "Blutrausch", 3, 20, "Doppelter Schaden im Nahkampf, aber jeder Treffer des Gegners "
     "zählt ebenfalls doppelt.", "30 Sekunden", "Blutrausch"),
    ("schwarz", "Skelett beschwören", 3, 30, "Ein Skelettkrieger erhebt sich aus dem Boden.",
     "5 Minuten", "Skelett beschwören"),
    ("schwarz", "Schrecken", 4, 35, "Alle Gegner im Umkreis fliehen voller Furcht.", "15 Sekunden",
     "Schrecken"),
    ("schwarz", "Wort der Herrschaft", 5, 50, "Ein Mensch oder Ork gehorcht jedem Befehl, bis der Zauber "
     "endet.", "1 Minute", "Wort der Herrschaft"),
    ("schwarz", "Dämon beschwören", 6, 90, "Ein Dämon aus der Tiefe kämpft für den Zaubernden. Wer zu "
     "wenig Mana hat, wird selbst angegriffen.", "5 Minuten", "Dämon beschwören"),

    ("arkan", "Telekinese", 1, 8, "Zieht einen Gegenstand heran oder bewegt einen Hebel in Sichtweite.",
     "sofort", "Telekinese"),
    ("arkan", "Schlaf", 2, 15, "Ein Mensch oder Tier schläft ein, bis es Schaden nimmt.", "1 Minute",
     "Schlaf"),
    ("arkan", "Blitzschlag", 3, 25, "Ein Blitz springt von Gegner zu Gegner, bis zu dreimal; 40 Schaden "
     "je Sprung.", "sofort", "Blitzschlag"),
    ("arkan", "Manaschild", 3, 0, "Treffer zehren am Mana statt an der Lebenskraft.", "bis das Mana "
     "erschöpft ist", None),
    ("arkan", "Blitz beschwören", 4, 45, "Ein Blitz schlägt an der gewählten Stelle ein; 120 Schaden.",
     "sofort", "Blitz beschwören"),
    ("arkan", "Runen lesen", 2, 10, "Macht die Inschriften der Ormeth für kurze Zeit lesbar; dauerhaft "
     "lernt man es mit dem Perk Altes Wissen.", "1 Minute", None),
]

CIRCLES = [
    (1, "Erster Kreis", "jeder, der die Weihe oder den passenden Lehrer hat"),
    (2, "Zweiter Kreis", "ab Stufe 5"),
    (3, "Dritter Kreis", "ab Stufe 10"),
    (4, "Vierter Kreis", "ab Stufe 15"),
    (5, "Fünfter Kreis", "ab Stufe 20"),
    (6, "Sechster Kreis", "ab Stufe 25 und nur mit magischem Stab"),
]
