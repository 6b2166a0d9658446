/*
 * Compares the rows of the region table with what a started main window makes of them: its region
 * menus, its file paths and what its category items open. Two tests read the table alone; the
 * others start a window through the fixture, the data-driven ones once for each region. A data row
 * carries just the map, and the test looks up its region again through regionOf(). Most expected
 * values come from the region's row, so a changed row must show in the window too, while the order
 * of the regions and the named paths are written out here.
 */
#include "MainWindowFixture.h"

#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/RegionTable.h"
#include "mapwindow/frmMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include <cstring>
#include <memory>

using MenuTable::EntryType;
using MenuTable::Map;
using RegionTable::Region;

namespace {

// One row per region of the table, in its order.
void addRegionRows() {
    // The column's name must match the one the tests fetch, and the stem becomes the name of the
    // data row in the test output.
    QTest::addColumn<Map>("map");
    for (const Region& region : RegionTable::regions())
        QTest::newRow(region.stem) << region.map;
}

const Region& regionOf(Map map) {
    // QVERIFY leaves its function with a plain return, so it can't stand in a function that
    // returns a reference. A missing row ends the run through qFatal instead.
    const Region* region = RegionTable::find(map);
    if (!region)
        qFatal("no row for the map");
    return *region;
}

// The names of every action in a menu and its submenus.
QSet<QString> actionsUnder(const QMenu* menu) {
    QSet<QString> names;
    for (const QAction* action : menu->actions()) {
        names.insert(action->objectName());
        // A submenu's own action has been added before its contents, so the set holds the names of
        // submenus as well as of plain items.
        if (action->menu())
            names.unite(actionsUnder(action->menu()));
    }
    return names;
}

} // namespace

// The table of the five regions, and the main window's menus, paths and
// category items following its rows.
class tst_RegionTable : public QObject {
    Q_OBJECT

private:
    // Built anew by init() before each test function and each data row, and gone after it, so no
    // window or changed file carries over.
    std::unique_ptr<MainWindowFixture> f_;

private Q_SLOTS:
    void init() { f_ = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f_.reset(); }

    void keyedByMap() {
        QSet<QString> stems;
        QSet<QString> menus;
        QSet<QString> dashedEntries;
        std::size_t position = 0;
        for (const Region& region : RegionTable::regions()) {
            // Compares addresses, not contents: find() has to give the table's own row. If two
            // rows had the same map, at most one of them could pass.
            QCOMPARE(RegionTable::find(region.map), &region);
            // The index of a map is its place in the table, counted from 0. After the loop the
            // counter holds the number of rows.
            QCOMPARE(RegionTable::indexOf(region.map), position++);
            stems.insert(QString::fromLatin1(region.stem));
            menus.insert(QString::fromLatin1(region.menu));
            dashedEntries.insert(QString::fromLatin1(region.dashedEntry));
            // A region has both a perks item and a teachers key, or neither of them.
            QCOMPARE(region.perksItem == nullptr, region.teachersKey == nullptr);
        }
        QCOMPARE(position, RegionTable::kCount);
        // A set drops duplicates, so a full count here means that no two regions share a stem, and
        // likewise a menu or a dashed entry.
        QCOMPARE(stems.size(), qsizetype(RegionTable::kCount));
        QCOMPARE(menus.size(), qsizetype(RegionTable::kCount));
        QCOMPARE(dashedEntries.size(), qsizetype(RegionTable::kCount));
        QCOMPARE(RegionTable::find(Map::None), nullptr);
    }

    // The order in which the program goes through the maps, and the three
    // world regions that teach perks.
    void order() {
        QStringList stems;
        QStringList teaching;
        for (const Region& region : RegionTable::regions()) {
            stems.append(QString::fromLatin1(region.stem));
            if (RegionTable::teachesPerks(region))
                teaching.append(QString::fromUtf8(region.name));
        }
        // Written out rather than taken from the table, so that moving a row fails here.
        QCOMPARE(stems, QStringList({"halvenor", "kelstrand", "durashi", "ulmarak", "ancestors"}));
        QCOMPARE(teaching, QStringList({"Halvenor", "Kelstrand", "Durashi"}));
    }

    void regionMenu_data() { addRegionRows(); }

    void regionMenu() {
        QFETCH(Map, map);
        const Region& region = regionOf(map);
        frmMain& w = f_->start();

        const QMenu* menu = w.submenu(QString::fromLatin1(region.menu));
        QVERIFY(menu);
        QCOMPARE(menu->menuAction()->text(), QString::fromUtf8(region.menuCaption));
        const QList<QAction*> bar = w.menuBar()->actions();
        const qsizetype at = bar.indexOf(menu->menuAction());
        // Above 0 rules out both -1, for a menu that isn't on the bar, and 0, which would leave no
        // place for the dashed entry read at at - 1.
        QVERIFY2(at > 0, "a region menu on the menu bar, after its dashed entry");

        const QAction* dashed = bar.at(at - 1);
        QCOMPARE(dashed->objectName(), QString::fromLatin1(region.dashedEntry));
        QVERIFY(!dashed->isVisible());
        // The caption is the word between two runs of dashes: 2 before, "Nord" and 3 after would
        // give "--Nord---".
        QCOMPARE(dashed->text(), QString(qsizetype(region.dashesBefore), QLatin1Char('-')) +
                                     QString::fromUtf8(region.dashedWord) +
                                     QString(qsizetype(region.dashesAfter), QLatin1Char('-')));

        // Its category items and its perks item are the entries of its map,
        // and they sit under its menu and nowhere else.
        const QSet<QString> under = actionsUnder(menu);
        QStringList perksItems;
        int items = 0;
        for (const MenuTable::Entry& entry : MenuTable::entries()) {
            if (entry.type != EntryType::Category && entry.type != EntryType::Perks)
                continue;
            const QString name = QString::fromLatin1(entry.name);
            // Works in both directions: an entry of this map must be under the menu, and an entry
            // of another map must not be.
            QCOMPARE(under.contains(name), entry.map == map);
            if (entry.map != map)
                continue;
            if (entry.type == EntryType::Perks)
                perksItems.append(name);
            else
                ++items;
        }
        // Without this, a region with no category entries at all would pass the loop unnoticed.
        QVERIFY(items > 0);
        // Compared as a list, so a second perks entry for the same map fails, as does one for a
        // region that teaches no perks.
        QCOMPARE(perksItems, RegionTable::teachesPerks(region)
                                 ? QStringList{QString::fromLatin1(region.perksItem)}
                                 : QStringList{});
    }

