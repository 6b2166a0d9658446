"""The ancestors' tombs below Kelstrand: a floor plan of halls, galleries and
burial chambers."""
import names as nm
from regions.common import Region
from world import dist

ROOMS = [
    (0, "Treppe zur Oberwelt", "Stairs to the surface", "Die Treppe führt hinauf zur Eishöhle in Kelstrand.",
     "The stairs lead up to the ice cave in Kelstrand."),
    (1, "Eingangshalle", "Entrance hall", "Die erste Halle der Gräber. Zwei Steinkisten stehen darin, leer "
     "geplündert.", "The first hall of the tombs. Two stone chests stand in it, plundered and empty."),
    (2, "Galerie der Nischen", "Gallery of niches", "Ein langer Gang mit Nischen auf beiden Seiten. In jeder "
     "liegt ein Toter.", "A long passage with niches on both sides. In each lies one of the dead."),
    (3, "Beinhaus", "Ossuary", "Ein runder Raum voller Knochen, sorgfältig zu Mustern geschichtet.",
     "A round room full of bones, carefully stacked into patterns."),
    (4, "Halle der Ahnen", "Hall of the Ancestors", "Die achteckige Halle in der Mitte der Gräber. Acht "
     "Sarkophage umgeben das Grab des ersten Ahnen.", "The octagonal hall at the heart of the tombs. Eight "
     "sarcophagi surround the tomb of the first ancestor."),
    (5, "Kammer der Könige", "Chamber of the Kings", "Drei Könige von Kelstrand ruhen hier nebeneinander.",
     "Three kings of Kelstrand rest here side by side."),
    (6, "Unterirdische Grotte", "Underground grotto", "Eine natürliche Höhle mit einem stillen Teich. Das Wasser "
     "ist eiskalt und klar.", "A natural cave with a still pond. The water is ice-cold and clear."),
    (7, "Gruft der Familie Eisbart", "Crypt of the Icebeard family", "Die Familiengruft der Eisbarts, mit drei "
     "Sarkophagen.", "The family crypt of the Icebeards, with three sarcophagi."),
    (8, "Gruft der Familie Sturmsohn", "Crypt of the Stormson family", "Die Familiengruft der Sturmsöhne, mit "
     "vier Sarkophagen.", "The family crypt of the Stormsons, with four sarcophagi."),
    (9, "Treppe zur unteren Gruft", "Stairs to the lower crypt", "Die Treppe führt tiefer hinab. Von unten "
     "weht ein kalter Wind.", "The stairs lead further down. A cold wind blows up from below."),
    (10, "Grab der Priester", "Tomb of the priests", "Zwei Priester der Ahnen liegen hier begraben.",
     "Two priests of the ancestors lie buried here."),
    (11, "Versiegelte Kammer", "Sealed chamber", "Eine Kammer hinter einer versiegelten Tür, mit einem "
     "Reliquienschrein.", "A chamber behind a sealed door, with a reliquary shrine."),
    (12, "Eingestürzter Gang", "Collapsed passage", "Ein Gang, dessen Decke eingestürzt ist. Zwischen den "
     "Trümmern liegen Knochen.", "A passage whose ceiling has collapsed. Bones lie among the rubble."),
]

# What brings the living into the tombs; {n} is the name (French: {e} the
# feminine ending).
TOMB_SENTENCES = [
    ("{n} ist in die Gräber hinabgestiegen, um das Grab eines Vorfahren zu finden.",
     "{n} has come down into the tombs to find the grave of an ancestor.",
     "{n} est descendu{e} dans les tombeaux pour trouver la tombe d'un ancêtre."),
    ("{n} hat sich in den Gängen verirrt und sucht den Weg zurück zur Oberwelt.",
     "{n} has got lost in the passages and is looking for the way back to the surface.",
     "{n} s'est égaré{e} dans les galeries et cherche le chemin qui remonte à la surface."),
    ("{n} bringt den Ahnen jeden Monat ein Opfer aus Met und Brot.",
     "{n} brings the ancestors an offering of mead and bread every month.",
     "{n} apporte chaque mois aux ancêtres une offrande d'hydromel et de pain."),
    ("{n} zeichnet die Runen an den Wänden ab, um sie zu deuten.",
     "{n} copies the runes on the walls in order to read them.",
     "{n} recopie les runes des murs pour les déchiffrer."),
    ("{n} sucht nach Beigaben, die sich verkaufen lassen, und hofft, dass die Ahnen schlafen.",
     "{n} is looking for grave goods to sell and hopes the ancestors are asleep.",
     "{n} cherche des offrandes funéraires à revendre et espère que les ancêtres dorment."),
    ("{n} bewacht einen Abschnitt der Gräber im Auftrag der Jarl.",
     "{n} guards a section of the tombs on behalf of the jarl.",
     "{n} garde une partie des tombeaux pour le compte de la jarl."),
    ("{n} ist den Orks gefolgt, die in die Gräber eingedrungen sind.",
     "{n} has followed the orcs who broke into the tombs.",
     "{n} a suivi les orques qui ont pénétré dans les tombeaux."),
    ("{n} hört in der Stille die Stimmen der Toten und schreibt auf, was sie sagen.",
     "{n} hears the voices of the dead in the silence and writes down what they say.",
     "{n} entend dans le silence la voix des morts et note ce qu'ils disent."),
]


