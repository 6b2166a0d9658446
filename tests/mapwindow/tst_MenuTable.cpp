/*
 * Walks the static menu table and compares it with numbers, sequences and single rows written out
 * by hand here. Some tests take the whole table in one pass and check totals or rules between
 * entries; the data-driven ones look up chosen entries by name through find, or gather the
 * children of one parent, and compare them field by field. The table's order matters as well as
 * its content: the structure test reads it as a flattened tree, with a submenu ahead of its
 * children. The tests share no state, so they can run in any order.
 */
#include "mapwindow/MenuTable.h"

#include <QHash>
#include <QKeySequence>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <cstring>

using MenuTable::Entry;
using MenuTable::EntryType;
using MenuTable::Map;
using MenuTable::View;

namespace {

// Reads the table's strings as UTF-8, which captions such as "A&hnengräber" need. A null pointer
// gives a null QString, which compares equal to "", so rows can write "" for a field that an entry
// lacks.
QString text(const char* s) {
    return QString::fromUtf8(s);
}

// Tells which types must carry a language key and an English default. A type added to the enum
// counts as translatable until it is listed here, and the structure test then demands both strings
// for it.
bool translatable(const Entry& e) {
    return e.type != EntryType::Separator && e.type != EntryType::Hidden &&
           e.type != EntryType::Divider;
}

// Climbs by name, since entries hold their parent's name and not a pointer. Returns null when a
// name on the way is not found, and would not end on a cycle; structure() calls it only after
// checking the parent, so there the climb ends at a menu bar entry.
const Entry* topLevelOf(const Entry& e) {
    const Entry* at = &e;
    while (at && at->parent)
        at = MenuTable::find(at->parent);
    return at;
}

// Collects direct children only, in table order, which is what the order test compares. A null
// parent selects the entries of the menu bar.
QStringList childrenOf(const char* parent) {
    QStringList names;
    for (const Entry& e : MenuTable::entries()) {
        // The names are compared by content, as equal literals need not share an address. strcmp
        // must not get a null pointer, so both sides are tested first.
        if ((parent == nullptr && e.parent == nullptr) ||
            (parent && e.parent && std::strcmp(parent, e.parent) == 0))
            names << text(e.name);
    }
    return names;
}

} // namespace

