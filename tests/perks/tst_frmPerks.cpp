/*
 * Drives the perk browser from start-up to closing, against program folders written separately for
 * each case. Data files, and a language pack where wanted, go to disk first. The main window is
 * then started, and the browser is either loaded directly or opened through a perks item, with the
 * test's steps running inside the fake modal dialog hook. The chosen data file reaches the browser
 * through the global gPerksDataFile, and what it shows is read back from gLastView and from the
 * main window's labels and dots. Since both are globals, a value has to be checked before the next
 * browser overwrites it.
 */
#include "MainWindowFixture.h"
#include "ProgramFolder.h"
#include "TabOrder.h"

#include "controls/Twips.h"
#include "controls/ctlLocation.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/RegionTable.h"
#include "mapwindow/frmMain.h"
#include "perks/PerksGlobals.h"
#include "perks/frmPerks.h"
#include "platform/fakes/FakePlatform.h"
#include "support/Rounding.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// The Kelstrand example: three perks, a section that is no perk and one whose
// name differs from the table's in letter case.
const QString kKelstrand = QStringLiteral("[teachers]\nAlrik=10,10\n"
                                          "[perk smithing]\nBrom der Schmied=100,200\n"
                                          "[perk archer]\nJägerin Ysra=300,400\nFalk=600,80\n"
                                          "[perk hone blade]\nBrom der Schmied=100,200\n"
                                          "[Perk Sleep]\nMagus=5,5\n");

// Kelstrand gets a new name here and Halvenor keeps its own, so a test on Kelstrand can tell a
// translated name from the built-in one. The text ends in a line break because startWithPack puts
// the [frmPerks] section straight after it.
const QString kPack = QStringLiteral("[general]\nlanguage=English\n"
                                     "[entities]\nKelstrand=Kels Isles\nHalvenor=Halvenor\n");

// Reads the direct children only, in tree order, so a comparison with its result checks the order
// as well as the texts.
QStringList childTexts(const QTreeWidgetItem* node) {
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i)
        texts.append(node->child(i)->text(0));
    return texts;
}

// Keys do not depend on the language, unlike the texts, so this tells two nodes apart even where
// their captions are the same.
QStringList childKeys(const QTreeWidgetItem* node) {
    QStringList keys;
    for (int i = 0; i < node->childCount(); ++i)
        keys.append(frmPerks::keyOf(node->child(i)));
    return keys;
}

// Counts the grandchildren of the root, that is the perks below the categories, and leaves the
// categories themselves out. The root is used without a check, so the window must have been
// through Form_Load.
int perkNodes(const frmPerks& window) {
    int count = 0;
    const QTreeWidgetItem* root = window.node(QStringLiteral("root"));
    for (int i = 0; i < root->childCount(); ++i)
        count += root->child(i)->childCount();
    return count;
}

} // namespace

// The perk browser, opened on program folders built for each case.
class tst_frmPerks : public QObject {
    Q_OBJECT

private:
    // Made anew by init and dropped by cleanup for each data row. Browsers built in a test hold a
    // pointer to its main window, so they have to be locals that end before cleanup runs.
    std::unique_ptr<MainWindowFixture> f_;

    // The fixed size gives every case the same map area to begin with. Data files and packs are
    // written before this call where start-up or the opened browser needs them; load writes its
    // own file afterwards.
    void start() {
        QVERIFY(f_->runStartUp());
        f_->window().resize(1024, 700);
    }

    // The config names the language "en", which is the name the pack is written under. The
    // argument holds only the key lines of the [frmPerks] section, as in "Archer=Bowman\n"; its
    // header is added here.
    void startWithPack(const QString& frmPerksSection) {
        f_->folder().writeConfig(QStringLiteral("[general]\nlanguage=en\n"));
        f_->folder().writePack(QStringLiteral("en"),
                               kPack + QStringLiteral("[frmPerks]\n") + frmPerksSection);
        start();
    }

    // A loaded browser of the Kelstrand data file, as its perks item loads it.
    std::unique_ptr<frmPerks> load(const QString& data = kKelstrand) {
        // Needs a started main window, because the data path comes from it. The file and
        // gPerksDataFile must both be in place before Form_Load, which fills the tree. The dialog
        // is not shown on this way, so the modal dialog hook plays no part.
        f_->folder().writeText(QStringLiteral("kelstrand.data"), data);
        gPerksDataFile = f_->window().DATA_KELSTRAND;
        auto window = std::make_unique<frmPerks>(&f_->window());
        window->Form_Load();
        return window;
    }

