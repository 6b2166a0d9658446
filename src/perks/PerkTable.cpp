/*
 * Holds the fixed catalogue of perks and the seven categories they fall into, and answers lookups
 * on it. Both tables are compile-time constants private to this file; callers get them as
 * read-only views, as a pointer to one row, or as a short image name derived from a category row.
 * A one-letter key ties the tables together: the second value of each perk row repeats the key of
 * its category, and the same letter serves as the category's image name. Nothing is built or
 * changed at run time, so the functions share no mutable state and can be called in any order.
 */
#include "perks/PerkTable.h"

#include <array>

namespace PerkTable {

namespace {

// The number that ends each row is the row's position counted from 1, and imageName relies on
// that: it takes the row at image - 1 and does not search for the number. Moving or inserting a
// row therefore means renumbering the rows after it. The letters must stay distinct, since perk
// rows refer to their category by letter. The array size is spelled out, so a surplus row fails to
// compile, while a missing one leaves a default-filled row at the end that callers would see as a
// category.
constexpr std::array<Category, 7> kCategories{{
    {'f', "Kampftalente", "fightingskills", "Fighting skills", 1},
    {'h', "Jagdtalente", "huntingskills", "Hunting skills", 2},
    {'m', "Magietalente", "magicskills", "Magic skills", 3},
    {'s', "Schmiedetalente", "smithskills", "Smith skills", 4},
    {'t', "Diebestalente", "thiefskills", "Thief skills", 5},
    {'a', "Alchemietalente", "alchemyskills", "Alchemy skills", 6},
    {'o', "Sonstige Talente", "otherskills", "Other skills", 7},
}};

// Captions and defaults are kept as the game's players know them, odd
// spellings and trailing blanks included: packs are written against them.
constexpr std::array<Perk, 102> kPerks{{
    // Fighting
    {"perk crossbowman", 'f', "Armbrustschütze", "Crossbowman", "Crossbowman"},
    {"perk fight with two blades", 'f', "Kampf mit zwei Klingen", "FightWithTwoBlades",
     "Fight with two blades"},
    {"perk heavy crossbow", 'f', "Schwere Armbrust", "HeavyCrossbow", "Heavy crossbow"},
    {"perk large weapons", 'f', "Große Waffen", "LargeWeapons", "Large weapons"},
    {"perk large weapons ii", 'f', "Große Waffen II", "LargeWeaponsII", "Large weapons II"},
    {"perk large weapons iii", 'f', "Große Waffen III", "LargeWeaponsIII", "Large weapons III"},
    {"perk master archer crossbow", 'f', "Meisterschütze", "MasterArcherCrossbow",
     "master archer crossbow"},
    {"perk master of two blades", 'f', "Meister der zwei Klingen", "MasterOfTwoBlades",
     "Master of two blades"},
    {"perk master swordsman", 'f', "Schwertmeister", "MasterSwordsman", "Master swordsman"},
    {"perk orc slayer", 'f', "Orktöter", "OrcSlayer", "Orcslayer"},
    {"perk paladin", 'f', "Paladin", "Paladin", "Paladin"},
    {"perk regeneration", 'f', "Regeneration", "Regeneration", "Regeneration"},
    {"perk shield parry", 'f', "Schildparade", "ShieldParry", "Sheild parry"},
    {"perk strength", 'f', "Stärke", "Strength", "Strength"},
    {"perk strong shield parry", 'f', "Starke Schildparade", "StrongShieldParry",
     "Strong shield parry"},
    {"perk strong swordfighter", 'f', "Starker Schwertkämpfer", "StrongSwordfighter",
     "Strong sword figher"},
    // Hunting
    {"perk archer", 'h', "Bogenschütze", "Archer", "Archer"},
    {"perk big game hunter", 'h', "Großwildjäger", "BigGameHunter", "Big game hunter"},
    {"perk game hunter", 'h', "Wiljäger", "GameHunter", "Game hunter"},
    {"perk hunting skill", 'h', "Jagdgeschick", "HuntingSkill", "Hunting skill"},
    {"perk master archer Bow", 'h', "Meisterschütze", "MasterArcherBow", "Master archer bow"},
    {"perk orc hunter", 'h', "Orkjäger", "OrcHunter", "Orchhunter"},
    {"perk silent hunter", 'h', "Lautloser Jäger", "SilentHunter", "Silent hunter"},
    {"perk take animal skins", 'h', "Tierfelle nehmen", "TakeAnimalSkins", "Take animal skins"},
    {"perk take reptile hides", 'h', "Reptilienhäute nehmen", "TakeReptileHides",
     "Take reptile hides"},
    {"perk teeth, claws, and horns", 'h', "Zähne, Krallen und Hörner", "TeethClawsAndHorns",
     "Teeth, claws and horns"},
    // Magic
    {"perk ancient knowledge", 'm', "Altes Wissen", "AncientKnowledge", "Ancient knowledge"},
    {"perk animal form", 'm', "Tiergestalt", "AnimalForm", "Animal form"},
    {"perk dark mage", 'm', "Schwarzmagier", "DarkMage", "Dark mage"},
    {"perk druid", 'm', "Druide", "Druid", "Druid"},
    {"perk frostwave", 'm', "Eiswelle", "Frostwave", "Frostwave"},
    {"perk ice explosion", 'm', "Eisexplosion", "IceExplosion", "Ice explosion"},
    {"perk ice lance", 'm', "Eislanze", "IceLance", "Ice lance"},
    {"perk learn quickly", 'm', "Schnelles Lernen", "LearnQuickly", "Learn quickly"},
    {"perk magic staves", 'm', "Magische Stäbe", "MagicStaves", "Magic staves"},
    {"perk mana regeneration", 'm', "Mana Regeneration", "ManaRegeneration", "Mana regeneration"},
    {"perk sleep", 'm', "Schlaf", "Sleep", "Sleep"},
    {"perk staff fighting", 'm', "Stabkampf", "StaffFighting", "Staff fighting"},
    {"perk staff fighting ii", 'm', "Stabkampf II", "StaffFightingII", "Staff fighting II"},
    {"perk staff fighting iii", 'm', "Stabkampf III", "StaffFightingIII", "Staff fighting III"},
    {"perk summon animals", 'm', "Tiere rufen", "SummonAnimals", "Summon animals"},
    {"perk summon goblin", 'm', "Goblin beschwören", "SummonGoblin", "Summon goblin"},
    {"perk tame animal", 'm', "Tier zähmen", "TameAnimal", "Tame animam"},
    {"perk telekinesis", 'm', "Telikinese", "Telekinesis", "Telekinesis"},
    {"perk water mage", 'm', "Wassermagier", "WaterMage", "Watermage"},
    {"perk Amnesia", 'm', "Vergessen", "Amnesia", "Amnesia"},
    {"perk Banish evil", 'm', "Böses vernichten", "Banish evil", "Banish evil"},
    {"perk Bless weapon", 'm', "Waffensegen", "Bless weapon", "bless weapon"},
    {"perk Bloodlust", 'm', "Blutrausch  ", "Bloodlust", "Bloodlust"},
    {"perk Cure poison", 'm', "Vergiftung heilen", "Cure poison", "Cure poison"},
    {"perk Fire rain", 'm', "Feuerregen", "Fire rain", "Fire rain"},
    {"perk Fireball", 'm', "Feuerball", "Fireball", "Fireball"},
    {"perk Flame wave", 'm', "Flammenwelle", "Flame wave", "Flame wave"},
    {"perk Fog", 'm', "Nebel", "Fog", "Fog"},
    {"perk Heal other", 'm', "Fernheilung", "Heal other", "Heal other"},
    {"perk Healing", 'm', "Heilung", "Healing", "Healing"},
    {"perk Light", 'm', "Licht", "Light", "Light"},
    {"perk Lightning bolt", 'm', "Blitzschlag", "Lightning bolt", "Lightning bold"},
    {"perk Mana", 'm', "Mana", "Mana", "Mana"},
    {"perk Meteor", 'm', "Meteor", "Meteor", "Meteor"},
    {"perk Night into day", 'm', "Nacht zu Tag", "Night into day", "Night into day"},
    {"perk Poison", 'm', "Vergiften", "Poison", "Poison"},
    {"perk Soul travel", 'm', "Seelenwanderung", "Soul travel", "Soul travel"},
    {"perk Summon demon", 'm', "Dämon beschwören", "Summon demon", "Summon demon"},
    {"perk Summon flaming sword", 'm', "Flammenschwert", "Summon flaming sword",
     "Summon flaming sword"},
    {"perk Summon lightning", 'm', "Blitz beschwören", "Summon lightning", "Summon lightning"},
    {"perk Summon skeleton", 'm', "Skelett beschwören", "Summon skeleton", "Summon skeleton"},
    {"perk Terror", 'm', "Schrecken", "Terror", "Terror"},
    {"perk Weaken", 'm', "Schwächen ", "Weaken", "wWaken"},
    {"perk Word of dominance", 'm', "Wort der Herrschaft", "Word of dominance",
     "Word of dominance"},
    // Smithing
    {"perk forge ore weapons", 's', "Erzwaffen schmieden", "ForgeOreWeapons", "Forge ore weapons"},
    {"perk Forge weapons from pure ore", 's', "Waffen aus reinem Erz schmieden",
     "ForgeWeaponsFromPureOre", "Forge weapons from pure ore"},
    {"perk hone blade", 's', "Klinge schärfen", "HoneBlade", "Hone blade"},
    {"perk improve armor", 's', "Rüstungen verbessern", "ImproveArmor", "Improve armor"},
    {"perk prospector", 's', "Schürfer", "Prospector", "Prospector"},
    {"perk smithing", 's', "Schmiedekunst", "Smithing", "Smithing"},
    // Thieving
    {"perk bargain", 't', "Feilschen", "Bargain", "Bargain"},
    {"perk Difficult pickpocketing", 't', "Schwerer Taschendiebstahl", "DifficultPickpocketing",
     "Difficult pickpocketing"},
    {"perk knock down", 't', "Niederschlagen", "KnockDown", "Knock down"},
    {"perk make excuses", 't', "Rausreden", "MakeExcuses", "Make excuses"},
    {"perk murder", 't', "Meucheln", "Murder", "Murder"},
    {"perk pick difficult locks", 't', "Schwere Schlösser knacken", "PickDifficultLocks",
     "Pick difficult locks"},
    {"perk pick impossible locks", 't', "Unmögliche Schlösser knacken", "PickImpossibleLocks",
     "Pick impossible locks"},
    {"perk simple pickpocketing", 't', "Einfacher Taschendiebstahl", "SimplePickpocketing",
     "Simple pickpocketing"},
    {"perk thieving", 't', "Diebeskunst", "Thieving", "Thieving"},
    {"perk impossible pickpocketing", 't', "Unmöglicher Taschendiebstahl",
     "ImpossiblePickpocketing", "Impossible pickpocketing"},
    // Alchemy
    {"perk alchemy", 'a', "Alchemy", "Alchemy", "Alchemy"},
    {"perk brew mana potions", 'a', "Manatränke brauen", "BrewManaPotions", "Brew mana potions"},
    {"perk brew Potions with permanent effects", 'a', "Tränke mit permanenter Wirkung brauen",
     "BrewPotionsWithPermanentEffects", "Brew potions with permament effects"},
    {"perk brew transformation potions", 'a', "Verwandlungstränke brauen",
     "BrewTransformationPotions", "Brew transformations potions"},
    {"perk make fire arrows", 'a', "Brandpfeile herstellen", "MakeFireArrows", "Make fire arrows"},
    {"perk make poison", 'a', "Gift herstellen", "MakePoison", "Make poison"},
    {"perk Make poison arrows", 'a', "Giftpfeile herstellen", "MakePoisonArrows",
     "Make poison arrorws"},
    {"perk poison blade", 'a', "Klinge vergiften", "PoisonBlade", "Poison blade"},
    // Other
    {"perk acrobatics", 'o', "Akrobatik", "Acrobatics", "Acrobatics"},
    {"perk endurance of the wolf", 'o', "Ausdauer des Wolfes", "EnduranceOfTheWolf",
     "Endurance of the wolf"},
    {"perk poison resistance", 'o', "Giftresistenz", "PoisonResistance", "Poison resistence"},
    {"perk resistance to cold", 'o', "Resistenz gegen Kälte", "ResistanceToCold",
     "Resistence to cold"},
    {"perk resistance to heat", 'o', "Resistenz gegen Hitze", "ResistanceToHeat",
     "Resistence to heat"},
    {"perk weakness resistance", 'o', "Schwächeresistenz", "WeaknessResistance",
     "Weakness resistence"},
    {"perk Endurance", 'o', "Ausdauer ", "Endurance", "Endurance"},
    {"perk Health", 'o', "Lebenskraft", "Health", "Health"},
}};

} // namespace

// The rows come in table order, so the element at index 0 is the category numbered 1, the one at
// index 6 the category numbered 7.
std::span<const Category> categories() {
    // The span copies nothing; it points at an array that lives as long as the program, so callers
    // may keep it or pointers to its elements.
    return kCategories;
}

// The perks come grouped by category, in the same order as the categories themselves, and by no
// overall alphabetical order. A caller that wants one category can compare each row's letter with
// the category's key.
std::span<const Perk> perks() {
    // The length of the view follows the array's declared size, so that size has to be raised or
    // lowered together with the rows.
    return kPerks;
}

// Looks a perk up by its full section name, "perk " prefix included. The comparison is exact and
// case-sensitive, and the table mixes cases: "perk Fireball" is found, "perk fireball" is not.
// Captions would not do as a key, because "Meisterschütze" stands both in a fighting row and in a
// hunting row. The result points into the table, so the caller must not delete it, and it stays
// valid for the whole run.
const Perk* find(const QString& section) {
    // The loop variable has to be a reference: the address returned below must be that of the
    // table's row, not of a copy that ends with the loop pass.
    for (const Perk& perk : kPerks) {
        // Each pass converts the row's name to a QString, so a miss costs one conversion per row;
        // a caller with many lookups may want to keep the result.
        if (section == QString::fromUtf8(perk.section))
            return &perk;
    }
    // An unknown or empty name ends here, so callers have to test the pointer before using it.
    return nullptr;
}

// Turns an image number into the bare name of the image, without folder or extension. Category
// numbers give the category's letter, so 1 yields "f" and 7 yields "o"; two named constants
// outside this table give "perk" and "root".
QString imageName(int image) {
    // The lower bound keeps 0 and negative numbers from becoming a huge unsigned index after the
    // subtraction. The upper bound follows the table's size, so an added category is covered
    // without a change here.
    if (image >= 1 && image <= int(kCategories.size()))
        return QString(QLatin1Char(kCategories[std::size_t(image - 1)].key));
    // Tested after the category range, so this constant and the next must lie outside 1 to the
    // number of categories; otherwise a category letter would be returned in their place.
    if (image == kPerkImage)
        return QStringLiteral("perk");
    if (image == kRootImage)
        return QStringLiteral("root");
    // Any other number gives a null string, which callers can tell from a real name with
    // isEmpty().
    return QString();
}

} // namespace PerkTable