def build(reg, features, used_names):
    r = Region("ancestors", reg, features, seed=5501, used_names=used_names,
               male=nm.KELSTRAND_M, female=nm.KELSTRAND_F, pic_every=2)
    md = r.md
    rooms = features["rooms"]
    r.pl.wet = [(p["x"], p["y"], 26) for p in features["pools"]]
    walk = [p for p in r.pl.pts("land_points") if not any(dist(p, (x, y)) < wr for x, y, wr in r.pl.wet)]

    def in_room(i, n, section, gap=14):
        c = (rooms[i]["x"], rooms[i]["y"])
        reach = {"large": 90, "medium": 60, "small": 40, "corridor": 60}[rooms[i]["size"]]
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
        md.put("places", key, (rooms[i]["x"], rooms[i]["y"] + (22 if i in (4, 11) else 0)))
    md.comment("places", "Untere Gruft noch nicht kartiert", (rooms[9]["x"], rooms[9]["y"]))

    # who walks the tombs
    roles = ["digger", "explorer", "pilgrim", "monk", "priest", "guard", "skald", "runecarver", "healer",
             "trapper", "miner"]
    spread = [1, 2, 2, 3, 4, 5, 6, 6, 7, 8, 10, 12, 1, 2, 3, 4, 6, 10, 0, 9]
    for k, room in enumerate(spread):
        r.person("NPC", roles[k % len(roles)], "Eisenfurt", pos=in_room(room, 1, "NPC")[0],
                 sentences=[TOMB_SENTENCES[k % len(TOMB_SENTENCES)]])
    r.thing("Grabwächter Ulfar", "Tomb warden Ulfar",
            "Ulfar ist der letzte Wächter der Ahnengräber. Er lässt nur ein, wer den Ahnen ein Opfer bringt.",
            "Ulfar is the last warden of the ancestors' tombs. He admits only those who bring an offering to the "
            "ancestors.", pic="ulfar.jpg", look="old warden, long grey braids, spear, lantern", kind="guard")
    md.put("NPC", "Grabwächter Ulfar", in_room(1, 1, "NPC")[0], mark=True)
    r.thing("Geist der Seherin Vala", "Ghost of the seer Vala",
            "Vala sah den Untergang der alten Könige voraus und wurde lebendig begraben, damit sie schwieg. Ihr "
            "Geist spricht noch immer in Rätseln.", "Vala foresaw the fall of the old kings and was buried alive "
            "so that she would be silent. Her ghost still speaks in riddles.", pic="vala.jpg",
            look="pale ghostly seer, hollow eyes, flowing hair", kind="ghost")
    md.put("NPC", "Geist der Seherin Vala", in_room(11, 1, "NPC")[0])

    orcs = [("Grabschänder Morgash", "Grave defiler Morgash"), ("Grabschänder Skrag", "Grave defiler Skrag"),
            ("Orkdieb Nargul", "Orc thief Nargul"), ("Orkwache Brug", "Orc guard Brug"),
            ("Orkanführer Gharz", "Orc leader Gharz"), ("Orkspäher Ziknak", "Orc scout Ziknak")]
    orc_rooms = [12, 12, 3, 6, 6, 9]
    for (key, en), room in zip(orcs, orc_rooms):
        r.thing(key, en, f"{key.split()[-1]} gehört zu einer Orkbande, die durch den eingestürzten Gang in die "
                f"Gräber eindrang, um die Beigaben der Toten zu stehlen.", f"{key.split()[-1]} belongs to an orc "
                f"band that broke into the tombs through the collapsed passage to steal the grave goods.",
                fr_desc=f"{key.split()[-1]} fait partie d'une bande d'orques qui a pénétré dans les tombeaux par "
                f"le passage effondré pour voler les offrandes des morts.",
                pic="orks\\" + key.split()[-1].lower() + ".jpg", look="orc with a sack of loot, torch", kind="orc")
        md.put("orcs", key, in_room(room, 1, "orcs", gap=18)[0], mark="führer" in key)

    sarc = [(s["x"], s["y"]) for s in features["sarcophagi"]]
    ancestors = [
        ("Ahnherr Ulfgar der Erste", "Forefather Ulfgar the First", (512, 410),
         "Ulfgar führte die ersten Siedler über das Eis nach Kelstrand. Sein Geist wacht über alle, die nach "
         "ihm kamen.", "Ulfgar led the first settlers across the ice to Kelstrand. His spirit watches over all "
         "who came after him."),
        ("Ahnfrau Sigrun", "Foremother Sigrun", sarc[0], "Sigrun war Ulfgars Frau und die erste Heilerin des "
         "Nordens.", "Sigrun was Ulfgar's wife and the first healer of the north."),
        ("König Harald Eisenfaust", "King Harald Ironfist", (258, 384), "Harald einte die Clans und baute die Halle "
         "von Eisenfurt.", "Harald united the clans and built the hall of Eisenfurt."),
        ("König Olaf der Weise", "King Olaf the Wise", (292, 446), "Olaf schrieb die Gesetze, nach denen Kelstrand "
         "noch heute lebt.", "Olaf wrote the laws by which Kelstrand still lives today."),
        ("Königin Astrid Sturmherz", "Queen Astrid Stormheart", (330, 430), "Astrid verteidigte Eisenfurt gegen "
         "die Orks, als alle Männer auf See waren.", "Astrid defended Eisenfurt against the orcs when all the "
         "men were at sea."),
        ("Skalde Bragi", "Skald Bragi", sarc[3], "Bragi dichtete die Sagas der Ahnen. Sein Geist singt, wenn es "
         "still ist.", "Bragi composed the sagas of the ancestors. His spirit sings when all is quiet."),
        ("Jarl Thorkel Eisbart", "Jarl Thorkel Icebeard", sarc[11], "Thorkel war der erste Jarl der Familie "
         "Eisbart.", "Thorkel was the first jarl of the Icebeard family."),
        ("Jarl Eirik Sturmsohn", "Jarl Eirik Stormson", sarc[14], "Eirik fuhr als Erster bis ans Ende des "
         "Nordmeers.", "Eirik was the first to sail to the end of the northern sea."),
        ("Hohepriesterin Ragna", "High priestess Ragna", sarc[18], "Ragna hütete das Feuer der Ahnen und weihte "
         "die Gräber.", "Ragna tended the fire of the ancestors and consecrated the tombs."),
        ("Schildmaid Hervor", "Shieldmaiden Hervor", sarc[6], "Hervor fiel im ersten Orkkrieg und wurde mit "
         "ihrem Schild begraben.", "Hervor fell in the first orc war and was buried with her shield."),
    ]
    looks = ["ghostly old chieftain, long white beard, horned helmet, faint blue glow",
             "ghostly healer woman, silver braids, pouch of herbs, faint blue glow",
             "ghostly king, iron crown, iron gauntlet clenched, faint blue glow",
             "ghostly king, long grey beard, book of laws, faint blue glow",
             "ghostly queen, storm-blue cloak, spear, faint blue glow"]
    for k, (key, en, pos, de_d, en_d) in enumerate(ancestors):
        r.thing(key, en, de_d, en_d, pic="ahnen\\" + key.split()[1].lower() + ".jpg" if k < 5 else None,
                look=looks[k] if k < 5 else None, kind="ancestor" if k < 5 else None)
        md.put("ancestors", key, (pos[0], pos[1] - 12), mark=k == 0)
    # the first forefather still speaks with the living
    md.link("NPC", "Ahnherr Ulfgar der Erste", "ancestors", mark=True)

    creatures = [("Gruftratte", "Crypt rat", "Eine bleiche Ratte, die sich von den Beigaben der Gräber ernährt.",
                  "A pale rat that feeds on the grave goods.", [12, 3, 1]),
                 ("Knochenkriecher", "Bone crawler", "Ein Wesen aus Knochen, das sich wie ein Tausendfüßler "
                  "bewegt.", "A creature of bones that moves like a centipede.", [2, 2, 3]),
                 ("Grabwurm", "Grave worm", "Ein blinder Wurm, der sich durch die Erde der Gräber frisst.",
                  "A blind worm that eats its way through the earth of the graves.", [6, 6]),
                 ("Gruftwächter", "Crypt guardian", "Ein Krieger aus Stein, der die Königskammer bewacht.",
                  "A warrior of stone who guards the chamber of the kings.", [5, 11])]
    for key, en, de_d, en_d, where in creatures:
        r.family(key, en, de_d, en_d, pic="kreaturen\\" + key.lower().replace("ä", "ae") + ".jpg",
                 look=en.lower(), kind="creature")
        for room in where:
            r.members("creatures", key, in_room(room, 1, "creatures", gap=20))
    r.thing("Knochendrache", "Bone dragon",
            "Ein Drache aus den Knochen, die im Beinhaus liegen. Er erwacht, wenn jemand die Ordnung der Knochen "
            "stört.", "A dragon made of the bones that lie in the ossuary. It wakes when someone disturbs the "
            "order of the bones.", pic="kreaturen\\knochendrache.jpg", look="skeletal dragon, glowing eye sockets",
            kind="creature")
    bones = features["bone_piles"][0]
    md.put("creatures", "Knochendrache", (bones["x"] + 14, bones["y"] + 10), mark=True)

    items = [
        ("Runenschwert der Ahnen", "Rune sword of the ancestors", 4), ("Silberner Armreif", "Silver arm ring", 7),
        ("Bernsteinkette", "Amber necklace", 8), ("Trinkhorn des Königs", "The king's drinking horn", 5),
        ("Walbeinkamm", "Whalebone comb", 7), ("Bronzener Schild", "Bronze shield", 5),
        ("Opferschale der Ahnen", "Offering bowl of the ancestors", 11), ("Knochenflöte", "Bone flute", 3),
        ("Eiserne Krone", "Iron crown", 5), ("Gebetsstein", "Prayer stone", 10),
        ("Pelzumhang", "Fur cloak", 1), ("Fackel", "Torch", 0), ("Seil", "Rope", 9),
        ("Tagebuch eines Grabräubers", "Diary of a grave robber", 12), ("Amulett des Schweigens",
                                                                        "Amulet of Silence", 11),
    ]
    texts = {
        "Runenschwert der Ahnen": ("Ein Schwert, in dessen Klinge die Namen aller Könige eingraviert sind.",
                                   "A sword whose blade is engraved with the names of all the kings."),
        "Tagebuch eines Grabräubers": ("Die letzte Seite endet mitten im Satz: Der Drache bewegt sich ...",
                                       "The last page ends mid-sentence: The dragon is moving ..."),
        "Amulett des Schweigens": ("Ein Amulett, das Valas Stimme verstummen lässt.",
                                   "An amulet that silences Vala's voice."),
    }
    for key, en, room in items:
        de_d, en_d = texts.get(key, (f"{key}, eine Beigabe aus den Gräbern der Ahnen.",
                                     f"{en}, a grave good from the tombs of the ancestors."))
        fr_d = None if key in texts else f"{r.french(key)}, une offrande funéraire des tombeaux des ancêtres."
        r.thing(key, en, de_d, en_d, fr_desc=fr_d)
        md.put("items", key, in_room(room, 1, "items")[0], mark=room == 4)
    for fam, where in [("Heiltrank", (1, 2, 6, 9)), ("Manatrank", (3, 10)), ("Goldbeutel", (7, 8, 12)),
                       ("Dietrich", (11,))]:
        for room in where:
            r.members("items", fam, in_room(room, 1, "items"))

    first = features["tombs"][0]
    r.thing("Grab des ersten Ahnen", "Tomb of the first ancestor",
            "Das Grab von Ulfgar dem Ersten, in der Mitte der Halle der Ahnen. Der Deckel ist mit Gold belegt.",
            "The tomb of Ulfgar the First, in the middle of the Hall of the Ancestors. Its lid is covered with "
            "gold.")
    md.put("tombs", "Grab des ersten Ahnen", (first["x"], first["y"]), mark=True)
    # one sarcophagus of each group, so that the labels of the view stay apart
    tombs = [(0, "Sarkophag der Ahnfrau", "Sarcophagus of the foremother"),
             (2, "Sarkophag des Steuermanns", "Sarcophagus of the helmsman"),
             (6, "Sarkophag der Schildmaid", "Sarcophagus of the shieldmaiden"),
             (9, "Sarg des Königs Olaf", "Coffin of King Olaf"),
             (11, "Sarkophag des Jarls Thorkel", "Sarcophagus of Jarl Thorkel"),
             (15, "Sarkophag des Jarls Eirik", "Sarcophagus of Jarl Eirik"),
             (18, "Sarkophag der Hohepriesterin", "Sarcophagus of the high priestess"),
             (19, "Sarkophag des Priesters", "Sarcophagus of the priest")]
    for i, key, en in tombs:
        r.thing(key, en, "Ein Sarkophag aus grauem Stein. Die Beigaben liegen noch darin, denn kein Dieb wagte "
                "es, den Deckel zu heben.", "A sarcophagus of grey stone. The grave goods still lie inside, for "
                "no thief dared to lift the lid.", fr_desc="Un sarcophage de pierre grise. Les offrandes y reposent "
                "encore, car aucun voleur n'a osé en soulever le couvercle.") if i % 3 else r.thing(
            key, en, "Ein geöffneter Sarkophag. Die Orks haben ihn bereits geplündert.",
            "An opened sarcophagus. The orcs have already plundered it.",
            fr_desc="Un sarcophage ouvert. Les orques l'ont déjà pillé.")
        md.put("tombs", key, sarc[i])
    return md
