"""The armour list: pieces with protection values and where to get them.

Protection: against weapons, arrows, fire and magic. Weight in pounds,
price in gold, strength needed to wear it. Sources name people and places
of the data files at build time:
  ("sec", region, section, n)  the n-th entity of a section (wraps round)
  ("role", region, words, section, n)  the first entity whose name starts
        with one of the words, else the n-th of the section
  ("chests", region, section)  the chests of a kind in a region
  ("item", region, name)  an item of the map, when the data holds it
  ("text", words)
"""

GROUPS = [
    ("leicht", "Leichte Rüstungen",
     "Leder und Stoff. Man schwimmt, klettert und schleicht darin fast wie ohne Rüstung; gegen ein "
     "Schwert hilft sie wenig."),
    ("mittel", "Mittlere Rüstungen",
     "Kettenhemden und Schuppenpanzer. Der gute Mittelweg für Jäger und Söldner."),
    ("schwer", "Schwere Rüstungen",
     "Plattenrüstungen. Der beste Schutz, aber laut, schwer und nichts für Schwimmer."),
    ("robe", "Roben und Gewänder",
     "Die Kleidung der Orden. Kaum Schutz gegen Waffen, dafür gegen Magie; Roben eines Ordens trägt "
     "nur, wer zu ihm gehört."),
    ("helm", "Helme und Kopfbedeckungen", "Ein Helm zählt zusätzlich zur Rüstung."),
    ("schild", "Schilde", "Ein Schild schützt nur, wer das Perk Schildparade beherrscht, voll; "
     "sonst zählt die Hälfte."),
    ("sonst", "Umhänge, Stiefel und Schmuck",
     "Kleinigkeiten, die viel ausmachen – besonders in der Kälte Kelstrands und der Hitze Durashis."),
]

