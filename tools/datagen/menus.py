"""Menu captions of the language packs, by the key of section "menus"."""

_REGION_EN = {
    "Persons": "&Persons", "AnimalsAndCreatures": "&Animals and creatures", "Objects": "&Objects",
    "PlantsAndHerbs": "Plants and &herbs", "PlacesAndLocations": "P&laces and locations", "Perks": "P&erks",
    "NPCs": "&NPCs", "QuestNPCs": "Quest &givers", "Teachers": "&Teachers", "Merchants": "&Merchants",
    "FriendsX": "&Friends and old acquaintances", "Bandits": "&Bandits", "Druids": "&Druids", "Smiths": "&Smiths",
    "Hunters": "&Hunters", "Alchemists": "Al&chemists", "FireMages": "F&ire mages", "Orks": "&Orcs",
    "Orcs": "&Orcs", "OrcChieftains": "Orc &chieftains", "Commander": "&Warlords", "HostileOrcs": "&Hostile orcs",
    "OrcShamans": "Orc &shamans", "Ranger": "&Rangers", "Vessari": "&Vessari assassins",
    "TwelvePaladins": "The t&welve paladins", "BundlesOfWeaponsQuests": "Bundles of weapons &quests",
    "MenForTavrin": "M&en for Tavrin", "SlavesFromBrellow": "Slaves from Bre&llow", "Creatures": "&Creatures",
    "Items": "&Items", "TeleporterStones": "&Teleporter stones", "OrmethArtefacts": "&Ormeth artefacts",
    "FireChalices": "&Fire chalices", "MageChests": "&Mage chests", "WeaponChests": "&Weapon chests",
    "SpecialChests": "Special chests (&gold chests)", "BundlesOfWeapons": "&Bundles of weapons",
    "Tools": "Too&ls", "Baskets": "B&askets", "Millstones": "Mill&stones", "Dragonroots": "&Dragonroots",
    "Goblinberries": "&Goblinberries", "KingsSorrels": "&King's sorrel", "Places": "&Places",
    "Cities": "&Towns and settlements", "Shrines": "S&hrines", "Caves": "&Caves", "RebelCamps": "&Rebel camps",
    "TombOfancestors": "Tombs of the &ancestors", "Nomads": "Nom&ads", "NomadTribeLeaders": "Nomad tribe &leaders",
    "WaterMages": "Wat&er mages", "Undead": "&Undead", "Jackals": "&Jackals", "PackLeader": "Jackal pack &leaders",
    "KeshTabarTempleKeys": "&Kesh Tabar temple keys", "UlMarakTempleKeys": "Ul Marak tem&ple keys",
    "Resources": "&Resources", "StoneTablets": "Sto&ne tablets", "Tombs": "Graves with &grave goods",
    "Artifacts": "&Artefacts", "Keys": "Ul Marak &temple keys", "ancestors": "&Ancestors",
}

