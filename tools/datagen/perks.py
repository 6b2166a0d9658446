"""The program's perk table: section name, category, German caption, the key
of the caption in a language pack, and the caption in natural English; the
French captions by the same key."""

PERKS = [
    # fighting
    ("perk crossbowman", "f", "Armbrustschütze", "Crossbowman", "Crossbowman"),
    ("perk fight with two blades", "f", "Kampf mit zwei Klingen", "FightWithTwoBlades", "Fighting with two blades"),
    ("perk heavy crossbow", "f", "Schwere Armbrust", "HeavyCrossbow", "Heavy crossbow"),
    ("perk large weapons", "f", "Große Waffen", "LargeWeapons", "Large weapons"),
    ("perk large weapons ii", "f", "Große Waffen II", "LargeWeaponsII", "Large weapons II"),
    ("perk large weapons iii", "f", "Große Waffen III", "LargeWeaponsIII", "Large weapons III"),
    ("perk master archer crossbow", "f", "Meisterschütze", "MasterArcherCrossbow", "Master marksman (crossbow)"),
    ("perk master of two blades", "f", "Meister der zwei Klingen", "MasterOfTwoBlades", "Master of two blades"),
    ("perk master swordsman", "f", "Schwertmeister", "MasterSwordsman", "Master swordsman"),
    ("perk orc slayer", "f", "Orktöter", "OrcSlayer", "Orc slayer"),
    ("perk paladin", "f", "Paladin", "Paladin", "Paladin"),
    ("perk regeneration", "f", "Regeneration", "Regeneration", "Regeneration"),
    ("perk shield parry", "f", "Schildparade", "ShieldParry", "Shield parry"),
    ("perk strength", "f", "Stärke", "Strength", "Strength"),
    ("perk strong shield parry", "f", "Starke Schildparade", "StrongShieldParry", "Strong shield parry"),
    ("perk strong swordfighter", "f", "Starker Schwertkämpfer", "StrongSwordfighter", "Strong swordfighter"),
    # hunting
    ("perk archer", "h", "Bogenschütze", "Archer", "Archer"),
    ("perk big game hunter", "h", "Großwildjäger", "BigGameHunter", "Big game hunter"),
    ("perk game hunter", "h", "Wiljäger", "GameHunter", "Game hunter"),
    ("perk hunting skill", "h", "Jagdgeschick", "HuntingSkill", "Hunting skill"),
    ("perk master archer Bow", "h", "Meisterschütze", "MasterArcherBow", "Master marksman (bow)"),
    ("perk orc hunter", "h", "Orkjäger", "OrcHunter", "Orc hunter"),
    ("perk silent hunter", "h", "Lautloser Jäger", "SilentHunter", "Silent hunter"),
    ("perk take animal skins", "h", "Tierfelle nehmen", "TakeAnimalSkins", "Skinning animals"),
    ("perk take reptile hides", "h", "Reptilienhäute nehmen", "TakeReptileHides", "Skinning reptiles"),
    ("perk teeth, claws, and horns", "h", "Zähne, Krallen und Hörner", "TeethClawsAndHorns",
     "Teeth, claws and horns"),
    # magic
    ("perk ancient knowledge", "m", "Altes Wissen", "AncientKnowledge", "Ancient knowledge"),
    ("perk animal form", "m", "Tiergestalt", "AnimalForm", "Animal form"),
    ("perk dark mage", "m", "Schwarzmagier", "DarkMage", "Dark mage"),
    ("perk druid", "m", "Druide", "Druid", "Druid"),
    ("perk frostwave", "m", "Eiswelle", "Frostwave", "Frost wave"),
    ("perk ice explosion", "m", "Eisexplosion", "IceExplosion", "Ice explosion"),
    ("perk ice lance", "m", "Eislanze", "IceLance", "Ice lance"),
    ("perk learn quickly", "m", "Schnelles Lernen", "LearnQuickly", "Quick learner"),
    ("perk magic staves", "m", "Magische Stäbe", "MagicStaves", "Magic staves"),
    ("perk mana regeneration", "m", "Mana Regeneration", "ManaRegeneration", "Mana regeneration"),
    ("perk sleep", "m", "Schlaf", "Sleep", "Sleep"),
    ("perk staff fighting", "m", "Stabkampf", "StaffFighting", "Staff fighting"),
    ("perk staff fighting ii", "m", "Stabkampf II", "StaffFightingII", "Staff fighting II"),
    ("perk staff fighting iii", "m", "Stabkampf III", "StaffFightingIII", "Staff fighting III"),
    ("perk summon animals", "m", "Tiere rufen", "SummonAnimals", "Summon animals"),
    ("perk summon goblin", "m", "Goblin beschwören", "SummonGoblin", "Summon goblin"),
    ("perk tame animal", "m", "Tier zähmen", "TameAnimal", "Tame animal"),
    ("perk telekinesis", "m", "Telikinese", "Telekinesis", "Telekinesis"),
    ("perk water mage", "m", "Wassermagier", "WaterMage", "Water mage"),
    ("perk Amnesia", "m", "Vergessen", "Amnesia", "Amnesia"),
    ("perk Banish evil", "m", "Böses vernichten", "Banish evil", "Banish evil"),
    ("perk Bless weapon", "m", "Waffensegen", "Bless weapon", "Bless weapon"),
    ("perk Bloodlust", "m", "Blutrausch  ", "Bloodlust", "Bloodlust"),
    ("perk Cure poison", "m", "Vergiftung heilen", "Cure poison", "Cure poison"),
    ("perk Fire rain", "m", "Feuerregen", "Fire rain", "Fire rain"),
    ("perk Fireball", "m", "Feuerball", "Fireball", "Fireball"),
    ("perk Flame wave", "m", "Flammenwelle", "Flame wave", "Flame wave"),
    ("perk Fog", "m", "Nebel", "Fog", "Fog"),
    ("perk Heal other", "m", "Fernheilung", "Heal other", "Heal other"),
    ("perk Healing", "m", "Heilung", "Healing", "Healing"),
    ("perk Light", "m", "Licht", "Light", "Light"),
    ("perk Lightning bolt", "m", "Blitzschlag", "Lightning bolt", "Lightning bolt"),
    ("perk Mana", "m", "Mana", "Mana", "Mana"),
    ("perk Meteor", "m", "Meteor", "Meteor", "Meteor"),
    ("perk Night into day", "m", "Nacht zu Tag", "Night into day", "Night into day"),
    ("perk Poison", "m", "Vergiften", "Poison", "Poison"),
    ("perk Soul travel", "m", "Seelenwanderung", "Soul travel", "Soul travel"),
    ("perk Summon demon", "m", "Dämon beschwören", "Summon demon", "Summon demon"),
    ("perk Summon flaming sword", "m", "Flammenschwert", "Summon flaming sword", "Summon flaming sword"),
    ("perk Summon lightning", "m", "Blitz beschwören", "Summon lightning", "Summon lightning"),
    ("perk Summon skeleton", "m", "Skelett beschwören", "Summon skeleton", "Summon skeleton"),
    ("perk Terror", "m", "Schrecken", "Terror", "Terror"),
    ("perk Weaken", "m", "Schwächen ", "Weaken", "Weaken"),
    ("perk Word of dominance", "m", "Wort der Herrschaft", "Word of dominance", "Word of dominance"),
    # smithing
    ("perk forge ore weapons", "s", "Erzwaffen schmieden", "ForgeOreWeapons", "Forge ore weapons"),
    ("perk Forge weapons from pure ore", "s", "Waffen aus reinem Erz schmieden", "ForgeWeaponsFromPureOre",
     "Forge weapons from pure ore"),
    ("perk hone blade", "s", "Klinge schärfen", "HoneBlade", "Hone blade"),
    ("perk improve armor", "s", "Rüstungen verbessern", "ImproveArmor", "Improve armour"),
    ("perk prospector", "s", "Schürfer", "Prospector", "Prospector"),
    ("perk smithing", "s", "Schmiedekunst", "Smithing", "Smithing"),
    # thieving
    ("perk bargain", "t", "Feilschen", "Bargain", "Haggling"),
    ("perk Difficult pickpocketing", "t", "Schwerer Taschendiebstahl", "DifficultPickpocketing",
     "Difficult pickpocketing"),
    ("perk knock down", "t", "Niederschlagen", "KnockDown", "Knock down"),
    ("perk make excuses", "t", "Rausreden", "MakeExcuses", "Talk your way out"),
    ("perk murder", "t", "Meucheln", "Murder", "Assassinate"),
    ("perk pick difficult locks", "t", "Schwere Schlösser knacken", "PickDifficultLocks", "Pick difficult locks"),
    ("perk pick impossible locks", "t", "Unmögliche Schlösser knacken", "PickImpossibleLocks",
     "Pick impossible locks"),
    ("perk simple pickpocketing", "t", "Einfacher Taschendiebstahl", "SimplePickpocketing", "Simple pickpocketing"),
    ("perk thieving", "t", "Diebeskunst", "Thieving", "Thievery"),
    ("perk impossible pickpocketing", "t", "Unmöglicher Taschendiebstahl", "ImpossiblePickpocketing",
     "Impossible pickpocketing"),
    # alchemy
    ("perk alchemy", "a", "Alchemy", "Alchemy", "Alchemy"),
    ("perk brew mana potions", "a", "Manatränke brauen", "BrewManaPotions", "Brew mana potions"),
    ("perk brew Potions with permanent effects", "a", "Tränke mit permanenter Wirkung brauen",
     "BrewPotionsWithPermanentEffects", "Brew potions with permanent effects"),
    ("perk brew transformation potions", "a", "Verwandlungstränke brauen", "BrewTransformationPotions",
     "Brew transformation potions"),
    ("perk make fire arrows", "a", "Brandpfeile herstellen", "MakeFireArrows", "Make fire arrows"),
    ("perk make poison", "a", "Gift herstellen", "MakePoison", "Make poison"),
    ("perk Make poison arrows", "a", "Giftpfeile herstellen", "MakePoisonArrows", "Make poison arrows"),
    ("perk poison blade", "a", "Klinge vergiften", "PoisonBlade", "Poison blade"),
    # other
    ("perk acrobatics", "o", "Akrobatik", "Acrobatics", "Acrobatics"),
    ("perk endurance of the wolf", "o", "Ausdauer des Wolfes", "EnduranceOfTheWolf", "Endurance of the wolf"),
    ("perk poison resistance", "o", "Giftresistenz", "PoisonResistance", "Poison resistance"),
    ("perk resistance to cold", "o", "Resistenz gegen Kälte", "ResistanceToCold", "Resistance to cold"),
    ("perk resistance to heat", "o", "Resistenz gegen Hitze", "ResistanceToHeat", "Resistance to heat"),
    ("perk weakness resistance", "o", "Schwächeresistenz", "WeaknessResistance", "Weakness resistance"),
    ("perk Endurance", "o", "Ausdauer ", "Endurance", "Endurance"),
    ("perk Health", "o", "Lebenskraft", "Health", "Vitality"),
]
assert len(PERKS) == 102

