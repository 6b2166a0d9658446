"""The kinds that the menus show on each map, in the order of the menus, with
the view each one uses. The sections of a data file follow this order."""

S, H, L = "shown", "hidden", "list"

KINDS = {
    "halvenor": [
        ("NPC", L), ("quest npcs", L), ("teachers", H), ("merchants", H), ("friendsX", S), ("bandits", S),
        ("druids", S), ("smiths", S), ("hunters", S), ("alchemists", S), ("fire mages", S),
        ("orc chieftains", S), ("commander", S), ("hostile orcs", H), ("orc shamans", S), ("ranger", S),
        ("vessari", S), ("twelve paladins", S), ("bundles of weapons quests", S), ("men for tavrin", S),
        ("slave from brellow", S), ("creatures", H), ("items", H), ("teleporter stones", H),
        ("ormeth artefacts", S), ("fire chalices", S), ("mage chests", H), ("weapon chests", H),
        ("special chests", H), ("bundles of weapons", H), ("tools", S), ("baskets", H), ("millstones", S),
        ("dragonroots", H), ("goblinberries", H), ("kings sorrels", H), ("places", H), ("cities", S),
        ("shrines", S), ("caves", H), ("rebel camps", S),
    ],
    "kelstrand": [
        ("NPC", L), ("quest npcs", H), ("teachers", "list+hidden"), ("merchants", S), ("friendsX", S),
        ("druids", S), ("smiths", S), ("hunters", S), ("alchemists", S), ("fire mages", H), ("orcs", S),
        ("twelve paladins", S), ("creatures", H), ("items", S), ("teleporter stones", H),
        ("ormeth artefacts", S), ("fire chalices", S), ("mage chests", H), ("weapon chests", H), ("tools", S),
        ("millstones", S), ("dragonroots", H), ("goblinberries", H), ("kings sorrels", H), ("places", S),
        ("cities", S), ("shrines", S), ("caves", H), ("tomb_of_ancestors", S),
    ],
    "durashi": [
        ("NPC", L), ("quest npcs", H), ("teachers", H), ("merchants", S), ("friendsX", S), ("bandits", S),
        ("druids", S), ("smiths", S), ("hunters", S), ("alchemists", S), ("orcs", S), ("nomads", S),
        ("vessari", S), ("nomad tribe leaders", S), ("watermages", S), ("twelve paladins", S),
        ("bundles of weapons quests", S), ("creatures", H), ("undead", H), ("jackals", H), ("pack leader", S),
        ("items", S), ("teleporter stones", H), ("ormeth artefacts", S), ("fire chalices", S),
        ("kesh tabar temple keys", H), ("ul marak temple keys", H), ("mage chests", H), ("weapon chests", H),
        ("special chests", H), ("bundles of weapons", H), ("tools", S), ("baskets", H), ("resources", H),
        ("stone tablets", H), ("dragonroots", H), ("goblinberries", H), ("kings sorrels", H), ("places", H),
        ("cities", S), ("shrines", S), ("caves", H), ("tombs", H),
    ],
    "ulmarak": [("NPC", S), ("creatures", S), ("items", L), ("artifacts", H), ("keys", S), ("places", S)],
    "ancestors": [("NPC", L), ("orcs", S), ("ancestors", S), ("creatures", S), ("items", L), ("places", S),
                  ("tombs", S)],
}

# How many entries a section of each view holds.
SIZES = {S: (3, 20), H: (30, 81), L: (20, 60), "list+hidden": (30, 60)}