# The menus of one region: (key suffix, ...) in the order of the menu tree.
_REGIONS = {
    "Halvenor": ["mnu:Persons", "NPCs", "QuestNPCs", "Teachers", "Merchants", "FriendsX", "Bandits", "Druids",
                 "Smiths", "Hunters", "Alchemists", "FireMages", "mnu:Orks", "OrcChieftains", "Commander",
                 "HostileOrcs", "OrcShamans", "Ranger", "Vessari", "TwelvePaladins", "BundlesOfWeaponsQuests",
                 "MenForTavrin", "SlavesFromBrellow", "mnu:AnimalsAndCreatures", "Creatures", "mnu:Objects",
                 "Items", "TeleporterStones", "OrmethArtefacts", "FireChalices", "MageChests", "WeaponChests",
                 "SpecialChests", "BundlesOfWeapons", "Tools", "Baskets", "Millstones", "mnu:PlantsAndHerbs",
                 "Dragonroots", "Goblinberries", "KingsSorrels", "mnu:PlacesAndLocations", "Places", "Cities",
                 "Shrines", "Caves", "RebelCamps", "Perks"],
    "Kelstrand": ["mnu:Persons", "NPCs", "QuestNPCs", "Teachers", "Merchants", "FriendsX", "Druids", "Smiths",
                  "Hunters", "Alchemists", "FireMages", "Orcs", "TwelvePaladins", "mnu:AnimalsAndCreatures",
                  "Creatures", "mnu:Objects", "Items", "TeleporterStones", "OrmethArtefacts", "FireChalices",
                  "MageChests", "WeaponChests", "Tools", "Millstones", "mnu:PlantsAndHerbs", "Dragonroots",
                  "Goblinberries", "KingsSorrels", "mnu:PlacesAndLocations", "Places", "Cities", "Shrines",
                  "Caves", "TombOfancestors", "Perks"],
    "Durashi": ["mnu:Persons", "NPCs", "QuestNPCs", "Teachers", "Merchants", "FriendsX", "Bandits", "Druids",
                "Smiths", "Hunters", "Alchemists", "Orcs", "Nomads", "Vessari", "NomadTribeLeaders", "WaterMages",
                "TwelvePaladins", "BundlesOfWeaponsQuests", "mnu:AnimalsAndCreatures", "Creatures", "Undead",
                "Jackals", "PackLeader", "objects", "Items", "TeleporterStones", "OrmethArtefacts",
                "FireChalices", "KeshTabarTempleKeys", "UlMarakTempleKeys", "MageChests", "WeaponChests",
                "SpecialChests", "BundlesOfWeapons", "Tools", "Baskets", "Resources", "StoneTablets",
                "mnu:PlantsAndHerbs", "Dragonroots", "Goblinberries", "KingsSorrels", "mnu:PlacesAndLocations",
                "Places", "Cities", "Shrines", "Caves", "Tombs", "Perks"],
    "UlMarak": ["mnu:Persons", "NPCs", "mnu:AnimalsAndCreatures", "Creatures", "mnu:Objects", "Items",
                "Artifacts", "Keys", "mnu:PlacesAndLocations", "Places"],
    "ancestors": ["mnu:Persons", "NPCs", "Orcs", "ancestors", "mnu:AnimalsAndCreatures", "Creatures",
                  "mnu:Objects", "Items", "mnu:PlacesAndLocations", "Places", "Tombs"],
}

_TOP_EN = [("mnuFile", "&File"), ("miPrint", "&Print..."), ("mnuLanguage", "Choose &language..."),
           ("miUpdateZorvat", "&Update Zorvat"), ("miDownloadTranslatorSDK", "Download &translator kit"),
           ("miUpdate", "Download Sarnholt &3 patch"), ("miQuit", "&Quit")]
_TAIL_EN = [("mnuFind", "F&ind"), ("miFind", "&Find..."), ("miFindAgain", "Find &again"), ("miExtras", "&Extras"),
            ("mnuHelp", "&?"), ("miHelp", "&Help"), ("miReadMe", "&Read me"),
            ("miVuskHomeSite", "Sarnholt 3 &website"), ("miVantrelForum", "Sarnholt 3 &Vantrel forum"),
            ("mnuOtherWebsites", "&Other websites"), ("miLorehall", "&Lorehall"), ("miSiteBrightfen", "&Brightfen"),
            ("miSiteRuneward", "&Runeward"), ("miSiteQuendal", "&Quendal Online"), ("miAbout", "&About...")]
_REGION_TITLE = {"Halvenor": "&Halvenor", "Kelstrand": "&Kelstrand", "Durashi": "&Durashi", "UlMarak": "&Ul Marak",
                 "ancestors": "Ancestors' &tombs"}


def english():
    out = list(_TOP_EN)
    for region, items in _REGIONS.items():
        out.append((f"mnu{region}", _REGION_TITLE[region]))
        for item in items:
            if item == "objects":
                out.append(("mnuObjects", _REGION_EN["Objects"]))
            elif item.startswith("mnu:"):
                out.append((f"mnu{region}{item[4:]}", _REGION_EN[item[4:]]))
            else:
                key = f"mi{region}{item}"
                out.append((key, _REGION_EN[item]))
    out += _TAIL_EN
    return out


