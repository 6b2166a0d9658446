"""Ul Marak: the sunken temple beneath the desert, a floor plan of halls,
chapels and cells."""
from regions.common import Region
from world import dist

ROOMS = [
    # index in the feature file's rooms, German, English, German, English
    (0, "Allerheiligstes", "Inner sanctum", "Der runde Saal mit dem Hochaltar. Hier wurde die Sonne angebetet, "
     "als Ul Marak noch unter freiem Himmel lag.", "The round hall with the high altar. Here the sun was "
     "worshipped when Ul Marak still lay under the open sky."),
    (1, "Vorkammer", "Antechamber", "Die Kammer vor dem Allerheiligsten, mit dem Becken der Reinigung.",
     "The chamber before the inner sanctum, with the basin of purification."),
    (2, "Große Säulenhalle", "Great hall of pillars", "Eine Halle mit vierundzwanzig Säulen und einem langen "
     "Wasserbecken in der Mitte.", "A hall of twenty-four pillars with a long pool of water in the middle."),
    (3, "Vorhalle", "Vestibule", "Die Vorhalle hinter den großen Toren.", "The vestibule behind the great doors."),
    (4, "Säulenportal", "Portico", "Das Portal am Ende der Eingangstreppe.", "The portico at the top of the "
     "entrance stairs."),
    (6, "Kapelle des Mondes", "Chapel of the Moon", "Eine Kapelle mit einem runden Becken, in dem sich der Mond "
     "spiegeln sollte.", "A chapel with a round basin in which the moon was meant to be reflected."),
    (7, "Kapelle der Sterne", "Chapel of the Stars", "Eine Kapelle, deren Decke mit Sternbildern bemalt ist.",
     "A chapel whose ceiling is painted with constellations."),
    (8, "Bibliothek", "Library", "Die Bibliothek der Priester. Die meisten Schriftrollen sind zu Staub zerfallen.",
     "The priests' library. Most of the scrolls have crumbled to dust."),
    (9, "Westliche Wachstube", "Western guard room", "Hier hielten die Tempelwachen Wache.",
     "The temple guards kept watch here."),
    (11, "Kapelle der Sonne", "Chapel of the Sun", "Eine Kapelle mit einem goldenen Sonnenrad.",
     "A chapel with a golden sun wheel."),
    (12, "Kapelle des Feuers", "Chapel of Fire", "Eine Kapelle, in der einst ein ewiges Feuer brannte.",
     "A chapel in which an eternal fire once burned."),
    (13, "Speisesaal", "Refectory", "Der Speisesaal der Priester mit zwei langen Tischen.",
     "The priests' refectory with two long tables."),
    (14, "Östliche Wachstube", "Eastern guard room", "Die zweite Wachstube am Eingang.",
     "The second guard room at the entrance."),
    (15, "Schatzkammer", "Treasury", "Die Schatzkammer des Tempels. Die Truhen sind seit Jahrhunderten "
     "verschlossen.", "The temple's treasury. Its chests have been locked for centuries."),
    (16, "Priesterzellen", "Priests' cells", "Drei schmale Zellen, in denen die Priester schliefen.",
     "Three narrow cells in which the priests slept."),
]


