"""Kelstrand: the frozen north, with its fjord towns, glaciers and the fire
monastery in the mountains."""
import names as nm
from regions.common import Region
from regions.teaching import Teaching

TOWNS = [
    ("Eisenfurt", 0, "Eisenfurt ist die größte Stadt von Kelstrand. Ihre Halle aus schwarzem Holz ist älter "
     "als jede Burg im Süden.", "Eisenfurt is the largest town of Kelstrand. Its hall of black timber is older "
     "than any castle in the south."),
    ("Nordhavn", 1, "Nordhavn ist ein Hafen der Walfänger an der Ostküste. Im Winter friert die Bucht zu.",
     "Nordhavn is a whalers' port on the east coast. In winter the bay freezes over."),
    ("Westerwik", 2, "Westerwik ist ein Dorf der Pelzjäger am Westrand der Wälder.",
     "Westerwik is a village of fur hunters at the western edge of the forests."),
    ("Robbenbucht", 3, "Robbenbucht liegt auf einer Landzunge im Nordmeer. Die Robbenjäger leben hier vom "
     "Tran.", "Robbenbucht lies on a spit of land in the northern sea. The seal hunters live here on blubber."),
    ("Birkenhain", 4, "Birkenhain ist ein stilles Dorf zwischen Birken und zugefrorenen Seen.",
     "Birkenhain is a quiet village among birches and frozen lakes."),
]


