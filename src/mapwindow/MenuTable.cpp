/*
 * Describes a menu as one table fixed at compile time and lets callers go over its rows or look
 * one up by control name. Small constexpr makers each turn a few arguments into an Entry of one
 * type; wrappers such as disabled() and keyed() take a finished Entry and return it with one field
 * changed. The menu bar entries and perks items of the regions take their names and captions from
 * RegionTable, while the categories below them are written out here. The dashed captions are built
 * first and kept as constants of their own, because the table stores pointers into them. Nothing
 * here changes at run time, so the current state of an item, such as enabled or translated, has to
 * be held by whoever uses the rows.
 */
#include "mapwindow/MenuTable.h"

#include "mapwindow/RegionTable.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace MenuTable {
namespace {

using enum Map;

// A null parent puts the submenu on the menu bar, as for mnuFile, mnuFind and mnuHelp; otherwise
// the parent is the control name of another submenu row, as mnuHalvenorOrks names
// mnuHalvenorPersons.
constexpr Entry menu(const char* name, const char* parent, const char* caption, const char* en) {
    // Designated initializers have to follow the order in which Entry declares its fields, or the
    // code does not compile; a field left out, here for example map and shortcut, keeps the
    // default Entry gives it.
    return {.name = name,
            .parent = parent,
            .type = EntryType::Submenu,
            .caption = caption,
            .langKey = name,
            .englishDefault = en};
}

// The shortcut is text such as "Ctrl+P", or nullptr for a command without one, as the website
// items have. A null parent makes a command of the menu bar itself, which is how mnuExtras comes
// to open without a submenu.
constexpr Entry cmd(const char* name, const char* parent, const char* caption, const char* shortcut,
                    const char* en) {
    // The control name doubles as the language key, so renaming a command also changes the key its
    // translation is looked up by; keyed() separates the two where they differ.
    return {.name = name,
            .parent = parent,
            .type = EntryType::Command,
            .caption = caption,
            .shortcut = shortcut,
            .langKey = name,
            .englishDefault = en};
}

// The view belongs to the row and not to the kind, so the same kind may open differently by
// region: "items" is View::Hidden for Halvenor, View::Shown for Kelstrand and View::List for
// UlMarak. Do not derive one region's view from another's.
constexpr Entry cat(const char* name, const char* parent, const char* caption, Map map,
                    const char* kind, View view, const char* en) {
    // The kind is stored exactly as written and does not follow from either caption: "Tomb of
    // ancestors" goes with "tomb_of_ancestors", and "Brellow slaves" with "slave from brellow".
    // Correcting a caption must therefore leave the kind alone.
    return {.name = name,
            .parent = parent,
            .type = EntryType::Category,
            .caption = caption,
            .map = map,
            .kind = kind,
            .view = view,
            .langKey = name,
            .englishDefault = en};
}

// Takes no caption, kind or view: the German caption is the same for each region, and a perks row
// is told apart by its map alone.
constexpr Entry perks(const char* name, const char* parent, Map map, const char* en) {
    // kind and view stay at Entry's defaults, so code handling this type has to work from map and
    // must not expect a section name here.
    return {.name = name,
            .parent = parent,
            .type = EntryType::Perks,
            .caption = "&Perks",
            .map = map,
            .langKey = name,
            .englishDefault = en};
}

// Even a line between items needs a control name, since find() goes over these rows too, and a
// parent, since it stands inside a submenu.
constexpr Entry sep(const char* name, const char* parent) {
    // Without a language key or an English default there is nothing to translate; the dash stays
    // the caption in each language.
    return {.name = name, .parent = parent, .type = EntryType::Separator, .caption = "-"};
}

// For the dashed fillers between the menus of the bar, which is why there is no parent to pass.
// The caption pointer is kept as it is, not copied, so it must point to a string that lives as
// long as the table: a literal or one of the constants below.
constexpr Entry hidden(const char* name, const char* caption) {
    // No language key is set, so a change of language has no key by which to find another caption
    // for it.
    return {.name = name, .parent = nullptr, .type = EntryType::Hidden, .caption = caption};
}

// The upright counterpart of a separator, for the menu bar. sep13 and sep40 are named like
// separators but are made here, so the type and not the name tells which of the two a row is.
constexpr Entry divider(const char* name) {
    // A divider starts disabled by its own maker, so its rows need no disabled() around them.
    return {.name = name,
            .parent = nullptr,
            .type = EntryType::Divider,
            .caption = "|",
            .startsEnabled = false};
}

// Wraps the rows of commands that have nothing to act on at start-up, miPrint and miFindAgain. It
// works on any type of entry, since it touches one field.
constexpr Entry disabled(Entry e) {
    // The parameter is a copy, so the change stays within this call, and the call can still be
    // evaluated while compiling.
    e.startsEnabled = false;
    return e;
}

// For the two entries whose language-file key is not their control name.
constexpr Entry keyed(Entry e, const char* langKey) {
    // Has to run after the maker, which has just set the key to the control name; this overwrites
    // it. miKelstrandDragonRoots gets the key "miKelstrandDragonroots", different in one letter's
    // case, and mnuExtras gets "miExtras". The control name stays as it was, so find() still goes
    // by that.
    e.langKey = langKey;
    // The German and English texts pass through unchanged; just the key differs from what cat() or
    // cmd() produced.
    return e;
}

// For the one entry that a switch to German gives another caption than its
// design caption.
constexpr Entry afterSwitch(Entry e, const char* germanCaption) {
    // The design caption stays in place beside the new one: miDurashiDragonroots starts as
    // "&Drachenwurzel" and carries "&Drachenwurzeln" for a later switch back to German. Rows
    // without this wrapper keep the field's default.
    e.germanAfterSwitch = germanCaption;
    return e;
}

// The hidden menu bar entries are a word between runs of dashes; counting
// dashes in a literal is error-prone, so they are built from the counts.
constexpr std::size_t kDashedSize = 80; // the longest caption, 79 dashes, and its end

// Returns the characters by value in a fixed array, as a constant expression cannot hand out
// memory from the heap. left, word and right together may take 79 chars, which leaves one for the
// end. The word is counted in chars, so a letter encoded in two bytes takes two places.
constexpr std::array<char, kDashedSize> dashed(std::size_t left, std::string_view word,
                                               std::size_t right) {
    // Starts zero-filled, so the places after the end of a shorter caption are defined too, as a
    // constexpr result requires.
    std::array<char, kDashedSize> s{};
    // One write position runs through all three parts. With dashed(2, "AB", 3) the dashes take 0
    // and 1, the word 2 and 3, the last dashes 4 to 6, and the end goes to 7.
    std::size_t i = 0;
    // at() checks the index: running past the array throws, and a throw is not allowed while a
    // constant is evaluated, so too long a caption fails to compile instead of being cut off.
    for (std::size_t k = 0; k < left; ++k)
        s.at(i++) = '-';
    // An empty word, as rule passes, skips this loop and leaves one unbroken run of dashes.
    for (const char c : word)
        s.at(i++) = c;
    // A count of zero is fine here as well; the end is then written right behind the word.
    for (std::size_t k = 0; k < right; ++k)
        s.at(i++) = '-';
    // The array is zero already, but this write also tests that there is room for the end. 79
    // dashes put it at index 79, the last one; 80 dashes would still fill the array, and at(80)
    // would then stop the build.
    s.at(i) = '\0';
    return s;
}

// The captions of the regions' dashed entries, in the rows' order.
constexpr auto regionDashes = [] {
    // Sized by the number of region rows, so a region added to RegionTable gets its caption
    // without a change here.
    std::array<std::array<char, kDashedSize>, RegionTable::kCount> captions{};
    // Fills by position in kRegions. regionDashed() reads by RegionTable::indexOf(), so the two
    // agree as long as that index is the row's position in the same array.
    for (std::size_t i = 0; i < RegionTable::kCount; ++i) {
        const RegionTable::Region& r = RegionTable::kRegions[i];
        // The counts come from the row; one that makes a caption too long is caught inside
        // dashed(), at compile time.
        captions.at(i) = dashed(r.dashesBefore, r.dashedWord, r.dashesAfter);
    }
    // The local array is copied out into the constant at namespace scope. Pointers must be taken
    // from that constant, never from the local one, which is gone once the lambda returns.
    return captions;
}();

// One array shared by x6, x7 and x8, whose captions are thus the same pointer. It needs a name of
// its own: the data() of a temporary would not outlive the expression and could not stand in a
// constexpr table.
constexpr auto rule = dashed(79, "", 0);

// A region's entries on the menu bar, and its perks item, as its row gives them.
constexpr Entry regionDashed(Map map) {
    // find() is dereferenced without a test. That is enough here, because the calls are part of a
    // constant: a null pointer cannot be dereferenced in one, so a map without a row would be a
    // compile error and not a crash. at() guards the index in the same way.
    return hidden(RegionTable::find(map)->dashedEntry,
                  regionDashes.at(RegionTable::indexOf(map)).data());
}

// The rows below it name their parent as a literal, "mnuHalvenor" for example, while this name
// comes from the region's row. Renaming the menu in RegionTable therefore means changing those
// literals too.
constexpr Entry regionMenu(Map map) {
    // A reference to the row itself, as several of its fields are needed; the null case is covered
    // as in regionDashed().
    const RegionTable::Region& r = *RegionTable::find(map);
    // The menu's control name also serves as its language key, because menu() uses one for both.
    return menu(r.menu, nullptr, r.menuCaption, r.menuEnglish);
}

// Called for Halvenor, Kelstrand and Durashi; UlMarak and Ancestors have no such item in the
// table. A region that starts to teach perks needs both its row in RegionTable and a call in the
// table.
constexpr Entry regionPerks(Map map) {
    const RegionTable::Region& r = *RegionTable::find(map);
    // The test costs nothing at run time. As the calls stand in the initializer of a constexpr
    // table, the branch is decided while compiling, and reaching the throw makes that initializer
    // invalid. Called from ordinary code, the same line would throw a const char* instead.
    if (!RegionTable::teachesPerks(r))
        throw "a region that teaches no perks has no perks item"; // stops the build
    // The parent is taken from the same row as the menu that regionMenu() makes, so the item stays
    // attached when that menu is renamed.
    return perks(r.perksItem, r.menu, map, "Perks");
}

// What a row belongs to is told by its parent and not by its neighbours: the rows of
// mnuHalvenorPersons break off for the submenu mnuHalvenorOrks and resume after it. Submenus
// written out here stand above the rows that name them, so a single pass from top to bottom meets
// those parents first; keep it so when adding rows. Control names should be unique, since find()
// stops at the first match: sep60 and seop60 are two different rows.
constexpr Entry table[] = {
    // mnuFile
    menu("mnuFile", nullptr, "&Datei", "File"),
    disabled(cmd("miPrint", "mnuFile", "&Drucken...", "Ctrl+P", "Print")),
    cmd("mnuLanguage", "mnuFile", "&Sprache wählen...", "Ctrl+L", "Choose language"),
    cmd("miUpdateZorvat", "mnuFile", "&Zorvat aktualisieren", "Ctrl+U", "Update &Zorvat  "),
    cmd("miDownloadTranslatorSDK", "mnuFile", "&Übersetzer-SDK herunterladen", "Ctrl+T",
        "Download Translator SDK"),
    sep("sep102", "mnuFile"),
    cmd("miUpdate", "mnuFile", "Sarnholt &3 Patch runterladen", "Ctrl+G", "&Download Vusk patch"),
    sep("sep15", "mnuFile"),
    cmd("miQuit", "mnuFile", "&Beenden", "Ctrl+W", "&Quit"),
    regionDashed(Halvenor),

    // mnuHalvenor
    regionMenu(Halvenor),

    // mnuHalvenorPersons
    menu("mnuHalvenorPersons", "mnuHalvenor", "&Personen", "Persons"),
    cat("miHalvenorNPCs", "mnuHalvenorPersons", "&NPCs", Halvenor, "NPC", View::List, "NPCs"),
    cat("miHalvenorQuestNPCs", "mnuHalvenorPersons", "&Questgeber", Halvenor, "quest npcs",
        View::List, "Quest NPCs"),
    cat("miHalvenorTeachers", "mnuHalvenorPersons", "&Lehrer", Halvenor, "teachers", View::Hidden,
        "Teachers"),
    cat("miHalvenorMerchants", "mnuHalvenorPersons", "&Händler", Halvenor, "merchants",
        View::Hidden, "Merchants"),
    sep("sep56", "mnuHalvenorPersons"),
    cat("miHalvenorFriendsX", "mnuHalvenorPersons", "&Freunde und alte Bekannte", Halvenor,
        "friendsX", View::Shown, "Friends and aquaintance"),
    cat("miHalvenorBandits", "mnuHalvenorPersons", "&Banditen", Halvenor, "bandits", View::Shown,
        "Bandits"),
    cat("miHalvenorDruids", "mnuHalvenorPersons", "&Druiden", Halvenor, "druids", View::Shown,
        "Druids"),
    cat("miHalvenorSmiths", "mnuHalvenorPersons", "&Schmiede", Halvenor, "smiths", View::Shown,
        "Smiths"),
    cat("miHalvenorHunters", "mnuHalvenorPersons", "&Jäger", Halvenor, "hunters", View::Shown,
        "Hunters"),
    cat("miHalvenorAlchemists", "mnuHalvenorPersons", "Al&chemisten", Halvenor, "alchemists",
        View::Shown, "Alchemists"),
    cat("miHalvenorFireMages", "mnuHalvenorPersons", "Fe&uermagier", Halvenor, "fire mages",
        View::Shown, "Fire mages"),

    // mnuHalvenorOrks
    menu("mnuHalvenorOrks", "mnuHalvenorPersons", "&Orks", "Orcs"),
    cat("miHalvenorOrcChieftains", "mnuHalvenorOrks", "Orks&häuptlinge", Halvenor, "orc chieftains",
        View::Shown, "Orc chieftains"),
    cat("miHalvenorCommander", "mnuHalvenorOrks", "&Feldherrn", Halvenor, "commander", View::Shown,
        "Commander"),
    cat("miHalvenorHostileOrcs", "mnuHalvenorOrks", "Feindliche Or&ks", Halvenor, "hostile orcs",
        View::Hidden, "Hostile Orcs"),
    cat("miHalvenorOrcShamans", "mnuHalvenorOrks", "Ork&schamanen", Halvenor, "orc shamans",
        View::Shown, "Orc shamans"),

    // mnuHalvenorPersons, continued
    cat("miHalvenorRanger", "mnuHalvenorPersons", "&Waldläufer", Halvenor, "ranger", View::Shown,
        "Ranger"),
    cat("miHalvenorVessari", "mnuHalvenorPersons", "A&ssasinen", Halvenor, "vessari", View::Shown,
        "Vessari"),
    sep("sep61", "mnuHalvenorPersons"),
    cat("miHalvenorTwelvePaladins", "mnuHalvenorPersons", "Die &zwölf Paladine", Halvenor,
        "twelve paladins", View::Shown, "Twelve Paladins"),
    cat("miHalvenorBundlesOfWeaponsQuests", "mnuHalvenorPersons", "Waffenbündel &Quests", Halvenor,
        "bundles of weapons quests", View::Shown, "Bundles of weapons quest"),
    cat("miHalvenorMenForTavrin", "mnuHalvenorPersons", "Männer für &Tavrin", Halvenor,
        "men for tavrin", View::Shown, "Men for Tavrin"),
    cat("miHalvenorSlavesFromBrellow", "mnuHalvenorPersons", "S&klaven aus Brellow", Halvenor,
        "slave from brellow", View::Shown, "Brellow slaves"),
    sep("sep9", "mnuHalvenor"),

    // mnuHalvenorAnimalsAndCreatures
    menu("mnuHalvenorAnimalsAndCreatures", "mnuHalvenor", "&Tiere und Kreaturen",
         "Animals and creatures"),
    cat("miHalvenorCreatures", "mnuHalvenorAnimalsAndCreatures", "&Kreaturen", Halvenor,
        "creatures", View::Hidden, "Creatures"),
    sep("sep55", "mnuHalvenor"),

    // mnuHalvenorObjects
    menu("mnuHalvenorObjects", "mnuHalvenor", "&Objekte", "Objects"),
    cat("miHalvenorItems", "mnuHalvenorObjects", "&Gegenstände", Halvenor, "items", View::Hidden,
        "Items"),
    cat("miHalvenorTeleporterStones", "mnuHalvenorObjects", "&Teleportsteine", Halvenor,
        "teleporter stones", View::Hidden, "Teleporter stones"),
    sep("sep57", "mnuHalvenorObjects"),
    cat("miHalvenorOrmethArtefacts", "mnuHalvenorObjects", "&Ormeth Artefakte", Halvenor,
        "ormeth artefacts", View::Shown, "Ormeth artifacts"),
    cat("miHalvenorFireChalices", "mnuHalvenorObjects", "&Feuerkelche", Halvenor, "fire chalices",
        View::Shown, "Fire chalices"),
    sep("sep60", "mnuHalvenorObjects"),
    cat("miHalvenorMageChests", "mnuHalvenorObjects", "&Magiertruhen", Halvenor, "mage chests",
        View::Hidden, "Mage chests"),
    cat("miHalvenorWeaponChests", "mnuHalvenorObjects", "&Waffentruhen", Halvenor, "weapon chests",
        View::Hidden, "Weapon chests"),
    cat("miHalvenorSpecialChests", "mnuHalvenorObjects", "E&xtratruhen (Goldtruhen)", Halvenor,
        "special chests", View::Hidden, "Special chests"),
    sep("sep58", "mnuHalvenorObjects"),
    cat("miHalvenorBundlesOfWeapons", "mnuHalvenorObjects", "Waffen&bündel", Halvenor,
        "bundles of weapons", View::Hidden, "Bundles of weapons"),
    cat("miHalvenorTools", "mnuHalvenorObjects", "Werk&zeuge", Halvenor, "tools", View::Shown,
        "Tools"),
    sep("sep59", "mnuHalvenorObjects"),
    cat("miHalvenorBaskets", "mnuHalvenorObjects", "&Körbe", Halvenor, "baskets", View::Hidden,
        "Baskets"),
    cat("miHalvenorMillstones", "mnuHalvenorObjects", "M&ühlsteine", Halvenor, "millstones",
        View::Shown, "Millstones"),
    sep("sep400", "mnuHalvenor"),

    // mnuHalvenorPlantsAndHerbs
    menu("mnuHalvenorPlantsAndHerbs", "mnuHalvenor", "Pflanzen und &Kräuter", "Plants and herbs"),
    cat("miHalvenorDragonroots", "mnuHalvenorPlantsAndHerbs", "&Drachenwurzeln", Halvenor,
        "dragonroots", View::Hidden, "Dragonroots"),
    cat("miHalvenorGoblinberries", "mnuHalvenorPlantsAndHerbs", "&Goblinbeeren", Halvenor,
        "goblinberries", View::Hidden, "Goblinberries"),
    cat("miHalvenorKingsSorrels", "mnuHalvenorPlantsAndHerbs", "&Kronstöckel", Halvenor,
        "kings sorrels", View::Hidden, "King's sorrels"),
    sep("sep6", "mnuHalvenor"),

    // mnuHalvenorPlacesAndLocations
    menu("mnuHalvenorPlacesAndLocations", "mnuHalvenor", "O&rte und Plätze",
         "Places and locations"),
    cat("miHalvenorPlaces", "mnuHalvenorPlacesAndLocations", "&Orte", Halvenor, "places",
        View::Hidden, "Places"),
    cat("miHalvenorCities", "mnuHalvenorPlacesAndLocations", "&Städte und Siedlungen", Halvenor,
        "cities", View::Shown, "Cities"),
    sep("seop60", "mnuHalvenorPlacesAndLocations"),
    cat("miHalvenorShrines", "mnuHalvenorPlacesAndLocations", "S&chreine", Halvenor, "shrines",
        View::Shown, "Shrines"),
    cat("miHalvenorCaves", "mnuHalvenorPlacesAndLocations", "&Höhlen", Halvenor, "caves",
        View::Hidden, "Caves"),
    cat("miHalvenorRebelCamps", "mnuHalvenorPlacesAndLocations", "&Rebellenlager", Halvenor,
        "rebel camps", View::Shown, "Rebel camps"),
    sep("sep200", "mnuHalvenor"),
    regionPerks(Halvenor),
    regionDashed(Kelstrand),

    // mnuKelstrand
    regionMenu(Kelstrand),

    // mnuKelstrandPersons
    menu("mnuKelstrandPersons", "mnuKelstrand", "&Personen", "Persons"),
    cat("miKelstrandNPCs", "mnuKelstrandPersons", "&NPCs", Kelstrand, "NPC", View::List, "NPCs"),
    cat("miKelstrandQuestNPCs", "mnuKelstrandPersons", "&Questgeber", Kelstrand, "quest npcs",
        View::Hidden, "Quest NPCs"),
    cat("miKelstrandTeachers", "mnuKelstrandPersons", "&Lehrer", Kelstrand, "teachers",
        View::ListThenHidden, "Teachers"),
    cat("miKelstrandMerchants", "mnuKelstrandPersons", "&Händler", Kelstrand, "merchants",
        View::Shown, "Merchants"),
    sep("sep43", "mnuKelstrandPersons"),
    cat("miKelstrandFriendsX", "mnuKelstrandPersons", "&Freunde und alte Bekannte", Kelstrand,
        "friendsX", View::Shown, "Friends and aquaintance"),
    cat("miKelstrandDruids", "mnuKelstrandPersons", "&Druiden", Kelstrand, "druids", View::Shown,
        "Druids"),
    cat("miKelstrandSmiths", "mnuKelstrandPersons", "&Schmiede", Kelstrand, "smiths", View::Shown,
        "Smiths"),
    cat("miKelstrandHunters", "mnuKelstrandPersons", "&Jäger", Kelstrand, "hunters", View::Shown,
        "Hunters"),
    cat("miKelstrandAlchemists", "mnuKelstrandPersons", "Al&chemisten", Kelstrand, "alchemists",
        View::Shown, "Alchemists"),
    cat("miKelstrandFireMages", "mnuKelstrandPersons", "Fe&uermagier", Kelstrand, "fire mages",
        View::Hidden, "Fire mages"),
    cat("miKelstrandOrcs", "mnuKelstrandPersons", "O&rks", Kelstrand, "orcs", View::Shown, "Orcs"),
    sep("sep88", "mnuKelstrandPersons"),
    cat("miKelstrandTwelvePaladins", "mnuKelstrandPersons", "Die &zwölf Paladine", Kelstrand,
        "twelve paladins", View::Shown, "Twelve paladins"),
    sep("sep10", "mnuKelstrand"),

    // mnuKelstrandAnimalsAndCreatures
    menu("mnuKelstrandAnimalsAndCreatures", "mnuKelstrand", "&Tiere und Kreaturen", "Animals..."),
    cat("miKelstrandCreatures", "mnuKelstrandAnimalsAndCreatures", "&Kreaturen", Kelstrand,
        "creatures", View::Hidden, "Creatures"),
    sep("sep48", "mnuKelstrand"),

    // mnuKelstrandObjects
    menu("mnuKelstrandObjects", "mnuKelstrand", "&Objekte", "Objects"),
    cat("miKelstrandItems", "mnuKelstrandObjects", "&Gegenstände", Kelstrand, "items", View::Shown,
        "Items"),
    cat("miKelstrandTeleporterStones", "mnuKelstrandObjects", "&Teleportsteine", Kelstrand,
        "teleporter stones", View::Hidden, "Teleporter stones"),
    sep("sep62", "mnuKelstrandObjects"),
    cat("miKelstrandOrmethArtefacts", "mnuKelstrandObjects", "&Ormeth Artefakte", Kelstrand,
        "ormeth artefacts", View::Shown, "Ormeth artifacts"),
    cat("miKelstrandFireChalices", "mnuKelstrandObjects", "&Feuerkelche", Kelstrand,
        "fire chalices", View::Shown, "Fire chalices"),
    sep("sep90", "mnuKelstrandObjects"),
    cat("miKelstrandMageChests", "mnuKelstrandObjects", "&Magiertruhen", Kelstrand, "mage chests",
        View::Hidden, "Mage chests"),
    cat("miKelstrandWeaponChests", "mnuKelstrandObjects", "&Waffentruhen", Kelstrand,
        "weapon chests", View::Hidden, "Weapon chests"),
    sep("sep80", "mnuKelstrandObjects"),
    cat("miKelstrandTools", "mnuKelstrandObjects", "Werk&zeuge", Kelstrand, "tools", View::Shown,
        "Tools"),
    cat("miKelstrandMillstones", "mnuKelstrandObjects", "M&ühlsteine", Kelstrand, "millstones",
        View::Shown, "Millstones"),
    sep("sep401", "mnuKelstrand"),

    // mnuKelstrandPlantsAndHerbs
    menu("mnuKelstrandPlantsAndHerbs", "mnuKelstrand", "Pflanzen und &Kräuter", "Plants and herbs"),
    keyed(cat("miKelstrandDragonRoots", "mnuKelstrandPlantsAndHerbs", "&Drachenwurzeln", Kelstrand,
              "dragonroots", View::Hidden, "Dragonroots"),
          "miKelstrandDragonroots"),
    cat("miKelstrandGoblinberries", "mnuKelstrandPlantsAndHerbs", "&Goblinbeeren", Kelstrand,
        "goblinberries", View::Hidden, "Goblinberries"),
    cat("miKelstrandKingsSorrels", "mnuKelstrandPlantsAndHerbs", "&Kronstöckel", Kelstrand,
        "kings sorrels", View::Hidden, "King's sorrels"),
    sep("sep7", "mnuKelstrand"),

    // mnuKelstrandPlacesAndLocations
    menu("mnuKelstrandPlacesAndLocations", "mnuKelstrand", "O&rte und Plätze",
         "Places and locations"),
    cat("miKelstrandPlaces", "mnuKelstrandPlacesAndLocations", "&Orte", Kelstrand, "places",
        View::Shown, "Places"),
    cat("miKelstrandCities", "mnuKelstrandPlacesAndLocations", "&Städte und Siedlungen", Kelstrand,
        "cities", View::Shown, "Cities"),
    sep("sep63", "mnuKelstrandPlacesAndLocations"),
    cat("miKelstrandShrines", "mnuKelstrandPlacesAndLocations", "S&chreine", Kelstrand, "shrines",
        View::Shown, "Shrines"),
    cat("miKelstrandCaves", "mnuKelstrandPlacesAndLocations", "&Höhlen", Kelstrand, "caves",
        View::Hidden, "Caves"),
    cat("miKelstrandTombOfancestors", "mnuKelstrandPlacesAndLocations", "&Ahnengräber", Kelstrand,
        "tomb_of_ancestors", View::Shown, "Tomb of ancestors"),
    sep("sep201", "mnuKelstrand"),
    regionPerks(Kelstrand),
    regionDashed(Durashi),

    // mnuDurashi
    regionMenu(Durashi),

    // mnuDurashiPersons
    menu("mnuDurashiPersons", "mnuDurashi", "&Personen", "Persons"),
    cat("miDurashiNPCs", "mnuDurashiPersons", "&NPCs", Durashi, "NPC", View::List, "NPCs"),
    cat("miDurashiQuestNPCs", "mnuDurashiPersons", "&Questgeber", Durashi, "quest npcs",
        View::Hidden, "Quest NPCs"),
    cat("miDurashiTeachers", "mnuDurashiPersons", "&Lehrer", Durashi, "teachers", View::Hidden,
        "Teachers"),
    cat("miDurashiMerchants", "mnuDurashiPersons", "&Händler", Durashi, "merchants", View::Shown,
        "Merchants"),
    sep("sep45", "mnuDurashiPersons"),
    cat("miDurashiFriendsX", "mnuDurashiPersons", "&Freunde und Bekannte", Durashi, "friendsX",
        View::Shown, "Friends and aquaintance"),
    cat("miDurashiBandits", "mnuDurashiPersons", "&Banditen", Durashi, "bandits", View::Shown,
        "Bandits"),
    cat("miDurashiDruids", "mnuDurashiPersons", "&Druiden", Durashi, "druids", View::Shown,
        "Druids"),
    cat("miDurashiSmiths", "mnuDurashiPersons", "&Schmiede", Durashi, "smiths", View::Shown,
        "Smiths"),
    cat("miDurashiHunters", "mnuDurashiPersons", "&Jäger", Durashi, "hunters", View::Shown,
        "Hunters"),
    cat("miDurashiAlchemists", "mnuDurashiPersons", "Al&chemisten", Durashi, "alchemists",
        View::Shown, "Alchemists"),
    cat("miDurashiOrcs", "mnuDurashiPersons", "&Orks", Durashi, "orcs", View::Shown, "Orcs"),
    cat("miDurashiNomads", "mnuDurashiPersons", "&Nomaden", Durashi, "nomads", View::Shown,
        "Nomads"),
    cat("miDurashiVessari", "mnuDurashiPersons", "&Assasinen", Durashi, "vessari", View::Shown,
        "Vessari"),
    cat("miDurashiNomadTribeLeaders", "mnuDurashiPersons", "&Stammesführer der Nomaden", Durashi,
        "nomad tribe leaders", View::Shown, "Nomad tribe leaders"),
    sep("sep65", "mnuDurashiPersons"),
    cat("miDurashiWaterMages", "mnuDurashiPersons", "&Wassermagier", Durashi, "watermages",
        View::Shown, "Watermages"),
    cat("miDurashiTwelvePaladins", "mnuDurashiPersons", "Die &zwölf Paladine", Durashi,
        "twelve paladins", View::Shown, "Twelve paladins"),
    cat("miDurashiBundlesOfWeaponsQuests", "mnuDurashiPersons", "Waffenbündel &Quests", Durashi,
        "bundles of weapons quests", View::Shown, "Bundles of weapons quests"),
    sep("sep11", "mnuDurashi"),

    // mnuDurashiAnimalsAndCreatures
    menu("mnuDurashiAnimalsAndCreatures", "mnuDurashi", "&Tiere und Kreaturen",
         "Animals and creatures"),
    cat("miDurashiCreatures", "mnuDurashiAnimalsAndCreatures", "&Kreaturen", Durashi, "creatures",
        View::Hidden, "Creatures"),
    cat("miDurashiUndead", "mnuDurashiAnimalsAndCreatures", "&Untote", Durashi, "undead",
        View::Hidden, "Undead"),
    cat("miDurashiJackals", "mnuDurashiAnimalsAndCreatures", "&Schakale", Durashi, "jackals",
        View::Hidden, "Jackals"),
    sep("sep66", "mnuDurashiAnimalsAndCreatures"),
    cat("miDurashiPackLeader", "mnuDurashiAnimalsAndCreatures", "Scha&kalrudelführer", Durashi,
        "pack leader", View::Shown, "Pack leader"),
    sep("sep83", "mnuDurashi"),

    // mnuObjects: Durashi's objects, the one region submenu not named after its map
    menu("mnuObjects", "mnuDurashi", "&Objekte", "Objects"),
    cat("miDurashiItems", "mnuObjects", "&Gegenstände", Durashi, "items", View::Shown, "Items"),
    cat("miDurashiTeleporterStones", "mnuObjects", "&Teleportsteine", Durashi, "teleporter stones",
        View::Hidden, "Teleporter stones"),
    sep("sep67", "mnuObjects"),
    cat("miDurashiOrmethArtefacts", "mnuObjects", "&Ormeth Artefakte", Durashi, "ormeth artefacts",
        View::Shown, "Ormeth artifacts"),
    cat("miDurashiFireChalices", "mnuObjects", "&Feuerkelche", Durashi, "fire chalices",
        View::Shown, "Fire chalices"),
    sep("sep100", "mnuObjects"),
    cat("miDurashiKeshTabarTempleKeys", "mnuObjects", "Kesh Tabar &Tempelschlüssel", Durashi,
        "kesh tabar temple keys", View::Hidden, "Kesh Tabar temple keys"),
    cat("miDurashiUlMarakTempleKeys", "mnuObjects", "Ul Marak Tem&pelschlüssel", Durashi,
        "ul marak temple keys", View::Hidden, "Ul Marak temple keys"),
    sep("sep81", "mnuObjects"),
    cat("miDurashiMageChests", "mnuObjects", "&Magiertruhen", Durashi, "mage chests", View::Hidden,
        "Mage chests"),
    cat("miDurashiWeaponChests", "mnuObjects", "&Waffentruhen", Durashi, "weapon chests",
        View::Hidden, "Weapons chests"),
    cat("miDurashiSpecialChests", "mnuObjects", "E&xtratruhen (Goldtruhen)", Durashi,
        "special chests", View::Hidden, "Special chests"),
    sep("sep68", "mnuObjects"),
    cat("miDurashiBundlesOfWeapons", "mnuObjects", "Waffen&bündel", Durashi, "bundles of weapons",
        View::Hidden, "Bundles of weapons"),
    cat("miDurashiTools", "mnuObjects", "Werk&zeuge", Durashi, "tools", View::Shown, "Tools"),
    sep("sep70", "mnuObjects"),
    cat("miDurashiBaskets", "mnuObjects", "&Körbe", Durashi, "baskets", View::Hidden, "Baskets"),
    cat("miDurashiResources", "mnuObjects", "&Ressourcen", Durashi, "resources", View::Hidden,
        "Resources"),
    sep("sep71", "mnuObjects"),
    cat("miDurashiStoneTablets", "mnuObjects", "Steinta&feln", Durashi, "stone tablets",
        View::Hidden, "Stone tablets"),
    sep("sep402", "mnuDurashi"),

    // mnuDurashiPlantsAndHerbs
    menu("mnuDurashiPlantsAndHerbs", "mnuDurashi", "Pflanzen und &Kräuter", "Plants and herbs"),
    // A switch to German names it as the other regions name theirs.
    afterSwitch(cat("miDurashiDragonroots", "mnuDurashiPlantsAndHerbs", "&Drachenwurzel", Durashi,
                    "dragonroots", View::Hidden, "Dragonroots"),
                "&Drachenwurzeln"),
    cat("miDurashiGoblinberries", "mnuDurashiPlantsAndHerbs", "&Goblinbeeren", Durashi,
        "goblinberries", View::Hidden, "Goblinberries"),
    cat("miDurashiKingsSorrels", "mnuDurashiPlantsAndHerbs", "&Kronstöckel", Durashi,
        "kings sorrels", View::Hidden, "King's sorrels"),
    sep("sep403", "mnuDurashi"),

    // mnuDurashiPlacesAndLocations
    menu("mnuDurashiPlacesAndLocations", "mnuDurashi", "O&rte und Plätze", "Places and locations"),
    cat("miDurashiPlaces", "mnuDurashiPlacesAndLocations", "&Orte", Durashi, "places", View::Hidden,
        "Places"),
    cat("miDurashiCities", "mnuDurashiPlacesAndLocations", "&Städte und Siedlungen", Durashi,
        "cities", View::Shown, "Cities"),
    sep("sep300", "mnuDurashiPlacesAndLocations"),
    cat("miDurashiShrines", "mnuDurashiPlacesAndLocations", "S&chreine", Durashi, "shrines",
        View::Shown, "Shrines"),
    cat("miDurashiCaves", "mnuDurashiPlacesAndLocations", "&Höhlen", Durashi, "caves", View::Hidden,
        "Caves"),
    cat("miDurashiTombs", "mnuDurashiPlacesAndLocations", "Gr&äber mit Beilagen", Durashi, "tombs",
        View::Hidden, "Tombs"),
    sep("sep2", "mnuDurashi"),
    regionPerks(Durashi),
    divider("sep13"),
    regionDashed(UlMarak),

    // mnuUlMarak
    regionMenu(UlMarak),
    menu("mnuUlMarakPersons", "mnuUlMarak", "&Personen", "Persons"),
    cat("miUlMarakNPCs", "mnuUlMarakPersons", "&NPCs", UlMarak, "NPC", View::Shown, "NPCs"),
    sep("sep31", "mnuUlMarak"),
    menu("mnuUlMarakAnimalsAndCreatures", "mnuUlMarak", "&Tiere und Kreaturen",
         "Animals and creatures"),
    cat("miUlMarakCreatures", "mnuUlMarakAnimalsAndCreatures", "&Kreaturen", UlMarak, "creatures",
        View::Shown, "Creatures"),
    sep("sep46", "mnuUlMarak"),
    menu("mnuUlMarakObjects", "mnuUlMarak", "&Objekte", "Objects"),
    cat("miUlMarakItems", "mnuUlMarakObjects", "&Gegenstände", UlMarak, "items", View::List,
        "Items"),
    cat("miUlMarakArtifacts", "mnuUlMarakObjects", "&Artefakte", UlMarak, "artifacts", View::Hidden,
        "Artifacts"),
    sep("sep72", "mnuUlMarakObjects"),
    cat("miUlMarakKeys", "mnuUlMarakObjects", "Ul Marak &Tempelschlüssel", UlMarak, "keys",
        View::Shown, "Temple keys"),
    sep("sep26", "mnuUlMarak"),
    menu("mnuUlMarakPlacesAndLocations", "mnuUlMarak", "&Orte und Plätze", "Places and locations"),
    cat("miUlMarakPlaces", "mnuUlMarakPlacesAndLocations", "&Orte", UlMarak, "places", View::Shown,
        "Places"),
    regionDashed(Ancestors),

    // mnuancestors
    regionMenu(Ancestors),
    menu("mnuancestorsPersons", "mnuancestors", "&Personen", "Persons"),
    cat("miancestorsNPCs", "mnuancestorsPersons", "&NPCs", Ancestors, "NPC", View::List, "NPCs"),
    sep("sep73", "mnuancestorsPersons"),
    cat("miancestorsOrcs", "mnuancestorsPersons", "&Orks", Ancestors, "orcs", View::Shown, "Orcs"),
    sep("sep74", "mnuancestorsPersons"),
    cat("miancestorsancestors", "mnuancestorsPersons", "&Ahnen", Ancestors, "ancestors",
        View::Shown, "Ancestors"),
    sep("sep22", "mnuancestors"),
    menu("mnuancestorsAnimalsAndCreatures", "mnuancestors", "&Tiere und Kreaturen",
         "Animals and creatures"),
    cat("miancestorsCreatures", "mnuancestorsAnimalsAndCreatures", "&Kreaturen", Ancestors,
        "creatures", View::Shown, "Creatures"),
    sep("sep47", "mnuancestors"),
    menu("mnuancestorsObjects", "mnuancestors", "&Objekte", "Objects"),
    cat("miancestorsItems", "mnuancestorsObjects", "&Gegenstände", Ancestors, "items", View::List,
        "Items"),
    sep("sep24", "mnuancestors"),
    menu("mnuancestorsPlacesAndLocations", "mnuancestors", "O&rte und Plätze",
         "Places and locations"),
    cat("miancestorsPlaces", "mnuancestorsPlacesAndLocations", "&Orte", Ancestors, "places",
        View::Shown, "Places"),
    sep("sep75", "mnuancestorsPlacesAndLocations"),
    cat("miancestorsTombs", "mnuancestorsPlacesAndLocations", "&Gräber", Ancestors, "tombs",
        View::Shown, "Ancestors tobms"),
    divider("sep40"),
    hidden("x6", rule.data()),

    // mnuFind
    menu("mnuFind", nullptr, "&Suchen", "Find"),
    cmd("miFind", "mnuFind", "&Suchen...", "Ctrl+F", "Find"),
    disabled(cmd("miFindAgain", "mnuFind", "&Weitersuchen", "F3", "Find again")),
    hidden("x7", rule.data()),

    // Extras opens its window straight from the menu bar
    keyed(cmd("mnuExtras", nullptr, "&Extras", nullptr, "Extras"), "miExtras"),
    hidden("x8", rule.data()),

    // mnuHelp
    menu("mnuHelp", nullptr, "&?", "?"),
    cmd("miHelp", "mnuHelp", "&Hilfe", "F1", "Help"),
    cmd("miReadMe", "mnuHelp", "&Read Me", "Ctrl+R", "Read me"),
    sep("sep34", "mnuHelp"),
    cmd("miVuskHomeSite", "mnuHelp", "Sarnholt³ &HomeSite", nullptr, "Sarnholt 3 Website"),
    cmd("miVantrelForum", "mnuHelp", "Sarnholt³ &Vantrel-Forum", nullptr, "Vantrel Board"),

    // mnuOtherWebsites
    menu("mnuOtherWebsites", "mnuHelp", "Andere &Websites", "Other websites"),
    cmd("miLorehall", "mnuOtherWebsites", "&Lorehall", nullptr, "Lorehall"),
    cmd("miSiteBrightfen", "mnuOtherWebsites", "&Brightfen", nullptr, "Brightfen"),
    cmd("miSiteRuneward", "mnuOtherWebsites", "&Runeward", nullptr, "Runeward"),
    cmd("miSiteQuendal", "mnuOtherWebsites", "&Quendal Online", nullptr, "Quendal Online"),

    // mnuHelp, continued
    sep("sep12", "mnuHelp"),
    cmd("miAbout", "mnuHelp", "Über...", "Ctrl+A", "About"),
};

// Catches a row lost or doubled by an edit: one more category makes 243 and the build stops until
// the number is changed on purpose. It counts rows and nothing else; a misspelt parent or a
// repeated name passes.
static_assert(std::size(table) == 242);

} // namespace