BY_SECTION = {p[0]: p for p in PERKS}

FRENCH = {
    "Crossbowman": "Arbalétrier", "FightWithTwoBlades": "Combat à deux lames", "HeavyCrossbow": "Arbalète lourde",
    "LargeWeapons": "Grandes armes", "LargeWeaponsII": "Grandes armes II", "LargeWeaponsIII": "Grandes armes III",
    "MasterArcherCrossbow": "Tireur d'élite (arbalète)", "MasterOfTwoBlades": "Maître des deux lames",
    "MasterSwordsman": "Maître épéiste", "OrcSlayer": "Tueur d'orques", "Paladin": "Paladin",
    "Regeneration": "Régénération", "ShieldParry": "Parade au bouclier", "Strength": "Force",
    "StrongShieldParry": "Parade au bouclier renforcée", "StrongSwordfighter": "Épéiste redoutable",
    "Archer": "Archer", "BigGameHunter": "Chasseur de gros gibier", "GameHunter": "Chasseur de gibier",
    "HuntingSkill": "Art de la chasse", "MasterArcherBow": "Tireur d'élite (arc)", "OrcHunter": "Chasseur d'orques",
    "SilentHunter": "Chasseur silencieux", "TakeAnimalSkins": "Dépeçage des animaux",
    "TakeReptileHides": "Dépeçage des reptiles", "TeethClawsAndHorns": "Dents, griffes et cornes",
    "AncientKnowledge": "Savoir ancien", "AnimalForm": "Forme animale", "DarkMage": "Mage noir", "Druid": "Druide",
    "Frostwave": "Vague de givre", "IceExplosion": "Explosion de glace", "IceLance": "Lance de glace",
    "LearnQuickly": "Apprentissage rapide", "MagicStaves": "Bâtons magiques",
    "ManaRegeneration": "Régénération du mana", "Sleep": "Sommeil", "StaffFighting": "Combat au bâton",
    "StaffFightingII": "Combat au bâton II", "StaffFightingIII": "Combat au bâton III",
    "SummonAnimals": "Appel des animaux", "SummonGoblin": "Invocation de gobelin", "TameAnimal": "Apprivoisement",
    "Telekinesis": "Télékinésie", "WaterMage": "Mage de l'eau", "Amnesia": "Amnésie", "Banish evil": "Bannir le mal",
    "Bless weapon": "Bénédiction des armes", "Bloodlust": "Soif de sang", "Cure poison": "Guérison du poison",
    "Fire rain": "Pluie de feu", "Fireball": "Boule de feu", "Flame wave": "Vague de flammes", "Fog": "Brouillard",
    "Heal other": "Soin à distance", "Healing": "Guérison", "Light": "Lumière", "Lightning bolt": "Éclair",
    "Mana": "Mana", "Meteor": "Météore", "Night into day": "La nuit changée en jour", "Poison": "Empoisonnement",
    "Soul travel": "Voyage de l'âme", "Summon demon": "Invocation de démon",
    "Summon flaming sword": "Épée de flammes", "Summon lightning": "Appel de la foudre",
    "Summon skeleton": "Invocation de squelette", "Terror": "Terreur", "Weaken": "Affaiblissement",
    "Word of dominance": "Parole de domination", "ForgeOreWeapons": "Forger des armes de minerai",
    "ForgeWeaponsFromPureOre": "Forger des armes de minerai pur", "HoneBlade": "Affûter les lames",
    "ImproveArmor": "Améliorer les armures", "Prospector": "Prospecteur", "Smithing": "Art de la forge",
    "Bargain": "Marchandage", "DifficultPickpocketing": "Vol à la tire difficile", "KnockDown": "Assommer",
    "MakeExcuses": "Baratin", "Murder": "Assassinat", "PickDifficultLocks": "Crocheter les serrures difficiles",
    "PickImpossibleLocks": "Crocheter les serrures impossibles", "SimplePickpocketing": "Vol à la tire simple",
    "Thieving": "Art du vol", "ImpossiblePickpocketing": "Vol à la tire impossible", "Alchemy": "Alchimie",
    "BrewManaPotions": "Préparer des potions de mana",
    "BrewPotionsWithPermanentEffects": "Préparer des potions à effet permanent",
    "BrewTransformationPotions": "Préparer des potions de métamorphose",
    "MakeFireArrows": "Fabriquer des flèches incendiaires", "MakePoison": "Fabriquer du poison",
    "MakePoisonArrows": "Fabriquer des flèches empoisonnées", "PoisonBlade": "Empoisonner les lames",
    "Acrobatics": "Acrobatie", "EnduranceOfTheWolf": "Endurance du loup", "PoisonResistance": "Résistance au poison",
    "ResistanceToCold": "Résistance au froid", "ResistanceToHeat": "Résistance à la chaleur",
    "WeaknessResistance": "Résistance à la faiblesse", "Endurance": "Endurance", "Health": "Vitalité",
}
assert FRENCH.keys() == {p[3] for p in PERKS}