def build(reg, features, used_names):
    r = Region("ulmarak", reg, features, seed=4409, used_names=used_names)
    md = r.md
    rooms = features["rooms"]
    # the water basins are no floor
    r.pl.wet = [(b["x"], b["y"], 18) for b in features["basins"]] + [(512, y, 30) for y in range(330, 580, 20)]
    walk = [p for p in r.pl.pts("land_points") if not any(dist(p, (x, y)) < wr for x, y, wr in r.pl.wet)]

    def in_room(i, n, section, gap=16):
        """n spots on the floor of room i, nearest its middle first."""
        c = (rooms[i]["x"], rooms[i]["y"])
        reach = {"large": 90, "medium": 60, "small": 40, "corridor": 50}[rooms[i]["size"]]
        pool = sorted((p for p in walk if dist(p, c) <= reach), key=lambda p: dist(p, c))
        taken = r.pl.used.setdefault(section, [])
        out = []
        for p in pool:
            if len(out) == n:
                break
            if all(dist(p, q) >= gap for q in taken):
                taken.append(p)
                out.append(p)
        if len(out) < n:
            raise ValueError(f"room {i}: only {len(out)} of {n} spots for [{section}]")
        return out

    for i, key, en, de_d, en_d in ROOMS:
        r.thing(key, en, de_d, en_d)
        x, y = rooms[i]["x"], rooms[i]["y"]
        if any(dist((x, y), (wx, wy)) < wr for wx, wy, wr in r.pl.wet):
            x, y = (x - 50, y) if i == 2 else (x, y + 24)
        md.put("places", key, (x, y))
    entrance = (features["entrances"][0]["x"], features["entrances"][0]["y"])
    # the fixed words translate this name on their own
    r.thing("Tempel von Ul Marak", "Temple of Ul Marak",
            "Der Tempel von Ul Marak wurde von den Sonnenpriestern erbaut und vom Sand verschüttet. Nur wer die "
            "Tempelschlüssel besitzt, kommt an den großen Toren vorbei.",
            "The temple of Ul Marak was built by the sun priests and buried by the sand. Only whoever holds the "
            "temple keys gets past the great doors.")
    md.put("places", "Tempel von Ul Marak", (entrance[0] + 40, entrance[1] - 6), mark=True)

    npcs = [
        ("Geist des Hohepriesters Azhur", "Ghost of the high priest Azhur", 0,
         "Azhur war der letzte Hohepriester von Ul Marak. Sein Geist wacht noch immer am Hochaltar und stellt "
         "jedem Besucher drei Fragen.", "Azhur was the last high priest of Ul Marak. His ghost still watches "
         "over the high altar and asks every visitor three questions.", "translucent ghostly priest, sun crown"),
        ("Forscherin Ilse Kaltenbrunn", "Explorer Ilse Kaltenbrunn", 8,
         "Ilse kam aus Halvenor, um die Bibliothek von Ul Marak zu erforschen. Sie hat sich verirrt und ist "
         "froh über jede Gesellschaft.", "Ilse came from Halvenor to study the library of Ul Marak. She has got "
         "lost and is glad of any company.", "explorer woman, pith helmet, notebook, lantern"),
        ("Gefangener Tamim", "Prisoner Tamim", 9,
         "Tamim wurde von Grabräubern in der Wachstube angekettet zurückgelassen. Er weiß, wo der Schlüssel "
         "der Sonne liegt.", "Tamim was left chained in the guard room by grave robbers. He knows where the key "
         "of the sun lies.", "chained young man, torn clothes, hopeful face"),
        ("Grabräuber Fenk", "Grave robber Fenk", 15,
         "Fenk versucht seit Tagen, die Schatzkammer zu öffnen. Er teilt, wenn man ihm hilft, sagt er.",
         "Fenk has been trying to open the treasury for days. He will share if you help him, he says.",
         "shifty grave robber, crowbar, sack over the shoulder"),
        ("Tempeldienerin Sura", "Temple servant Sura", 11,
         "Sura ist eine Dienerin der Sonne, die im Tempel zurückblieb, als die anderen flohen. Sie altert "
         "nicht.", "Sura is a servant of the sun who stayed behind in the temple when the others fled. She "
         "does not age.", "serene woman in golden robes, sun amulet"),
        ("Der Stumme Mönch", "The Silent Monk", 16,
         "Ein Mönch, der seit Jahren kein Wort gesprochen hat. Er zeigt Besuchern den Weg, wenn sie höflich "
         "fragen.", "A monk who has not spoken a word in years. He shows visitors the way if they ask "
         "politely.", "hooded monk, finger on the lips"),
        ("Söldner Brandt", "Mercenary Brandt", 3,
         "Brandt bewacht im Auftrag eines Händlers aus Al Sahir die Vorhalle. Er hält alle für Grabräuber.",
         "Brandt guards the vestibule on behalf of a merchant from Al Sahir. He takes everyone for a grave "
         "robber.", "grizzled mercenary, crossbow, scarred chin"),
        ("Kartograf Nadir", "Cartographer Nadir", 2,
         "Nadir zeichnet eine Karte des Tempels und verkauft Abschriften an jeden, der zahlt.",
         "Nadir is drawing a map of the temple and sells copies to anyone who pays.",
         "young cartographer, quill, roll of parchment"),
    ]
    for key, en, room, de_d, en_d, look in npcs:
        r.thing(key, en, de_d, en_d, pic=key.split()[-1].lower() + ".jpg", look=look, kind="person")
        md.put("NPC", key, in_room(room, 1, "NPC")[0], mark=room == 0)

    statues = [(s["x"], s["y"]) for s in features["statues"]]
    r.family("Tempelwächter", "Temple guardian", "Eine Statue aus Basalt, die zum Leben erwacht, wenn Fremde "
             "den Tempel betreten.", "A basalt statue that comes to life when strangers enter the temple.",
             pic="kreaturen\\tempelwaechter.jpg", look="basalt statue warrior with glowing eyes", kind="creature")
    r.members("creatures", "Tempelwächter", [(x, y + 14) for x, y in statues])
    r.family("Riesenspinne", "Giant spider", "Eine Spinne, so groß wie ein Schild. Ihre Netze füllen ganze "
             "Gänge.", "A spider as big as a shield. Its webs fill whole passages.",
             pic="kreaturen\\riesenspinne.jpg", look="giant hairy spider", kind="creature")
    r.members("creatures", "Riesenspinne", in_room(7, 1, "creatures") + in_room(16, 1, "creatures"))
    r.family("Fledermausschwarm", "Bat swarm", "Ein Schwarm Fledermäuse, der bei Licht aufschreckt.",
             "A swarm of bats that takes fright at light.", pic="kreaturen\\fledermaus.jpg",
             look="swarm of bats", kind="creature")
    r.members("creatures", "Fledermausschwarm", in_room(2, 2, "creatures", gap=60))
    r.family("Schattenkrieger", "Shadow warrior", "Ein Krieger aus Schatten, der nur im Dunkeln Gestalt hat.",
             "A warrior of shadow that has form only in the dark.", pic="kreaturen\\schattenkrieger.jpg",
             look="dark shadowy warrior, glowing sword", kind="creature")
    r.members("creatures", "Schattenkrieger", in_room(13, 1, "creatures") + in_room(8, 1, "creatures"))
    r.thing("Wächter des Altars", "Guardian of the Altar",
            "Eine goldene Schlange, die sich um den Hochaltar windet. Sie lässt nur Priester der Sonne vorbei.",
            "A golden serpent coiled around the high altar. It lets only priests of the sun pass.",
            pic="kreaturen\\altarwaechter.jpg", look="golden serpent coiled around an altar", kind="creature")
    md.put("creatures", "Wächter des Altars", (features["altars"][0]["x"] + 18, features["altars"][0]["y"]),
           mark=True)

    items = [
        ("Opferschale", "Offering bowl", 1, "Eine Schale aus Bronze für Opfergaben.", "A bronze bowl for offerings."),
        ("Weihrauchfass", "Censer", 0, "Ein Fass, in dem noch ein Rest Weihrauch glimmt.",
         "A censer in which a little incense still smoulders."),
        ("Goldener Kerzenleuchter", "Golden candlestick", 11, "Ein schwerer Leuchter aus Gold.",
         "A heavy candlestick of gold."),
        ("Gebetsbuch des Hohepriesters", "Prayer book of the high priest", 8, "Ein Buch mit den Gebeten an die "
         "Sonne.", "A book of prayers to the sun."),
        ("Zerbrochener Speer", "Broken spear", 9, "Der Speer einer Tempelwache.", "The spear of a temple guard."),
        ("Sonnenamulett", "Sun amulet", 6, "Ein Amulett, das im Dunkeln schwach leuchtet.",
         "An amulet that glows faintly in the dark."),
        ("Schriftrolle der Reinigung", "Scroll of purification", 8, "Eine Spruchrolle, die Untote vertreibt.",
         "A spell scroll that drives away the undead."),
        ("Silberne Glocke", "Silver bell", 12, "Eine Glocke, mit der die Priester zum Gebet riefen.",
         "A bell with which the priests called to prayer."),
        ("Tempelgewand", "Temple robe", 16, "Ein goldgesäumtes Gewand der Sonnenpriester.",
         "A gold-hemmed robe of the sun priests."),
        ("Krug mit Öl", "Jug of oil", 13, "Ein versiegelter Krug mit Lampenöl.", "A sealed jug of lamp oil."),
        ("Armbrust der Wache", "Guard's crossbow", 14, "Eine alte, aber noch brauchbare Armbrust.",
         "An old but still usable crossbow."),
        ("Karte des Tempels", "Map of the temple", 3, "Eine Karte von Nadir, mit einigen Fehlern.",
         "A map by Nadir, with a few mistakes."),
        ("Edelsteinkette", "Gem necklace", 15, "Eine Kette mit roten Steinen aus der Schatzkammer.",
         "A necklace of red stones from the treasury."),
        ("Steinerner Kelch", "Stone goblet", 10, "Ein Kelch, aus dem die Priester heiliges Wasser tranken.",
         "A goblet from which the priests drank holy water."),
        ("Fackelbündel", "Bundle of torches", 4, "Ein paar Fackeln. Drinnen ist es dunkel.",
         "A few torches. It is dark inside."),
        ("Zerrissene Fahne", "Torn banner", 2, "Die Fahne der Sonnenpriester, halb verbrannt.",
         "The banner of the sun priests, half burnt."),
    ]
    for key, en, room, de_d, en_d in items:
        r.thing(key, en, de_d, en_d)
        md.put("items", key, in_room(room, 1, "items")[0])
    for fam, rooms_ in [("Heiltrank", (2, 3, 8, 13)), ("Manatrank", (7, 6, 12)), ("Goldbeutel", (15, 9, 2))]:
        for room in rooms_:
            r.members("items", fam, in_room(room, 1, "items"))

    artefacts = [("Sonnenscheibe", "Sun disc", 8, "Eine Scheibe aus Gold mit dem Bild der Sonne. Die Priester "
                  "trugen sie auf der Brust.", "A disc of gold with the image of the sun. The priests wore it on "
                  "their chests."),
                 ("Tempelidol", "Temple idol", 8, "Eine kleine Figur eines Sonnengottes aus Ton und Gold.",
                  "A small figure of a sun god made of clay and gold."),
                 ("Priesterring", "Priest's ring", 6, "Ein Ring, der seinen Träger als Priester ausweist.",
                  "A ring that marks its wearer as a priest."),
                 ("Goldene Statuette", "Golden statuette", 6, "Eine Statuette eines Tempelwächters.",
                  "A statuette of a temple guardian.")]
    spread = [0, 1, 2, 2, 3, 6, 7, 8, 11, 12, 13, 15, 16, 5, 10, 4]
    k = 0
    for key, en, n, de_d, en_d in artefacts:
        r.family(key, en, de_d, en_d)
        for _ in range(n):
            room = spread[k % len(spread)]
            k += 1
            r.members("artifacts", key, in_room(room, 1, "artifacts", gap=12))
    unique = [("Auge von Ul Marak", "Eye of Ul Marak", 0, "Ein riesiger Rubin, das Auge der Sonnenstatue. Wer es "
               "besitzt, sieht im Dunkeln.", "A huge ruby, the eye of the sun statue. Whoever holds it sees in the "
               "dark."),
              ("Zepter der Sonnenpriester", "Sceptre of the sun priests", 15, "Das Zepter des Hohepriesters, mit "
               "einer Sonne aus Bernstein.", "The high priest's sceptre, with a sun of amber."),
              ("Krone des Lichts", "Crown of Light", 15, "Eine Krone, die im Dunkeln leuchtet.",
               "A crown that shines in the dark."),
              ("Tafel der Gesetze", "Tablet of the Laws", 8, "Eine Tafel mit den Gesetzen des Tempels.",
               "A tablet with the laws of the temple."),
              ("Sonnenrad", "Sun wheel", 11, "Ein Rad aus Gold und Kristall, das sich von selbst dreht.",
               "A wheel of gold and crystal that turns by itself."),
              ("Becher des Mondes", "Moon cup", 6, "Ein Becher aus Silber, in dem Wasser nie verdunstet.",
               "A silver cup in which water never evaporates.")]
    for key, en, room, de_d, en_d in unique:
        r.thing(key, en, de_d, en_d, pic="objekte\\" + key.split()[0].lower() + ".jpg" if room == 0 else None,
                look="huge glowing ruby" if room == 0 else None, kind="artefact" if room == 0 else None)
        md.put("artifacts", key, in_room(room, 1, "artifacts", gap=12)[0], mark=room == 0)
    md.comment("artifacts", "Inventar der Schatzkammer unvollständig", (rooms[15]["x"], rooms[15]["y"]))

    keys = [("Schlüssel der Sonne", "Key of the Sun", 9), ("Schlüssel des Mondes", "Key of the Moon", 6),
            ("Schlüssel der Sterne", "Key of the Stars", 7), ("Schlüssel des Feuers", "Key of Fire", 12),
            ("Schlüssel des Wassers", "Key of Water", 1), ("Schlüssel der Erde", "Key of the Earth", 8)]
    r.family("Schlüssel des Tempels", "Key of the temple",
            "Einer der sechs Schlüssel, die das Allerheiligste öffnen. Jeder trägt das Zeichen einer der Kapellen.",
            "One of the six keys that open the inner sanctum. Each bears the sign of one of the chapels.")
    for key, en, room in keys:
        r.thing(key, en, link="Schlüssel des Tempels")
        md.put("keys", key, in_room(room, 1, "keys")[0], mark=room == 9)
    last = r.next_member("Tempelschlüssel Ul Marak")
    md.put("keys", last, in_room(4, 1, "keys")[0])
    md.link("items", last, "keys")
    return md