# group, name, weapons, arrows, fire, magic, weight, price, strength, note, sources
PIECES = [
    ("leicht", "Gepolsterter Wams", 5, 3, 0, 0, 6, 40, 0, "Die erste Rüstung fast jedes Abenteurers.",
     [("role", "halvenor", ["Tuchhändler", "Krämer", "Händler"], "merchants", 0)]),
    ("leicht", "Lederrüstung", 10, 8, 2, 0, 12, 120, 10, "Gehärtetes Leder über Wolle.",
     [("role", "halvenor", ["Tuchhändler", "Händler"], "merchants", 1),
      ("role", "kelstrand", ["Händler", "Pelzhändler"], "merchants", 0)]),
    ("leicht", "Jägerkleidung", 12, 14, 2, 0, 11, 180, 10, "Grün und braun gefleckt; Wild bemerkt den "
     "Träger später.", [("sec", "halvenor", "hunters", 0), ("sec", "kelstrand", "hunters", 1)]),
    ("leicht", "Waldläuferrüstung", 16, 18, 4, 2, 13, 450, 15, "Nur für Mitglieder des Rings der "
     "Waldläufer.", [("sec", "halvenor", "ranger", 0)]),
    ("leicht", "Gewand der Vessari", 14, 10, 2, 6, 8, 600, 10, "Schwarz, lautlos; Taschendiebstahl "
     "gelingt leichter.", [("sec", "durashi", "vessari", 0), ("sec", "halvenor", "vessari", 0)]),
    ("leicht", "Nomadengewand", 8, 10, 10, 2, 7, 150, 0, "Schützt vor der Mittagshitze wie das Perk "
     "Resistenz gegen Hitze.", [("sec", "durashi", "nomads", 0), ("sec", "durashi", "merchants", 0)]),

    ("mittel", "Kettenhemd", 22, 16, 4, 0, 28, 400, 20, "Ringe aus Eisen, über einem gepolsterten Wams.",
     [("sec", "halvenor", "smiths", 1), ("sec", "durashi", "smiths", 0)]),
    ("mittel", "Söldnerrüstung", 26, 20, 6, 0, 32, 650, 25, "Kette und Leder; bei jedem Wirt gern "
     "gesehen.", [("role", "halvenor", ["Waffenhändler", "Hauptmann"], "smiths", 2),
                  ("chests", "halvenor", "weapon chests")]),
    ("mittel", "Schuppenpanzer", 30, 26, 8, 2, 36, 900, 30, "Bronzeschuppen auf Leder; klirrt bei jedem "
     "Schritt.", [("role", "durashi", ["Waffenhändler"], "smiths", 1)]),
    ("mittel", "Pelzgefütterte Kettenrüstung", 28, 20, 4, 2, 38, 950, 30, "Hält in Kelstrand warm, in "
     "Durashi ist sie eine Qual.", [("sec", "kelstrand", "smiths", 0), ("sec", "kelstrand", "smiths", 1)]),
    ("mittel", "Rüstung des Karawanenwächters", 27, 24, 12, 0, 30, 850, 25, "Kette unter weißem Leinen; "
     "die Sonne brennt nicht durch.", [("role", "durashi", ["Karawanenführer", "Karawanenführerin"],
                                       "merchants", 2)]),

    ("schwer", "Plattenrüstung", 45, 40, 10, 5, 55, 2200, 45, "Die Rüstung der Ritter Halvenors.",
     [("sec", "halvenor", "smiths", 5)]),
    ("schwer", "Orkische Eisenrüstung", 40, 30, 5, 0, 62, 600, 50, "Grob geschmiedet, riecht nach Ork. "
     "Wer sie trägt, wird von Orks nicht sofort angegriffen.",
     [("text", "Beute von den Orkeliten in Halvenor"), ("chests", "halvenor", "weapon chests")]),
    ("schwer", "Jarlsrüstung", 48, 42, 12, 8, 58, 2600, 45, "Platte mit Bärenfell und Runen; nur für "
     "Freunde des Jarls.", [("sec", "kelstrand", "smiths", 2)]),
    ("schwer", "Erzrüstung", 55, 50, 20, 15, 50, 4000, 50, "Aus magischem Erz geschmiedet; leichter, als "
     "sie aussieht. Ein Schmied mit dem Perk Erzwaffen schmieden fertigt sie gegen fünf Erzbrocken.",
     [("item", "halvenor", "Erzbrocken"), ("sec", "halvenor", "smiths", 5)]),
    ("schwer", "Rüstung der Paladine", 60, 55, 25, 30, 52, 0, 40, "Wird nicht verkauft: Jeder, der die "
     "Weihe empfängt, erhält sie von den zwölf Paladinen.",
     [("sec", "halvenor", "twelve paladins", 0), ("sec", "kelstrand", "twelve paladins", 0),
      ("sec", "durashi", "twelve paladins", 0)]),

    ("robe", "Novizenrobe", 4, 2, 10, 10, 4, 0, 0, "Erhält jeder Novize des Ordens der Flamme.",
     [("sec", "kelstrand", "fire mages", 0), ("sec", "halvenor", "fire mages", 0)]),
    ("robe", "Robe des Feuermagiers", 10, 6, 40, 25, 6, 1200, 0, "Rot mit goldenem Saum; Feuer kann ihr "
     "kaum etwas anhaben.", [("sec", "kelstrand", "fire mages", 0), ("sec", "halvenor", "fire mages", 1)]),
    ("robe", "Robe des Wassermagiers", 10, 8, 25, 35, 6, 1200, 0, "Blau und fließend; vor allem Schutz "
     "gegen Gift und Magie.", [("sec", "durashi", "watermages", 0)]),
    ("robe", "Druidengewand", 12, 10, 15, 25, 7, 800, 0, "Ungefärbte Wolle mit Efeu; Tiere greifen den "
     "Träger seltener an.", [("sec", "halvenor", "druids", 0), ("sec", "kelstrand", "druids", 0)]),
    ("robe", "Schwarze Robe", 12, 6, 20, 45, 6, 2500, 0, "Man kauft sie nicht, man findet sie – und "
     "sollte sie nicht in der Stadt tragen.", [("chests", "halvenor", "mage chests"),
                                               ("chests", "durashi", "mage chests")]),

    ("helm", "Lederkappe", 3, 3, 0, 0, 2, 30, 0, "", [("role", "halvenor", ["Krämer", "Händler"],
                                                       "merchants", 2)]),
    ("helm", "Eisenhelm", 8, 8, 2, 0, 6, 180, 15, "", [("sec", "halvenor", "smiths", 0),
                                                      ("sec", "kelstrand", "smiths", 2)]),
    ("helm", "Hörnerhelm", 10, 8, 2, 2, 8, 260, 20, "Flößt Orks Respekt ein.",
     [("sec", "kelstrand", "smiths", 1)]),
    ("helm", "Eisenhelm des Jarls", 14, 12, 4, 6, 7, 0, 20, "Hängt seit drei Generationen in der Halle "
     "des Jarls; er gehört dem, der ihn zurückbringt.", [("item", "kelstrand", "Eisenhelm des Jarls")]),
    ("helm", "Turban mit Kettenschleier", 7, 9, 8, 2, 4, 220, 10, "Schützt vor Sand und Hitze.",
     [("sec", "durashi", "smiths", 2)]),
    ("helm", "Helm der Paladine", 15, 15, 6, 10, 8, 0, 20, "Gehört zur Rüstung der Paladine.",
     [("sec", "halvenor", "twelve paladins", 1)]),

    ("schild", "Holzschild", 8, 12, 0, 0, 8, 60, 10, "Brennt leicht.",
     [("role", "halvenor", ["Krämer", "Händler"], "merchants", 3)]),
    ("schild", "Rundschild", 14, 18, 4, 0, 12, 240, 20, "Linde mit Eisenbuckel, wie ihn die Nordleute "
     "tragen.", [("sec", "kelstrand", "smiths", 0)]),
    ("schild", "Turmschild", 22, 30, 6, 0, 22, 520, 35, "Deckt fast den ganzen Mann.",
     [("sec", "halvenor", "smiths", 3)]),
    ("schild", "Schild der Paladine", 25, 30, 12, 15, 16, 0, 30, "Mit dem Zeichen der Sonne; nur für "
     "geweihte Paladine.", [("sec", "halvenor", "twelve paladins", 2)]),

    ("sonst", "Robbenfellmantel", 2, 2, 0, 0, 5, 200, 0, "Schützt vor Kälte und Nässe wie das Perk "
     "Resistenz gegen Kälte.", [("item", "kelstrand", "Robbenfellmantel"),
                                ("role", "kelstrand", ["Pelzhändler"], "merchants", 3)]),
    ("sonst", "Schneeschuhe", 0, 0, 0, 0, 3, 80, 0, "Wer sie trägt, sinkt im Schnee nicht ein.",
     [("item", "kelstrand", "Schneeschuhe")]),
    ("sonst", "Wolfsfellumhang", 3, 3, 0, 0, 5, 150, 0, "Warm und ein wenig furchteinflößend.",
     [("sec", "halvenor", "hunters", 2)]),
    ("sonst", "Wüstenstiefel", 2, 0, 4, 0, 3, 90, 0, "Sand dringt nicht ein; man läuft schneller auf "
     "Dünen.", [("sec", "durashi", "merchants", 1)]),
    ("sonst", "Amulett des Lebens", 0, 0, 0, 10, 0, 0, 0, "+20 Lebenskraft, solange man es trägt.",
     [("item", "halvenor", "Amulett des Lebens")]),
    ("sonst", "Ring der Flinkheit", 0, 0, 0, 5, 0, 0, 0, "+5 Geschick.",
     [("item", "halvenor", "Ring der Flinkheit")]),
    ("sonst", "Amulett des Skorpions", 0, 0, 0, 10, 0, 0, 0, "Skorpiongift wirkt nicht mehr.",
     [("item", "durashi", "Amulett des Skorpions")]),
    ("sonst", "Amulett der Ahnen", 0, 0, 5, 20, 0, 0, 0, "Wer es trägt, hört die Stimmen der Ahnen.",
     [("item", "kelstrand", "Amulett der Ahnen")]),
]

# Names of pieces found on the maps: any item whose name holds one of these.
WEARABLE = ["helm", "rüstung", "panzer", "schild", "mantel", "umhang", "schuhe", "stiefel", "handschuh",
            "amulett", "ring ", "ring der", "robe", "gewand", "kappe", "krone", "maske"]