    // Opens the browser through a perks item; inside runs while it is shown.
    void open(const QString& item, const std::function<void(frmPerks&)>& inside) {
        // The hook is set before the item is triggered, since the dialog is shown during the
        // trigger. Everything a test wants to know of the dialog has to be read inside the
        // callback, the only place where it is handed the window.
        f_->fake().modalDialogs.onShow = [&inside](QDialog* dialog) {
            auto* window = qobject_cast<frmPerks*>(dialog);
            QVERIFY(window);
            inside(*window);
        };
        f_->window().menuAction(item)->trigger();
        // Expects exactly one dialog on record, so a case can open the browser through this helper
        // once. A case that opens it twice sets its own hook.
        QCOMPARE(f_->fake().modalDialogs.shown, QStringList{QStringLiteral("frmPerks")});
    }

    // Opens each ancestor of the node first, so that the node has a place on screen that a mouse
    // test can aim at. The root has no parent, and for it nothing is opened.
    static void select(frmPerks& window, const QString& key) {
        QTreeWidgetItem* node = window.node(key);
        QVERIFY(node);
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
            up->setExpanded(true);
        window.tvPerks->setCurrentItem(node);
    }

    // Asks for the label's own hidden flag and not for isVisible, which would also be false
    // whenever a parent widget is not on screen.
    bool teachersShown() const { return !f_->window().lblMultiInfo->isHidden(); }

    // The leading colons reach the free function of the same name, which this member would
    // otherwise hide.
    static QStringList tabOrder(frmPerks& window) {
        return ::tabOrder(window, {window.tvPerks, window.btnShow, window.btnAbort});
    }

private Q_SLOTS:
    void init() { f_ = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f_.reset(); }

    // Checks the window as constructed, without Form_Load, so captions and tree content are left
    // to the later cases.
    void design() {
        start();
        frmPerks window(&f_->window());
        QCOMPARE(window.objectName(), QStringLiteral("frmPerks"));
        QCOMPARE(window.size(), Twips::toPixels(0, 0, 5895, 8145).size());
        QCOMPARE(window.tvPerks->geometry(), Twips::toPixels(120, 120, 5655, 7335));
        QCOMPARE(window.btnShow->geometry(), Twips::toPixels(2880, 7680, 1335, 375));
        QCOMPARE(window.btnAbort->geometry(), Twips::toPixels(4440, 7680, 1335, 375));
        // Abort is the default button, which is why Return in the tree closes the window without
        // showing anything, as keysClose checks.
        QVERIFY(window.btnAbort->isDefault());
        QVERIFY(!window.btnShow->isDefault());
        QCOMPARE(tabOrder(window), QStringList({"tvPerks", "btnShow", "btnAbort"}));
        // Nine pictures: 0 to 6 for the seven categories in their order in the tree, 7 for a perk
        // and 8 for the root. kelstrandInGerman checks this assignment.
        QCOMPARE(window.ilPerks.size(), 9);
        for (const QIcon& image : std::as_const(window.ilPerks))
            QVERIFY(!image.pixmap(15, 16).isNull());
    }