def build(reg, features, used_names):
    r = Region("kelstrand", reg, features, seed=2203, used_names=used_names,
               male=nm.KELSTRAND_M, female=nm.KELSTRAND_F)
    md = r.md
    # the river at Eisenfurt, the sea round the spit of Robbenbucht, and the
    # map's edge at Westerwik, where every label has to go right
    r.pl.wet = [(450, 383, 5), (466, 371, 4), (909, 451, 5), (152, 150, 9), (30, 482, 5)]
    for name, index, de, en in TOWNS:
        r.town(name, index)
        r.thing(name, name, de, en)
    towns = [t[0] for t in TOWNS]
    teach = Teaching(r, exclude=["take reptile hides", "resistance to heat", "Fire rain", "Meteor", "heavy crossbow",
                                 "Summon demon", "Bloodlust", "orc hunter"], share=0.55)

    def town_cycle(k):
        return ["Eisenfurt", "Eisenfurt", "Nordhavn", "Westerwik", "Robbenbucht", "Birkenhain"][k % 6]

    # persons -------------------------------------------------------------------
    r.thing("Jarl Ragnhild", "Jarl Ragnhild",
            "Ragnhild ist die Jarl von Eisenfurt und herrscht über ganz Kelstrand. Sie trägt die Axt ihres "
            "Vaters und das Vertrauen der Clans.", "Ragnhild is the jarl of Eisenfurt and rules all of "
            "Kelstrand. She carries her father's axe and the trust of the clans.",
            pic="kelstrand\\personen\\ragnhild.jpg", look="proud woman jarl, silver braids, bear fur mantle, axe",
            kind="noble")
    md.put("NPC", "Jarl Ragnhild", r.at("Eisenfurt"), mark=True)
    npc_roles = ["fisher", "whaler", "woodcutter", "guard", "skald", "runecarver", "farmer", "shepherd", "healer",
                 "trapper", "carpenter", "beggar", "priest", "farmhand"]
    for k in range(26):
        role = npc_roles[k % len(npc_roles)]
        town = {"whaler": "Nordhavn", "fisher": "Robbenbucht"}.get(role, town_cycle(k))
        r.person("NPC", role, town)

    quest_roles = ["fisher", "whaler", "farmer", "skald", "healer", "trapper", "guard", "runecarver",
                   "woodcutter", "innkeeper", "shepherd", "miner"]
    camps = r.pl.pts("camps")
    for k in range(31):
        role = quest_roles[k % len(quest_roles)]
        if k % 5 == 4:
            pos = camps[(k // 5) % len(camps)]
            cx, cy = pos
            pos = (cx + 6 * ((k // 5) % 3) - 6, cy + 8)
            r.person("quest npcs", role, r.nearest_town(pos), pos=pos, quest=True)
        else:
            r.person("quest npcs", role, town_cycle(k), quest=True)
    md.link("quest npcs", "Jarl Ragnhild", "NPC")

    # teachers, by trade first
    for town in ["Eisenfurt", "Nordhavn", "Westerwik"]:
        teach.person("smiths", "smith", town, "smith", 2, style="role")
    r.person("smiths", "smith", "Robbenbucht", style="epithet")
    for town in ["Westerwik", "Birkenhain", "Robbenbucht", "Eisenfurt", "Nordhavn"]:
        teach.person("hunters", "hunter", town, "hunter", 2)
    r.person("hunters", "trapper", "Westerwik", pos=(60, 520))
    for k in range(3):
        x, y = r.pl.feature("shrines", k)
        teach.person("druids", "druid", r.nearest_town((x, y)), "druid", 2, pos=(x + 8, y - 7))
    for town in ["Eisenfurt", "Birkenhain"]:
        teach.person("alchemists", "alchemist", town, "alchemist", 2)
    r.person("alchemists", "alchemist", "Nordhavn")
    own = [("fencer", "Eisenfurt", "warrior"), ("skald", "Eisenfurt", "scholar"), ("runecarver", "Birkenhain",
                                                                                  "scholar"),
           ("healer", "Birkenhain", "trainer"), ("thief", "Nordhavn", "thief"), ("whaler", "Nordhavn", "trainer"),
           ("captain", "Eisenfurt", "warrior"), ("guard", "Westerwik", "warrior"), ("trapper", "Birkenhain", "hunter"),
           ("watermage", "Robbenbucht", "watermage"), ("watermage", "Birkenhain", "watermage"),
           ("priest", "Eisenfurt", "paladin"), ("miner", "Eisenfurt", "smith"), ("acrobat", "Nordhavn", "trainer")]
    for role, town, group in own:
        teach.person(None, role, town, group, 2)
    for key in md.keys("NPC")[2:6]:
        teach.existing(key, "NPC", "folk", 1)

    # the fire monastery in the mountains, and the mages of the order
    monastery = r.pl.feature("ruins", 1)
    r.thing("Feuerkloster am Glutberg", "Fire monastery on the Ember Mountain",
            "Das Kloster des Feuerordens liegt hoch in den Bergen. Hier lernen die Novizen, die Kälte mit der "
            "Flamme zu besiegen.\\nDer Weg ist im Winter oft verschneit.",
            "The monastery of the fire order lies high in the mountains. Here the novices learn to defeat the "
            "cold with the flame.\\nThe path is often snowed in during winter.")
    r.thing("Abt Hallgrim", "Abbot Hallgrim",
            "Hallgrim ist der Abt des Feuerklosters. Er hat als junger Magier einen Eisriesen mit einem "
            "einzigen Feuerball vertrieben.", "Hallgrim is the abbot of the fire monastery. As a young mage he "
            "drove off a frost giant with a single fireball.", pic="kelstrand\\personen\\hallgrim.jpg",
            look="old abbot, red robe with fur collar, flame-shaped staff", kind="firemage")
    teach.place("Abt Hallgrim", monastery, trade="fire mages", master=True, names=["Meteor", "Fire rain"])
    for k, pos in enumerate(r.around([monastery], 15, 22, "fire mages", gap=8)[1:]):
        role = "novice" if k % 3 else "firemage"
        if k < 3:
            teach.person("fire mages", role, "Eisenfurt", "firemage", 2, pos=pos)
        else:
            r.person("fire mages", role, "Eisenfurt", pos=pos)
    for k in range(8):
        r.person("fire mages", "firemage" if k % 2 else "novice", towns[k % 5])
    for k, (x, y) in enumerate(r.pl.pts("camps")):
        for j in range(2):
            r.person("fire mages", "firemage", r.nearest_town((x, y)), pos=(x - 8 + 16 * j, y - 9))
    md.comment("fire mages", "Novizen wechseln im Frühjahr", monastery)

    merchant_roles = ["furs", "fish", "arms", "grocer", "wine", "herbs", "tanner", "innkeeper", "cloth", "bowyer",
                      "baker", "merchant"]
    for k, role in enumerate(merchant_roles):
        town = ["Eisenfurt", "Nordhavn", "Eisenfurt", "Westerwik", "Robbenbucht", "Birkenhain"][k % 6]
        r.person("merchants", role, town, pic=False if k % 3 else None)

    friends = [
        ("Eskil Walfang", "Eskil Whalebane", "Nordhavn",
         "Eskil hat dich aus dem eisigen Wasser gezogen, als dein Boot kenterte. Seitdem teilt er seinen Met "
         "mit dir.", "Eskil pulled you out of the icy water when your boat capsized. Since then he shares his "
         "mead with you.", "burly whaler, frosted beard, oilskin coat"),
        ("Solveig die Seherin", "Solveig the Seer", "Birkenhain",
         "Solveig sieht in ihren Träumen, was kommen wird. Sie hat dich erwartet.",
         "Solveig sees in her dreams what is to come. She has been expecting you.",
         "pale seer, white hair, eyes like ice, bone amulets"),
        ("Gunnar Eichmast", "Gunnar Oakmast", "Eisenfurt",
         "Gunnar war mit dir im Orkkrieg. Jetzt ist er Hauptmann der Jarlswache.",
         "Gunnar fought beside you in the orc war. Now he is captain of the jarl's guard.",
         "broad warrior, braided blond beard, round shield"),
        ("Alte Thora", "Old Thora", "Westerwik",
         "Thora kennt alle Pfade durch die Wälder und jede Geschichte der Ahnen.",
         "Thora knows every path through the forests and every tale of the ancestors.",
         "old woman, wrinkled face, wolf fur shawl, walking stick"),
    ]
    for key, en, town, de_d, en_d, look in friends:
        r.thing(key, en, de_d, en_d, pic="kelstrand\\personen\\" + key.split()[-1].lower() + ".jpg", look=look,
                kind="friend")
        md.put("friendsX", key, r.at(town, "friendsX"))

    orcs = [("Orkplünderer Vrokk", "Orc raider Vrokk", (890, 352)), ("Orkplünderer Yazgul", "Orc raider Yazgul",
                                                                   (935, 275)),
            ("Orkjäger Snagrok", "Orc hunter Snagrok", (850, 445)), ("Orkhäuptling Thrugg", "Orc chieftain Thrugg",
                                                                   (975, 318)),
            ("Orkschamane Hragg", "Orc shaman Hragg", (948, 300)), ("Orkspäherin Lurtz", "Orc scout Lurtz",
                                                                  (880, 520))]
    for key, en, pos in orcs:
        name = key.split()[-1]
        r.thing(key, en, f"{name} gehört zu den Orks, die über das Eis aus dem Osten gekommen sind. Sie plündern "
                f"die Höfe um Nordhavn.", f"{name} is one of the orcs who came across the ice from the east. They "
                f"plunder the farms around Nordhavn.", pic="orks\\" + name.lower() + ".jpg",
                look="orc in furs, frost on the tusks, spear", kind="orc",
                fr_desc=f"{name} fait partie des orques venus de l'est par la glace. Ils pillent les fermes autour "
                f"de Nordhavn.")
        md.put("orcs", key, pos, mark=key.startswith("Orkhäuptling"))

    paladins = [
        ("Paladin Torvald", "Paladin Torvald", "Eisenfurt",
         "Torvald ist der einzige Paladin aus dem Norden. Er kämpft mit einer Axt statt mit einem Schwert.",
         "Torvald is the only paladin from the north. He fights with an axe instead of a sword."),
        ("Paladin Hedda", "Paladin Hedda", "Nordhavn",
         "Hedda bewacht die Küste gegen die Orks aus dem Osten. Ihr Schild ist mit Walbein beschlagen.",
         "Hedda guards the coast against the orcs from the east. Her shield is studded with whalebone."),
        ("Paladin Wolfram", "Paladin Wolfram", "Birkenhain",
         "Wolfram kam aus Halvenor, um den Feuerorden zu schützen. Die Kälte hasst er.",
         "Wolfram came from Halvenor to protect the fire order. He hates the cold."),
        ("Paladin Ingmar", "Paladin Ingmar", "Westerwik",
         "Ingmar sucht in den Ahnengräbern nach dem verlorenen Schwert der Paladine.",
         "Ingmar is searching the ancestors' tombs for the lost sword of the paladins."),
    ]
    for key, en, town, de_d, en_d in paladins:
        r.thing(key, en, de_d, en_d, pic="paladine\\" + key.split()[-1].lower() + ".jpg",
                look="paladin in furred plate armour, white cloak", kind="paladin")
        md.put("twelve paladins", key, r.at(town, "twelve paladins"))
    teach.existing("Paladin Torvald", "twelve paladins", "paladin", 2)
    teach.existing("Paladin Hedda", "twelve paladins", "warrior", 2)

    # creatures -------------------------------------------------------------------
    creatures = [
        ("Frostwolf", "Frost wolf", "forest_points", 9, "Ein weißer Wolf, dessen Atem in der Luft gefriert. "
         "Frostwölfe jagen in der Dämmerung.", "A white wolf whose breath freezes in the air. Frost wolves hunt "
         "at dusk.", "white wolf, icy breath, pale blue eyes"),
        ("Schneebär", "Snow bear", "glacier_points", 5, "Ein riesiger weißer Bär. Sein Fell ist das wertvollste "
         "im Norden.", "A huge white bear. Its pelt is the most valuable in the north.", "huge white bear"),
        ("Eistroll", "Ice troll", "mountain_points", 5, "Ein Troll mit Haut wie Gletschereis. Feuer ist das "
         "Einzige, was er fürchtet.", "A troll with skin like glacier ice. Fire is the only thing it fears.",
         "blue-white troll, icicles on the shoulders"),
        ("Frostgeist", "Frost spirit", "glacier_points", 4, "Ein Geist aus Schnee und Wind, der Wanderer in den "
         "Tod lockt.", "A spirit of snow and wind that lures wanderers to their death.",
         "ghostly figure of swirling snow"),
        ("Schneeleopard", "Snow leopard", "mountain_points", 4, "Eine scheue Raubkatze der Berge. Man sieht sie "
         "erst, wenn es zu spät ist.", "A shy big cat of the mountains. You see it only when it is too late.",
         "spotted snow leopard crouching"),
        ("Walross", "Walrus", "coast_points", 5, "Ein gewaltiges Walross. Seine Stoßzähne sind begehrtes Elfenbein.",
         "A mighty walrus. Its tusks are sought-after ivory.", "walrus with long tusks"),
        ("Eiswurm", "Ice worm", "glacier_points", 4, "Ein blinder Wurm, der sich durch das Gletschereis frisst.",
         "A blind worm that eats its way through the glacier ice.", "pale segmented worm with a round maw"),
        ("Mammut", "Mammoth", "land_points", 4, "Ein zotteliges Mammut. Die Herden ziehen im Frühjahr nach "
         "Norden.", "A shaggy mammoth. The herds move north in spring.", "shaggy mammoth with curved tusks"),
        ("Schneehase", "Snow hare", "land_points", 5, "Ein weißer Hase. Harmlos, aber sein Fell wärmt gut.",
         "A white hare. Harmless, but its fur keeps you warm.", "white hare in the snow"),
        ("Sturmrabe", "Storm raven", "mountain_points", 3, "Ein großer Rabe, der Stürme ankündigt. Die Skalden "
         "halten ihn für einen Boten der Ahnen.", "A great raven that heralds storms. The skalds take it for a "
         "messenger of the ancestors.", "large black raven with storm-grey wings"),
    ]
    for key, en, pool, n, de_d, en_d, look in creatures:
        file = "kreaturen\\" + key.lower().replace("ä", "ae").replace("ü", "ue") + ".jpg"
        r.family(key, en, de_d, en_d, pic=file, look=look, kind="creature")
        r.members("creatures", key, r.pick("creatures", r.wild(pool), n, min_gap=10, jitter=2))
    r.thing("Frostwolfkönig Garm", "Frost wolf king Garm",
            "Garm ist der König der Frostwölfe, groß wie ein Pferd. Die Skalden sagen, er sei so alt wie das "
            "Eis selbst.", "Garm is the king of the frost wolves, as big as a horse. The skalds say he is as old "
            "as the ice itself.", pic="kreaturen\\garm.jpg", look="giant white wolf, crown of ice shards",
            kind="creature")
    md.put("creatures", "Frostwolfkönig Garm", (690, 605), mark=True)
    r.thing("Der Weiße Bär", "The White Bear",
            "Ein uralter Schneebär, der die Höhlen der Gletscher bewacht. Niemand hat ihn je besiegt.",
            "An ancient snow bear that guards the glacier caves. No one has ever defeated it.",
            pic="kreaturen\\weisser_baer.jpg", look="enormous old white bear, scarred muzzle", kind="creature")
    md.put("creatures", "Der Weiße Bär", (629, 468), mark=True)

    # objects -------------------------------------------------------------------
    items = [
        ("Amulett der Ahnen", "Amulet of the Ancestors", ("shrines", 3),
         "Ein Amulett aus Walbein. Wer es trägt, hört die Stimmen der Ahnen.",
         "An amulet of whalebone. Whoever wears it hears the voices of the ancestors."),
        ("Runenaxt des Thorvald", "Rune axe of Thorvald", ("ruins", 0),
         "Die Axt eines alten Jarls, über und über mit Runen bedeckt.",
         "The axe of an old jarl, covered all over with runes."),
        ("Walbeinflöte", "Whalebone flute", ("towns", 1), "Eine Flöte aus Walbein, deren Klang Robben anlockt.",
         "A flute of whalebone whose sound lures seals."),
        ("Eisenhelm des Jarls", "Iron helmet of the jarl", ("towns", 0),
         "Ein Helm, der seit drei Generationen in der Halle von Eisenfurt hängt.",
         "A helmet that has hung in the hall of Eisenfurt for three generations."),
        ("Schneeschuhe", "Snowshoes", ("towns", 2), "Mit diesen Schneeschuhen sinkt man nicht ein.",
         "With these snowshoes you do not sink in."),
        ("Robbenfellmantel", "Sealskin cloak", ("towns", 3), "Ein Mantel, der vor Kälte und Nässe schützt.",
         "A cloak that protects from cold and wet."),
        ("Nordlichtkristall", "Northern light crystal", ("caves", 2),
         "Ein Kristall, in dem die Farben des Nordlichts tanzen.",
         "A crystal in which the colours of the northern lights dance."),
        ("Met des Skalden", "The skald's mead", ("towns", 4), "Ein Krug Met. Wer davon trinkt, kann dichten.",
         "A jug of mead. Whoever drinks it can make poems."),
        ("Harpune des Walfängers", "Whaler's harpoon", ("camps", 0),
         "Eine schwere Harpune mit Widerhaken.", "A heavy harpoon with barbs."),
        ("Runenstein der Kälte", "Rune stone of cold", ("camps", 3),
         "Ein Runenstein, der den Zauber Eislanze enthält.", "A rune stone that holds the spell ice lance."),
        ("Trank der Wärme", "Potion of warmth", ("camps", 2), "Ein Trank, der für eine Stunde gegen Kälte schützt.",
         "A potion that protects against cold for an hour."),
        ("Karte der Gletscher", "Map of the glaciers", ("caves", 3),
         "Eine Karte, auf der die Spalten der Gletscher eingezeichnet sind.",
         "A map on which the crevasses of the glaciers are drawn."),
    ]
    for k, (key, en, spot, de_d, en_d) in enumerate(items):
        x, y = r.pl.feature(*spot)
        r.thing(key, en, de_d, en_d)
        pos = (x + 12, y + 10) if spot[0] == "towns" else (x + 7, y + 7)
        if key == "Runenaxt des Thorvald":
            pos = (x - 6, y + 26)  # clear of the crystal's label
        md.put("items", key, pos, mark=k == 0)

    for name, en, i in [("Teleportstein Eisenfurt", "Teleporter stone Eisenfurt", 0),
                        ("Teleportstein Nordhavn", "Teleporter stone Nordhavn", 1)]:
        x, y = r.pl.feature("towns", i)
        r.thing(name, en, link="Teleportstein", pic="objekte\\teleportstein.jpg")
        md.put("teleporter stones", name, (x - 14, y + 14), mark=True)
    r.members("teleporter stones", "Teleportstein",
              r.pick("teleporter stones", r.wild("road_points", "land_points"), 29, min_gap=26), portrait=False)

    ormeth = [
        ("Ormethischer Frostspiegel", "Ormeth frost mirror", ("ruins", 0),
         "Ein Spiegel aus Eis, der nicht schmilzt. Er zeigt Orte, die weit entfernt sind.",
         "A mirror of ice that does not melt. It shows places far away."),
        ("Ormethische Sternenscheibe", "Ormeth star disc", ("shrines", 2),
         "Eine Scheibe, die die Bahnen der Sterne über dem Nordmeer zeigt.",
         "A disc that shows the paths of the stars above the northern sea."),
        ("Ormethische Glocke", "Ormeth bell", ("caves", 1), "Eine Glocke, deren Ton Eis zum Springen bringt.",
         "A bell whose note makes ice crack."),
        ("Ormethischer Schlüsselring", "Ormeth key ring", ("caves", 3),
         "Ein Ring mit Schlüsseln, die in kein bekanntes Schloss passen.",
         "A ring of keys that fit no known lock."),
        ("Ormethische Lampe", "Ormeth lamp", ("caves", 0), "Eine Lampe, die ohne Öl brennt.",
         "A lamp that burns without oil."),
    ]
    for key, en, spot, de_d, en_d in ormeth:
        x, y = r.pl.feature(*spot)
        r.thing(key, en, de_d, en_d)
        md.put("ormeth artefacts", key, (x - 8, y + 8))
    for key, en, spot in [("Feuerkelch des Klosters", "Fire chalice of the monastery", ("ruins", 1)),
                          ("Feuerkelch von Eisenfurt", "Fire chalice of Eisenfurt", ("towns", 0)),
                          ("Feuerkelch am Runenstein", "Fire chalice at the rune stone", ("shrines", 1)),
                          ("Feuerkelch im Eis", "Fire chalice in the ice", (660, 395))]:
        pos = r.pl.feature(*spot) if isinstance(spot[0], str) else spot
        r.thing(key, en, link="Feuerkelch")
        md.put("fire chalices", key, (pos[0] + 10, pos[1] - 10), mark=spot[0] == "ruins")

    chest_places = r.pl.pts("caves", "camps") + [r.pl.feature("ruins", 0), r.pl.feature("ruins", 1)]
    land = r.wild("land_points", "forest_points", "mountain_points")
    for key, section, marks in [("Magiertruhe", "mage chests", (2,)), ("Waffentruhe", "weapon chests", (6,))]:
        spots = r.around(chest_places, 12, 20, section) + r.pick(section, land, 19, jitter=2)
        r.members(section, key, spots, mark=marks, portrait=False)
    md.comment("weapon chests", "Truhe unter dem Eis, Ort unsicher", (440, 300))

    tools = [("Eispickel", "Ice pick", ("caves", 2), "Ein Pickel, mit dem man Gletscher erklimmen kann.",
              "A pick for climbing glaciers."),
             ("Fellschaber", "Hide scraper", ("towns", 2), "Ein Schaber aus Knochen zum Reinigen von Fellen.",
              "A bone scraper for cleaning pelts."),
             ("Netznadel", "Netting needle", ("towns", 3), "Eine Nadel zum Flicken von Fischernetzen.",
              "A needle for mending fishing nets."),
             ("Eisbohrer", "Ice auger", (320, 440), "Ein Bohrer, mit dem man Löcher zum Eisfischen bohrt.",
              "An auger for drilling holes for ice fishing."),
             ("Schnitzmesser", "Carving knife", ("towns", 4), "Ein kleines Messer für Runen und Figuren.",
              "A small knife for runes and figures."),
             ("Kohlenschaufel", "Coal shovel", ("ruins", 1), "Die Schaufel, mit der die Novizen die Feuer nähren.",
              "The shovel with which the novices feed the fires.")]
    for key, en, spot, de_d, en_d in tools:
        pos = r.pl.feature(*spot) if isinstance(spot[0], str) else spot
        r.thing(key, en, de_d, en_d)
        md.put("tools", key, (pos[0] + 12, pos[1] - 9))
    r.members("millstones", "Mühlstein", [(470, 392), (296, 414), (60, 470), (905, 200)])

    # plants ---------------------------------------------------------------------
    plants_land = r.wild("forest_points", "land_points")
    r.members("dragonroots", "Drachenwurzel", r.pick("dragonroots", plants_land, 32, jitter=2), mark=(3,))
    r.members("goblinberries", "Goblinbeerenstrauch", r.pick("goblinberries", plants_land, 30, jitter=2))
    r.members("kings sorrels", "Kronstöckel", r.pick("kings sorrels", r.wild("land_points", "mountain_points"),
                                                     31, jitter=2))

    # places ---------------------------------------------------------------------
    places = [
        ("Grabhügel der Jarle", "Barrow of the Jarls", (236, 476), "Hier ruhen die alten Jarle von Kelstrand.",
         "Here rest the old jarls of Kelstrand."),
        ("Eisturm", "Ice Tower", ("ruins", 0), "Ein Turm aus Stein und Eis an der Ostküste. Niemand weiß, wer ihn "
         "gebaut hat.", "A tower of stone and ice on the east coast. No one knows who built it."),
        ("Robbenfelsen", "Seal Rocks", (150, 95), "Felsen, auf denen sich im Sommer hunderte Robben sonnen.",
         "Rocks on which hundreds of seals bask in summer."),
        ("Frostsee", "Frost Lake", (445, 295), "Ein See, der nur im Hochsommer auftaut.",
         "A lake that thaws only in high summer."),
        ("Birkensee", "Birch Lake", (315, 420), "Ein zugefrorener See bei Birkenhain. Die Dörfler fischen hier "
         "durch Löcher im Eis.", "A frozen lake near Birkenhain. The villagers fish here through holes in the "
         "ice."),
        ("Großer Gletscher", "Great Glacier", (630, 430), "Ein endloses Feld aus Eis in den Bergen.",
         "An endless field of ice in the mountains."),
        ("Kaltpass", "Cold Pass", (520, 560), "Der einzige Weg über die Berge nach Süden.",
         "The only way across the mountains to the south."),
        ("Holzfällerlager am Fluss", "Woodcutters' camp by the river", ("camps", 1),
         "Ein Lager der Holzfäller, die Stämme den Fluss hinab nach Eisenfurt flößen.",
         "A camp of the woodcutters who float logs down the river to Eisenfurt."),
        ("Jägerlager", "Hunters' camp", ("camps", 0), "Ein Lager der Pelzjäger im Osten.",
         "A camp of the fur hunters in the east."),
        ("Wolfsheim", "Wolf Home", ("camps", 3), "Ein verlassenes Gehöft, in dem jetzt Frostwölfe hausen.",
         "An abandoned farmstead where frost wolves now dwell."),
        ("Westwald", "Western Wood", (150, 430), "Ein dichter Nadelwald voller Pelztiere.",
         "A dense pine forest full of fur-bearing animals."),
        ("Walstrand", "Whale Beach", (161, 285), "Ein Strand am Nordmeer, an dem manchmal Wale stranden.",
         "A beach on the northern sea where whales sometimes run aground."),
        ("Eisfälle", "Ice Falls", (850, 400), "Ein gefrorener Wasserfall in den Ostbergen.",
         "A frozen waterfall in the eastern mountains."),
        ("Runenfeld", "Rune Field", ("camps", 2), "Ein Feld voller umgestürzter Runensteine.",
         "A field full of toppled rune stones."),
    ]
    for k, (key, en, spot, de_d, en_d) in enumerate(places):
        pos = r.pl.feature(*spot) if isinstance(spot[0], str) else spot
        r.thing(key, en, de_d, en_d)
        md.put("places", key, pos, mark=k == 0)
    md.put("places", "Feuerkloster am Glutberg", (monastery[0], monastery[1] + 12), mark=True)
    for name, _, _, _ in TOWNS:
        md.put("cities", name, r.centre(name), mark=name == "Eisenfurt")
    for k, (key, en) in enumerate([("Runensteine am Fjord", "Rune stones at the fjord"),
                                   ("Runensteine von Birkenhain", "Rune stones of Birkenhain"),
                                   ("Runensteine im Süden", "Southern rune stones"),
                                   ("Runensteine am Pass", "Rune stones at the pass")]):
        r.thing(key, en, "Ein Kreis aus Runensteinen. Die Runen leuchten in klaren Nächten und heilen, wer "
                "zwischen ihnen rastet.", "A circle of rune stones. The runes glow on clear nights and heal "
                "whoever rests among them.", fr_desc="Un cercle de pierres runiques. Les runes luisent par les nuits "
                "claires et guérissent qui se repose parmi elles.")
        md.put("shrines", key, r.pl.feature("shrines", k))

    drawn = [("Eishöhle", "Ice cave"), ("Bärenhöhle am Gletscher", "Bear cave at the glacier"),
             ("Nordlichthöhle", "Northern light cave"),
             ("Trollhöhle der Ostberge", "Troll cave of the eastern mountains"),
             ("Eingang zu den Ahnengräbern", "Entrance to the ancestors' tombs")]
    for k, (key, en) in enumerate(drawn):
        r.thing(key, en, f"{key}: eine große Höhle in den Bergen. Drinnen ist es wärmer als draußen.",
                f"{en}: a large cave in the mountains. Inside it is warmer than outside.",
                fr_desc=f"{r.french(key)} : une grande grotte dans les montagnes. Il y fait plus chaud qu'au dehors.")
        md.put("caves", key, r.pl.feature("caves", k), mark=k == 4)
    small = [("Gletscherspalte", "Crevasse"), ("Frostgrotte", "Frost grotto"), ("Kristallspalte", "Crystal fissure"),
             ("Wolfsbau am Hang", "Wolves' den on the slope"), ("Wurmgang", "Worm tunnel"),
             ("Blaue Grotte", "Blue grotto"), ("Heulende Höhle", "Howling cave"), ("Schneeloch", "Snow hole"),
             ("Zwergenstollen", "Dwarves' tunnel"), ("Schattengrotte", "Shadow grotto"),
             ("Eisdom", "Ice dome"), ("Tropfeishöhle", "Icicle cave"), ("Rabenkluft", "Raven chasm"),
             ("Leopardenhöhle", "Leopard cave"), ("Alter Erzstollen", "Old ore tunnel"),
             ("Höhle der Skalden", "Cave of the skalds"), ("Sturmloch", "Storm hole"),
             ("Knochenhöhle", "Bone cave"), ("Mammuthöhle", "Mammoth cave"), ("Stille Grotte", "Silent grotto"),
             ("Eisschlund", "Ice gullet"), ("Frostbau", "Frost burrow"), ("Geisterspalte", "Spirit fissure"),
             ("Wisperstollen", "Whispering tunnel"), ("Schmelzgrotte", "Meltwater grotto")]
    pool = r.wild("mountain_points", "glacier_points")
    for (key, en), pos in zip(small, r.pick("caves", pool, len(small), min_gap=12)):
        r.thing(key, en, f"{key}: eine kleine Höhle zwischen Fels und Eis.",
                f"{en}: a small cave between rock and ice.",
                fr_desc=f"{r.french(key)} : une petite grotte entre roche et glace.")
        md.put("caves", key, pos)
    md.comment("caves", "Höhle eingestürzt", (700, 400))

    tombs = [("Eingang zu den Ahnengräbern", None, None, None),
             ("Ahnenstein am Fjord", "Ancestor stone at the fjord", "Ein Gedenkstein für die Ahnen, die auf See "
              "blieben.", "A memorial stone for the ancestors who stayed at sea."),
             ("Hügelgrab von Westerwik", "Barrow of Westerwik", "Ein kleines Hügelgrab, in dem ein Jägerkönig "
              "liegen soll.", "A small barrow in which a hunter king is said to lie."),
             ("Versiegelte Gruft", "Sealed crypt", "Eine Gruft im Fels. Das Siegel trägt das Zeichen der Ahnen.",
              "A crypt in the rock. The seal bears the sign of the ancestors.")]
    spots = [None, (300, 530), (70, 500), (760, 515)]
    for (key, en, de_d, en_d), pos in zip(tombs, spots):
        if pos is None:
            md.link("tomb_of_ancestors", key, "caves", mark=True)
        else:
            r.thing(key, en, de_d, en_d)
            md.put("tomb_of_ancestors", key, pos)

    teach.write_perks()
    return md