// The rows in table order, of all types, separators, dividers and hidden entries included; a
// caller that wants just the items to click has to sort by type.
std::span<const Entry> entries() {
    // The span refers to the table itself and takes its length from the array. Nothing is copied,
    // and as the table lasts as long as the program, spans and pointers to its rows may be kept.
    return table;
}

// Goes by the control name, with case counted, and not by the language key: the Extras command is
// found as "mnuExtras", while its key "miExtras" is not compared at all. The result points into
// the table and is not the caller's to free; callers have to expect null for a name that no row
// has.
const Entry* find(const char* name) {
    // strcmp() must not be given a null pointer, so a missing name is answered like an unknown
    // one. An empty name needs no case of its own and simply goes through the comparison.
    if (!name)
        return nullptr;
    // By reference, because the address of the element is returned; with a copy it would point to
    // a variable that ends with the loop pass.
    for (const Entry& e : table) {
        // Compares the characters, as the caller's pointer is in general another one than the
        // table's even for equal text. This relies on each row having a name that is not null, so
        // rows made from RegionTable need their names filled in.
        if (std::strcmp(e.name, name) == 0)
            return &e;
    }
    // Reached after a full pass over the table. The search is linear, which suits a few hundred
    // rows, but code that needs many lookups does better to go over entries() once.
    return nullptr;
}

} // namespace MenuTable