    void kelstrandInGerman() {
        start();
        const auto window = load();
        QCOMPARE(window->RegionName, QStringLiteral("Kelstrand"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Lehrer für Perks in Kelstrand"));
        QCOMPARE(window->tvPerks->topLevelItemCount(), 1);
        const QTreeWidgetItem* root = window->tvPerks->topLevelItem(0);
        QCOMPARE(frmPerks::keyOf(root), QStringLiteral("root"));
        QCOMPARE(root->text(0), QStringLiteral("Lehrer in Kelstrand"));
        // The categories stand in a fixed order that is also the order of their pictures, so
        // moving one means moving its picture too. All seven are there even when the file has no
        // perk for them, as for "f" here.
        QCOMPARE(childKeys(root), QStringList({"f", "h", "m", "s", "t", "a", "o"}));
        QCOMPARE(childTexts(root),
                 QStringList({"Kampftalente", "Jagdtalente", "Magietalente", "Schmiedetalente",
                              "Diebestalente", "Alchemietalente", "Sonstige Talente"}));
        QCOMPARE(childTexts(window->node("h")), QStringList{"Bogenschütze"});
        QCOMPARE(childTexts(window->node("s")), QStringList({"Schmiedekunst", "Klinge schärfen"}));
        QCOMPARE(childKeys(window->node("s")), QStringList({"perk smithing", "perk hone blade"}));
        // Five sections give three perks: "teachers" is none, and "Perk Sleep" is dropped because
        // its letter case differs from the table's. The archer section has two entries and still
        // makes one node, so nodes follow sections and not teachers.
        QCOMPARE(perkNodes(*window), 3);
        QCOMPARE(window->btnShow->text(), QStringLiteral("An&zeigen"));
        QCOMPARE(window->btnAbort->text(), QStringLiteral("&Abbrechen"));

        // Root and categories bold, with their pictures; nothing opened,
        // selected or sorted.
        QVERIFY(root->font(0).bold());
        // Equal cache keys mean that both icons share the same data, which proves the right
        // picture was taken without comparing pixels.
        QCOMPARE(root->icon(0).cacheKey(), window->ilPerks.at(8).cacheKey());
        for (int i = 0; i < root->childCount(); ++i) {
            QVERIFY(root->child(i)->font(0).bold());
            QCOMPARE(root->child(i)->icon(0).cacheKey(), window->ilPerks.at(i).cacheKey());
            QVERIFY(!root->child(i)->isExpanded());
        }
        const QTreeWidgetItem* archer = window->node("perk archer");
        QVERIFY(!archer->font(0).bold());
        QCOMPARE(archer->icon(0).cacheKey(), window->ilPerks.at(7).cacheKey());
        QVERIFY(!root->isExpanded());
        QVERIFY(window->tvPerks->selectedItems().isEmpty());
        QVERIFY(!window->tvPerks->isSortingEnabled());
    }

    void kelstrandWithPack() {
        // The caption holds two placeholders, and both are filled with the region's name from the
        // pack. The section gives no text for the root, the categories, the buttons or the other
        // perks, so the rest of this case checks their English fallbacks.
        startWithPack(QStringLiteral("caption=Trainers of %s (%s)\nArcher=Bowman\n"));
        const auto window = load();
        QCOMPARE(window->windowTitle(), QStringLiteral("Trainers of Kels Isles (Kels Isles)"));
        const QTreeWidgetItem* root = window->node("root");
        QCOMPARE(root->text(0), QStringLiteral("Perks in Kels Isles"));
        QCOMPARE(childTexts(root),
                 QStringList({"Fighting skills", "Hunting skills", "Magic skills", "Smith skills",
                              "Thief skills", "Alchemy skills", "Other skills"}));
        QCOMPARE(childTexts(window->node("h")), QStringList{"Bowman"});
        QCOMPARE(childTexts(window->node("s")), QStringList({"Smithing", "Hone blade"}));
        QCOMPARE(perkNodes(*window), 3);
        QCOMPARE(window->btnShow->text(), QStringLiteral("Show"));
        QCOMPARE(window->btnAbort->text(), QStringLiteral("Abort"));
    }

    void perkCaptions_data() {
        // An empty value starts without a pack. A row that wants a pack lacking its perk therefore
        // needs some unrelated line, for which "x=y" serves. The expected texts are compared
        // character for character, trailing blanks included.
        QTest::addColumn<QString>("frmPerksSection"); // empty: German in effect
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("text");

        QTest::newRow("two trailing blanks") << ""
                                             << "perk Bloodlust"
                                             << "m"
                                             << "Blutrausch  ";
        QTest::newRow("one trailing blank") << ""
                                            << "perk Weaken"
                                            << "m"
                                            << "Schwächen ";
        QTest::newRow("other category") << ""
                                        << "perk Endurance"
                                        << "o"
                                        << "Ausdauer ";
        // A perk's caption with German in effect need not be a German word; the text stands as the
        // perk table gives it.
        QTest::newRow("English caption in German") << ""
                                                   << "perk alchemy"
                                                   << "a"
                                                   << "Alchemy";
        QTest::newRow("pack lacks Bloodlust") << "x=y"
                                              << "perk Bloodlust"
                                              << "m"
                                              << "Bloodlust";
        QTest::newRow("pack lacks Weaken") << "x=y"
                                           << "perk Weaken"
                                           << "m"
                                           << "wWaken";
        QTest::newRow("pack lacks Lightning bolt") << "x=y"
                                                   << "perk Lightning bolt"
                                                   << "m"
                                                   << "Lightning bold";
        // The pack's key is the perk's name without the "perk " in front, and it may contain
        // blanks.
        QTest::newRow("key with blanks") << "Lightning bolt=Thunderbolt"
                                         << "perk Lightning bolt"
                                         << "m"
                                         << "Thunderbolt";
        // A key with nothing after the equals sign counts as missing: the fallback is the same as
        // in the row where the pack lacks Weaken.
        QTest::newRow("empty value") << "Weaken="
                                     << "perk Weaken"
                                     << "m"
                                     << "wWaken";
        // The pack changes only the text. The section "perk paladin" finds the key Paladin, and
        // the node still hangs under "f".
        QTest::newRow("category from the pack") << "Paladin=Holy knight"
                                                << "perk paladin"
                                                << "f"
                                                << "Holy knight";
    }

    void perkCaptions() {
        QFETCH(QString, frmPerksSection);
        QFETCH(QString, section);
        QFETCH(QString, category);
        QFETCH(QString, text);
        if (frmPerksSection.isEmpty())
            start();
        else
            startWithPack(frmPerksSection + '\n');
        // A file with just this one section, so the expected category must hold exactly one node,
        // and a perk sorted into another category fails the comparison.
        const auto window = load(QStringLiteral("[%1]\nAlrik=1,1\n").arg(section));
        QCOMPARE(childTexts(window->node(category)), QStringList{text});
    }

    void sections_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("fighting");
        QTest::addColumn<QStringList>("hunting");

        // Two different sections may carry the same caption. They are kept apart by their keys and
        // land in different categories.
        QTest::newRow("two Meisterschütze")
            << "[perk master archer Bow]\nA=1,1\n[perk master archer crossbow]\nB=2,2\n"
            << QStringList{"Meisterschütze"} << QStringList{"Meisterschütze"};
        // The section's name alone makes the node; a perk that nobody teaches in this file is
        // listed all the same.
        QTest::newRow("a section without entries")
            << "[perk crossbowman]\n[perk archer]\nA=1,1\n"
            << QStringList{"Armbrustschütze"} << QStringList{"Bogenschütze"};
        // The second [perk archer] adds no node, so a key stays unique in the tree and a lookup by
        // key has one answer.
        QTest::newRow("a section named twice")
            << "[perk archer]\nA=1,1\n[perk paladin]\nB=2,2\n[perk archer]\nC=3,3\n"
            << QStringList{"Paladin"} << QStringList{"Bogenschütze"};
        // Section names must match exactly. Capitals, a doubled blank, a missing blank and a
        // missing "perk" each keep a section out.
        QTest::newRow("names not in the table")
            << "[PERK ARCHER]\nA=1,1\n[perk  archer]\nA=1,1\n[perkarcher]\nA=1,1\n[archer]\n"
            << QStringList() << QStringList();
        // Within a category the perks keep the order of the file, not that of the alphabet. The
        // archer section between the others goes to hunting and leaves no gap in the fighting
        // list.
        QTest::newRow("order of the file")
            << "[perk strength]\n[perk archer]\n[perk paladin]\n[perk crossbowman]\n"
            << QStringList({"Stärke", "Paladin", "Armbrustschütze"}) << QStringList{"Bogenschütze"};
        QTest::newRow("no sections") << "" << QStringList() << QStringList();
    }

    void sections() {
        QFETCH(QString, data);
        QFETCH(QStringList, fighting);
        QFETCH(QStringList, hunting);
        start();
        const auto window = load(data);
        QCOMPARE(childTexts(window->node("f")), fighting);
        QCOMPARE(childTexts(window->node("h")), hunting);
        // The two lists cover only "f" and "h"; the total makes sure that no further node turned
        // up in one of the other five categories.
        QCOMPARE(perkNodes(*window), int(fighting.size() + hunting.size()));
        QCOMPARE(window->node("root")->childCount(), 7);
    }

    void showTeachers_data() {
        QTest::addColumn<QString>("frmPerksSection"); // empty: German in effect
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("header");

        // The label puts one blank before and one after the caption, so each expected header
        // starts and ends with a blank.
        QTest::newRow("German, Halvenor") << ""
                                          << "miHalvenorPerks"
                                          << "halvenor.data"
                                          << " Halvenor: Lehrer für Bogenschütze ";
        QTest::newRow("German, Kelstrand") << ""
                                           << "miKelstrandPerks"
                                           << "kelstrand.data"
                                           << " Kelstrand: Lehrer für Bogenschütze ";
        QTest::newRow("German, Durashi") << ""
                                         << "miDurashiPerks"
                                         << "durashi.data"
                                         << " Durashi: Lehrer für Bogenschütze ";
        QTest::newRow("pack") << "KelstrandTeachersFor=Kelstrand: trainers of\nArcher=Bowman\n"
                              << "miKelstrandPerks"
                              << "kelstrand.data"
                              << " Kelstrand: trainers of Bowman ";
        // Without KelstrandTeachersFor the header part is empty, but the blank between header and
        // perk stays. With the label's own blank in front, that makes two blanks before "Archer".
        // Another region's header is not borrowed.
        QTest::newRow("pack without the region's header")
            << "HalvenorTeachersFor=Halvenor: trainers of\n"
            << "miKelstrandPerks"
            << "kelstrand.data"
            << "  Archer ";
    }

    void showTeachers() {
        QFETCH(QString, frmPerksSection);
        QFETCH(QString, item);
        QFETCH(QString, data);
        QFETCH(QString, header);
        // Three lines, but only two teachers to draw: the entry that starts with a semicolon gets
        // no dot, so the slots 0 and 1 are in use and slot 2 stays hidden.
        f_->folder().writeText(data, QStringLiteral("[perk archer]\nJägerin Ysra=300,400\n"
                                                    "Falk=600,80\n;Hütte=1,1\n"));
        if (frmPerksSection.isEmpty())
            start();
        else
            startWithPack(frmPerksSection);

        bool closed = false;
        open(item, [&](frmPerks& window) {
            select(window, QStringLiteral("perk archer"));
            window.btnShow->click();
            closed = window.isHidden();
        });
        QVERIFY(closed);
        QCOMPARE(gPerksDataFile, f_->folder().filePath(data));
        QCOMPARE(gLastView.Data, gPerksDataFile);
        // The picture is looked for beside the data file under the same name, so kelstrand.data
        // leads to kelstrand.jpg.
        QCOMPARE(gLastView.Map, f_->folder().filePath(QString(data).replace(".data", ".jpg")));
        QCOMPARE(gLastView.Kind, QStringLiteral("perk archer"));
        QVERIFY(!gLastView.NoLabel);
        QCOMPARE(f_->window().lblMultiInfo->text(), header);
        QVERIFY(teachersShown());
        QCOMPARE(f_->window().lblDOT.at(0)->text(), QStringLiteral(" Jägerin Ysra "));
        for (int slot : {0, 1}) {
            QVERIFY(!f_->window().DOT.at(slot)->isHidden());
            QVERIFY(!f_->window().lblDOT.at(slot)->isHidden());
        }
        QVERIFY(f_->window().DOT.at(2)->isHidden());
        QVERIFY(f_->window().menuAction(QStringLiteral("miPrint"))->isEnabled());
    }

    // Each region that teaches perks, opened through its perks item: its
    // data file, its name and its teachers header as its row gives them.
    void perksItemOfEachRegion_data() {
        QTest::addColumn<MenuTable::Map>("map");
        QTest::addColumn<bool>("pack");
        // The rows come from the region table itself, so a region added there with perks is tested
        // here without a change to this file. Each gives two rows, one per language case.
        for (const RegionTable::Region& region : RegionTable::regions()) {
            if (!RegionTable::teachesPerks(region))
                continue;
            QTest::addRow("%s, German", region.stem) << region.map << false;
            QTest::addRow("%s, pack", region.stem) << region.map << true;
        }
    }

    void perksItemOfEachRegion() {
        QFETCH(MenuTable::Map, map);
        QFETCH(bool, pack);
        const RegionTable::Region& region = *RegionTable::find(map);
        const QString name = QString::fromUtf8(region.name);
        // A made-up header that can only have come from the pack, so finding it in the caption
        // proves that the key in the region's row was read.
        const QString teachers = QStringLiteral("Teachers of ") + name + QLatin1Char(':');
        f_->folder().writeText(ProgramFolder::dataFileOf(region),
                               QStringLiteral("[perk archer]\nFalk=600,80\n"));
        if (pack)
            startWithPack(QString::fromLatin1(region.teachersKey) + QLatin1Char('=') + teachers +
                          QLatin1Char('\n'));
        else
            start();

        QString regionName;
        open(QString::fromLatin1(region.perksItem), [&](frmPerks& window) {
            regionName = window.RegionName;
            select(window, QStringLiteral("perk archer"));
            window.btnShow->click();
        });
        QCOMPARE(gPerksDataFile, f_->window().dataPath(map));
        // RegionName stays the table's name with a pack too. Kelstrand is "Kels Isles" in the
        // pack's window title but still "Kelstrand" here.
        QCOMPARE(regionName, name);
        QCOMPARE(gLastView.Data, f_->window().dataPath(map));
        QCOMPARE(gLastView.Map, f_->window().picturePath(map));
        // gLastView holds the caption without the blanks that the label adds around it.
        QCOMPARE(gLastView.MultiCaption, pack ? teachers + QStringLiteral(" Archer")
                                              : name + QStringLiteral(": Lehrer für Bogenschütze"));
    }

    // The region of a data path is the last of three Contains tests, on
    // "halvenor.data", "kelstrand.data" and "durashi.data" in this order,
    // that holds. The browser runs them over the table's rows: the same
    // answers for paths that name any of the five data files in any order.
    void tableOrderAnswersAsTheRule_data() {
        QTest::addColumn<bool>("pack");
        QTest::newRow("German") << false;
        QTest::newRow("pack") << true;
    }

    void tableOrderAnswersAsTheRule() {
        QFETCH(bool, pack);
        // One Contains test of the rule: the file name searched for, and the region and pack
        // header that a hit gives.
        struct Test {
            const char* file;
            const char* name;
            const char* header;
        };
        const Test rule[] = {{"halvenor.data", "Halvenor", "H:"},
                             {"kelstrand.data", "Kelstrand", "K:"},
                             {"durashi.data", "Durashi", "D:"}};
        if (pack)
            startWithPack(QStringLiteral("HalvenorTeachersFor=H:\nKelstrandTeachersFor=K:\n"
                                         "DurashiTeachersFor=D:\n"));
        else
            start();

        // Every way to name up to three of the map data files in a path.
        const QStringList files = {"halvenor.data", "kelstrand.data", "durashi.data",
                                   "ulmarak.data", "ancestors.data"};
        QList<QStringList> namings = {{}};
        // Builds the namings by length: each round takes those one name shorter and appends every
        // file not yet in them. The inner loop walks a copy, because the list grows meanwhile.
        for (int length = 1; length <= 3; ++length) {
            for (const QStringList& shorter : QList<QStringList>(namings)) {
                if (shorter.size() != length - 1)
                    continue;
                for (const QString& file : files) {
                    if (!shorter.contains(file))
                        namings.append(shorter + QStringList{file});
                }
            }
        }
        // One empty naming, 5 with one file, 5 * 4 = 20 with two and 5 * 4 * 3 = 60 with three, as
        // the order counts and no file is repeated.
        QCOMPARE(namings.size(), 1 + 5 + 20 + 60);

        QStringList expected;
        QStringList answered;
        for (qsizetype i = 0; i < namings.size(); ++i) {
            // The names are joined with slashes, so all but the last become folders: naming 6 is
            // rule/6/halvenor.data/kelstrand.data. The number gives each naming its own folder;
            // otherwise halvenor.data would have to be a file for one and a folder for another.
            const QString relative =
                QStringLiteral("rule/%1/").arg(i) +
                (namings.at(i).isEmpty() ? QStringLiteral("none.data") : namings.at(i).join('/'));
            const QString path =
                f_->folder().writeText(relative, QStringLiteral("[perk archer]\nFalk=600,80\n"));
            QString name;
            QString header;
            // There is no break, so a later hit replaces an earlier one. The place within the path
            // does not matter: durashi.data/halvenor.data gives Durashi. A path with none of the
            // three, such as ulmarak.data alone, leaves name and header empty.
            for (const Test& test : rule) {
                if (path.contains(QLatin1String(test.file))) {
                    name = QString::fromLatin1(test.name);
                    header = pack ? QString::fromLatin1(test.header)
                                  : name + QStringLiteral(": Lehrer für ");
                }
            }
            header += pack ? QStringLiteral(" Archer") : QStringLiteral("Bogenschütze");
            // The relative path goes in front of each answer, so a failed comparison tells which
            // naming went wrong.
            expected.append(relative + QStringLiteral(" | ") + name + QStringLiteral(" | ") +
                            header);

            // The button's handler is called directly on a window that is not shown. The caption
            // is read in the same round, because the next one overwrites gLastView.
            gPerksDataFile = path;
            frmPerks window(&f_->window());
            window.Form_Load();
            select(window, QStringLiteral("perk archer"));
            window.btnShow_Click();
            answered.append(relative + QStringLiteral(" | ") + window.RegionName +
                            QStringLiteral(" | ") + gLastView.MultiCaption);
        }
        QCOMPARE(answered, expected);
    }

    void nothingToShow_data() {
        QTest::addColumn<QString>("selected"); // empty: no node
        QTest::newRow("root") << "root";
        QTest::newRow("category") << "h";
        QTest::newRow("nothing selected") << "";
    }

    // With the root, a category or nothing selected, the button must neither close the window nor
    // touch the map. The last check relies on gLastView being empty when the case begins.
    void nothingToShow() {
        QFETCH(QString, selected);
        f_->folder().writeText(QStringLiteral("kelstrand.data"), kKelstrand);
        start();
        bool open_ = false;
        open(QStringLiteral("miKelstrandPerks"), [&](frmPerks& window) {
            if (!selected.isEmpty())
                select(window, selected);
            window.btnShow->click();
            open_ = window.isVisible();
        });
        QVERIFY(open_);
        QVERIFY(!teachersShown());
        QVERIFY(gLastView.Data.isEmpty());
    }

    void doubleClick_data() {
        QTest::addColumn<QString>("target"); // empty: below the last node
        QTest::addColumn<QString>("shown");  // the kind shown; empty: nothing
        QTest::addColumn<bool>("expanded");
        QTest::newRow("perk") << "perk archer"
                              << "perk archer" << false;
        QTest::newRow("closed category opens") << "h"
                                               << "" << true;
        QTest::newRow("open category closes") << "s"
                                              << "" << false;
        QTest::newRow("root opens") << "root"
                                    << "" << true;
        // A double click on the empty area hits no node, yet it shows the perk that was selected
        // before. The expanded column is false because there is no node to ask.
        QTest::newRow("below the nodes") << ""
                                         << "perk smithing" << false;
    }

    void doubleClick() {
        QFETCH(QString, target);
        QFETCH(QString, shown);
        QFETCH(bool, expanded);
        f_->folder().writeText(QStringLiteral("kelstrand.data"), kKelstrand);
        start();
        bool stillOpen = false;
        bool nodeExpanded = false;
        open(QStringLiteral("miKelstrandPerks"), [&](frmPerks& window) {
            QTreeWidget* tree = window.tvPerks;
            // A perk selected before, except where the root is to stay closed.
            if (target != QLatin1String("root")) {
                window.node("s")->setExpanded(true);
                // The archer node can be clicked only while its category is open, whereas the row
                // for "h" itself needs it closed to see it open. Selecting "perk smithing"
                // afterwards opens only "s" and the root.
                window.node("h")->setExpanded(target.startsWith(QLatin1String("perk")));
                select(window, QStringLiteral("perk smithing"));
            }
            QTreeWidgetItem* node = target.isEmpty() ? nullptr : window.node(target);
            // For the empty target the point lies three pixels above the lower edge of the
            // viewport. The check that follows makes sure that the tree really has no node there.
            const QPoint at =
                node ? tree->visualItemRect(node).center()
                     : QPoint(tree->viewport()->width() / 2, tree->viewport()->height() - 3);
            QVERIFY(tree->itemAt(at) == node);
            // A real double click: press, release, double click, release.
            QWidget* viewport = tree->viewport();
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
            stillOpen = window.isVisible();
            nodeExpanded = node && node->isExpanded();
        });
        // The window closes exactly when teachers are shown; a double click that only opens or
        // closes a node leaves it standing.
        QCOMPARE(stillOpen, shown.isEmpty());
        QCOMPARE(teachersShown(), !shown.isEmpty());
        QCOMPARE(gLastView.Kind, shown);
        QCOMPARE(nodeExpanded, expanded);
    }

    void keysClose_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Return in the tree") << int(Qt::Key_Return) << "tvPerks";
        QTest::newRow("Enter in the tree") << int(Qt::Key_Enter) << "tvPerks";
        QTest::newRow("Escape in the tree") << int(Qt::Key_Escape) << "tvPerks";
        QTest::newRow("Escape on the show button") << int(Qt::Key_Escape) << "btnShow";
    }