    void regionMenuInAPack_data() { addRegionRows(); }

    void regionMenuInAPack() {
        QFETCH(Map, map);
        const Region& region = regionOf(map);
        // The pack gives its language name but no menu texts, so the region's menu has to fall
        // back to the English caption of its row.
        f_->folder().writePack(QStringLiteral("en"),
                               QStringLiteral("[general]\nlanguage=English\n"));
        frmMain& w = f_->start(QStringLiteral("[general]\nlanguage=en\n"));
        QCOMPARE(w.menuAction(QString::fromLatin1(region.menu))->text(),
                 QString::fromUtf8(region.menuEnglish));
    }

    void paths_data() { addRegionRows(); }

    void paths() {
        QFETCH(Map, map);
        const Region& region = regionOf(map);
        frmMain& w = f_->start();
        QCOMPARE(w.dataPath(map), f_->folder().filePath(ProgramFolder::dataFileOf(region)));
        QCOMPARE(w.picturePath(map), f_->folder().filePath(ProgramFolder::pictureFileOf(region)));
    }

    // The public paths by their given names are the slots of their maps' rows.
    void namedPathsAreTheSlots() {
        frmMain& w = f_->start();
        // Holds pointers to the window's members, not copies of the paths, because the test is
        // about identity.
        struct Named {
            Map map;
            const QString* data;
            const QString* picture;
        };
        const Named named[] = {
            {Map::Halvenor, &w.DATA_HALVENOR, &w.MAP_HALVENOR},
            {Map::Kelstrand, &w.DATA_KELSTRAND, &w.MAP_KELSTRAND},
            {Map::Durashi, &w.DATA_DURASHI, &w.MAP_DURASHI},
            {Map::UlMarak, &w.DATA_ULMARAK, &w.MAP_ULMARAK},
            {Map::Ancestors, &w.DATA_ancestors, &w.MAP_ancestors},
        };
        QCOMPARE(std::size(named), RegionTable::kCount);
        for (const Named& path : named) {
            // Equal text would not do: the named member and the slot have to be one object, so
            // that a change through either shows in both.
            QCOMPARE(path.data, &w.dataPath(path.map));
            QCOMPARE(path.picture, &w.picturePath(path.map));
        }
        // A map without a row gives an empty path instead of failing.
        QVERIFY(w.dataPath(Map::None).isEmpty());
        QVERIFY(w.picturePath(Map::None).isEmpty());
    }

    // Every category item shows its region's files, under its region menu's
    // caption.
    void categoryItems_data() { addRegionRows(); }

    void categoryItems() {
        QFETCH(Map, map);
        const Region& region = regionOf(map);
        frmMain& w = f_->start();
        const QString data = f_->folder().filePath(ProgramFolder::dataFileOf(region));
        const QString picture = f_->folder().filePath(ProgramFolder::pictureFileOf(region));
        const QString header = QString::fromUtf8(region.menuCaption) + QStringLiteral(": ");
        int items = 0;
        for (const MenuTable::Entry& entry : MenuTable::entries()) {
            if (entry.type != EntryType::Category || entry.map != map)
                continue;
            ++items;
            // Both results are cleared before each click, or an item that did nothing would pass
            // on what the item before it left behind.
            gLastView = LastView{};
            w.CurrentData.clear();
            w.menuAction(QString::fromLatin1(entry.name))->trigger();
            // The two list views set CurrentData. For the other views its value is not checked
            // here.
            if (entry.view == MenuTable::View::List ||
                entry.view == MenuTable::View::ListThenHidden)
                QCOMPARE(w.CurrentData, data);
            // A plain list must leave the last view untouched. ListThenHidden fills it as well, so
            // it goes on to the checks below.
            if (entry.view == MenuTable::View::List) {
                QVERIFY2(gLastView.Data.isEmpty(), entry.name);
                continue;
            }
            QCOMPARE(gLastView.Data, data);
            QCOMPARE(gLastView.Map, picture);
            // Only the start of the caption is compared: the region menu's caption, a colon and a
            // blank.
            QVERIFY2(gLastView.MultiCaption.startsWith(header), entry.name);
        }
        QVERIFY(items > 0);
    }
};

// Supplies main() with the application object that the windows need. The moc output is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_RegionTable)
#include "tst_RegionTable.moc"
