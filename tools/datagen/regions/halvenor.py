"""Halvenor: the temperate heartland, with the royal city of Varnholm, the orc
mountains in the north-east and the rebel woods of the south."""
import names as nm
from french.people import de as fr_de
from regions.common import Region
from regions.teaching import Teaching

TOWNS = [
    # name, index in the feature file, German, English
    ("Varnholm", 0, "Die Königsstadt Varnholm ist das Herz von Halvenor. Hinter ihren Mauern liegen der Palast, "
     "der Tempel der Flamme und der größte Markt des Landes.",
     "The royal city of Varnholm is the heart of Halvenor. Behind its walls lie the palace, the Temple of the "
     "Flame and the largest market in the land."),
    ("Eschwend", 1, "Eschwend liegt an der Furt über den Grauen Fluss. Hier kreuzen sich die Straßen nach "
     "Norden und Süden.",
     "Eschwend lies at the ford across the Grey River. Here the roads to the north and the south meet."),
    ("Brunnfeld", 2, "Brunnfeld ist ein Marktflecken im Süden, bekannt für seinen tiefen Brunnen und das "
     "Gasthaus zum Brunnen.",
     "Brunnfeld is a market town in the south, known for its deep well and the Well Inn."),
    ("Möwenstedt", 3, "Der Hafen Möwenstedt liegt an der Bucht im Westen. Fischer, Schmuggler und Möwen "
     "streiten sich um jeden Fang.",
     "The port of Möwenstedt lies on the bay in the west. Fishers, smugglers and gulls fight over every "
     "catch."),
    ("Kaltenbach", 4, "Ein Dorf am kalten Bach, der aus den Bergen kommt. Die Mühle von Kaltenbach mahlt das "
     "Korn für die halbe Königsstadt.",
     "A village on the cold brook that comes down from the mountains. The mill of Kaltenbach grinds the "
     "grain for half the royal city."),
    ("Lindgrund", 5, "Lindgrund duckt sich unter alte Linden am Rand des Südwaldes.",
     "Lindgrund nestles under old lime trees at the edge of the southern forest."),
    ("Dornhag", 6, "Das Dorf Dornhag ist von einer dichten Dornenhecke umgeben, die Wölfe und Orks fernhält.",
     "The village of Dornhag is surrounded by a thick thorn hedge that keeps wolves and orcs away."),
    ("Fuchsbühl", 7, "Fuchsbühl liegt auf einem sanften Hügel zwischen den Wäldern des Südostens.",
     "Fuchsbühl sits on a gentle hill between the forests of the south-east."),
    ("Hagenau", 8, "Hagenau ist ein stilles Dorf an der Straße nach Varnholm, mit einer kleinen Kapelle.",
     "Hagenau is a quiet village on the road to Varnholm, with a small chapel."),
    ("Weidenau", 9, "Weidenau liegt zwischen Weiden am Fluss. Die Korbflechter des Dorfes sind im ganzen Land "
     "bekannt.",
     "Weidenau lies among willows by the river. The village's basket weavers are known throughout the "
     "land."),
    ("Steinwacht", 10, "Steinwacht ist das letzte Dorf vor den Orkbergen, bewacht von einem Turm aus grauem "
     "Stein.",
     "Steinwacht is the last village before the orc mountains, guarded by a tower of grey stone."),
]