# key in a pack, English, German, French
CATEGORIES = [
    ("fightingskills", "Fighting skills", "Kampftalente", "Talents de combat"),
    ("huntingskills", "Hunting skills", "Jagdtalente", "Talents de chasse"),
    ("magicskills", "Magic skills", "Magietalente", "Talents de magie"),
    ("smithskills", "Smith skills", "Schmiedetalente", "Talents de forge"),
    ("thiefskills", "Thief skills", "Diebestalente", "Talents de voleur"),
    ("alchemyskills", "Alchemy skills", "Alchemietalente", "Talents d'alchimie"),
    ("otherskills", "Other skills", "Sonstige Talente", "Autres talents"),
]

# What a teacher of a kind can teach, by the perk's name after "perk ".
TEACHES = {
    "smith": ["smithing", "forge ore weapons", "Forge weapons from pure ore", "hone blade", "improve armor",
              "prospector", "strength"],
    "hunter": ["archer", "big game hunter", "game hunter", "hunting skill", "master archer Bow", "silent hunter",
               "take animal skins", "teeth, claws, and horns", "orc hunter", "take reptile hides"],
    "warrior": ["crossbowman", "fight with two blades", "heavy crossbow", "large weapons", "large weapons ii",
                "large weapons iii", "master archer crossbow", "master of two blades", "master swordsman",
                "orc slayer", "shield parry", "strong shield parry", "strong swordfighter", "strength",
                "regeneration"],
    "paladin": ["paladin", "Banish evil", "Bless weapon", "Healing", "Heal other", "Light", "strong shield parry",
                "master swordsman"],
    "firemage": ["Fireball", "Fire rain", "Flame wave", "Meteor", "Summon flaming sword", "Light", "Mana",
                 "mana regeneration", "magic staves", "staff fighting", "staff fighting ii", "staff fighting iii",
                 "Lightning bolt", "Summon lightning"],
    "watermage": ["water mage", "frostwave", "ice explosion", "ice lance", "Fog", "Cure poison", "Healing",
                  "Heal other", "mana regeneration", "Mana"],
    "druid": ["druid", "animal form", "summon animals", "tame animal", "Healing", "Night into day", "Soul travel",
              "Cure poison", "Fog"],
    "dark": ["dark mage", "Summon demon", "Summon skeleton", "Terror", "Weaken", "Amnesia", "Bloodlust", "Poison",
             "Word of dominance", "summon goblin"],
    "scholar": ["ancient knowledge", "learn quickly", "telekinesis", "sleep", "Lightning bolt", "Summon lightning",
                "Light", "Mana"],
    "thief": ["bargain", "Difficult pickpocketing", "knock down", "make excuses", "murder", "pick difficult locks",
              "pick impossible locks", "simple pickpocketing", "thieving", "impossible pickpocketing"],
    "alchemist": ["alchemy", "brew mana potions", "brew Potions with permanent effects",
                  "brew transformation potions", "make fire arrows", "make poison", "Make poison arrows",
                  "poison blade", "poison resistance"],
    "folk": ["Endurance", "Health", "strength", "endurance of the wolf", "poison resistance", "weakness resistance",
             "resistance to cold", "resistance to heat"],
    "trainer": ["acrobatics", "endurance of the wolf", "poison resistance", "resistance to cold",
                "resistance to heat", "weakness resistance", "Endurance", "Health", "strength"],
}


def section(name):
    s = "perk " + name
    if s not in BY_SECTION:
        raise KeyError(s)
    return s


def german(section_name):
    return BY_SECTION[section_name][2].strip()


def english(section_name):
    return BY_SECTION[section_name][4]


def french(section_name):
    return FRENCH[BY_SECTION[section_name][3]]
