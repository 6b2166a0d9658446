"""Durashi: the desert of the south, with the city of Al Sahir on the dry
river, its oases, the canyons of the east and the old tombs in the sand."""
import names as nm
from regions.common import Region
from regions.teaching import Teaching

TOWNS = [
    ("Al Sahir", 0, "Al Sahir ist die weiße Stadt am trockenen Fluss. Ihre Basare sind voll von Gewürzen, "
     "Teppichen und Lügen.", "Al Sahir is the white city on the dry river. Its bazaars are full of spices, "
     "carpets and lies."),
    ("Bir Zafar", 1, "Bir Zafar ist eine Karawanenstadt im Norden, gebaut um einen uralten Brunnen.",
     "Bir Zafar is a caravan town in the north, built around an ancient well."),
    ("Nahr Kalim", 2, "Nahr Kalim liegt am Ende des Wadis, wo das Grundwasser der Oasen zusammenfließt.",
     "Nahr Kalim lies at the end of the wadi, where the ground water of the oases flows together."),
]

OASES = [
    ("Oase Tamar", "Tamar Oasis", "Die größte Oase von Durashi. Ihr Wasser ist süß und kühl."),
    ("Oase der Sieben Palmen", "Oasis of the Seven Palms", "Eine kleine Oase mit genau sieben Palmen. Die "
     "Nomaden sagen, eine achte würde Unglück bringen."),
    ("Oase Zaruk", "Zaruk Oasis", "Eine Oase am Rand der Salzpfanne. Ihr Wasser schmeckt leicht salzig."),
    ("Oase Ain Safra", "Ain Safra Oasis", "Eine Oase zwischen den Dünen des Ostens, Treffpunkt der Karawanen."),
    ("Oase Bir Hadi", "Bir Hadi Oasis", "Eine Oase mit einem gemauerten Brunnen aus der Zeit der Ormeth."),
]
OASES_EN = ["The largest oasis of Durashi. Its water is sweet and cool.",
            "A small oasis with exactly seven palms. The nomads say an eighth would bring bad luck.",
            "An oasis at the edge of the salt pan. Its water tastes slightly salty.",
            "An oasis among the dunes of the east, a meeting place of the caravans.",
            "An oasis with a walled well from the time of the Ormeth."]