    void keysClose() {
        QFETCH(int, key);
        QFETCH(QString, focus);
        f_->folder().writeText(QStringLiteral("kelstrand.data"), kKelstrand);
        start();
        bool closed = false;
        open(QStringLiteral("miKelstrandPerks"), [&](frmPerks& window) {
            // A perk is selected on purpose: the button would show its teachers, so the empty
            // result below proves that these keys cancel and do not confirm.
            select(window, QStringLiteral("perk archer"));
            QWidget* target = window.findChild<QWidget*>(focus);
            target->setFocus();
            QTest::keyClick(target, Qt::Key(key));
            closed = window.isHidden();
        });
        QVERIFY(closed);
        QVERIFY(!teachersShown());
        QVERIFY(gLastView.Data.isEmpty());
    }

    void pictureBesideTheDataFile() {
        // "data" in a folder name is not the file's extension.
        f_.reset();
        // The old fixture is dropped first, since a plain assignment would build the new one while
        // the old still exists. A careless replacement of "data" would turn the path into
        // gamejpg/kelstrand.jpg, where there is no picture.
        f_ = std::make_unique<MainWindowFixture>(QStringLiteral("gamedata"));
        const QString program = f_->folder().path();
        for (const QString& name : ProgramFolder::mapFileNames())
            f_->folder().writeText(name, QStringLiteral("[x]\n"));
        // Written after the loop, so that the loop's filler text cannot replace the perk section.
        f_->folder().writeText(QStringLiteral("kelstrand.data"),
                               QStringLiteral("[perk archer]\nFalk=600,80\n"));
        QImage picture(1024, 768, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 40));
        QVERIFY(picture.save(program + QStringLiteral("/kelstrand.jpg")));
        start();