// The main window's menu tree: counts, nesting, and the entries that break
// the pattern of their neighbours.
class tst_MenuTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Pins the totals, so that an entry added, dropped or given another type shows up even if no
    // other row names it. A deliberate change to the table has to be carried into these numbers
    // and into perMap_data.
    void counts() {
        QHash<EntryType, int> byType;
        int translated = 0;
        QSet<QString> kinds;
        for (const Entry& e : MenuTable::entries()) {
            ++byType[e.type];
            if (e.langKey)
                ++translated;
            // Only categories have a kind. The set counts distinct texts, so "NPC", used on all
            // five maps, adds one; that is how 126 categories come to 57 kinds.
            if (e.type == EntryType::Category)
                kinds.insert(text(e.kind));
        }
        // The seven type counts below add up to this total: 33 + 52 + 8 + 2 + 126 + 3 + 18 = 242.
        QCOMPARE(MenuTable::entries().size(), std::size_t(242));
        QCOMPARE(byType[EntryType::Submenu], 33);
        QCOMPARE(byType[EntryType::Separator], 52);
        QCOMPARE(byType[EntryType::Hidden], 8);
        QCOMPARE(byType[EntryType::Divider], 2);
        QCOMPARE(byType[EntryType::Category], 126);
        QCOMPARE(byType[EntryType::Perks], 3);
        QCOMPARE(byType[EntryType::Command], 18);
        // Submenus, categories, perks and commands have a key: 33 + 126 + 3 + 18 = 180.
        QCOMPARE(translated, 180);
        // What remains is the separators, hidden entries and dividers: 52 + 8 + 2 = 62.
        QCOMPARE(int(MenuTable::entries().size()) - translated, 62);
        QCOMPARE(kinds.size(), 57);
    }

    // In each row the four view counts add up to the items, as in 23 + 16 + 2 + 0 = 41 for
    // Halvenor, and the items of the five rows add up to the 126 categories of counts(): 41 + 29 +
    // 43 + 6 + 7.
    void perMap_data() {
        QTest::addColumn<Map>("map");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("listThenHidden");
        QTest::newRow("Halvenor") << Map::Halvenor << 41 << 23 << 16 << 2 << 0;
        QTest::newRow("Kelstrand") << Map::Kelstrand << 29 << 17 << 10 << 1 << 1;
        QTest::newRow("Durashi") << Map::Durashi << 43 << 21 << 21 << 1 << 0;
        QTest::newRow("Ul Marak") << Map::UlMarak << 6 << 4 << 1 << 1 << 0;
        QTest::newRow("ancestors") << Map::Ancestors << 7 << 5 << 0 << 2 << 0;
    }

    void perMap() {
        QFETCH(Map, map);
        QHash<View, int> byView;
        int items = 0;
        for (const Entry& e : MenuTable::entries()) {
            // Perks entries have a map too, so without the test of the type they would be counted
            // as items.
            if (e.type == EntryType::Category && e.map == map) {
                ++items;
                ++byView[e.view];
            }
        }
        // QTEST compares with the column of that name in the current row, so these strings must
        // match the names given to addColumn.
        QTEST(items, "items");
        QTEST(byView[View::Shown], "shown");
        QTEST(byView[View::Hidden], "hidden");
        QTEST(byView[View::List], "list");
        QTEST(byView[View::ListThenHidden], "listThenHidden");
        // No category may be left without a view; None is reserved for the other types.
        QCOMPARE(byView[View::None], 0);
    }

    // Checks the rules between entries in a single pass. The pass relies on table order: a parent
    // comes before its children, and a submenu's whole subtree stands together. Each check returns
    // at the first failure, so later checks may build on earlier ones.
    void structure() {
        // The top-level menus whose subtrees belong to a map. Anything below another top-level
        // menu, such as mnuHelp, resolves to Map::None.
        const QHash<QString, Map> regions = {{"mnuHalvenor", Map::Halvenor},
                                             {"mnuKelstrand", Map::Kelstrand},
                                             {"mnuDurashi", Map::Durashi},
                                             {"mnuUlMarak", Map::UlMarak},
                                             {"mnuancestors", Map::Ancestors}};
        QHash<QString, EntryType> seen;
        QSet<QString> keys;
        QHash<QString, int> childCount;
        QStringList open; // the submenus enclosing the current entry, outermost first
        for (const Entry& e : MenuTable::entries()) {
            const QString name = text(e.name);
            // find() looks entries up by name alone, so a second entry with the same name could
            // not be reached.
            QVERIFY2(!seen.contains(name), qPrintable(name));
            QVERIFY2(e.caption && *e.caption, qPrintable(name));
            if (e.parent) {
                const QString parent = text(e.parent);
                // The default only has to be something other than Submenu: a parent that is
                // unknown, or stands further down the table, then fails like a parent of the wrong
                // type.
                QVERIFY2(seen.value(parent, EntryType::Command) == EntryType::Submenu,
                         qPrintable(name));
                // Closes the submenus that ended before this entry. At sep2, a child of
                // mnuDurashi, the finished mnuDurashiPlacesAndLocations is popped and mnuDurashi
                // stays. If a later entry named the popped menu as its parent, the loop would
                // empty the list and the next check would fail.
                while (!open.isEmpty() && open.last() != parent)
                    open.removeLast();
                QVERIFY2(!open.isEmpty(), qPrintable(name + " leaves its parent's subtree"));
                ++childCount[parent];
            } else {
                // An entry of the menu bar ends all submenus before it.
                open.clear();
            }
            // Recorded only after the parent check, so an entry that names itself as parent is
            // rejected too.
            seen.insert(name, e.type);
            if (e.type == EntryType::Submenu)
                open << name;

            switch (e.type) {
            case EntryType::Separator:
                QVERIFY2(e.parent, qPrintable(name));
                // seop60 is the one separator allowed to lack the usual prefix. The prefix does
                // not prove the type: sep13 and sep40 are dividers.
                QVERIFY2(name.startsWith("sep") || name == "seop60", qPrintable(name));
                QCOMPARE(text(e.caption), QString("-"));
                break;
            case EntryType::Hidden:
            case EntryType::Divider:
                // Hidden entries and dividers stand directly on the menu bar, while separators
                // always lie inside a submenu.
                QVERIFY2(!e.parent, qPrintable(name));
                break;
            case EntryType::Category:
                QVERIFY2(e.kind && *e.kind, qPrintable(name));
                QVERIFY2(e.view != View::None, qPrintable(name));
                // Categories must also meet the rules for perks below: a parent, and the map of
                // their region.
                [[fallthrough]];
            case EntryType::Perks:
                QVERIFY2(e.parent, qPrintable(name));
                // The map stored in the entry must agree with the region menu it hangs under. For
                // miDurashiPerks the climb ends at mnuDurashi, which gives Map::Durashi.
                QCOMPARE(e.map, regions.value(text(topLevelOf(e)->name), Map::None));
                // Needed besides the comparison above: below a menu that is no region both sides
                // would be None and compare equal.
                QVERIFY2(e.map != Map::None, qPrintable(name));
                break;
            default:
                break;
            }
            // The reverse of the category rules: other types have neither kind nor view, and apart
            // from perks no map either.
            if (e.type != EntryType::Category) {
                QVERIFY2(!e.kind && e.view == View::None, qPrintable(name));
                if (e.type != EntryType::Perks)
                    QCOMPARE(e.map, Map::None);
            }

            // Key and English default go together: a translatable entry has both, any other entry
            // has neither.
            QCOMPARE(bool(e.langKey), translatable(e));
            QCOMPARE(bool(e.englishDefault), translatable(e));
            if (e.langKey) {
                // The language file matches keys without regard to case.
                const QString key = text(e.langKey).toLower();
                // Keys that differ only in case would name the same line of the language file, so
                // two menu items would share one text.
                QVERIFY2(!keys.contains(key), qPrintable(name));
                keys.insert(key);
                // Elsewhere the key equals the control name. These two differ: mnuExtras uses
                // miExtras, and miKelstrandDragonRoots uses a key with a small r.
                if (name != "mnuExtras" && name != "miKelstrandDragonRoots")
                    QCOMPARE(text(e.langKey), name);
            }
            // A shortcut must be a single key combination in Qt's own portable spelling. "Ctrl+P"
            // comes back unchanged, whereas "ctrl+p" would come back as "Ctrl+P" and fail, and two
            // combinations separated by a comma would give a count of 2.
            if (e.shortcut) {
                const QKeySequence seq(text(e.shortcut), QKeySequence::PortableText);
                QCOMPARE(seq.count(), 1);
                QCOMPARE(seq.toString(QKeySequence::PortableText), text(e.shortcut));
            }
            // Compares addresses: find() must return the element of the table itself, not an equal
            // copy, and entries() must hand out that same storage on every call.
            QCOMPARE(MenuTable::find(e.name), &e);
        }
        // Can only be checked after the pass, when all children have been counted. A submenu
        // without children would open as an empty menu.
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            if (it.value() == EntryType::Submenu)
                QVERIFY2(childCount.value(it.key()) > 0, qPrintable(it.key()));
        }
        // A failed lookup gives null, and so does a null name. The lookup also respects case, as
        // the last of these checks shows: its text differs from an existing name in one letter
        // only.
        QCOMPARE(MenuTable::find("nonexistent"), nullptr);
        QCOMPARE(MenuTable::find(nullptr), nullptr);
        // A language-file key, not a control name.
        QCOMPARE(MenuTable::find("miKelstrandDragonroots"), nullptr);
    }

    // Lists the direct children in the order in which they must appear. Nested entries are left
    // out, so a submenu shows up by its name alone.
    void order_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("children");
        // The null QString stands for "no parent" and is turned into a null pointer in order().
        QTest::newRow("menu bar") << QString()
                                  << QStringList{"mnuFile",    "X1",           "mnuHalvenor",
                                                 "x2",         "mnuKelstrand", "x3",
                                                 "mnuDurashi", "sep13",        "x4",
                                                 "mnuUlMarak", "x5",           "mnuancestors",
                                                 "sep40",      "x6",           "mnuFind",
                                                 "x7",         "mnuExtras",    "x8",
                                                 "mnuHelp"};
        // Plain string literals may fill a QString column: Qt Test converts them from UTF-8.
        QTest::newRow("mnuFile") << "mnuFile"
                                 << QStringList{"miPrint",        "mnuLanguage",
                                                "miUpdateZorvat", "miDownloadTranslatorSDK",
                                                "sep102",         "miUpdate",
                                                "sep15",          "miQuit"};
        QTest::newRow("mnuDurashi") << "mnuDurashi"
                                    << QStringList{"mnuDurashiPersons",
                                                   "sep11",
                                                   "mnuDurashiAnimalsAndCreatures",
                                                   "sep83",
                                                   "mnuObjects",
                                                   "sep402",
                                                   "mnuDurashiPlantsAndHerbs",
                                                   "sep403",
                                                   "mnuDurashiPlacesAndLocations",
                                                   "sep2",
                                                   "miDurashiPerks"};
        QTest::newRow("mnuHalvenorOrks")
            << "mnuHalvenorOrks"
            << QStringList{"miHalvenorOrcChieftains", "miHalvenorCommander",
                           "miHalvenorHostileOrcs", "miHalvenorOrcShamans"};
        QTest::newRow("mnuancestorsPersons")
            << "mnuancestorsPersons"
            << QStringList{"miancestorsNPCs", "sep73", "miancestorsOrcs", "sep74",
                           "miancestorsancestors"};
        QTest::newRow("mnuHelp") << "mnuHelp" << QStringList{"miHelp",         "miReadMe",
                                                             "sep34",          "miVuskHomeSite",
                                                             "miVantrelForum", "mnuOtherWebsites",
                                                             "sep12",          "miAbout"};
    }

    void order() {
        QFETCH(QString, parent);
        // The bytes are kept in a variable because childrenOf() takes a bare pointer into them.
        const QByteArray utf8 = parent.toUtf8();
        // Asks isNull() and not isEmpty(), since the menu bar row is marked by a null string.
        QTEST(childrenOf(parent.isNull() ? nullptr : utf8.constData()), "children");
    }

    // Picks rows where an entry departs from its neighbours in caption, mnemonic, shortcut, key or
    // starting state. An empty shortcut, key or default means that the entry has none.
    void entry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<EntryType>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("langKey");
        QTest::addColumn<QString>("englishDefault");
        // The values are streamed in the order of the addColumn calls above; a column added there
        // needs its place here too. The entry's name doubles as the row's name, so a failure
        // points at the entry.
        const auto row = [](const char* name, EntryType type, const char* caption,
                            const char* shortcut, bool enabled, const char* key, const char* en) {
            QTest::newRow(name) << name << type << caption << shortcut << enabled << key << en;
        };
        row("mnuFile", EntryType::Submenu, "&Datei", "", true, "mnuFile", "File");
        // One of two commands here that start disabled; the other is miFindAgain.
        row("miPrint", EntryType::Command, "&Drucken...", "Ctrl+P", false, "miPrint", "Print");
        // A command in spite of its mnu prefix, as is mnuExtras, so the type must not be derived
        // from the name.
        row("mnuLanguage", EntryType::Command, "&Sprache wählen...", "Ctrl+L", true, "mnuLanguage",
            "Choose language");
        // The two blanks at the end belong to the expected text, because the comparison is exact.
        row("miUpdateZorvat", EntryType::Command, "&Zorvat aktualisieren", "Ctrl+U", true,
            "miUpdateZorvat", "Update &Zorvat  ");
        row("miUpdate", EntryType::Command, "Sarnholt &3 Patch runterladen", "Ctrl+G", true,
            "miUpdate", "&Download Vusk patch");
        row("miQuit", EntryType::Command, "&Beenden", "Ctrl+W", true, "miQuit", "&Quit");
        row("sep102", EntryType::Separator, "-", "", true, "", "");
        row("seop60", EntryType::Separator, "-", "", true, "", "");
        // Unlike separators, dividers start disabled.
        row("sep13", EntryType::Divider, "|", "", false, "", "");
        row("sep40", EntryType::Divider, "|", "", false, "", "");
        row("mnuancestors", EntryType::Submenu, "A&hnengräber", "", true, "mnuancestors",
            "Ancestors");
        // This submenu belongs to mnuDurashi although its name does not mention the region.
        row("mnuObjects", EntryType::Submenu, "&Objekte", "", true, "mnuObjects", "Objects");
        row("mnuKelstrandAnimalsAndCreatures", EntryType::Submenu, "&Tiere und Kreaturen", "", true,
            "mnuKelstrandAnimalsAndCreatures", "Animals...");
        row("mnuUlMarakPlacesAndLocations", EntryType::Submenu, "&Orte und Plätze", "", true,
            "mnuUlMarakPlacesAndLocations", "Places and locations");
        // The mnemonic sits on another letter than in the Ul Marak menu above, where it is the O.
        row("mnuDurashiPlacesAndLocations", EntryType::Submenu, "O&rte und Plätze", "", true,
            "mnuDurashiPlacesAndLocations", "Places and locations");
        row("miHalvenorFriendsX", EntryType::Category, "&Freunde und alte Bekannte", "", true,
            "miHalvenorFriendsX", "Friends and aquaintance");
        row("miDurashiFriendsX", EntryType::Category, "&Freunde und Bekannte", "", true,
            "miDurashiFriendsX", "Friends and aquaintance");
        row("miHalvenorVessari", EntryType::Category, "A&ssasinen", "", true, "miHalvenorVessari",
            "Vessari");
        row("miDurashiVessari", EntryType::Category, "&Assasinen", "", true, "miDurashiVessari",
            "Vessari");
        row("miKelstrandOrcs", EntryType::Category, "O&rks", "", true, "miKelstrandOrcs", "Orcs");
        row("miDurashiOrcs", EntryType::Category, "&Orks", "", true, "miDurashiOrcs", "Orcs");
        row("miHalvenorDragonroots", EntryType::Category, "&Drachenwurzeln", "", true,
            "miHalvenorDragonroots", "Dragonroots");
        // The name has a capital R and the key a small one; a lookup by the key finds nothing.
        row("miKelstrandDragonRoots", EntryType::Category, "&Drachenwurzeln", "", true,
            "miKelstrandDragonroots", "Dragonroots");
        // Singular here, while the other two regions have the plural. germanAfterSwitch() covers
        // what happens to this caption on a change of language.
        row("miDurashiDragonroots", EntryType::Category, "&Drachenwurzel", "", true,
            "miDurashiDragonroots", "Dragonroots");
        row("miDurashiTombs", EntryType::Category, "Gr&äber mit Beilagen", "", true,
            "miDurashiTombs", "Tombs");
        row("miancestorsTombs", EntryType::Category, "&Gräber", "", true, "miancestorsTombs",
            "Ancestors tobms");
        row("miHalvenorTwelvePaladins", EntryType::Category, "Die &zwölf Paladine", "", true,
            "miHalvenorTwelvePaladins", "Twelve Paladins");
        row("miKelstrandTwelvePaladins", EntryType::Category, "Die &zwölf Paladine", "", true,
            "miKelstrandTwelvePaladins", "Twelve paladins");
        row("miHalvenorBundlesOfWeaponsQuests", EntryType::Category, "Waffenbündel &Quests", "",
            true, "miHalvenorBundlesOfWeaponsQuests", "Bundles of weapons quest");
        row("miDurashiWeaponChests", EntryType::Category, "&Waffentruhen", "", true,
            "miDurashiWeaponChests", "Weapons chests");
        row("miHalvenorKingsSorrels", EntryType::Category, "&Kronstöckel", "", true,
            "miHalvenorKingsSorrels", "King's sorrels");
        row("miKelstrandPerks", EntryType::Perks, "&Perks", "", true, "miKelstrandPerks", "Perks");
        row("miFind", EntryType::Command, "&Suchen...", "Ctrl+F", true, "miFind", "Find");
        row("miFindAgain", EntryType::Command, "&Weitersuchen", "F3", false, "miFindAgain",
            "Find again");
        row("mnuExtras", EntryType::Command, "&Extras", "", true, "miExtras", "Extras");
        row("mnuHelp", EntryType::Submenu, "&?", "", true, "mnuHelp", "?");
        row("miHelp", EntryType::Command, "&Hilfe", "F1", true, "miHelp", "Help");
        row("miReadMe", EntryType::Command, "&Read Me", "Ctrl+R", true, "miReadMe", "Read me");
        row("miVuskHomeSite", EntryType::Command, "Sarnholt³ &HomeSite", "", true, "miVuskHomeSite",
            "Sarnholt 3 Website");
        row("miSiteQuendal", EntryType::Command, "&Quendal Online", "", true, "miSiteQuendal",
            "Quendal Online");
        row("miAbout", EntryType::Command, "Über...", "Ctrl+A", true, "miAbout", "About");
    }

    void entry() {
        QFETCH(QString, name);
        // The temporary bytes are gone after this statement. That is harmless, as the result
        // points into the table and not into the name.
        const Entry* e = MenuTable::find(name.toUtf8().constData());
        // QVERIFY leaves the function on failure, so the null pointer is not dereferenced below.
        QVERIFY(e);
        QTEST(e->type, "type");
        QTEST(text(e->caption), "caption");
        QTEST(text(e->shortcut), "shortcut");
        QTEST(e->startsEnabled, "enabled");
        QFETCH(QString, langKey);
        QFETCH(QString, englishDefault);
        // text() makes a null key and an empty one look alike, so this line tells them apart: a
        // row with "" demands a null pointer, and a key of "" would fail here though it passes the
        // next line.
        QCOMPARE(e->langKey == nullptr, langKey.isEmpty());
        QCOMPARE(text(e->langKey), langKey);
        QCOMPARE(text(e->englishDefault), englishDefault);
    }

    // Samples categories to show that the view follows from neither the kind nor the map: "items"
    // is Hidden for Halvenor, Shown for Durashi and List for Ul Marak.
    void category_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Map>("map");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<View>("view");
        const auto row = [](const char* name, Map map, const char* kind, View view) {
            QTest::newRow(name) << name << map << kind << view;
        };
        row("miHalvenorNPCs", Map::Halvenor, "NPC", View::List);
        row("miKelstrandNPCs", Map::Kelstrand, "NPC", View::List);
        row("miDurashiNPCs", Map::Durashi, "NPC", View::List);
        row("miUlMarakNPCs", Map::UlMarak, "NPC", View::Shown);
        row("miancestorsNPCs", Map::Ancestors, "NPC", View::List);
        row("miHalvenorQuestNPCs", Map::Halvenor, "quest npcs", View::List);
        row("miKelstrandQuestNPCs", Map::Kelstrand, "quest npcs", View::Hidden);
        row("miDurashiQuestNPCs", Map::Durashi, "quest npcs", View::Hidden);
        row("miHalvenorTeachers", Map::Halvenor, "teachers", View::Hidden);
        // The only category with this view, matching the single 1 in the last column of
        // perMap_data.
        row("miKelstrandTeachers", Map::Kelstrand, "teachers", View::ListThenHidden);
        row("miHalvenorMerchants", Map::Halvenor, "merchants", View::Hidden);
        row("miKelstrandMerchants", Map::Kelstrand, "merchants", View::Shown);
        row("miKelstrandFriendsX", Map::Kelstrand, "friendsX", View::Shown);
        row("miHalvenorFireMages", Map::Halvenor, "fire mages", View::Shown);
        row("miKelstrandFireMages", Map::Kelstrand, "fire mages", View::Hidden);
        row("miHalvenorHostileOrcs", Map::Halvenor, "hostile orcs", View::Hidden);
        row("miHalvenorRanger", Map::Halvenor, "ranger", View::Shown);
        row("miHalvenorVessari", Map::Halvenor, "vessari", View::Shown);
        row("miDurashiVessari", Map::Durashi, "vessari", View::Shown);
        // The kind is a text of its own and cannot be built from the name, which has the plural
        // here.
        row("miHalvenorSlavesFromBrellow", Map::Halvenor, "slave from brellow", View::Shown);
        row("miDurashiWaterMages", Map::Durashi, "watermages", View::Shown);
        row("miKelstrandTombOfancestors", Map::Kelstrand, "tomb_of_ancestors", View::Shown);
        row("miancestorsancestors", Map::Ancestors, "ancestors", View::Shown);
        row("miHalvenorItems", Map::Halvenor, "items", View::Hidden);
        row("miDurashiItems", Map::Durashi, "items", View::Shown);
        row("miUlMarakItems", Map::UlMarak, "items", View::List);
        row("miancestorsItems", Map::Ancestors, "items", View::List);
        row("miKelstrandPlaces", Map::Kelstrand, "places", View::Shown);
        row("miDurashiPlaces", Map::Durashi, "places", View::Hidden);
        row("miUlMarakCreatures", Map::UlMarak, "creatures", View::Shown);
        row("miDurashiCreatures", Map::Durashi, "creatures", View::Hidden);
        row("miHalvenorOrmethArtefacts", Map::Halvenor, "ormeth artefacts", View::Shown);
        row("miUlMarakArtifacts", Map::UlMarak, "artifacts", View::Hidden);
        // The name mentions Ul Marak, but the map is Durashi, the region whose menu holds the
        // entry.
        row("miDurashiUlMarakTempleKeys", Map::Durashi, "ul marak temple keys", View::Hidden);
        row("miUlMarakKeys", Map::UlMarak, "keys", View::Shown);
        row("miKelstrandDragonRoots", Map::Kelstrand, "dragonroots", View::Hidden);
        row("miDurashiTombs", Map::Durashi, "tombs", View::Hidden);
        row("miancestorsTombs", Map::Ancestors, "tombs", View::Shown);
        row("miDurashiPackLeader", Map::Durashi, "pack leader", View::Shown);
        row("miDurashiStoneTablets", Map::Durashi, "stone tablets", View::Hidden);
        row("miHalvenorRebelCamps", Map::Halvenor, "rebel camps", View::Shown);
    }

    void category() {
        QFETCH(QString, name);
        const Entry* e = MenuTable::find(name.toUtf8().constData());
        QVERIFY(e);
        QCOMPARE(e->type, EntryType::Category);
        QTEST(e->map, "map");
        QTEST(text(e->kind), "kind");
        QTEST(e->view, "view");
    }

    // Describes each caption as dashes, a word and dashes again. X1 has 28 + 8 + 40 = 76
    // characters.
    void hiddenCaption_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("right");
        QTest::newRow("X1") << "X1" << 28 << "HALVENOR" << 40;
        QTest::newRow("x2") << "x2" << 30 << "KELSTRAND" << 38;
        QTest::newRow("x3") << "x3" << 33 << "DURASHI" << 37;
        QTest::newRow("x4") << "x4" << 38 << "Ul MARAK" << 30;
        QTest::newRow("x5") << "x5" << 36 << "AHNENGRÄBER" << 25;
        // Without a word the caption is one run of 79 dashes, given wholly as the left part.
        QTest::newRow("x6") << "x6" << 79 << "" << 0;
        QTest::newRow("x7") << "x7" << 79 << "" << 0;
        QTest::newRow("x8") << "x8" << 79 << "" << 0;
    }

    void hiddenCaption() {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(QString, word);
        QFETCH(int, right);
        const Entry* e = MenuTable::find(name.toUtf8().constData());
        QVERIFY(e);
        QCOMPARE(e->type, EntryType::Hidden);
        QVERIFY(!e->parent);
        QVERIFY(e->startsEnabled);
        const QString caption = text(e->caption);
        // Checked ahead of the text, so a wrong number of dashes is reported as two numbers
        // instead of two long lines. The size counts UTF-16 units, in which the Ä of x5 is one,
        // making 36 + 11 + 25 = 72.
        QCOMPARE(caption.size(), left + word.size() + right);
        QCOMPARE(caption, QString(left, '-') + word + QString(right, '-'));
    }

    // A switch to German gives every translated item its design caption, but
    // one: Durashi's dragonroots take the other regions' plural.
    void germanAfterSwitch() {
        QStringList differing;
        for (const Entry& e : MenuTable::entries()) {
            const QString after = text(MenuTable::germanCaptionAfterSwitch(e));
            if (after == text(e.caption)) {
                // The separate German text may be set only where it changes something; one that
                // repeats the design caption is rejected.
                QVERIFY2(!e.germanAfterSwitch, e.name);
                continue;
            }
            // Without a language key an entry takes no part in the translation, so its caption has
            // to stay as it is.
            QVERIFY2(e.langKey, e.name);
            differing << text(e.name) + QLatin1Char('=') + after;
        }
        // Name and caption are joined so that a failure shows which entry changed and to what. The
        // design caption here is "&Drachenwurzel", without the final n.
        QCOMPARE(differing, QStringList{QStringLiteral("miDurashiDragonroots=&Drachenwurzeln")});
        QCOMPARE(
            text(MenuTable::germanCaptionAfterSwitch(*MenuTable::find("miHalvenorDragonroots"))),
            QStringLiteral("&Drachenwurzeln"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_MenuTable)
#include "tst_MenuTable.moc"