_FR = {
    "&File": "&Fichier", "&Print...": "&Imprimer...", "Choose &language...": "Choisir la &langue...",
    "&Update Zorvat": "&Mettre à jour Zorvat", "Download &translator kit": "Télécharger le kit de &traduction",
    "Download Sarnholt &3 patch": "Télécharger le correctif Sarnholt &3", "&Quit": "&Quitter",
    "&Persons": "&Personnages", "&Animals and creatures": "&Animaux et créatures", "&Objects": "&Objets",
    "Plants and &herbs": "Plantes et &herbes", "P&laces and locations": "&Lieux", "P&erks": "&Talents",
    "&NPCs": "&PNJ", "Quest &givers": "Donneurs de &quêtes", "&Teachers": "&Maîtres", "&Merchants": "Marc&hands",
    "&Friends and old acquaintances": "&Amis et vieilles connaissances", "&Bandits": "&Bandits",
    "&Druids": "&Druides", "&Smiths": "&Forgerons", "&Hunters": "&Chasseurs", "Al&chemists": "Alch&imistes",
    "F&ire mages": "Mag&es du feu", "&Orcs": "&Orques", "Orc &chieftains": "&Chefs orques",
    "&Warlords": "Chefs de &guerre", "&Hostile orcs": "Orques &hostiles", "Orc &shamans": "Chamanes &orques",
    "&Rangers": "&Rôdeurs", "&Vessari assassins": "Assassins &vessari", "The t&welve paladins": "Les dou&ze paladins",
    "Bundles of weapons &quests": "Q&uêtes des ballots d'armes", "M&en for Tavrin": "Hommes pour &Tavrin",
    "Slaves from Bre&llow": "Esclaves de Bre&llow", "&Creatures": "&Créatures", "&Items": "&Objets",
    "&Teleporter stones": "Pierres de &téléportation", "&Ormeth artefacts": "&Artefacts ormeth",
    "&Fire chalices": "Calices de &feu", "&Mage chests": "Coffres de ma&ge", "&Weapon chests": "&Coffres d'armes",
    "Special chests (&gold chests)": "Coffres &spéciaux (coffres d'or)", "&Bundles of weapons": "&Ballots d'armes",
    "Too&ls": "Out&ils", "B&askets": "&Paniers", "Mill&stones": "&Meules", "&Dragonroots": "Racines de &dragon",
    "&Goblinberries": "Baies de &gobelin", "&King's sorrel": "Oseille &royale", "&Places": "&Endroits",
    "&Towns and settlements": "&Villes et villages", "S&hrines": "&Sanctuaires", "&Caves": "&Grottes",
    "&Rebel camps": "Camps &rebelles", "Tombs of the &ancestors": "&Tombeaux des ancêtres", "Nom&ads": "&Nomades",
    "Nomad tribe &leaders": "Chefs de &tribu nomades", "Wat&er mages": "Mages de l'&eau", "&Undead": "&Morts-vivants",
    "&Jackals": "C&hacals", "Jackal pack &leaders": "Chefs de m&eute", "&Kesh Tabar temple keys":
    "Clés du temple de &Kesh Tabar", "Ul Marak tem&ple keys": "Clés du temple d'&Ul Marak",
    "&Resources": "&Ressources", "Sto&ne tablets": "Tab&lettes de pierre", "Graves with &grave goods":
    "&Tombes et offrandes", "&Artefacts": "&Artefacts", "Ul Marak &temple keys": "Clés du &temple d'Ul Marak",
    "&Ancestors": "&Ancêtres", "&Halvenor": "&Halvenor", "&Kelstrand": "&Kelstrand", "&Durashi": "&Durashi",
    "&Ul Marak": "&Ul Marak", "Ancestors' &tombs": "&Tombeaux des ancêtres", "F&ind": "&Rechercher",
    "&Find...": "&Rechercher...", "Find &again": "Rechercher &encore", "&Extras": "&Extras", "&?": "&?",
    "&Help": "&Aide", "&Read me": "&Lisez-moi", "Sarnholt 3 &website": "&Site de Sarnholt 3",
    "Sarnholt 3 &Vantrel forum": "Forum &Vantrel de Sarnholt 3", "&Other websites": "Au&tres sites",
    "&Lorehall": "&Lorehall", "&Brightfen": "&Brightfen", "&Runeward": "&Runeward",
    "&Quendal Online": "&Quendal Online", "&About...": "À &propos...",
}


def french():
    return [(k, _FR[v]) for k, v in english()]