        open(QStringLiteral("miKelstrandPerks"), [](frmPerks& window) {
            select(window, QStringLiteral("perk archer"));
            window.btnShow->click();
        });
        QCOMPARE(gLastView.Map, f_->window().MAP_KELSTRAND);
        const QImage shown = f_->window().imgMap->pixmap().toImage();
        const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        // Limits instead of the exact colour, because JPEG compression and scaling may shift 200,
        // 40, 40 a little.
        QVERIFY2(centre.red() > 150 && centre.green() < 100, qPrintable(centre.name()));
    }

    void resizeDrawsTeachersAgain() {
        f_->folder().writeText(QStringLiteral("kelstrand.data"),
                               QStringLiteral("[perk archer]\nFalk=600,300\n"));
        start();
        open(QStringLiteral("miKelstrandPerks"), [](frmPerks& window) {
            select(window, QStringLiteral("perk archer"));
            window.btnShow->click();
        });
        // The position before the resize, kept to prove at the end that the dot moved and was not
        // merely left where it stood.
        const double before = Twips::left(f_->window().DOT.at(0));
        f_->window().ClearUI();
        f_->window().resize(800, 600);

        // The expected place scales with the map area. The entry 600,300 appears as 9000 and 4500,
        // 15 times as much, and 65 is taken off after rounding. A mapWidth of 7680, half of 15360,
        // would give 4500 - 65 = 4435 for the left edge.
        const double mapWidth = f_->window().outerWidthTwips() - 90;
        const double mapHeight = f_->window().outerHeightTwips() - 800;
        QCOMPARE(Twips::left(f_->window().DOT.at(0)),
                 double(RoundHalfEven(mapWidth / 15360.0 * 9000.0) - 65));
        QCOMPARE(Twips::top(f_->window().DOT.at(0)),
                 double(RoundHalfEven(mapHeight / 11520.0 * 4500.0) - 65));
        QVERIFY(Twips::left(f_->window().DOT.at(0)) != before);
        QVERIFY(!f_->window().DOT.at(0)->isHidden());
        QVERIFY(!f_->window().lblDOT.at(0)->isHidden());
        QCOMPARE(f_->window().lblMultiInfo->text(),
                 QStringLiteral(" Kelstrand: Lehrer für Bogenschütze "));
        QVERIFY(teachersShown());
    }

    void everyOpeningLoadsAnew() {
        f_->folder().writeText(QStringLiteral("kelstrand.data"), kKelstrand);
        start();
        QList<int> perks;
        f_->fake().modalDialogs.onShow = [&perks](QDialog* dialog) {
            perks.append(perkNodes(*qobject_cast<frmPerks*>(dialog)));
        };
        QAction* item = f_->window().menuAction(QStringLiteral("miKelstrandPerks"));
        item->trigger();
        // The file changes between two openings while the main window keeps running. The counts 3
        // and then 1 show that the second browser read the file again and carried over no nodes.
        f_->folder().writeText(QStringLiteral("kelstrand.data"),
                               QStringLiteral("[perk paladin]\n"));
        item->trigger();
        QCOMPARE(perks, QList<int>({3, 1}));
    }
};

// Creates the application object that widgets need, then runs every private slot. The .moc include
// has to follow the class, because the class is declared in this source file and not in a header.
QTEST_MAIN(tst_frmPerks)
#include "tst_frmPerks.moc"