def build(reg, features, used_names):
    r = Region("halvenor", reg, features, seed=1021, used_names=used_names,
               male=nm.HALVENOR_M, female=nm.HALVENOR_F)
    md = r.md
    # rivers through the towns
    r.pl.wet = [(399, 92, 5), (326, 181, 4), (318, 186, 4), (480, 288, 4)]
    for name, index, de, en in TOWNS:
        r.town(name, index)
        r.thing(name, name, de, en)
    big = ["Varnholm", "Eschwend", "Brunnfeld", "Möwenstedt"]
    small = ["Kaltenbach", "Lindgrund", "Dornhag", "Fuchsbühl", "Hagenau", "Weidenau", "Steinwacht"]
    all_towns = big + small
    teach = Teaching(r, exclude=["take reptile hides", "water mage", "frostwave", "ice explosion", "ice lance",
                                 "resistance to cold", "resistance to heat", "dark mage", "Summon demon",
                                 "Summon skeleton", "Word of dominance", "Terror", "Bloodlust"])

    def town_cycle(k, towns=all_towns):
        return towns[k % len(towns)]

    # persons ---------------------------------------------------------------
    r.thing("Brunnenwirt Oskar", "Oskar the Innkeeper",
            "Oskar führt das Gasthaus zum Brunnen in Brunnfeld. Er kennt jeden Reisenden und jedes Gerücht "
            "und schenkt das beste Dunkelbier des Südens aus.",
            "Oskar runs the Well Inn in Brunnfeld. He knows every traveller and every rumour and pours the "
            "best dark ale of the south.",
            pic="personen\\oskar.jpg", look="jolly innkeeper, round belly, white apron, holding a tankard",
            kind="innkeeper")
    md.put("NPC", "Brunnenwirt Oskar", r.at("Brunnfeld"))
    npc_roles = ["farmer", "guard", "fisher", "woodcutter", "beggar", "shepherd", "ferryman", "scribe", "priest",
                 "healer", "mayor", "farmhand", "carpenter", "mason", "bard", "captain", "miller"]
    for k in range(33):
        role = npc_roles[k % len(npc_roles)]
        town = "Möwenstedt" if role == "fisher" else "Kaltenbach" if role == "miller" else town_cycle(k * 3)
        if role == "ferryman":
            town = "Eschwend"
        r.person("NPC", role, town)
    r.thing("Vogt Gerwin", "Reeve Gerwin",
            "Gerwin verwaltet Eschwend im Namen des Königs. Er zahlt jedem eine Belohnung, der die Furt "
            "von Banditen freihält.",
            "Gerwin governs Eschwend in the king's name. He pays a reward to anyone who keeps the ford free "
            "of bandits.", pic="personen\\gerwin.jpg", look="stout reeve, chain of office, fur collar, worried frown",
            kind="mayor")
    md.put("NPC", "Vogt Gerwin", r.at("Eschwend"))

    # quest givers: most of their own, a few also among the NPCs
    r.thing("Tavrin", "Tavrin",
            "Tavrin führt die Rebellen in den Südwäldern an. Er war einst Hauptmann der Königsgarde, bis er "
            "sich weigerte, auf Bauern schießen zu lassen.\\nEr sucht Männer, die mit ihm kämpfen.",
            "Tavrin leads the rebels in the southern forests. He was once a captain of the royal guard, until "
            "he refused to have peasants shot.\\nHe is looking for men to fight at his side.",
            pic="personen\\tavrin.jpg", look="lean rebel leader, dark stubble, green cloak, scar over the eyebrow",
            kind="captain")
    md.put("quest npcs", "Tavrin", r.pl.feature("camps", 2))
    md.link("quest npcs", "Brunnenwirt Oskar", "NPC")
    md.link("quest npcs", "Vogt Gerwin", "NPC")
    quest_roles = ["farmer", "miller", "innkeeper", "fisher", "priest", "healer", "scribe", "woodcutter", "tailor",
                   "baker", "shepherd", "guard", "bard", "mason"]
    for k in range(24):
        role = quest_roles[k % len(quest_roles)]
        r.person("quest npcs", role, town_cycle(k * 5 + 1), quest=True)

    # the persons who teach are first listed under their trade
    for k, town in enumerate(["Varnholm", "Eschwend", "Brunnfeld", "Möwenstedt", "Steinwacht"]):
        teach.person("smiths", "smith", town, "smith", 3 if k == 0 else 2, style="role")
    r.thing("Meister Harlund", "Master Harlund",
            "Meister Harlund ist der Waffenschmied des Königs in Varnholm. Seine Klingen aus reinem Erz sind "
            "im ganzen Land begehrt.\\nLehrt: Waffen aus reinem Erz schmieden.",
            "Master Harlund is the king's weaponsmith in Varnholm. His blades of pure ore are sought after "
            "throughout the land.\\nTeaches: Forge weapons from pure ore.",
            pic="personen\\harlund.jpg", look="old smith, grey beard, leather apron, holding a glowing blade",
            kind="smith")
    teach.place("Meister Harlund", r.at("Varnholm", "smiths"), trade="smiths", master=True,
                names=["Forge weapons from pure ore"])

    for town in ["Dornhag", "Fuchsbühl", "Lindgrund", "Weidenau", "Hagenau", "Steinwacht"]:
        teach.person("hunters", "hunter", town, "hunter", 2)
    druid_spots = [r.pl.feature("shrines", 0), r.pl.feature("shrines", 2), r.pl.feature("shrines", 4)]
    for k, pos in enumerate(druid_spots):
        x, y = pos
        teach.person("druids", "druid", r.nearest_town(pos), "druid", 2, pos=(x - 9, y + 8))
    r.thing("Eichvater Bodwin", "Oakfather Bodwin",
            "Bodwin ist der älteste Druide von Halvenor. Er lebt seit hundert Jahren im Wald und spricht "
            "kaum noch mit Menschen, dafür umso mehr mit Eichen.",
            "Bodwin is the eldest druid of Halvenor. He has lived in the forest for a hundred years and rarely "
            "speaks with people any more, but all the more with oaks.",
            pic="personen\\bodwin.jpg", look="ancient druid, beard to the knees, antler crown, ivy-grown staff",
            kind="druid")
    md.put("druids", "Eichvater Bodwin", (352, 420))
    for town in ["Varnholm", "Eschwend", "Brunnfeld"]:
        teach.person("alchemists", "alchemist", town, "alchemist", 3)
    r.person("alchemists", "alchemist", "Möwenstedt", style="epithet")
    fire_towns = ["Varnholm", "Varnholm", "Hagenau", "Eschwend", "Kaltenbach"]
    for k, town in enumerate(fire_towns):
        if k < 3:
            teach.person("fire mages", "firemage", town, "firemage", 3)
        else:
            r.person("fire mages", "firemage", town)
    for k, pos in enumerate(r.pick("ranger", r.wild("forest_points"), 5, min_gap=60)):
        if k < 2:
            teach.person("ranger", "ranger", r.nearest_town(pos), "hunter", 2, pos=pos)
        else:
            r.person("ranger", "ranger", r.nearest_town(pos), pos=pos)
    vessari_spots = [r.at("Varnholm", "vessari"), r.at("Möwenstedt", "vessari"), r.pl.feature("ruins", 3),
                     r.pl.feature("towers", 2),
                     r.at("Brunnfeld", "vessari")]
    for k, pos in enumerate(vessari_spots):
        if k < 2:
            teach.person("vessari", "vessari", r.nearest_town(pos), "thief", 2, pos=pos, style="surname")
        else:
            r.person("vessari", "vessari", r.nearest_town(pos), pos=pos, style="surname")

    # five of the twelve paladins serve in Halvenor
    paladins = [
        ("Paladin Aldemar", "Paladin Aldemar", "Varnholm",
         "Aldemar ist der Anführer der zwölf Paladine. Er trägt das Schwert des ersten Königs und hat "
         "geschworen, Halvenor gegen die Orks zu verteidigen.",
         "Aldemar is the leader of the twelve paladins. He carries the sword of the first king and has sworn "
         "to defend Halvenor against the orcs.", "noble paladin, silver plate armour, white cloak, golden sword"),
        ("Paladin Ortwin", "Paladin Ortwin", "Steinwacht",
         "Ortwin hält mit einer Handvoll Männer den Turm von Steinwacht. Seit drei Wintern hat kein Ork die "
         "Grenze überschritten.",
         "Ortwin holds the tower of Steinwacht with a handful of men. For three winters no orc has crossed the "
         "border.", "grim paladin, dented armour, a tower shield"),
        ("Paladin Gisela", "Paladin Gisela", "Eschwend",
         "Gisela ist die jüngste der zwölf Paladine. Sie heilt mit ihren Händen, was Schwerter verwundet "
         "haben.",
         "Gisela is the youngest of the twelve paladins. With her hands she heals what swords have wounded.",
         "young paladin, golden braid, white tabard, glowing hands"),
        ("Paladin Reinhold", "Paladin Reinhold", "Dornhag",
         "Reinhold reitet durch die Dörfer des Ostens und sammelt Freiwillige gegen die Orks.",
         "Reinhold rides through the villages of the east, gathering volunteers against the orcs.",
         "mounted paladin, blue plume, lance"),
        ("Paladin Siegbert", "Paladin Siegbert", "Brunnfeld",
         "Siegbert bewacht die Straße nach Süden. Er gilt als unbestechlich, was ihm unter den Händlern "
         "wenig Freunde macht.",
         "Siegbert guards the road south. He is known to be incorruptible, which earns him few friends among "
         "the merchants.", "stern paladin, shaved head, a great two-handed sword"),
    ]
    for k, (key, en, town, de_d, en_d, look) in enumerate(paladins):
        r.thing(key, en, de_d, en_d, pic=f"paladine\\{key.split()[-1].lower()}.jpg", look=look, kind="paladin")
        md.put("twelve paladins", key, r.at(town, "twelve paladins"), mark=k == 0)
        teach.existing(key, "twelve paladins", "paladin" if k % 2 else "warrior", 2)

    # teachers of their own
    own = [("fencer", "Varnholm", "warrior"), ("fencer", "Eschwend", "warrior"), ("scholar", "Varnholm", "scholar"),
           ("scholar", "Hagenau", "scholar"), ("thief", "Möwenstedt", "thief"), ("acrobat", "Brunnfeld", "trainer"),
           ("acrobat", "Eschwend", "trainer"), ("priest", "Hagenau", "paladin"), ("captain", "Steinwacht", "warrior"),
           ("healer", "Lindgrund", "trainer"), ("bowyer", "Weidenau", "hunter"), ("miner", "Kaltenbach", "smith"),
           ("monk", "Varnholm", "scholar"), ("tanner", "Fuchsbühl", "hunter")]
    for role, town, group in own:
        teach.person(None, role, town, group, 2)
    for key in r.md.keys("NPC")[1:4]:
        teach.existing(key, "NPC", "folk", 1)

    # merchants
    merchant_roles = ["grocer", "cloth", "arms", "herbs", "furs", "fish", "wine", "bowyer", "tailor", "tanner",
                      "baker", "merchant", "innkeeper"]
    md.link("merchants", "Brunnenwirt Oskar", "NPC")
    for k in range(33):
        role = merchant_roles[k % len(merchant_roles)]
        town = "Möwenstedt" if role == "fish" else town_cycle(k * 2 + 1, big + big + small)
        r.person("merchants", role, town, pic=False if k % 4 else None)
    md.comment("merchants", "Markttage noch eintragen", r.centre("Varnholm"))

    # friends and old acquaintances
    friends = [
        ("Hauke Sturmfels", "Hauke Sturmfels", "Möwenstedt",
         "Hauke war dein Kamerad auf dem Sträflingsschiff. Jetzt verdient er sein Geld mit Schmuggel, "
         "aber für dich hat er immer ein offenes Ohr.",
         "Hauke was your comrade on the prison ship. Now he earns his money smuggling, but he always has an "
         "open ear for you.", "cheerful smuggler, red beard, sailor's coat, earring"),
        ("Lina Wegwart", "Lina Wegwart", "Eschwend",
         "Lina hat dich nach dem Schiffbruch gesund gepflegt. Sie führt die Herberge an der Furt.",
         "Lina nursed you back to health after the shipwreck. She runs the hostel by the ford.",
         "kind young woman, chestnut hair, blue apron"),
        ("Bruder Anselm", "Brother Anselm", "Hagenau",
         "Bruder Anselm ist ein Mönch aus deiner Heimat. Er weiß mehr über die Ormeth, als er zugibt.",
         "Brother Anselm is a monk from your homeland. He knows more about the Ormeth than he admits.",
         "old monk, tonsure, brown habit, spectacles on a string"),
        ("Grimbold der Zwerg", "Grimbold the Dwarf", "Steinwacht",
         "Grimbold ist ein Zwerg aus den Bergen, der dir einmal das Leben gerettet hat. Er trinkt gern und "
         "flucht noch lieber.",
         "Grimbold is a dwarf from the mountains who once saved your life. He likes to drink and even more to "
         "curse.", "stocky dwarf, braided black beard, horned helmet, axe"),
        ("Silja Rabenfeder", "Silja Ravenfeather", "Lindgrund",
         "Silja ist eine Späherin der Rebellen und eine alte Freundin. Sie bringt Nachrichten zwischen den "
         "Lagern hin und her.",
         "Silja is a rebel scout and an old friend. She carries messages between the camps.",
         "lithe scout, raven feather in the hair, hooded cloak, short bow"),
        ("Magister Corvin", "Magister Corvin", "Varnholm",
         "Corvin hat mit dir an der Akademie studiert, bevor er in den Dienst des Königs trat. Er hilft, "
         "solange es ihn nichts kostet.",
         "Corvin studied with you at the academy before he entered the king's service. He helps as long as it "
         "costs him nothing.", "thin court mage, goatee, purple robe"),
    ]
    for key, en, town, de_d, en_d, look in friends:
        r.thing(key, en, de_d, en_d, pic=f"freunde\\{key.split()[0].lower()}.jpg", look=look, kind="friend")
        md.put("friendsX", key, r.at(town, "friendsX"))

    # bandits
    r.thing("Räuberhauptmann Krall", "Robber Captain Krall",
            "Krall führt die Wegelagerer der Westwälder. Er trägt den gestohlenen Mantel eines Grafen und "
            "hält sich selbst für einen Edelmann.",
            "Krall leads the highwaymen of the western woods. He wears the stolen cloak of a count and "
            "considers himself a nobleman.", pic="personen\\krall.jpg",
            look="bandit chief, stolen velvet cloak, eye patch, broad grin", kind="bandit")
    md.put("bandits", "Räuberhauptmann Krall", r.pl.feature("camps", 1), mark=True)
    for pos in r.pick("bandits", r.wild("forest_points"), 6, min_gap=45,
                      away=[(120, 66, 30), (372, 609, 30)]):
        r.person("bandits", "bandit", r.nearest_town(pos), pos=pos)

    # orcs
    chiefs = [
        ("Häuptling Grashnak", "Chieftain Grashnak", ("caves", 0),
         "Grashnak herrscht über die Orks der Nordberge. Er hat geschworen, Varnholm bis zum nächsten "
         "Winter zu verbrennen.",
         "Grashnak rules the orcs of the northern mountains. He has sworn to burn Varnholm before next winter.",
         "huge orc chieftain, tusks, skull helmet, fur mantle"),
        ("Häuptling Krazgul", "Chieftain Krazgul", ("caves", 5),
         "Krazgul ist der Häuptling des Blutfelsclans. Er misstraut Grashnak und würde ein Bündnis gegen "
         "ihn nicht ablehnen.",
         "Krazgul is chieftain of the Bloodrock clan. He distrusts Grashnak and would not refuse an alliance "
         "against him.", "scarred orc chieftain, red war paint, bone necklace"),
        ("Häuptling Bolgrak", "Chieftain Bolgrak", ("caves", 4),
         "Bolgrak führt die Orks der südlichen Hügel. Er ist alt und müde des Krieges.",
         "Bolgrak leads the orcs of the southern hills. He is old and weary of war.",
         "old orc chieftain, grey topknot, broken tusk"),
    ]
    for key, en, (kind, i), de_d, en_d, look in chiefs:
        x, y = r.pl.feature(kind, i)
        r.thing(key, en, de_d, en_d, pic=f"orks\\{key.split()[-1].lower()}.jpg", look=look, kind="orc")
        md.put("orc chieftains", key, (x + 10, y + 6))
    for key, en, spot, de_d, en_d in [
        ("Feldherr Morbak", "Warlord Morbak", (700, 150),
         "Morbak führt die Kriegshorden von Grashnak. Er plant jeden Angriff auf die Dörfer selbst.",
         "Morbak leads Grashnak's war hordes. He plans every raid on the villages himself."),
        ("Feldherr Narzul", "Warlord Narzul", (850, 260),
         "Narzul hält den Pass bei Steinwacht. Seine Späher sehen jeden, der die Berge betritt.",
         "Narzul holds the pass near Steinwacht. His scouts see everyone who enters the mountains."),
        ("Feldherr Ghorak", "Warlord Ghorak", (860, 590),
         "Ghorak sammelt in den Südhügeln ein neues Heer. Er will Bolgrak stürzen.",
         "Ghorak is raising a new army in the southern hills. He wants to overthrow Bolgrak."),
    ]:
        r.thing(key, en, de_d, en_d, pic=f"orks\\{key.split()[-1].lower()}.jpg",
                look="armoured orc warlord, spiked pauldrons, war banner", kind="orc")
        md.put("commander", key, spot)
    shamans = [("Schamane Uzkar", "Shaman Uzkar", (760, 120)), ("Schamane Mokhtar", "Shaman Mokhtar", (905, 250)),
               ("Schamanin Shakra", "Shamaness Shakra", (900, 640)), ("Schamane Ruzgul", "Shaman Ruzgul", (640, 545))]
    for key, en, spot in shamans:
        she = key.startswith("Schamanin")
        name = key.split()[-1]
        r.thing(key, en, f"{name} ruft die Geister der Ahnen der Orks an und liest die Zukunft aus Knochen. Die "
                f"Krieger gehorchen {'ihr' if she else 'ihm'} mehr als dem Häuptling.",
                f"{name} calls upon the orcs' ancestor spirits and reads the future in bones. The warriors obey "
                f"{'her' if she else 'him'} more than the chieftain.", pic=f"orks\\{name.lower()}.jpg",
                look="orc shaman, bone staff, feathers, painted face", kind="orc",
                fr_desc=f"{name} invoque les esprits des ancêtres orques et lit l'avenir dans les os. Les guerriers "
                f"lui obéissent plus qu'au chef.")
        md.put("orc shamans", key, spot)
    orc_families = [
        ("Orkkrieger", "Orc warrior", "Ein Orkkrieger mit rostiger Axt. Allein ist er kein großer Gegner, aber "
         "Orkkrieger sind selten allein.", "An orc warrior with a rusty axe. Alone he is no great foe, but orc "
         "warriors are seldom alone.", "orc warrior, rusty axe, leather armour, snarl"),
        ("Orkspäher", "Orc scout", "Orkspäher sind flink und leicht gerüstet. Sie warnen ihr Lager mit einem "
         "Horn.", "Orc scouts are quick and lightly armoured. They warn their camp with a horn.",
         "lean orc scout, hood, horn on the belt"),
        ("Orkbogenschütze", "Orc archer", "Ein Orkbogenschütze schießt schwarze Pfeile, die selten ihr Ziel "
         "verfehlen.", "An orc archer shoots black arrows that seldom miss their mark.",
         "orc archer, black bow, quiver of black arrows"),
        ("Orkelite", "Orc elite", "Die Orkelite trägt schwere Rüstung und kämpft bis zum Tod. Nur erfahrene "
         "Kämpfer sollten sich ihr stellen.", "The orc elite wear heavy armour and fight to the death. Only "
         "seasoned fighters should face them.", "heavily armoured orc, great cleaver, horned helmet"),
    ]
    for key, en, de_d, en_d, look in orc_families:
        r.family(key, en, de_d, en_d, pic=f"orks\\{key.lower()}.jpg", look=look, kind="orc")
    orc_land = r.wild("mountain_points", "hill_points")
    orc_spots = r.pick("hostile orcs", orc_land, 34, min_gap=12, jitter=3)
    for k, pos in enumerate(orc_spots):
        fam = orc_families[k % 4][0]
        key = r.next_member(fam)
        md.put("hostile orcs", key, pos, mark=fam == "Orkelite" and k % 8 == 3)
    md.link("hostile orcs", "Feldherr Morbak", "commander")
    md.link("hostile orcs", "Feldherr Narzul", "commander", mark=True)

    # men for Tavrin and the slaves of Brellow
    recruits = ["farmer", "woodcutter", "farmhand", "guard", "hunter", "smith", "carpenter", "shepherd"]
    for k, role in enumerate(recruits):
        town = ["Lindgrund", "Fuchsbühl", "Brunnfeld", "Dornhag", "Weidenau", "Hagenau", "Eschwend",
                "Kaltenbach"][k]
        r.person("men for tavrin", role, town, style="surname", female=False,
                 extra=("Tavrin möchte ihn für die Rebellen gewinnen.",
                        "Tavrin wants to win him over for the rebels.",
                        "Tavrin voudrait le gagner à la cause des rebelles."))
    r.thing("Mine von Brellow", "Brellow Mine",
            "In der Mine von Brellow lassen die Orks Gefangene nach Erz graben. Wer entkommt, versteckt sich "
            "in den Wäldern.", "In the Brellow mine the orcs force prisoners to dig for ore. Whoever escapes "
            "hides in the forests.")
    brellow = r.pl.feature("caves", 1)
    for k, pos in enumerate(r.pick("slave from brellow", r.wild("forest_points", "hill_points"), 6, min_gap=40,
                                   away=[(brellow[0], brellow[1], 25)])):
        role = ["miner", "farmer", "smith", "farmhand", "miner", "woodcutter"][k]
        r.person("slave from brellow", role, r.nearest_town(pos), pos=pos, style="surname",
                 extra=("Entflohen aus der Mine von Brellow.", "Escaped from the Brellow mine.",
                        "A fui la mine de Brellow."),
                 pic=True if k < 3 else False)

    # bundles of weapons: who asks for them, and where they lie
    for k, (role, town) in enumerate([("arms", "Varnholm"), ("captain", "Steinwacht"), ("guard", "Eschwend"),
                                      ("smith", "Dornhag")]):
        r.person("bundles of weapons quests", role, town, style="role",
                 extra=("Sucht Waffenbündel für die Verteidigung gegen die Orks.",
                        "Is looking for bundles of weapons to defend against the orcs.",
                        "Cherche des ballots d'armes pour se défendre contre les orques."))
    r.members("bundles of weapons", "Waffenbündel",
              r.pick("bundles of weapons", r.wild("road_points", "hill_points", "land_points"), 31, jitter=2),
              mark=(0, 7))

    # creatures ---------------------------------------------------------------
    creatures = [
        ("Wolf", "Wolf", "forest_points", 8, "Ein grauer Wolf. Wölfe jagen im Rudel und greifen auch Reisende an, "
         "wenn der Winter hart ist.", "A grey wolf. Wolves hunt in packs and attack travellers too when the "
         "winter is hard.", "grey wolf, bared teeth"),
        ("Wolfsrudel", "Wolf pack", "forest_points", 4, "Ein Rudel aus vier bis sechs Wölfen. Wer nicht gut "
         "gerüstet ist, sollte einen Umweg machen.", "A pack of four to six wolves. Whoever is not well armed "
         "should take a detour.", "three wolves howling together"),
        ("Keiler", "Boar", "forest_points", 6, "Ein wilder Keiler mit scharfen Hauern. Sein Fleisch ist beim "
         "Wirt sehr begehrt.", "A wild boar with sharp tusks. Its meat is much in demand at the inn.",
         "wild boar, bristly, big tusks"),
        ("Schwarzbär", "Black bear", "forest_points", 4, "Schwarzbären sind friedlich, solange man ihren Jungen "
         "nicht zu nahe kommt.", "Black bears are peaceful as long as you don't come near their cubs.",
         "black bear standing upright"),
        ("Waldschrat", "Wood sprite", "forest_points", 3, "Ein knorriger Waldgeist, halb Baum, halb Mensch. Er "
         "verwirrt Wanderer und führt sie im Kreis.", "A gnarled forest spirit, half tree, half man. It "
         "confuses wanderers and leads them in circles.", "gnarled tree spirit, bark skin, glowing eyes"),
        ("Sumpfnatter", "Marsh adder", "coast_points", 5, "Eine giftige Natter, die im Schilf am Ufer lauert. "
         "Ihr Biss lähmt für Stunden.", "A venomous adder that lurks in the reeds by the shore. Its bite "
         "paralyses for hours.", "green adder coiled in reeds"),
        ("Blutfliegenschwarm", "Bloodfly swarm", "coast_points", 5, "Ein Schwarm Blutfliegen. Ihre Stiche "
         "jucken tagelang.", "A swarm of bloodflies. Their stings itch for days.",
         "swarm of red-winged flies"),
        ("Riesenratte", "Giant rat", "land_points", 5, "Eine Ratte, so groß wie ein Hund. Sie lebt in Kellern, "
         "Gräben und alten Ruinen.", "A rat as big as a dog. It lives in cellars, ditches and old ruins.",
         "giant rat, red eyes, long tail"),
        ("Goblin", "Goblin", "hill_points", 5, "Ein kleiner grüner Goblin. Goblins stehlen alles, was glänzt, und "
         "werfen mit Steinen.", "A small green goblin. Goblins steal anything that glitters and throw stones.",
         "small green goblin, big ears, wooden club"),
        ("Steintroll", "Stone troll", "mountain_points", 4, "Ein gewaltiger Troll mit steinharter Haut. Im "
         "Sonnenlicht wird er träge.", "A huge troll with skin as hard as stone. In sunlight it grows "
         "sluggish.", "huge grey troll, stone skin, tree trunk club"),
        ("Harpyie", "Harpy", "mountain_points", 3, "Harpyien nisten in den Felsen und stürzen sich kreischend auf "
         "ihre Beute.", "Harpies nest in the rocks and swoop screeching on their prey.",
         "harpy, woman's head, eagle wings and claws"),
    ]
    used = []
    for key, en, pool, n, de_d, en_d, look in creatures:
        file = "kreaturen\\" + key.lower().replace("ä", "ae").replace("ü", "ue") + ".jpg"
        r.family(key, en, de_d, en_d, pic=file, look=look, kind="creature")
        spots = r.pick("creatures", r.wild(pool), n, min_gap=10, jitter=2)
        r.members("creatures", key, spots)
        used.extend(spots)
    r.thing("Grimmzahn", "Grimtusk",
            "Grimmzahn ist ein uralter Keiler, groß wie ein Ochse. Die Jäger von Fuchsbühl haben ein Kopfgeld "
            "auf ihn ausgesetzt.", "Grimtusk is an ancient boar, big as an ox. The hunters of Fuchsbühl have "
            "put a bounty on him.", pic="kreaturen\\grimmzahn.jpg",
            look="enormous scarred boar, broken tusk, glowing eyes", kind="creature")
    md.put("creatures", "Grimmzahn", (790, 660), mark=True)
    r.thing("Der Graue von Dornhag", "The Grey One of Dornhag",
            "Ein riesiger grauer Wolf, der seit Jahren die Herden um Dornhag plündert. Man sagt, kein Pfeil "
            "könne ihn töten.", "A huge grey wolf that has plundered the herds around Dornhag for years. "
            "They say no arrow can kill it.", pic="kreaturen\\der_graue.jpg",
            look="huge grey wolf, silver fur, scar across the muzzle", kind="creature")
    md.put("creatures", "Der Graue von Dornhag", (690, 300), mark=True)
    md.comment("creatures", "Goblins im Süden noch zählen", (600, 620))

    # objects -------------------------------------------------------------------
    land = r.wild("land_points", "forest_points", "hill_points")
    for k, key in enumerate(["Heiltrank"] * 8 + ["Manatrank"] * 6 + ["Goldbeutel"] * 6 + ["Dietrich"] * 5):
        r.members("items", key, r.pick("items", land, 1, jitter=2))
    unique_items = [
        ("Ring der Flinkheit", "Ring of Swiftness", ("ruins", 0),
         "Ein schmaler Silberring. Wer ihn trägt, bewegt sich leichter und schneller.",
         "A slim silver ring. Whoever wears it moves more lightly and quickly."),
        ("Rostiges Langschwert", "Rusty longsword", ("ruins", 2),
         "Ein altes Langschwert, von Rost zerfressen. Ein guter Schmied könnte es wieder schärfen.",
         "An old longsword eaten by rust. A good smith could sharpen it again."),
        ("Bogen des Jägers Veit", "Bow of the hunter Veit", ("towers", 2),
         "Der Bogen eines verschollenen Jägers, aus bester Eibe gefertigt.",
         "The bow of a hunter who went missing, made of the finest yew."),
        ("Silberner Kelch", "Silver goblet", ("ruins", 3),
         "Ein Kelch aus Silber mit dem Wappen eines ausgestorbenen Geschlechts.",
         "A silver goblet bearing the arms of an extinct house."),
        ("Karte der Nordberge", "Map of the northern mountains", ("towers", 1),
         "Eine vergilbte Karte, auf der die Stollen der Orks eingezeichnet sind.",
         "A yellowed map on which the orc tunnels are drawn."),
        ("Zauberspruch Feuerball", "Spell scroll: Fireball", ("towers", 2),
         "Eine Spruchrolle mit dem Feuerball. Sie verbrennt beim Lesen.",
         "A spell scroll holding the fireball. It burns up as it is read."),
        ("Amulett des Lebens", "Amulet of Life", ("caves", 2),
         "Ein Amulett mit einem roten Stein, das seinem Träger neue Kraft schenkt.",
         "An amulet with a red stone that gives its wearer new strength."),
        ("Tagebuch eines Söldners", "Diary of a mercenary", ("camps", 0),
         "Das Tagebuch erzählt von einem Schatz, der in einer Höhle im Osten vergraben liegt.",
         "The diary tells of a treasure buried in a cave in the east."),
        ("Krone des Bettlerkönigs", "Crown of the Beggar King", ("caves", 3),
         "Eine Krone aus Blech und Glas. Wertlos, aber die Bettler von Varnholm verehren sie.",
         "A crown of tin and glass. Worthless, but the beggars of Varnholm revere it."),
        ("Erzbrocken", "Lump of ore", ("caves", 0),
         "Ein Brocken Erz, wie er in den Nordbergen abgebaut wird.",
         "A lump of ore such as is mined in the northern mountains."),
        ("Schlüssel der Wassermühle", "Key of the water mill", ("towns", 4),
         "Der Schlüssel zur alten Wassermühle von Kaltenbach.",
         "The key to the old water mill of Kaltenbach."),
        ("Verzauberte Laute", "Enchanted lute", ("towns", 7),
         "Eine Laute, die von selbst spielt, wenn der Mond voll ist.",
         "A lute that plays by itself when the moon is full."),
        ("Fischernetz von Möwenstedt", "Fishing net of Möwenstedt", ("towns", 3),
         "Ein zerrissenes Netz. Der Fischer, dem es gehört, sucht es verzweifelt.",
         "A torn net. The fisher it belongs to is searching for it desperately."),
        ("Jagdhorn des Königs", "The king's hunting horn", ("caves", 4),
         "Ein Horn aus Elfenbein mit goldenen Beschlägen. Der König würde es gern zurückbekommen.",
         "An ivory horn with golden fittings. The king would like to have it back."),
    ]
    for k, (key, en, (kind, i), de_d, en_d) in enumerate(unique_items):
        x, y = r.pl.feature(kind, i)
        r.thing(key, en, de_d, en_d)
        md.put("items", key, (x + 7 - (k % 3) * 7, y + 9), mark=k in (6, 13))
    md.put("items", "*Versteckter Goldschatz", (585, 560))
    r.thing("*Versteckter Goldschatz", "*Hidden gold hoard",
            "Ein Schatz, den die Suche nicht verrät: Er liegt unter einer alten Eiche in den Südhügeln.",
            "A treasure the search will not reveal: it lies beneath an old oak in the southern hills.")

    for name, en, (kind, i) in [("Teleportstein Varnholm", "Teleporter stone Varnholm", ("towns", 0)),
                                ("Teleportstein Möwenstedt", "Teleporter stone Möwenstedt", ("towns", 3)),
                                ("Teleportstein Steinwacht", "Teleporter stone Steinwacht", ("towns", 10))]:
        x, y = r.pl.feature(kind, i)
        r.thing(name, en, link="Teleportstein", pic="objekte\\teleportstein.jpg")
        md.put("teleporter stones", name, (x + 18, y + 12), mark=True)
    r.members("teleporter stones", "Teleportstein",
              r.pick("teleporter stones", r.wild("road_points", "hill_points", "land_points"), 30, min_gap=24),
              portrait=False)

    ormeth = [
        ("Kristallauge der Ormeth", "Crystal eye of the Ormeth", ("ruins", 0),
         "Ein faustgroßer Kristall, in dem sich ein Auge zu bewegen scheint. Die Ormeth benutzten ihn, um in "
         "die Ferne zu sehen.", "A fist-sized crystal in which an eye seems to move. The Ormeth used it to see "
         "into the distance."),
        ("Ormethische Sternenkarte", "Ormeth star chart", ("ruins", 1),
         "Eine Scheibe aus Bronze, in die Sternbilder eingraviert sind, die heute niemand mehr kennt.",
         "A bronze disc engraved with constellations that no one knows today."),
        ("Siegel der Ormeth", "Seal of the Ormeth", ("ruins", 2),
         "Ein schweres Siegel aus schwarzem Stein. Es öffnet die Tore der alten Gewölbe.",
         "A heavy seal of black stone. It opens the gates of the old vaults."),
        ("Ormethische Rechenscheibe", "Ormeth reckoning disc", ("ruins", 3),
         "Ein Gerät aus ineinandergreifenden Ringen, mit dem die Ormeth die Zeit berechneten.",
         "A device of interlocking rings with which the Ormeth reckoned time."),
        ("Runenplatte der Ormeth", "Rune tablet of the Ormeth", ("towers", 1),
         "Eine Tafel voller Runen. Bruder Anselm könnte sie vielleicht lesen.",
         "A tablet full of runes. Brother Anselm might be able to read it."),
        ("Ormethischer Lichtstab", "Ormeth light rod", ("caves", 2),
         "Ein Stab, der schwach leuchtet, sobald man ihn berührt.",
         "A rod that glows faintly as soon as it is touched."),
    ]
    for key, en, (kind, i), de_d, en_d in ormeth:
        x, y = r.pl.feature(kind, i)
        r.thing(key, en, de_d, en_d, pic="objekte\\" + key.split()[0].lower() + ".jpg" if kind == "ruins" else None,
                look="ancient bronze artefact with glowing runes", kind="artefact")
        md.put("ormeth artefacts", key, (x - 6, y - 8))
    chalices = [
        ("Feuerkelch von Varnholm", "Fire chalice of Varnholm", ("towns", 0), True),
        ("Feuerkelch der Hagenauer Kapelle", "Fire chalice of the Hagenau chapel", ("shrines", 3), False),
        ("Feuerkelch im Rabenturm", "Fire chalice in the Raven Tower", ("towers", 2), False),
        ("Feuerkelch am Steinkreis", "Fire chalice at the stone circle", ("shrines", 0), False),
        ("Feuerkelch der Nordkapelle", "Fire chalice of the northern chapel", ("shrines", 1), False),
    ]
    for key, en, (kind, i), mark in chalices:
        x, y = r.pl.feature(kind, i)
        r.thing(key, en, link="Feuerkelch")
        md.put("fire chalices", key, (x + 8, y + 8) if kind != "towns" else r.at("Varnholm"), mark=mark)

    chest_places = r.pl.pts("caves", "ruins", "towers", "camps")
    for key, section, n, marks in [("Magiertruhe", "mage chests", 32, (3,)),
                                   ("Waffentruhe", "weapon chests", 32, (5, 17)),
                                   ("Goldtruhe", "special chests", 30, (0, 9, 21))]:
        spots = r.around(chest_places, n // 2, 22, section) + r.pick(section, land, n - n // 2, jitter=2)
        r.members(section, key, spots, mark=marks, portrait=False)
    md.comment("special chests", "Goldtruhe im Palast fehlt noch", r.centre("Varnholm"))

    tools = [
        ("Spitzhacke", "Pickaxe", ("caves", 1), "Eine Spitzhacke, mit der man Erz abbauen kann.",
         "A pickaxe with which ore can be mined."),
        ("Schmiedehammer", "Smith's hammer", ("towns", 1), "Ein schwerer Hammer, ohne den kein Schmied "
         "arbeiten kann.", "A heavy hammer without which no smith can work."),
        ("Angelrute", "Fishing rod", ("towns", 3), "Eine Angelrute aus Haselholz.", "A fishing rod of hazel."),
        ("Säge", "Saw", ("towns", 9), "Eine Säge, mit der man Holz für die Werkbank zuschneidet.",
         "A saw for cutting wood for the workbench."),
        ("Sichel", "Sickle", ("towns", 5), "Eine Sichel zum Ernten von Kräutern.",
         "A sickle for harvesting herbs."),
        ("Schaufel", "Shovel", ("ruins", 2), "Eine Schaufel. Damit lassen sich vergrabene Schätze ausgraben.",
         "A shovel. With it buried treasures can be dug up."),
        ("Häutemesser", "Skinning knife", ("camps", 2), "Ein scharfes Messer zum Abziehen von Fellen.",
         "A sharp knife for skinning pelts."),
        ("Bratpfanne", "Frying pan", ("towns", 6), "Eine Pfanne, in der man am Lagerfeuer Fleisch braten kann.",
         "A pan for frying meat over a campfire."),
        ("Zange", "Tongs", ("towns", 10), "Eine Schmiedezange für glühendes Eisen.",
         "Smith's tongs for glowing iron."),
        ("Mörser", "Mortar", ("towns", 8), "Ein steinerner Mörser zum Zerstoßen von Kräutern.",
         "A stone mortar for grinding herbs."),
    ]
    for key, en, (kind, i), de_d, en_d in tools:
        x, y = r.pl.feature(kind, i)
        r.thing(key, en, de_d, en_d)
        md.put("tools", key, (x + 12, y - 8))
    r.members("baskets", "Korb", r.around([r.centre(t) for t in all_towns], 20, 26, "baskets", gap=9)
              + r.pick("baskets", r.wild("forest_points", "land_points"), 12, jitter=2))
    r.members("millstones", "Mühlstein", [(497, 72), (477, 305), (563, 669), (404, 104), (650, 320),
                                          (288, 204)], mark=(0,))

    # plants --------------------------------------------------------------------
    r.members("dragonroots", "Drachenwurzel", r.pick("dragonroots", r.wild("forest_points", "land_points"), 35,
                                                     jitter=2))
    r.thing("Uralte Drachenwurzel", "Ancient dragonroot",
            "Eine Drachenwurzel, so alt und dick wie ein Arm. Ein Trank daraus soll Tote fast wieder erwecken.",
            "A dragonroot as old and thick as an arm. A potion made from it is said to almost wake the dead.",
            pic="pflanzen\\uralte_drachenwurzel.jpg", look="huge ancient red root, thick as an arm, glowing faintly",
            kind="plant")
    md.put("dragonroots", "Uralte Drachenwurzel", (350, 470), mark=True)
    r.members("goblinberries", "Goblinbeerenstrauch",
              r.pick("goblinberries", r.wild("forest_points", "hill_points", "land_points"), 34, jitter=2))
    r.members("kings sorrels", "Kronstöckel",
              r.pick("kings sorrels", r.wild("hill_points", "land_points", "mountain_points"), 31, jitter=2),
              mark=(4,))

    # places --------------------------------------------------------------------
    places = [
        ("Leuchtturm von Halvenor", "Lighthouse of Halvenor", ("towers", 0), "Der Leuchtturm auf der kleinen "
         "Insel weist den Schiffen den Weg in die Bucht von Möwenstedt.", "The lighthouse on the little island "
         "shows ships the way into the bay of Möwenstedt."),
        ("Alter Magierturm", "Old mage tower", ("towers", 1), "Der Turm eines Magiers, der "
         "vor Jahren verschwand. Die Tür ist seither verschlossen.", "The tower of a mage who vanished years "
         "ago. The door has been locked ever since."),
        ("Rabenturm", "Raven Tower", ("towers", 2), "Ein verlassener Wachturm an der Küste. Raben nisten in "
         "seinen Zinnen.", "An abandoned watchtower on the coast. Ravens nest in its battlements."),
        ("Ruinen von Altburg", "Ruins of Altburg", ("ruins", 0), "Die Reste einer Burg, die im Orkkrieg fiel. "
         "Nachts brennen dort Lichter.", "The remains of a castle that fell in the orc war. At night lights "
         "burn there."),
        ("Klosterruine am Meer", "Monastery ruins by the sea", ("ruins", 1), "Einst lebten hier Mönche, "
         "bis Piraten kamen.", "Monks once lived here, until pirates came."),
        ("Versunkener Hof", "Sunken farmstead", ("ruins", 2), "Ein Hof, der halb im Moor versunken ist.",
         "A farmstead half sunk into the moor."),
        ("Ormethische Ruinen", "Ormeth ruins", ("ruins", 3), "Ruinen aus einer Zeit vor den Menschen. Die "
         "Steine summen leise.", "Ruins from a time before humankind. The stones hum softly."),
        ("Holzfällerlager", "Woodcutters' camp", ("camps", 0), "Ein Lager der Holzfäller, die Stämme für die "
         "Königsstadt schlagen.", "A camp of the woodcutters who fell trunks for the royal city."),
        ("Furt von Eschwend", "Ford of Eschwend", (478, 282), "Die einzige Stelle, an der man den Grauen "
         "Fluss ohne Fähre überqueren kann.", "The only place where the Grey River can be crossed without a "
         "ferry."),
        ("Kreuzweg am Galgenbaum", "Crossroads at the gallows tree", (525, 246), "Eine Wegkreuzung mit einem "
         "alten Galgen. Niemand rastet hier gern.", "A crossroads with an old gallows. No one likes to rest "
         "here."),
        ("Nordtor", "North Gate", (604, 55), "Das nördliche Tor von Varnholm.", "The northern gate of Varnholm."),
        ("Königsbrücke", "King's Bridge", (640, 330), "Eine steinerne Brücke über den Fluss bei Dornhag.",
         "A stone bridge across the river near Dornhag."),
        ("Möwenfels", "Gull Rock", (215, 188), "Ein Felsen an der Küste, auf dem tausende Möwen brüten.",
         "A rock on the coast where thousands of gulls breed."),
        ("Rabenforst", "Raven Forest", (360, 440), "Der große Wald im Westen. Er ist dunkel, alt und voller "
         "Geheimnisse.", "The great forest in the west. It is dark, old and full of secrets."),
        ("Südwald", "Southern Forest", (640, 600), "Ein dichter Wald, in dem sich die Rebellen verstecken.",
         "A dense forest where the rebels hide."),
        ("Hirschgrund", "Stag Hollow", (450, 620), "Eine Lichtung im Wald, wo die Hirsche im Herbst röhren.",
         "A clearing in the forest where the stags bellow in autumn."),
        ("Orkberge", "Orc Mountains", (800, 120), "Die schroffen Berge im Nordosten, Heimat der Orkclans.",
         "The rugged mountains in the north-east, home of the orc clans."),
        ("Blutfels", "Blood Rock", (860, 240), "Ein roter Felsen, an dem die Orks ihre Opfer bringen.",
         "A red rock where the orcs make their sacrifices."),
        ("Hügel der Riesen", "Hill of the Giants", (890, 560), "Ein Hügel mit riesigen Grabsteinen, die "
         "niemand aufgestellt haben will.", "A hill with giant gravestones that no one admits to having "
         "raised."),
        ("Schafweide von Weidenau", "Sheep pasture of Weidenau", (420, 120), "Saftige Weiden, auf denen die "
         "Schafe von Weidenau grasen.", "Lush pastures where the sheep of Weidenau graze."),
        ("Kornfelder von Hagenau", "Cornfields of Hagenau", (600, 200), "Goldene Felder, die die Königsstadt "
         "ernähren.", "Golden fields that feed the royal city."),
        ("Apfelgarten", "Apple orchard", (500, 320), "Ein Obstgarten, dessen Äpfel die besten im Land sind.",
         "An orchard whose apples are the best in the land."),
        ("Henkersmoor", "Hangman's Moor", (300, 560), "Ein Moor, in dem einst Verbrecher versenkt wurden.",
         "A moor where criminals were once sunk."),
        ("Wolfsschlucht", "Wolf Gorge", (700, 420), "Eine enge Schlucht, in der die Wölfe ihre Höhlen haben.",
         "A narrow gorge where the wolves have their dens."),
        ("Kaltquelle", "Cold Spring", (520, 40), "Die Quelle des Kaltenbachs. Ihr Wasser ist eiskalt.",
         "The source of the cold brook. Its water is ice-cold."),
        ("Galgenhügel", "Gallows Hill", (740, 470), "Auf diesem Hügel wurden früher Urteile vollstreckt.",
         "Sentences were once carried out on this hill."),
        ("Grauer Fluss", "Grey River", (560, 310), "Der große Fluss, der Halvenor von Osten nach Westen "
         "durchquert.", "The great river that crosses Halvenor from east to west."),
        ("Mühle am Kaltenbach", "Mill on the Cold Brook", (490, 66), "Die Wassermühle von Kaltenbach.",
         "The water mill of Kaltenbach."),
        ("Steinbruch", "Quarry", (930, 420), "Hier brechen Steinmetze den grauen Stein für die Stadtmauer.",
         "Here stonemasons quarry the grey stone for the town wall."),
        ("Alte Eiche", "Old Oak", (585, 570), "Eine riesige Eiche, unter der sich die Rebellen heimlich treffen.",
         "A huge oak under which the rebels meet in secret."),
    ]
    for k, (key, en, spot, de_d, en_d) in enumerate(places):
        pos = r.pl.feature(*spot) if isinstance(spot[0], str) else spot
        r.thing(key, en, de_d, en_d)
        md.put("places", key, pos, mark=k in (3, 6))
    md.put("places", "*Geheimer Pfad", (890, 290))
    r.thing("*Geheimer Pfad", "*Secret path", "Ein Pfad durch die Berge, den nur die Schmuggler kennen.",
            "A path through the mountains known only to the smugglers.")
    md.comment("places", "Nebelsee noch eintragen", (450, 250))

    for name, _, _, _ in TOWNS:
        md.put("cities", name, r.centre(name), mark=name == "Varnholm")
    shrine_names = [
        ("Steinkreis der Alten", "Stone circle of the Old Ones"),
        ("Kapelle am Nordhang", "Chapel on the north slope"),
        ("Steinkreis im Süden", "Southern stone circle"),
        ("Waldkapelle", "Forest chapel"),
        ("Steinkreis am Pass", "Stone circle at the pass"),
    ]
    for k, (key, en) in enumerate(shrine_names):
        kind = md.features["shrines"][k]["kind"]
        de_d = ("Ein Kreis aus uralten Steinen. Wer hier betet, wird geheilt." if kind == "stone circle" else
                "Eine kleine Kapelle der Flamme. Ein Priester kommt jeden Sonntag.")
        en_d = ("A circle of ancient stones. Whoever prays here is healed." if kind == "stone circle" else
                "A small chapel of the Flame. A priest comes every Sunday.")
        fr_d = ("Un cercle de pierres millénaires. Qui prie ici est guéri." if kind == "stone circle" else
                "Une petite chapelle de la Flamme. Un prêtre y vient chaque dimanche.")
        r.thing(key, en, de_d, en_d, fr_desc=fr_d)
        md.put("shrines", key, r.pl.feature("shrines", k))

    # caves: the six drawn ones, then the small caves in mountains and hills
    drawn = [("Mine von Brellow", 1), ("Höhle am Nordkamm", 0), ("Fuchshöhle", 2), ("Hügelgrotte", 3),
             ("Bärenhöhle", 4), ("Blutfelshöhle", 5)]
    cave_en = {"Mine von Brellow": "Brellow Mine", "Höhle am Nordkamm": "Cave on the northern ridge",
               "Fuchshöhle": "Fox cave", "Hügelgrotte": "Hill grotto", "Bärenhöhle": "Bear cave",
               "Blutfelshöhle": "Blood Rock cave"}
    for key, i in drawn:
        if key != "Mine von Brellow":
            r.thing(key, cave_en[key], f"{key}: eine Höhle, in der schon manch ein Abenteurer verschwunden ist. "
                    f"Fackeln nicht vergessen!", f"{cave_en[key]}: a cave in which many an adventurer has "
                    f"vanished. Don't forget torches!", fr_desc=f"{r.french(key)} : une grotte où plus d'un "
                    f"aventurier a disparu. N'oublie pas les torches !")
        md.put("caves", key, r.pl.feature("caves", i), mark=key == "Mine von Brellow")
    small_caves = [("Tropfsteinhöhle", "Dripstone cave"), ("Fledermaushöhle", "Bat cave"),
                   ("Kristallgrotte", "Crystal grotto"), ("Nebelhöhle", "Mist cave"), ("Eulenloch", "Owl hole"),
                   ("Kalte Grotte", "Cold grotto"), ("Moosgrotte", "Moss grotto"), ("Rabenloch", "Raven hole"),
                   ("Dachsbau", "Badger sett"), ("Trollhöhle", "Troll cave"), ("Goblinloch", "Goblin hole"),
                   ("Schmugglerhöhle", "Smugglers' cave"), ("Wisperhöhle", "Whispering cave"),
                   ("Eisenstollen", "Iron tunnel"), ("Alter Stollen", "Old tunnel"), ("Felsspalte", "Rock fissure"),
                   ("Schlangengrube", "Snake pit"), ("Echohöhle", "Echo cave"), ("Harpyienhorst", "Harpies' eyrie"),
                   ("Wolfsbau", "Wolves' den"), ("Silberhöhle", "Silver cave"), ("Kupferstollen", "Copper tunnel"),
                   ("Geisterhöhle", "Ghost cave"), ("Windloch", "Wind hole"), ("Tiefe Kluft", "Deep chasm"),
                   ("Hexenküche", "Witch's kitchen")]
    cave_pool = r.wild("mountain_points", "hill_points")
    for k, pos in enumerate(r.pick("caves", cave_pool, 26, min_gap=14)):
        if k < len(small_caves):
            key, en = small_caves[k]
            fr = r.french(key)
        else:
            town = r.nearest_town(pos)
            key, en, fr = f"Höhle bei {town}", f"Cave near {town}", f"Grotte près {fr_de(town)}"
        de_d = f"{key}: eine kleine Höhle in den {'Bergen' if pos in r.pl.pts('mountain_points') else 'Hügeln'}."
        en_d = f"{en}: a small cave in the {'mountains' if pos in r.pl.pts('mountain_points') else 'hills'}."
        fr_d = f"{fr} : une petite grotte dans les {'montagnes' if pos in r.pl.pts('mountain_points') else 'collines'}."
        r.thing(key, en, de_d, en_d, fr=fr, fr_desc=fr_d)
        md.put("caves", key, pos, mark=k == 11)
    md.comment("caves", "Eingang verschüttet", (650, 120))
    md.link("places", "Mine von Brellow", "caves")

    camps = [("Rebellenlager im Westwald", "Rebel camp in the Western Wood", ("camps", 2)),
             ("Rebellenlager im Südwald", "Rebel camp in the Southern Forest", (660, 620)),
             ("Verlassenes Rebellenlager", "Abandoned rebel camp", ("camps", 1)),
             ("Rebellenversteck an der Alten Eiche", "Rebel hideout at the Old Oak", (592, 582))]
    for k, (key, en, spot) in enumerate(camps):
        pos = r.pl.feature(*spot) if isinstance(spot[0], str) else spot
        r.thing(key, en, "Ein Lager der Rebellen von Tavrin. Wer das Losungswort kennt, wird eingelassen.",
                "A camp of Tavrin's rebels. Whoever knows the password is let in.",
                fr_desc="Un camp des rebelles de Tavrin. Qui connaît le mot de passe peut entrer."
                ) if k != 2 else r.thing(
            key, en, "Hier lagerten die Rebellen, bis die Königsgarde kam.",
            "The rebels camped here until the royal guard came.",
            fr_desc="Les rebelles campaient ici jusqu'à l'arrivée de la garde royale.")
        md.put("rebel camps", key, pos, mark=k == 0)

    teach.write_perks()
    return md