def build(reg, features, used_names):
    r = Region("durashi", reg, features, seed=3307, used_names=used_names,
               male=nm.DURASHI_M, female=nm.DURASHI_F)
    md = r.md
    r.pl.wet = [(459, 431, 6), (347, 331, 6), (457, 587, 6), (698, 216, 6), (589, 352, 6)]  # oasis ponds
    for name, index, de, en in TOWNS:
        r.town(name, index)
        r.thing(name, name, de, en)
    towns = [t[0] for t in TOWNS]
    oases = [r.pl.feature("oases", i) for i in range(5)]
    for (key, en, de_d), en_d in zip(OASES, OASES_EN):
        r.thing(key, en, de_d, en_d)
    teach = Teaching(r, exclude=["resistance to cold", "ice explosion", "ice lance", "frostwave", "take animal skins",
                                 "Night into day", "Fog", "staff fighting iii"], share=0.6)

    def town_cycle(k):
        return ["Al Sahir", "Al Sahir", "Bir Zafar", "Nahr Kalim"][k % 4]

    def near_oasis(i, dx, dy):
        x, y = oases[i % 5]
        return (x + dx, y + dy)

    # persons -------------------------------------------------------------------
    r.thing("Sultan Qadir", "Sultan Qadir",
            "Qadir ist der Sultan von Al Sahir. Er ist reich, misstrauisch und hat einundzwanzig Vorkoster.",
            "Qadir is the sultan of Al Sahir. He is rich, suspicious and has twenty-one food tasters.",
            pic="durashi\\qadir.jpg", look="fat sultan, jewelled turban, silk robes, rings on every finger",
            kind="noble")
    md.put("NPC", "Sultan Qadir", r.at("Al Sahir"), mark=True)
    npc_roles = ["caravan", "water", "guard", "beggar", "scribe", "priest", "healer", "digger", "farmer",
                 "bard", "mason", "nomad", "carpenter"]
    for k in range(27):
        role = npc_roles[k % len(npc_roles)]
        if role in ("nomad", "digger"):
            pos = near_oasis(k, 10 - (k % 3) * 9, 9)
            r.person("NPC", role, r.nearest_town(pos), pos=pos)
        else:
            r.person("NPC", role, town_cycle(k))

    quest_roles = ["caravan", "water", "spice", "digger", "healer", "scribe", "nomad", "guard", "priest", "farmer",
                   "innkeeper", "pilgrim"]
    for k in range(31):
        role = quest_roles[k % len(quest_roles)]
        if k % 3 == 2:
            pos = near_oasis(k, -12 + (k % 4) * 7, -10)
            r.person("quest npcs", role, r.nearest_town(pos), pos=pos, quest=True)
        else:
            r.person("quest npcs", role, town_cycle(k), quest=True)
    md.link("quest npcs", "Sultan Qadir", "NPC")

    for town in ["Al Sahir", "Bir Zafar", "Nahr Kalim"]:
        teach.person("smiths", "smith", town, "smith", 2, style="role")
    r.person("smiths", "smith", "Al Sahir", style="surname")
    for k in range(4):
        pos = near_oasis(k + 1, 14, -6)
        teach.person("hunters", "hunter", r.nearest_town(pos), "hunter", 2, pos=pos)
    r.person("hunters", "trapper", "Bir Zafar", pos=(210, 112))
    for k in range(2):
        teach.person("druids", "druid", "Nahr Kalim", "druid", 2, pos=near_oasis(k * 2, -14, 4))
    r.thing("Hüterin Nashira", "Keeper Nashira",
            "Nashira hütet die heiligen Palmen der Oase Tamar. Sie spricht mit dem Wind und dem Sand.",
            "Nashira tends the sacred palms of the Tamar oasis. She speaks with the wind and the sand.",
            pic="durashi\\nashira.jpg", look="serene woman druid, green veil, palm-leaf staff", kind="druid")
    md.put("druids", "Hüterin Nashira", near_oasis(0, 4, -14))
    for town in ["Al Sahir", "Al Sahir", "Nahr Kalim"]:
        teach.person("alchemists", "alchemist", town, "alchemist", 2)
    r.person("alchemists", "alchemist", "Bir Zafar")
    for k in range(4):
        pos = near_oasis(k, 12, 12)
        if k < 2:
            teach.person("watermages", "watermage", r.nearest_town(pos), "watermage", 2, pos=pos)
        else:
            r.person("watermages", "watermage", r.nearest_town(pos), pos=pos)
    r.thing("Meisterin der Quellen Amira", "Mistress of Springs Amira",
            "Amira leitet den Kreis des Wassers. Man sagt, sie habe die Oase Ain Safra aus dem Sand gerufen.",
            "Amira leads the Circle of Water. They say she called the Ain Safra oasis out of the sand.",
            pic="durashi\\amira.jpg", look="dignified water mage, blue veil, silver circlet, water orb",
            kind="watermage")
    teach.place("Meisterin der Quellen Amira", near_oasis(3, -12, 8), trade="watermages", master=True,
                names=["water mage", "Cure poison"])
    r.person("watermages", "watermage", "Al Sahir")
    vessari = [r.at("Al Sahir", "vessari"), r.at("Al Sahir", "vessari"), r.pl.feature("ruins", 4),
               r.pl.feature("ruins", 5),
               r.at("Nahr Kalim", "vessari")]
    for k, pos in enumerate(vessari):
        if k < 3:
            teach.person("vessari", "vessari", r.nearest_town(pos), "thief", 2, pos=pos, style="surname")
        else:
            r.person("vessari", "vessari", r.nearest_town(pos), pos=pos, style="surname")
    own = [("fencer", "Al Sahir", "warrior"), ("scholar", "Al Sahir", "scholar"), ("scholar", "Bir Zafar", "dark"),
           ("thief", "Al Sahir", "thief"), ("acrobat", "Al Sahir", "trainer"), ("caravan", "Bir Zafar", "trainer"),
           ("healer", "Nahr Kalim", "druid"), ("priest", "Bir Zafar", "paladin"), ("captain", "Al Sahir", "warrior"),
           ("digger", "Nahr Kalim", "dark"), ("spice", "Al Sahir", "alchemist"), ("monk", "Bir Zafar", "scholar"),
           ("water", "Nahr Kalim", "trainer")]
    for role, town, group in own:
        teach.person(None, role, town, group, 2)
    for key in md.keys("NPC")[1:4]:
        teach.existing(key, "NPC", "folk", 1)
    r.thing("Eremit Sabir", "Hermit Sabir",
            "Sabir lebt allein in einer Höhle am Rand der Schlucht und spricht nur mit denen, die ihm Datteln "
            "bringen.", "Sabir lives alone in a cave at the edge of the canyon and speaks only with those who "
            "bring him dates.", pic="durashi\\sabir.jpg", look="gaunt hermit, long white beard, ragged robe",
            kind="monk")
    teach.wanderer("Eremit Sabir", (872, 562), "scholar", 2)

    merchant_roles = ["spice", "water", "arms", "cloth", "grocer", "wine", "herbs", "tanner", "merchant",
                      "caravan", "baker", "innkeeper"]
    for k, role in enumerate(merchant_roles):
        r.person("merchants", role, town_cycle(k), pic=False if k % 3 else None)

    friends = [
        ("Farid der Schlaue", "Farid the Sly", "Al Sahir",
         "Farid hat dir im Basar von Al Sahir einmal deinen eigenen Geldbeutel verkauft. Seitdem seid ihr "
         "Freunde.", "In the bazaar of Al Sahir Farid once sold you your own purse. You have been friends ever "
         "since.", "grinning trader, gold tooth, striped turban"),
        ("Leyla bint Harun", "Leyla bint Harun", "Bir Zafar",
         "Leyla führt die Karawane, mit der du nach Durashi kamst. Sie kennt jede Oase.",
         "Leyla leads the caravan with which you came to Durashi. She knows every oasis.",
         "confident caravan leader, indigo veil, camel whip"),
        ("Malik der Alte", "Malik the Old", "Nahr Kalim",
         "Malik war einst Soldat des Sultans. Jetzt erzählt er Geschichten für eine Schale Tee.",
         "Malik was once a soldier of the sultan. Now he tells stories for a bowl of tea.",
         "old soldier, white moustache, faded uniform"),
        ("Bruder Ivo", "Brother Ivo", "Al Sahir",
         "Ivo ist ein Mönch aus Halvenor, der in Durashi die Schriften der Ormeth sucht.",
         "Ivo is a monk from Halvenor who is searching Durashi for the writings of the Ormeth.",
         "sunburnt monk, brown habit, wide straw hat"),
    ]
    for key, en, town, de_d, en_d, look in friends:
        r.thing(key, en, de_d, en_d, pic="durashi\\" + key.split()[0].lower() + ".jpg", look=look, kind="friend")
        md.put("friendsX", key, r.at(town, "friendsX"))

    r.thing("Wüstenfürst Rashid", "Desert prince Rashid",
            "Rashid nennt sich Fürst der Wüste und überfällt jede Karawane, die keinen Zoll an ihn zahlt.",
            "Rashid calls himself prince of the desert and raids every caravan that does not pay him a toll.",
            pic="durashi\\rashid.jpg", look="desert raider chief, black veil, curved sword, gold chains",
            kind="bandit")
    md.put("bandits", "Wüstenfürst Rashid", (838, 330), mark=True)
    for pos in r.pick("bandits", r.wild("hill_points", "canyon_points"), 6, min_gap=50):
        r.person("bandits", "bandit", r.nearest_town(pos), pos=pos)

    for key, en, pos in [("Orksöldner Gulzar", "Orc mercenary Gulzar", (888, 600)),
                         ("Orksöldner Zogbar", "Orc mercenary Zogbar", (900, 640)),
                         ("Orkanführer Dushnak", "Orc leader Dushnak", (872, 668)),
                         ("Orkwache Murzag", "Orc guard Murzag", (820, 620)),
                         ("Orkspäher Kragdush", "Orc scout Kragdush", (950, 330))]:
        r.thing(key, en, f"{key.split()[-1]} kam als Söldner des Sultans nach Durashi und blieb, als der Sold "
                f"ausblieb. Die Orks hausen jetzt in den Schluchten.", f"{key.split()[-1]} came to Durashi as a "
                f"mercenary of the sultan and stayed when the pay stopped. The orcs now dwell in the canyons.",
                pic="orks\\" + key.split()[-1].lower() + ".jpg", look="orc in desert wraps, scimitar",
                kind="orc", fr_desc=f"{key.split()[-1]} est venu à Durashi comme mercenaire du sultan et y est "
                f"resté quand la solde a cessé. Les orques vivent désormais dans les canyons.")
        md.put("orcs", key, pos, mark="führer" in key)

    camps = r.pl.pts("camps")
    leaders = [("Scheich Idris", "Sheikh Idris"), ("Scheich Harun", "Sheikh Harun"), ("Scheicha Zainab",
                                                                                     "Sheikha Zainab"),
               ("Scheich Omar", "Sheikh Omar")]
    tribes = ["Stamm der Falken", "Stamm der Skorpione", "Stamm der Sterne", "Stamm der Schakale"]
    tribes_en = ["Falcon tribe", "Scorpion tribe", "Star tribe", "Jackal tribe"]
    tribes_fr = ["la tribu des Faucons", "la tribu des Scorpions", "la tribu des Étoiles", "la tribu des Chacals"]
    for (key, en), tribe, tribe_en, tribe_fr, pos in zip(leaders, tribes, tribes_en, tribes_fr, camps):
        female = key.startswith("Scheicha")
        r.thing(key, en, f"{key.split()[-1]} führt den {tribe}. {'Sie' if female else 'Er'} entscheidet, "
                f"welche Fremden an den Brunnen des Stammes trinken dürfen.",
                f"{key.split()[-1]} leads the {tribe_en}. {'She' if female else 'He'} decides which strangers may "
                f"drink at the tribe's wells.", pic="durashi\\" + key.split()[-1].lower() + ".jpg",
                look="nomad elder, flowing robes, falcon on the arm", kind="nomad",
                fr_desc=f"{key.split()[-1]} mène {tribe_fr}. {'Elle' if female else 'Il'} décide quels étrangers "
                f"peuvent boire aux puits de la tribu.")
        md.put("nomad tribe leaders", key, (pos[0], pos[1] + 8))
        for j in range(2):
            r.person("nomads", "nomad", r.nearest_town(pos), pos=(pos[0] - 12 + 24 * j, pos[1] - 14 + 22 * j),
                     style="surname")
    for k in range(3):
        r.person("nomads", "nomad", "Nahr Kalim", pos=near_oasis(k + 1, -8, -12), style="surname")

    for key, en, town, de_d, en_d in [
        ("Paladin Yusuf", "Paladin Yusuf", "Al Sahir",
         "Yusuf ist der einzige Paladin, der in der Wüste geboren wurde. Er trägt eine helle Rüstung gegen die "
         "Sonne.", "Yusuf is the only paladin born in the desert. He wears light armour against the sun."),
        ("Paladin Brunhild", "Paladin Brunhild", "Bir Zafar",
         "Brunhild jagt die Untoten in den Ruinen. Die Hitze macht ihr mehr zu schaffen als jeder Gegner.",
         "Brunhild hunts the undead in the ruins. The heat troubles her more than any foe."),
        ("Paladin Konrad", "Paladin Konrad", "Nahr Kalim",
         "Konrad bewacht den Weg zum Tor von Ul Marak und lässt niemanden ohne Schlüssel hindurch.",
         "Konrad guards the way to the gate of Ul Marak and lets no one through without a key."),
    ]:
        r.thing(key, en, de_d, en_d, pic="paladine\\" + key.split()[-1].lower() + ".jpg",
                look="paladin in light gilded armour, white desert cloak", kind="paladin")
        md.put("twelve paladins", key, r.at(town, "twelve paladins"))
    teach.existing("Paladin Yusuf", "twelve paladins", "paladin", 2)
    for role, town in [("arms", "Al Sahir"), ("captain", "Nahr Kalim"), ("caravan", "Bir Zafar")]:
        r.person("bundles of weapons quests", role, town, style="role",
                 extra=("Kauft Waffenbündel für die Wache des Sultans.", "Buys bundles of weapons for the "
                        "sultan's guard.", "Achète des ballots d'armes pour la garde du sultan."))

    # creatures -------------------------------------------------------------------
    creatures = [
        ("Riesenskorpion", "Giant scorpion", "dune_points", 8, "Ein Skorpion, so groß wie ein Hund. Sein Stachel "
         "lähmt, sein Panzer hält jedes Messer ab.", "A scorpion as big as a dog. Its sting paralyses, its shell "
         "stops any knife.", "giant black scorpion, raised stinger"),
        ("Sandwurm", "Sandworm", "dune_points", 5, "Ein gewaltiger Wurm, der unter den Dünen lauert und bei der "
         "kleinsten Erschütterung hervorbricht.", "A huge worm that lurks beneath the dunes and bursts out at the "
         "slightest tremor.", "huge sandworm bursting from a dune"),
        ("Wüstenechse", "Desert lizard", "canyon_points", 7, "Eine flinke Echse, deren Haut bei Gerbern begehrt "
         "ist.", "A quick lizard whose hide is sought after by tanners.", "sand-coloured lizard with a frill"),
        ("Geier", "Vulture", "mountain_points", 5, "Geier kreisen über allem, was bald sterben wird. Manchmal "
         "helfen sie nach.", "Vultures circle over anything that will soon die. Sometimes they help it along.",
         "bald vulture with spread wings"),
        ("Wüstenkobra", "Desert cobra", "riverbed_points", 6, "Eine Kobra, die im Schatten der Felsen im Wadi "
         "schläft.", "A cobra that sleeps in the shade of the rocks in the wadi.", "cobra with spread hood"),
        ("Sandteufel", "Sand devil", "dune_points", 4, "Ein Wirbel aus Sand mit glühenden Augen. Die Nomaden "
         "halten ihn für einen bösen Geist.", "A whirl of sand with glowing eyes. The nomads take it for an evil "
         "spirit.", "whirlwind of sand with glowing eyes"),
        ("Hyäne", "Hyena", "land_points", 5, "Eine gefleckte Hyäne. Ihr Lachen hört man nachts von weit her.",
         "A spotted hyena. Its laughter can be heard from afar at night.", "spotted hyena, grinning"),
        ("Sandgolem", "Sand golem", "hill_points", 3, "Ein Golem aus gebranntem Sand, den die Ormeth als "
         "Wächter schufen.", "A golem of fired sand that the Ormeth created as a guardian.",
         "hulking golem of baked sand, glowing runes"),
    ]
    for key, en, pool, n, de_d, en_d, look in creatures:
        file = "kreaturen\\" + key.lower().replace("ä", "ae").replace("ü", "ue") + ".jpg"
        r.family(key, en, de_d, en_d, pic=file, look=look, kind="creature")
        r.members("creatures", key, r.pick("creatures", r.wild(pool), n, min_gap=10, jitter=2))
    r.thing("Skorpionkönigin", "Scorpion queen",
            "Die Königin der Riesenskorpione, so groß wie ein Wagen. Ihr Nest liegt tief in der Großen Düne.",
            "The queen of the giant scorpions, as big as a cart. Her nest lies deep in the Great Dune.",
            pic="kreaturen\\skorpionkoenigin.jpg", look="enormous golden scorpion queen", kind="creature")
    md.put("creatures", "Skorpionkönigin", (180, 560), mark=True)
    md.comment("creatures", "Sandwürmer ziehen mit den Dünen", (250, 600))

    undead = [
        ("Skelettkrieger", "Skeleton warrior", 10, "Ein Krieger, dessen Knochen noch immer das Schwert führen.",
         "A warrior whose bones still wield the sword.", "skeleton warrior with rusty scimitar"),
        ("Mumie", "Mummy", 8, "Eine in Binden gewickelte Leiche, die ihr Grab bewacht.",
         "A corpse wrapped in bandages that guards its tomb.", "mummy with trailing bandages"),
        ("Grabgeist", "Tomb wraith", 7, "Ein Geist, der die Lebenden um ihre Wärme beneidet.",
         "A ghost that envies the living their warmth.", "pale wraith with hollow eyes"),
        ("Knochenbogenschütze", "Bone archer", 6, "Ein Skelett mit einem Bogen aus Knochen.",
         "A skeleton with a bow of bone.", "skeleton archer"),
        ("Wiedergänger", "Revenant", 4, "Ein Toter, der aus Rache zurückkehrte. Er ruht nicht, bis sie gestillt "
         "ist.", "A dead man returned for revenge. He will not rest until it is satisfied.",
         "revenant in rotting armour, burning eyes"),
    ]
    tomb_spots = r.pl.pts("ruins", "shrines")
    for key, en, n, de_d, en_d, look in undead:
        r.family(key, en, de_d, en_d, pic="kreaturen\\" + key.lower().replace("ä", "ae") + ".jpg", look=look,
                 kind="undead")
    undead_spots = r.around(tomb_spots, 20, 24, "undead", gap=9) + r.pick("undead", r.wild("canyon_points",
                                                                                          "hill_points"), 15)
    order = [u[0] for u in undead for _ in range(u[2])]
    for fam, pos in zip(order, undead_spots):
        key = r.next_member(fam)
        md.put("undead", key, pos)
    r.thing("Der Namenlose König", "The Nameless King",
            "Ein König, dessen Name aus allen Chroniken getilgt wurde. Er herrscht über die Toten der Ruinen.",
            "A king whose name was erased from all chronicles. He rules over the dead of the ruins.",
            pic="kreaturen\\namenloser_koenig.jpg", look="skeletal king, tarnished crown, tattered royal robes",
            kind="undead")
    md.put("undead", "Der Namenlose König", (r.pl.feature("ruins", 1)[0] + 10, r.pl.feature("ruins", 1)[1] - 10),
           mark=True)

    r.family("Schakal", "Jackal", "Ein magerer Schakal. Schakale jagen in Rudeln und folgen den Karawanen.",
             "A scrawny jackal. Jackals hunt in packs and follow the caravans.", pic="kreaturen\\schakal.jpg",
             look="scrawny jackal, big ears", kind="creature")
    r.family("Goldschakal", "Golden jackal", "Ein Schakal mit goldenem Fell, größer und gefährlicher als seine "
             "Verwandten.", "A jackal with golden fur, bigger and more dangerous than its kin.",
             pic="kreaturen\\goldschakal.jpg", look="golden-furred jackal snarling", kind="creature")
    r.family("Schakalwelpe", "Jackal pup", "Ein junger Schakal. Wo Welpen sind, ist das Rudel nicht weit.",
             "A young jackal. Where there are pups, the pack is not far.", pic="kreaturen\\schakalwelpe.jpg",
             look="small jackal pup", kind="creature")
    jack = r.pick("jackals", r.wild("land_points", "hill_points", "dune_points"), 32, min_gap=12, jitter=2)
    for k, pos in enumerate(jack):
        fam = ["Schakal", "Schakal", "Schakal", "Goldschakal", "Schakalwelpe"][k % 5]
        md.put("jackals", r.next_member(fam), pos)
    pack = [("Rudelführer Narbenohr", "Pack leader Scar-ear"), ("Rudelführerin Goldzahn", "Pack leader Goldtooth"),
            ("Rudelführer Staubfell", "Pack leader Dustcoat"), ("Rudelführer Heuler", "Pack leader Howler"),
            ("Rudelführerin Schattenpfote", "Pack leader Shadowpaw")]
    for (key, en), pos in zip(pack, r.pick("pack leader", r.wild("hill_points", "land_points"), 5, min_gap=90)):
        r.thing(key, en, f"{key.split()[-1]} führt eines der großen Schakalrudel. Wer den Rudelführer erlegt, "
                f"vertreibt das ganze Rudel.", f"{en.split()[-1]} leads one of the great jackal packs. Whoever "
                f"slays the pack leader drives off the whole pack.",
                pic="kreaturen\\" + key.split()[-1].lower().replace("ü", "ue") + ".jpg",
                look=f"large jackal pack leader, {en.split()[-1].lower()}", kind="creature",
                fr_desc=f"{r.french(key).split()[-1]} mène l'une des grandes meutes de chacals. Qui abat le chef "
                f"de meute chasse toute la meute.")
        md.put("pack leader", key, pos)
        md.link("jackals", key, "pack leader")

    # objects -------------------------------------------------------------------
    items = [
        ("Skarabäus aus Gold", "Golden scarab", ("ruins", 0), "Ein Käfer aus Gold, der sich bewegt, wenn man "
         "ihn anhaucht.", "A beetle of gold that moves when you breathe on it."),
        ("Krummsäbel des Wüstenfürsten", "The desert prince's scimitar", ("camps", 2), "Ein Säbel mit "
         "juwelenbesetztem Griff.", "A scimitar with a jewelled hilt."),
        ("Wasserschlauch", "Water skin", ("oases", 0), "Ein voller Wasserschlauch. In der Wüste wertvoller als "
         "Gold.", "A full water skin. In the desert more precious than gold."),
        ("Fliegender Teppich", "Flying carpet", ("towns", 0), "Ein Teppich, der fliegen soll. Bisher hat er es "
         "nicht getan.", "A carpet that is supposed to fly. So far it has not done so."),
        ("Sandglas des Sultans", "The sultan's hourglass", ("towns", 0), "Ein Stundenglas, dessen Sand nach "
         "oben rinnt.", "An hourglass whose sand runs upwards."),
        ("Amulett des Skorpions", "Scorpion amulet", ("caves", 3), "Ein Amulett, das vor Skorpiongift schützt.",
         "An amulet that protects against scorpion venom."),
        ("Karte der Oasen", "Map of the oases", ("towns", 1), "Eine Karte aller Oasen von Durashi.",
         "A map of all the oases of Durashi."),
        ("Dolch der Vessari", "Dagger of the Vessari", ("ruins", 4), "Ein schwarzer Dolch mit dem Zeichen der "
         "Vessari.", "A black dagger bearing the mark of the Vessari."),
        ("Ölkrug", "Oil jug", ("oases", 4), "Ein Krug Lampenöl.", "A jug of lamp oil."),
        ("Gebetsteppich", "Prayer rug", ("shrines", 1), "Ein abgenutzter Gebetsteppich am Obelisken.",
         "A worn prayer rug at the obelisk."),
        ("Goldene Maske", "Golden mask", ("shrines", 0), "Die Totenmaske eines vergessenen Fürsten.",
         "The death mask of a forgotten prince."),
        ("Sonnenstein", "Sun stone", ("ruins", 5), "Ein Stein, der tagsüber Licht sammelt und nachts leuchtet.",
         "A stone that gathers light by day and glows at night."),
    ]
    for k, (key, en, spot, de_d, en_d) in enumerate(items):
        x, y = r.pl.feature(*spot)
        r.thing(key, en, de_d, en_d)
        md.put("items", key, (x + 11, y + 9), mark=k in (3, 10))

    for name, en, i in [("Teleportstein Al Sahir", "Teleporter stone Al Sahir", 0),
                        ("Teleportstein Nahr Kalim", "Teleporter stone Nahr Kalim", 2)]:
        x, y = r.pl.feature("towns", i)
        r.thing(name, en, link="Teleportstein", pic="objekte\\teleportstein.jpg")
        md.put("teleporter stones", name, (x + 16, y + 14), mark=True)
    r.members("teleporter stones", "Teleportstein",
              r.pick("teleporter stones", r.wild("road_points", "land_points"), 29, min_gap=28), portrait=False)

    ormeth = [
        ("Ormethische Wasseruhr", "Ormeth water clock", ("ruins", 0), "Eine Uhr, die mit einem einzigen Tropfen "
         "Wasser ein Jahr lang läuft.", "A clock that runs for a year on a single drop of water."),
        ("Ormethischer Sonnenspiegel", "Ormeth sun mirror", ("ruins", 2), "Ein Spiegel, der Sonnenlicht zu einem "
         "Strahl bündelt.", "A mirror that focuses sunlight into a beam."),
        ("Ormethischer Sternenkompass", "Ormeth star compass", ("ruins", 3), "Ein Kompass, der nicht nach "
         "Norden, sondern zu den Sternen zeigt.", "A compass that points not north but to the stars."),
        ("Ormethische Kristallkugel", "Ormeth crystal sphere", ("ruins", 5), "Eine Kugel, in der ein Sturm "
         "tobt.", "A sphere in which a storm rages."),
        ("Ormethisches Zahnrad", "Ormeth cogwheel", ("caves", 1), "Ein Zahnrad aus unbekanntem Metall.",
         "A cogwheel of an unknown metal."),
        ("Ormethische Schriftrolle", "Ormeth scroll", ("ruins", 4), "Eine Rolle aus Metallfolie voller Zeichen.",
         "A roll of metal foil full of signs."),
    ]
    for key, en, spot, de_d, en_d in ormeth:
        x, y = r.pl.feature(*spot)
        r.thing(key, en, de_d, en_d)
        md.put("ormeth artefacts", key, (x - 10, y - 8))
    for key, en, spot in [("Feuerkelch von Al Sahir", "Fire chalice of Al Sahir", ("towns", 0)),
                          ("Feuerkelch am Obelisken", "Fire chalice at the obelisk", ("shrines", 3)),
                          ("Feuerkelch von Kesh Tabar", "Fire chalice of Kesh Tabar",
                           ("ruins", 3))]:
        x, y = r.pl.feature(*spot)
        r.thing(key, en, link="Feuerkelch")
        md.put("fire chalices", key, (x + 12, y + 12) if spot[0] == "ruins" else (x + 12, y - 10),
               mark=spot[0] == "ruins")

    # keys, chests and what else lies in the sand
    r.thing("Tempel von Kesh Tabar", "Temple of Kesh Tabar",
            "Der Tempel von Kesh Tabar liegt halb im Sand begraben. Nur wer alle Schlüsselsteine findet, "
            "kann das innere Heiligtum öffnen.",
            "The Temple of Kesh Tabar lies half buried in the sand. Only whoever finds all the key stones can "
            "open the inner sanctum.")
    r.family("Schlüsselstein von Kesh Tabar", "Key stone of Kesh Tabar",
             "Ein Stein mit einer eingeritzten Rune. Dreißig solcher Steine öffnen das Heiligtum von Kesh Tabar.",
             "A stone with a carved rune. Thirty such stones open the sanctum of Kesh Tabar.",
             pic="objekte\\schluesselstein.jpg", look="flat stone with a carved glowing rune", kind="object")
    kt = r.pl.feature("ruins", 3)
    r.members("kesh tabar temple keys", "Schlüsselstein von Kesh Tabar",
              r.around([kt], 10, 30, "kesh tabar temple keys", gap=10)
              + r.pick("kesh tabar temple keys", r.wild("canyon_points", "hill_points", "dune_points"), 20),
              mark=(0,))
    r.members("ul marak temple keys", "Tempelschlüssel Ul Marak",
              r.pick("ul marak temple keys", r.wild("land_points", "hill_points", "canyon_points"), 30, jitter=2),
              mark=(4, 11))
    md.comment("ul marak temple keys", "Schlüssel 31 liegt in Ul Marak selbst", r.pl.feature("ruins", 1))

    chest_places = r.pl.pts("caves", "ruins", "camps", "oases")
    land = r.wild("land_points", "hill_points", "dune_points")
    for key, section, marks in [("Magiertruhe", "mage chests", (1,)), ("Waffentruhe", "weapon chests", (4,)),
                                ("Goldtruhe", "special chests", (0, 8))]:
        spots = r.around(chest_places, 15, 22, section) + r.pick(section, land, 16, jitter=2)
        r.members(section, key, spots, mark=marks, portrait=False)
    r.members("bundles of weapons", "Waffenbündel",
              r.pick("bundles of weapons", r.wild("road_points", "land_points"), 31, jitter=2))
    tools = [("Sandschaufel", "Sand shovel", ("ruins", 2), "Eine breite Schaufel, um verschüttete Eingänge "
              "freizulegen.", "A broad shovel for clearing buried entrances."),
             ("Wünschelrute", "Dowsing rod", ("oases", 2), "Eine Rute, die Wasser unter dem Sand findet.",
              "A rod that finds water beneath the sand."),
             ("Kamelsattel", "Camel saddle", ("camps", 1), "Ein Sattel für lange Ritte durch die Wüste.",
              "A saddle for long rides through the desert."),
             ("Salzhacke", "Salt pick", (600, 640), "Eine Hacke zum Brechen von Salzplatten.",
              "A pick for breaking slabs of salt."),
             ("Messingkompass", "Brass compass", ("towns", 1), "Ein Kompass, ohne den keine Karawane aufbricht.",
              "A compass without which no caravan sets out."),
             ("Gerbermesser", "Tanner's knife", ("towns", 2), "Ein Messer zum Abziehen von Reptilienhäuten.",
              "A knife for skinning reptile hides.")]
    for key, en, spot, de_d, en_d in tools:
        pos = r.pl.feature(*spot) if isinstance(spot[0], str) else spot
        r.thing(key, en, de_d, en_d)
        md.put("tools", key, (pos[0] - 12, pos[1] + 10))
    r.members("baskets", "Korb", r.around([r.centre(t) for t in towns] + oases, 20, 20, "baskets", gap=9)
              + r.pick("baskets", r.wild("land_points"), 10, jitter=2))

    resources = [("Salzkristall", "Salt crystal", "salt_points", 8, "Ein Brocken reines Salz aus der Salzpfanne. "
                  "Die Händler zahlen gut dafür.", "A lump of pure salt from the salt pan. The merchants pay well "
                  "for it."),
                 ("Kupfererz", "Copper ore", "canyon_points", 8, "Grünliches Erz aus den Wänden der Schlucht.",
                  "Greenish ore from the walls of the canyon."),
                 ("Dattelpalme", "Date palm", None, 8, "Eine Dattelpalme. Ihre Früchte halten sich monatelang.",
                  "A date palm. Its fruit keeps for months."),
                 ("Schwefelbrocken", "Lump of sulphur", "mountain_points", 6, "Gelber Schwefel, den Alchemisten "
                  "für Brandpfeile brauchen.", "Yellow sulphur that alchemists need for fire arrows."),
                 ("Obsidian", "Obsidian", "hill_points", 5, "Schwarzes Glas aus der Tiefe, scharf wie ein "
                  "Rasiermesser.", "Black glass from the depths, sharp as a razor.")]
    for key, en, pool, n, de_d, en_d in resources:
        r.family(key, en, de_d, en_d)
        spots = (r.around(oases, n, 18, "resources", gap=8) if pool is None
                 else r.pick("resources", r.wild(pool), n, jitter=2))
        r.members("resources", key, spots)
    r.family("Steintafel", "Stone tablet", "Eine Tafel aus Sandstein mit Schriftzeichen der Ormeth. Zusammen "
             "erzählen die Tafeln die Geschichte des Untergangs von Kesh Tabar.", "A sandstone tablet with Ormeth "
             "script. Together the tablets tell the story of the fall of Kesh Tabar.",
             pic="objekte\\steintafel.jpg", look="cracked sandstone tablet with carved script", kind="object")
    r.members("stone tablets", "Steintafel", r.around(r.pl.pts("ruins", "shrines", "caves"), 15, 20,
                                                      "stone tablets", gap=9)
              + r.pick("stone tablets", r.wild("canyon_points", "hill_points"), 15), mark=(0, 29),
              portrait=False)

    plants = r.wild("land_points", "riverbed_points", "hill_points")
    r.members("dragonroots", "Drachenwurzel", r.pick("dragonroots", plants, 30, jitter=2))
    r.members("goblinberries", "Goblinbeerenstrauch", r.around(oases, 15, 20, "goblinberries")
              + r.pick("goblinberries", plants, 15, jitter=2))
    r.members("kings sorrels", "Kronstöckel", r.pick("kings sorrels", plants, 30, jitter=2), mark=(7,))

    # places ---------------------------------------------------------------------
    places = [(key, en, ("oases", i), None, None) for i, (key, en, _) in enumerate(OASES)]
    places += [
        ("Tempel von Kesh Tabar", None, ("ruins", 3), None, None),
        ("Tor nach Ul Marak", "Gate to Ul Marak", ("ruins", 1), "Ein Tor aus schwarzem Stein, halb im Sand. "
         "Dahinter führen Stufen hinab in den Tempel von Ul Marak.", "A gate of black stone, half in the sand. "
         "Behind it steps lead down into the temple of Ul Marak."),
        ("Ruinen von Qasr", "Ruins of Qasr", ("ruins", 0), "Die Reste eines Palastes, den der Sand verschluckt "
         "hat.", "The remains of a palace swallowed by the sand."),
        ("Karawanserei", "Caravanserai", ("ruins", 2), "Eine verfallene Karawanserei am alten Handelsweg.",
         "A ruined caravanserai on the old trade route."),
        ("Wachturm der Sultane", "Watchtower of the sultans", ("ruins", 4), "Ein Wachturm, von dem aus man den "
         "ganzen Wadi überblickt.", "A watchtower from which the whole wadi can be seen."),
        ("Verlassenes Kloster", "Abandoned monastery", ("ruins", 5), "Hier beteten einst Mönche des Wassers.",
         "Monks of the water once prayed here."),
        ("Lager der Falken", "Camp of the Falcons", ("camps", 0), "Das Zeltlager des Stammes der Falken.",
         "The tent camp of the Falcon tribe."),
        ("Lager der Skorpione", "Camp of the Scorpions", ("camps", 1), "Das Zeltlager des Stammes der "
         "Skorpione.", "The tent camp of the Scorpion tribe."),
        ("Lager der Sterne", "Camp of the Stars", ("camps", 2), "Das Zeltlager des Stammes der Sterne.",
         "The tent camp of the Star tribe."),
        ("Lager der Schakale", "Camp of the Jackals", ("camps", 3), "Das Zeltlager des Stammes der Schakale.",
         "The tent camp of the Jackal tribe."),
        ("Salzpfanne von Mirat", "Salt pan of Mirat", (600, 620), "Eine weiße Ebene aus Salz, die in der Sonne "
         "blendet.", "A white plain of salt that dazzles in the sun."),
        ("Wadi Sahir", "Wadi Sahir", (380, 300), "Das trockene Flussbett, das von Norden nach Süden durch die "
         "Wüste zieht.", "The dry riverbed that runs from north to south through the desert."),
        ("Große Düne", "Great Dune", (190, 520), "Die höchste Düne von Durashi. Von ihrem Kamm sieht man bis "
         "zum Meer.", "The highest dune of Durashi. From its crest you can see as far as the sea."),
        ("Roter Tafelberg", "Red Mesa", (700, 300), "Ein Tafelberg aus rotem Stein.",
         "A mesa of red stone."),
        ("Schlucht der Winde", "Canyon of the Winds", (900, 260), "Eine tiefe Schlucht, in der der Wind heult.",
         "A deep canyon in which the wind howls."),
        ("Südliche Schlucht", "Southern Canyon", (860, 640), "Die verzweigte Schlucht im Südosten.",
         "The branching canyon in the south-east."),
        ("Geierfelsen", "Vulture Rock", (150, 180), "Ein Felsen, auf dem hunderte Geier nisten.",
         "A rock on which hundreds of vultures nest."),
        ("Brunnen der Karawanen", "Caravan well", (471, 572), "Ein tiefer Brunnen an der Straße nach Süden.",
         "A deep well on the road south."),
        ("Obelisk der Dämmerung", "Obelisk of Dusk", ("shrines", 1), None, None),
        ("Obelisk des Morgens", "Obelisk of Dawn", ("shrines", 3), None, None),
        ("Grab des Sultans Harun", "Tomb of Sultan Harun", ("shrines", 0), None, None),
        ("Grab der Prinzessin Leyla", "Tomb of Princess Leyla", ("shrines", 2), None, None),
        ("Dünenmeer", "Sea of Dunes", (120, 600), "Ein Meer aus Sand im Westen, das niemand durchquert.",
         "A sea of sand in the west that no one crosses."),
        ("Weiße Klippen", "White Cliffs", (760, 540), "Helle Klippen am Rand des Tafelbergs.",
         "Pale cliffs at the edge of the mesa."),
        ("Hügel der Stille", "Hill of Silence", (437, 266), "Ein Hügel, auf dem kein Laut zu hören ist.",
         "A hill on which no sound can be heard."),
        ("Kreuzung der Händler", "Traders' crossing", (560, 450), "Hier treffen sich die Straßen von Norden und "
         "Osten.", "Here the roads from the north and east meet."),
        ("Alte Zisterne", "Old cistern", (330, 150), "Eine Zisterne aus der Zeit der Ormeth, noch immer voller "
         "Wasser.", "A cistern from the time of the Ormeth, still full of water."),
        ("Sandmeer von Zuhal", "Sand sea of Zuhal", (800, 130), "Ein Meer von Dünen im Nordosten.",
         "A sea of dunes in the north-east."),
        ("Felsennadel", "Rock Needle", (940, 455), "Eine einzelne Felsnadel, die weit über die Ebene ragt.",
         "A single spire of rock that towers far above the plain."),
    ]
    shrine_text = {
        "Obelisk der Dämmerung": ("Ein schwarzer Obelisk, der bei Sonnenuntergang summt. Wer hier betet, "
                                  "wird geheilt.", "A black obelisk that hums at sunset. Whoever prays here is "
                                  "healed."),
        "Obelisk des Morgens": ("Ein weißer Obelisk, dessen Spitze im Morgenlicht glüht.",
                                "A white obelisk whose tip glows in the morning light."),
        "Grab des Sultans Harun": ("Das Grabmal eines großen Sultans. Die Pilger lassen hier Datteln und Wasser "
                                   "zurück.", "The tomb of a great sultan. Pilgrims leave dates and water here."),
        "Grab der Prinzessin Leyla": ("Das Grab einer Prinzessin, die aus Liebe in die Wüste ging.",
                                      "The tomb of a princess who went into the desert for love."),
    }
    for k, (key, en, spot, de_d, en_d) in enumerate(places):
        pos = r.pl.feature(*spot) if isinstance(spot[0], str) else spot
        if key in shrine_text:
            de_d, en_d = shrine_text[key]
        if de_d:
            r.thing(key, en, de_d, en_d)
        md.put("places", key, pos, mark=key in ("Tor nach Ul Marak", "Tempel von Kesh Tabar"))
    md.put("places", "*Versteckte Quelle", (230, 300))
    r.thing("*Versteckte Quelle", "*Hidden spring", "Eine Quelle, die nur die Nomaden kennen; die Suche verrät "
            "sie nicht.", "A spring known only to the nomads; the search does not reveal it.")
    for name, _, _, _ in TOWNS:
        md.put("cities", name, r.centre(name), mark=name == "Al Sahir")
    for i in (1, 4):
        md.link("cities", OASES[i][0], "places")
    for i, key in [(0, "Grab des Sultans Harun"), (1, "Obelisk der Dämmerung"), (2, "Grab der Prinzessin Leyla"),
                   (3, "Obelisk des Morgens")]:
        md.link("shrines", key, "places")

    drawn = [("Skorpionhöhle", "Scorpion cave"), ("Höhle des Windes", "Cave of the Wind"),
             ("Schmugglerhöhle am Canyon", "Smugglers' cave at the canyon"), ("Geierhöhle", "Vulture cave"),
             ("Höhle der Vergessenen", "Cave of the Forgotten")]
    for k, (key, en) in enumerate(drawn):
        r.thing(key, en, f"{key}: eine Höhle im Fels, kühl und dunkel. Hier finden Reisende Schutz vor der "
                f"Mittagshitze.", f"{en}: a cave in the rock, cool and dark. Here travellers find shelter from the "
                f"midday heat.", fr_desc=f"{r.french(key)} : une grotte dans le roc, fraîche et sombre. Les "
                f"voyageurs y trouvent un abri contre la chaleur de midi.")
        md.put("caves", key, r.pl.feature("caves", k), mark=k == 4)
    small = [("Sandsteingrotte", "Sandstone grotto"), ("Echohöhle von Durashi", "Echo cave of Durashi"),
             ("Schlangenloch", "Snake hole"), ("Kupferstollen der Ormeth", "Ormeth copper tunnel"),
             ("Rote Grotte", "Red grotto"), ("Skarabäenhöhle", "Scarab cave"),
             ("Kluft der Seufzer", "Chasm of Sighs"),
             ("Wabenhöhle", "Honeycomb cave"), ("Hyänenbau", "Hyena den"), ("Glutgrotte", "Ember grotto"),
             ("Salzhöhle", "Salt cave"), ("Totenhöhle", "Cave of the dead"), ("Mondgrotte", "Moon grotto"),
             ("Hängende Höhle", "Hanging cave"), ("Dattelkeller", "Date cellar"), ("Schatzhöhle", "Treasure cave"),
             ("Fledermausschlucht", "Bat ravine"), ("Sternenhöhle", "Star cave"), ("Windgrotte", "Wind grotto"),
             ("Quellhöhle", "Spring cave"), ("Eidechsenspalt", "Lizard crevice"), ("Räuberhöhle", "Robbers' cave"),
             ("Stille Kammer", "Silent chamber"), ("Felsenkammer", "Rock chamber"), ("Flüsterkluft", "Whisper chasm")]
    pool = r.wild("canyon_points", "mountain_points")
    for (key, en), pos in zip(small, r.pick("caves", pool, len(small), min_gap=12)):
        r.thing(key, en, f"{key}: eine kleine Höhle in der Felswand.", f"{en}: a small cave in the rock face.",
                fr_desc=f"{r.french(key)} : une petite grotte dans la paroi rocheuse.")
        md.put("caves", key, pos)

    r.family("Nomadengrab", "Nomad grave", "Ein Steinhaufen über dem Grab eines Nomaden. Man gab den Toten "
             "Wasser, Datteln und ihren Dolch mit.", "A cairn over the grave of a nomad. The dead were given water, "
             "dates and their dagger.")
    r.family("Kriegergrab", "Warrior's grave", "Das Grab eines Kriegers der alten Sultane, mit Schild und Säbel "
             "als Beigabe.", "The grave of a warrior of the old sultans, with shield and sabre as grave goods.")
    r.members("tombs", "Nomadengrab", r.pick("tombs", r.wild("dune_points", "hill_points"), 18, jitter=2))
    r.members("tombs", "Kriegergrab", r.around(r.pl.pts("ruins"), 8, 20, "tombs"), mark=(2,))
    for key, i in [("Grab des Sultans Harun", 0), ("Grab der Prinzessin Leyla", 2)]:
        md.link("tombs", key, "places", mark=i == 0)
    for key, en, pos, de_d, en_d in [
        ("Grab des Karawanenführers", "Tomb of the caravan master", (520, 470), "Hier liegt ein berühmter "
         "Karawanenführer mit seinem Kamel begraben.", "A famous caravan master lies buried here with his camel."),
        ("Grab der Zwillinge", "Tomb of the twins", (250, 420), "Zwei kleine Gräber nebeneinander.",
         "Two small graves side by side."),
        ("Grab des Sterndeuters", "Tomb of the astrologer", (640, 400), "Das Grab eines Sterndeuters. Auf dem "
         "Stein ist eine Sternenkarte eingeritzt.", "The grave of an astrologer. A star chart is carved on the "
         "stone."),
        ("Grab des Wasserträgers", "Tomb of the water carrier", (430, 660), "Ein schlichtes Grab mit einem "
         "leeren Krug.", "A simple grave with an empty jug."),
    ]:
        r.thing(key, en, de_d, en_d)
        md.put("tombs", key, pos)

    teach.write_perks()
    return md
