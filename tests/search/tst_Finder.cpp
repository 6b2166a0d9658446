/*
 * Tests the search from the building of its record list to the hit shown in the main window, each
 * time on a small program folder written by the test itself. A fixture supplies that folder, a
 * fake platform and the main window; a test writes its files, starts a run and then either calls
 * the cache and match functions directly or drives the search window through search(). The results
 * are read from shared globals: Finder holds the records, gFindPos the last hit, gFindText and
 * gFindMode what find-again uses and gLastView what is on show. Because these outlive a single
 * call, many tests depend on the order of their searches and on the fixture being made anew for
 * each row.
 */
#include "MainWindowFixture.h"
#include "ProgramFolder.h"

#include "controls/ctlLocation.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/RegionTable.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"
#include "search/Finder.h"
#include "search/frmFind.h"
#include "support/IniFileCache.h"
#include "support/Language.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// One record as "Kind|Name|X|Y|Info".
QString describe(const FinderEntry& r) {
    // Puts the five compared fields into one string, so that whole lists can be compared at once
    // and a failure shows readable records. An empty description leaves a bar at the end, as in
    // "NPC|Wolf|100|200|".
    return QStringLiteral("%1|%2|%3|%4|%5").arg(r.Kind, r.Name).arg(r.X).arg(r.Y).arg(r.Info);
}

// Every record after the empty one of the start-up.
QStringList cached() {
    QStringList records;
    // Starts at 1 because record 0 is the empty one. If Finder holds only that record, the result
    // is an empty list.
    for (qsizetype i = 1; i < Finder.size(); ++i)
        records.append(describe(Finder.at(i)));
    return records;
}

} // namespace

// The search cache, the two tests, the search and find-again.
class tst_Finder : public QObject {
    Q_OBJECT

private:
    // Owns the folder, the fakes and the window of the current row. It is empty between cleanup()
    // and the next init().
    std::unique_ptr<MainWindowFixture> f_;

    // Starts a run and gives its main window. A second call within a test is a new run: it brings
    // Finder back to the single empty record, as cacheBuiltOncePerRun shows.
    frmMain& start() { return f_->start(); }

    // The pack en with the language name English.
    frmMain& startWithPack(const QString& sections) {
        // The pack's id "en" and its language name "English" differ on purpose. The translated
        // descriptions are then expected in LANG/English, which shows that the name and not the id
        // leads there.
        f_->folder().writeConfig(QStringLiteral("[general]\nlanguage=en\n"));
        // The caller's text follows directly behind the [general] section, so it has to begin with
        // a section header of its own. An empty text is allowed and gives a pack without further
        // keys.
        f_->folder().writePack(QStringLiteral("en"),
                               QStringLiteral("[general]\nlanguage=English\n") + sections);
        return start();
    }

    // Types the text into a newly opened search window, chooses the mode and
    // presses the find button.
    void search(const QString& text, int mode = 0, bool closes = true) {
        // The fake calls this function in place of a user while the modal window is open. It has
        // to be set before miFind_Click(), which shows the window and comes back only when that is
        // over.
        f_->fake().modalDialogs.onShow = [text, mode, closes](QDialog* dialog) {
            auto* window = qobject_cast<frmFind*>(dialog);
            // A failed check inside the lambda leaves only the lambda, not the test, so the steps
            // below it are skipped and the calling test goes on.
            QVERIFY(window);
            window->txtFind->setText(text);
            (mode == 0 ? window->rbNamesOnly : window->rbDescsOnly)->setChecked(true);
            // click() does nothing on a disabled button, so a button that stayed off would
            // otherwise look like a search without a result.
            QVERIFY(window->btnFind->isEnabled());
            window->btnFind->click();
            // The window closes after a hit and after a miss alike. Only the broken link, where
            // the program is told to end, leaves it open in these tests.
            QCOMPARE(window->isHidden(), closes);
        };
        f_->window().miFind_Click();
        // Taken away again so that a window opened later in the same test isn't filled in with
        // this text.
        f_->fake().modalDialogs.onShow = nullptr;
    }

    // The record the main window shows, by its data file's name and kind.
    QString shownHit() const {
        // Gives for instance "halvenor.data|wolves|Wolfsrudel". The last part is the name as
        // displayed, so with a pack in effect it is the translated one.
        return QFileInfo(gLastView.Data).fileName() + QLatin1Char('|') + gLastView.Kind +
               QLatin1Char('|') + gLastView.Item;
    }

private Q_SLOTS:
    // Runs before each data row, so rows don't share files, message boxes or counters of the
    // fakes.
    void init() { f_ = std::make_unique<MainWindowFixture>(); }

    // Destroys the old fixture before the next one is built. An assignment in init() alone would
    // build the new one first and then take down the old one, while both work on the same globals.
    void cleanup() { f_.reset(); }

    void cacheEntries_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QStringList>("records");

        // The rows give the map file, the description file and the records expected from them, in
        // order.
        QTest::newRow("comment and star keys left out")
            << "[NPC]\n; Wolf=1,1\nWolf=100,200\n*Bär=50,60\n"
            << "" << QStringList{"NPC|Wolf|100|200|"};
        QTest::newRow("mark ignored") << "[NPC]\nWolf=100,200,*\n"
                                      << "" << QStringList{"NPC|Wolf|100|200|"};
        QTest::newRow("one field serves as x and y") << "[NPC]\nWolf=100\n"
                                                     << "" << QStringList{"NPC|Wolf|100|100|"};
        QTest::newRow("blanks around numbers") << "[NPC]\nWolf= 12 , -7 \n"
                                               << "" << QStringList{"NPC|Wolf|12|-7|"};
        // The section that a link points to is an ordinary section as well, so its entity gets a
        // record of its own beside the linked one.
        QTest::newRow("coordinate link") << "[NPC]\nWolf=#,caves\n[caves]\nWolf=7,8\n"
                                         << "" << QStringList{"NPC|Wolf|7|8|", "caves|Wolf|7|8|"};
        QTest::newRow("coordinate link with blanks")
            << "[NPC]\nWolf= # ,  caves ,*\n[caves]\nWolf=7,8\n"
            << "" << QStringList{"NPC|Wolf|7|8|", "caves|Wolf|7|8|"};
        // Only one link is followed. For the wolf of [NPC] the value found is "#,deep", whose two
        // fields are no numbers and read as 0 and 0. The wolf of [caves] is one link away from
        // [deep] and gets 3 and 4.
        QTest::newRow("link to a link stands at 0, 0")
            << "[NPC]\nWolf=#,caves\n[caves]\nWolf=#,deep\n[deep]\nWolf=3,4\n"
            << "" << QStringList{"NPC|Wolf|0|0|", "caves|Wolf|3|4|", "deep|Wolf|3|4|"};
        // Reading stops at the first character that doesn't fit, so "12.5x" gives 12 and "abc"
        // gives 0. Blanks inside a number are passed over, which makes "1 3" a 13, and an exponent
        // counts, which makes "2e1" a 20.
        QTest::newRow("not whole numbers read leniently")
            << "[NPC]\nWolf=12.5x,abc\nBär=\nLuchs=1 3,2e1\n"
            << "" << QStringList{"NPC|Wolf|12|0|", "NPC|Bär|0|0|", "NPC|Luchs|13|20|"};
        QTest::newRow("no 16-bit limit") << "[NPC]\nWolf=40000,-40000\n"
                                         << "" << QStringList{"NPC|Wolf|40000|-40000|"};
        // The keys are listed line by line, but a value is looked up by name and found at its
        // first line. Both records therefore carry 1 and 2, and the 3 and 4 appear nowhere.
        QTest::newRow("duplicate key: two records, first value")
            << "[NPC]\nWolf=1,2\nWolf=3,4\n"
            << "" << QStringList{"NPC|Wolf|1|2|", "NPC|Wolf|1|2|"};
        QTest::newRow("sections and keys in file order")
            << "[NPC]\nWolf=1,1\nAal=2,2\n[caves]\nZebra=3,3\n"
            << "" << QStringList{"NPC|Wolf|1|1|", "NPC|Aal|2|2|", "caves|Zebra|3|3|"};
        // The entity is "Wolf" and the description's key "wolf", so the lookup in [info] has to
        // ignore case.
        QTest::newRow("description, section spelled in lower case")
            << "[NPC]\nWolf=1,1\n"
            << "[info]\nwolf=Grauer Jäger" << QStringList{"NPC|Wolf|1|1|Grauer Jäger"};
        // In the source "\\n" stands for a backslash and an "n". The cache leaves the pair alone
        // and doesn't turn it into a line break.
        QTest::newRow("\\n kept as two characters")
            << "[NPC]\nWolf=1,1\n"
            << "[info]\nWolf=Line1\\nLine2" << QStringList{"NPC|Wolf|1|1|Line1\\nLine2"};
        QTest::newRow("description link")
            << "[NPC]\nWolf=1,1\n"
            << "[info]\nWolf=#  Bär \nBär=Brauner Bär" << QStringList{"NPC|Wolf|1|1|Brauner Bär"};
        // The text that the link leads to is taken as it is, even if it begins with "#" itself.
        QTest::newRow("description link followed once")
            << "[NPC]\nWolf=1,1\n"
            << "[info]\nWolf=#Bär\nBär=#Luchs\nLuchs=Luchs" << QStringList{"NPC|Wolf|1|1|#Luchs"};
        // Unlike a broken coordinate link this is no error: the description stays empty and the
        // test sees no message box.
        QTest::newRow("description link without target")
            << "[NPC]\nWolf=1,1\n"
            << "[info]\nWolf=#Bär" << QStringList{"NPC|Wolf|1|1|"};
    }

    void cacheEntries() {
        QFETCH(QString, data);
        QFETCH(QString, info);
        QFETCH(QStringList, records);
        f_->folder().writeText(QStringLiteral("halvenor.data"), data);
        f_->folder().writeText(QStringLiteral("info.data"), info);
        frmMain& main = start();
        QCOMPARE(Finder.size(), 1); // the start-up's empty record

        // The window is made directly and isn't shown. This way CacheEntities can be called for
        // one map alone, without the whole search.
        frmFind window(&f_->window());
        QVERIFY(window.CacheEntities(main.DATA_HALVENOR, main.MAP_HALVENOR));
        QCOMPARE(cached(), records);
        for (qsizetype i = 1; i < Finder.size(); ++i) {
            // Each record also carries the data file and the picture it came from, which
            // describe() leaves out and which are therefore checked here.
            QCOMPARE(Finder.at(i).Database, main.DATA_HALVENOR);
            QCOMPARE(Finder.at(i).Map, main.MAP_HALVENOR);
        }
        QVERIFY(f_->fake().messageBoxes.boxes.isEmpty());
    }

    // "Zora" comes before "Anton" in the result, so the second map is added at the end and the
    // records aren't sorted by name.
    void secondMapAppended() {
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nZora=1,1\n"));
        f_->folder().writeText(QStringLiteral("kelstrand.data"),
                               QStringLiteral("[NPC]\nAnton=2,2\n"));
        frmMain& main = start();
        frmFind window(&f_->window());
        QVERIFY(window.CacheEntities(main.DATA_HALVENOR, main.MAP_HALVENOR));
        QVERIFY(window.CacheEntities(main.DATA_KELSTRAND, main.MAP_KELSTRAND));
        QCOMPARE(cached(), QStringList({"NPC|Zora|1|1|", "NPC|Anton|2|2|"}));
        QCOMPARE(Finder.at(2).Map, main.MAP_KELSTRAND);
    }

    // The first search caches the maps in the table's order, each record
    // with its region's data file and picture.
    void cacheVisitsTheMapsInTableOrder() {
        QStringList expected;
        int place = 0;
        for (const RegionTable::Region& region : RegionTable::regions()) {
            // Counts from 1, so the first region's entity stands at 1,1 and the next at 2,2. Each
            // record can then be traced to its region by name and by position.
            ++place;
            const QString name = QString::fromLatin1(region.stem);
            // "%2" appears twice and is filled by the same number, which gives a line such as
            // "stem=3,3".
            f_->folder().writeText(ProgramFolder::dataFileOf(region),
                                   QStringLiteral("[NPC]\n%1=%2,%2\n").arg(name).arg(place));
            expected.append(QStringLiteral("NPC|%1|%2|%2|").arg(name).arg(place));
        }
        frmMain& main = start();
        // A single search is enough although its hit lies in the first region, because the cache
        // is filled completely before the search walks it.
        search(QString::fromLatin1(RegionTable::regions().front().stem));
        QCOMPARE(cached(), expected);
        for (const RegionTable::Region& region : RegionTable::regions()) {
            // Each region has exactly one entity, so its record lies at the region's place in the
            // table, plus one for the empty record in front.
            const FinderEntry& record = Finder.at(qsizetype(RegionTable::indexOf(region.map)) + 1);
            QCOMPARE(record.Database, main.dataPath(region.map));
            QCOMPARE(record.Map, main.picturePath(region.map));
        }
    }

    // A link is broken when the target's first field is empty, whatever the reason: no section, no
    // key, no value or a value that begins with a comma.
    void brokenLink_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("line"); // as the message names it

        QTest::newRow("no such section") << "[NPC]\nWolf=#,caves\n"
                                         << "Wolf=#,caves";
        QTest::newRow("no such key") << "[NPC]\nWolf=#,caves\n[caves]\nBär=1,1\n"
                                     << "Wolf=#,caves";
        QTest::newRow("empty value") << "[NPC]\nWolf=#,caves\n[caves]\nWolf=\n"
                                     << "Wolf=#,caves";
        QTest::newRow("value beginning with a comma") << "[NPC]\nWolf=#,caves\n[caves]\nWolf=,5\n"
                                                      << "Wolf=#,caves";
        // The message builds the line anew from the trimmed fields. The blanks and the "*" of the
        // file don't appear in it.
        QTest::newRow("blanks normalised") << "[NPC]\nWolf= #  ,  caves  ,*\n"
                                           << "Wolf=#,caves";
        // Here the section name is empty, so the line in the message ends with the comma.
        QTest::newRow("no target named") << "[NPC]\nWolf=#\n"
                                         << "Wolf=#,";
    }

    void brokenLink() {
        QFETCH(QString, data);
        QFETCH(QString, line);
        // Cuts off the first six characters, "[NPC]" and its line break, and puts in another head
        // with an entity in front of the broken one. Each row therefore has to begin with exactly
        // that line. "Zebra" goes to the end, into whichever section the row finishes with.
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nAal=1,1\n") + data.mid(6) + "Zebra=2,2\n");
        frmMain& main = start();

        frmFind window(&f_->window());
        QVERIFY(!window.CacheEntities(main.DATA_HALVENOR, main.MAP_HALVENOR));
        // The fake only counts the request to end, so the test can go on and look at the state it
        // leaves.
        QCOMPARE(f_->fake().application.endCount, 1);
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);
        const auto& box = f_->fake().messageBoxes.last();
        QCOMPARE(box.icon, platform::MessageBoxes::Icon::Critical);
        QCOMPARE(box.title, QStringLiteral("Link Error"));
        // The text is compared whole, with Windows line ends between its parts and the section in
        // brackets above the line.
        QCOMPARE(box.text, QStringLiteral("DB: ") + main.DATA_HALVENOR + "\r\n\r\n[NPC]\r\n" +
                               line + "\r\n\r\nLink-Target invalid!");
        // Nothing after the broken entity is cached.
        QVERIFY(!cached().join(',').contains(QLatin1String("Zebra")));
    }

    // The first map is sound and holds a match, and the second has the broken link. The error must
    // win although "Wolf" has been read by then.
    void brokenLinkEndsTheSearch() {
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\n"));
        f_->folder().writeText(QStringLiteral("kelstrand.data"),
                               QStringLiteral("[NPC]\nBär=#,caves\n"));
        start();
        // The program ends at once; the fake's end returns to a window still open.
        search(QStringLiteral("Wolf"), 0, false);
        QCOMPARE(f_->fake().application.endCount, 1);
        // Only the link error: no further map is read, no hit shown, no
        // not-found message.
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);
        QCOMPARE(f_->fake().messageBoxes.last().title, QStringLiteral("Link Error"));
        QVERIFY(gLastView.Data.isEmpty());
        // The records of the first map are gone again, so a half-filled cache isn't left for a
        // later search.
        QCOMPARE(Finder.size(), 1);
        // Since the cache doesn't count as built, the next search would begin it anew.
        QVERIFY(!gFinderBuilt);
    }

    void packCache() {
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\nBär=2,2\nLuchs=3,3\n"));
        // The German file describes the three entities, so a text taken from the wrong file would
        // be seen in the result.
        f_->folder().writeText(
            QStringLiteral("info.data"),
            QStringLiteral("[info]\nWolf=Deutsch\nBär=Deutscher Bär\nLuchs=Luchs"));
        // The translated copy lies in the folder of the language name.
        f_->folder().writeText(QStringLiteral("LANG/English/info.data"),
                               QStringLiteral("[info]\nWolf=#Bär\nBär=A brown bear\n"));
        // The [entities] section gives translations for two of the names. They must not reach the
        // cache, which stores the German keys.
        frmMain& main = startWithPack(QStringLiteral("[entities]\nWolf=Wolfie\nBär=Bear\n"));
        frmFind window(&f_->window());
        QVERIFY(window.CacheEntities(main.DATA_HALVENOR, main.MAP_HALVENOR));
        // Names as the data file spells them; descriptions from the pack's
        // copy, a link target looked up as written.
        QCOMPARE(cached(), QStringList({"NPC|Wolf|1|1|A brown bear", "NPC|Bär|2|2|A brown bear",
                                        "NPC|Luchs|3|3|"}));
    }

    void namesTest_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("match");

        QTest::newRow("prefix, other case") << "Wolfsrudel"
                                            << "WOLF" << true;
        QTest::newRow("whole name") << "Wolf"
                                    << "wolf" << true;
        QTest::newRow("not a prefix") << "Wolf"
                                      << "olf" << false;
        QTest::newRow("text longer than the name") << "Wolf"
                                                   << "Wolfsrudel" << false;
        QTest::newRow("umlaut, other case") << "Höhlenbär"
                                            << "HÖHLE" << true;
        QTest::newRow("leading blank") << "Wolf"
                                       << " Wolf" << false;
        QTest::newRow("empty name") << ""
                                    << "W" << false;
    }

    // Calls the comparison alone, on names as they are displayed. The typed text has to be the
    // beginning of the name; case is ignored but blanks are not.
    void namesTest() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, match);
        QCOMPARE(NameMatches(name, text), match);
    }

    void descriptionsTest_data() {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("match");

        QTest::newRow("umlaut, other case") << "Lebt in einer Höhle"
                                            << "höhle" << true;
        QTest::newRow("anywhere") << "Lebt in einer Höhle"
                                  << "IN EIN" << true;
        QTest::newRow("backslash of \\n") << "Line1\\nLine2"
                                          << "\\" << true;
        QTest::newRow("absent") << "Lebt in einer Höhle"
                                << "Wald" << false;
        QTest::newRow("empty description") << ""
                                           << "a" << false;
    }

    // In a description the text may stand anywhere, unlike in a name. The stored text is searched
    // as it is, so a backslash from "\\n" can be found too.
    void descriptionsTest() {
        QFETCH(QString, info);
        QFETCH(QString, text);
        QFETCH(bool, match);
        QCOMPARE(DescriptionMatches(info, text), match);
    }

    void searchAcrossMapsAndFindAgain_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");

        QTest::newRow("names") << 0 << "WOLF";
        QTest::newRow("descriptions") << 1 << "höhle";
    }

    // Both rows lead to the same two hits. "WOLF" begins the two names, and "höhle" lies inside
    // the two descriptions, once in lower and once in upper case.
    void searchAcrossMapsAndFindAgain() {
        QFETCH(int, mode);
        QFETCH(QString, text);
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nAal=1,1\n[wolves]\nWolfsrudel=2,2\n"));
        f_->folder().writeText(QStringLiteral("kelstrand.data"),
                               QStringLiteral("[NPC]\nWolf=3,3\n"));
        f_->folder().writeText(QStringLiteral("info.data"),
                               QStringLiteral("[info]\nWolfsrudel=In der Höhle\nWolf=Eine HÖHLE"));
        frmMain& main = start();
        QAction* findAgain = main.menuAction(QStringLiteral("miFindAgain"));
        // There is nothing to repeat before the first search, so the menu entry has to be off.
        QVERIFY(!findAgain->isEnabled());

        search(text, mode);
        QVERIFY(findAgain->isEnabled());
        // Find-again takes its text and mode from these globals and not from the search window,
        // which is gone by then.
        QCOMPARE(gFindText, text);
        QCOMPARE(gFindMode, mode);
        QCOMPARE(shownHit(), QStringLiteral("halvenor.data|wolves|Wolfsrudel"));
        const int first = gFindPos;
        QCOMPARE(Finder.at(first).Name, QStringLiteral("Wolfsrudel"));

        main.miFindAgain_Click();
        QCOMPARE(shownHit(), QStringLiteral("kelstrand.data|NPC|Wolf"));
        const int second = gFindPos;
        // The search moves from one map to the next by walking on through the same list, so the
        // second hit has the higher index.
        QVERIFY(second > first);
        QVERIFY(f_->fake().messageBoxes.boxes.isEmpty());

        // The end of the cache: the message every time, never a wrap.
        for (int i = 0; i < 2; ++i) {
            main.miFindAgain_Click();
            QCOMPARE(f_->fake().messageBoxes.boxes.size(), i + 1);
            // A miss leaves the position at the last hit. That is why asking again gives the same
            // message and doesn't jump back to the first record.
            QCOMPARE(gFindPos, second);
            QCOMPARE(shownHit(), QStringLiteral("kelstrand.data|NPC|Wolf"));
        }
        // A new search starts at the beginning again.
        search(text, mode);
        QCOMPARE(gFindPos, first);
    }

    void findAgainAfterMissStartsAfterLastHit() {
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nAal=1,1\nWolf=2,2\nBär=3,3\nAalfang=4,4\n"));
        frmMain& main = start();
        search(QStringLiteral("Luchs"));
        // The position was 0 and a miss doesn't change it. Record 0 is the empty one, so 0 also
        // stands for "no hit yet".
        QCOMPARE(gFindPos, 0);
        // After a first search without a hit find-again starts at index 1.
        gFindText = QStringLiteral("aal");
        main.miFindAgain_Click();
        QCOMPARE(gLastView.Item, QStringLiteral("Aal"));
        search(QStringLiteral("Bär"));
        const int bear = gFindPos;
        search(QStringLiteral("Zebra"));
        // The search for "Zebra" begins at the front again, but without a hit it leaves the
        // position where "Bär" was found.
        QCOMPARE(gFindPos, bear);
        // Continues after the previous hit with the new text.
        gFindText = QStringLiteral("aal");
        // Going on behind "Bär" leads to "Aalfang". Starting from the front would have shown
        // "Aal", which matches as well.
        main.miFindAgain_Click();
        QCOMPARE(gLastView.Item, QStringLiteral("Aalfang"));
    }

    void notFound_data() {
        QTest::addColumn<QString>("pack"); // null: German in effect
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        QTest::newRow("German") << QString() << "Suche beendet"
                                << "Der Suchbegriff: \"Luchs\" konnte nicht gefunden werden!";
        // Each "%s" is replaced by the text searched for, not only the first.
        QTest::newRow("pack, %s twice")
            << "[frmFind]\nnotfoundmessage=%s? No %s here.\nnotfoundcaption=Done"
            << "Done"
            << "Luchs? No Luchs here.";
        // With a pack in effect a missing text stays empty. It doesn't fall back to the German
        // one.
        QTest::newRow("pack without the keys") << ""
                                               << ""
                                               << "";
    }

    void notFound() {
        QFETCH(QString, pack);
        QFETCH(QString, title);
        QFETCH(QString, text);
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\n"));
        // A null string and an empty one mean different things here: null starts in German, while
        // empty starts with a pack that has only its [general] section.
        frmMain& main = pack.isNull() ? start() : startWithPack(pack);
        // Puts a list of markers on show first, so that there is a view the failed search could
        // disturb.
        main.ChangeMulti(main.MAP_HALVENOR, main.DATA_HALVENOR, QStringLiteral("NPC"),
                         QStringLiteral("Halvenor: NPC"), false);
        // A copy, taken before the search, because the global itself may change.
        const LastView before = gLastView;

        search(QStringLiteral("Luchs"));
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);
        QCOMPARE(f_->fake().messageBoxes.last().icon, platform::MessageBoxes::Icon::Information);
        QCOMPARE(f_->fake().messageBoxes.last().title, title);
        QCOMPARE(f_->fake().messageBoxes.last().text, text);
        // The main window keeps what it showed.
        QCOMPARE(gLastView.Kind, before.Kind);
        QCOMPARE(gLastView.MultiCaption, before.MultiCaption);
        QVERIFY(!main.lblMultiInfo->isHidden());

        // Find-again reports a miss in the same way, with a box and text of its own.
        main.miFindAgain_Click();
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 2);
        QCOMPARE(f_->fake().messageBoxes.last().text, text);
    }

    void leadingBlankSearchesAsTyped() {
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\n"));
        start();
        // The blank is kept and belongs to the text, so " Wolf" doesn't begin the name "Wolf". The
        // message shows it between the quotes.
        search(QStringLiteral(" Wolf"));
        QCOMPARE(gFindText, QStringLiteral(" Wolf"));
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);
        QVERIFY(f_->fake().messageBoxes.last().text.contains(QLatin1String("\" Wolf\"")));
    }

    void translatedOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");

        QTest::newRow("displayed name") << "wolfie" << true;
        // The translation "Wolfie" begins with the key "Wolf" itself. Translating it once more
        // would give "Wolfieie", so a hit for that text would show that names are translated
        // twice.
        QTest::newRow("translated twice") << "Wolfieie" << false;
    }

    void translatedOnce() {
        QFETCH(QString, text);
        QFETCH(bool, found);
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\n"));
        f_->folder().writeText(QStringLiteral("kelstrand.data"),
                               QStringLiteral("[NPC]\nWolf=2,2\n"));
        frmMain& main = startWithPack(QStringLiteral("[entities]\nWolf=Wolfie\n"));

        search(text);
        // One line for both rows: no box when the name is found, a box when it isn't.
        QCOMPARE(f_->fake().messageBoxes.boxes.isEmpty(), found);
        if (!found)
            return;
        // The name passes through several places on its way to the screen. Each is checked,
        // because each could apply the translation a second time.
        QCOMPARE(main.ITEM->Desc(), QStringLiteral("Wolfie"));
        QCOMPARE(main.lblCaption->text(), QStringLiteral(" Wolfie "));
        QCOMPARE(main.INFO_BOX_ENTITY, QStringLiteral("Wolfie"));
        QCOMPARE(gLastView.Item, QStringLiteral("Wolfie"));
        // The record itself keeps the German key. Only what is shown and compared is translated.
        QCOMPARE(Finder.at(gFindPos).Name, QStringLiteral("Wolf"));

        // Find-again compares in the same language as the search.
        main.miFindAgain_Click();
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 0);
        QCOMPARE(QFileInfo(gLastView.Data).fileName(), QStringLiteral("kelstrand.data"));
        QCOMPARE(main.lblCaption->text(), QStringLiteral(" Wolfie "));
    }

    void cacheBuiltOncePerRun() {
        // One searchable entity in all five maps: a record count would call
        // for a new build at every search.
        for (const QString& name : ProgramFolder::mapFileNames().mid(0, 5))
            f_->folder().writeText(name, QStringLiteral("[NPC]\n;Olaf=100,100\n"));
        // Overwrites the first of the files written above. The other four hold nothing but a
        // comment key, so the cache ends up with the empty record and the wolf.
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\n"));
        start();
        search(QStringLiteral("Wolf"));
        QCOMPARE(Finder.size(), 2);
        QVERIFY(gFinderBuilt);

        // A later change of the files is not seen.
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\nLuchs=2,2\n"));
        // Finds the wolf again from the records in memory. The lynx just added to the file doesn't
        // make the list longer.
        search(QStringLiteral("Wolf"));
        QCOMPARE(Finder.size(), 2);
        search(QStringLiteral("Luchs"));
        // The miss for "Luchs" proves that the file wasn't read again.
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);
        QCOMPARE(Finder.size(), 2);

        // A new run (start-up) empties it.
        start();
        QCOMPARE(Finder.size(), 1);
        QVERIFY(!gFinderBuilt);
    }

    void cacheKeptAcrossLanguageChange() {
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\n"));
        startWithPack(QStringLiteral("[entities]\nWolf=Wolfie\n"));
        search(QStringLiteral("Wolfie"));
        QCOMPARE(gLastView.Item, QStringLiteral("Wolfie"));
        // Noted so that the end of the test can show that the change of language didn't rebuild
        // the list.
        const qsizetype records = Finder.size();

        // German chosen afterwards: the cache holds the German key, so the
        // names are compared in German now.
        gLanguage = QStringLiteral("Deutsch");
        gLangFile = QStringLiteral("*");
        search(QStringLiteral("Wolf"));
        // "Wolf" also begins "Wolfie", so a hit alone would prove little. The displayed name shows
        // that German is in effect.
        QCOMPARE(gLastView.Item, QStringLiteral("Wolf"));
        QCOMPARE(Finder.size(), records);
    }

    // The first search builds the cache, walks it and shows the hit reading
    // each file once: the five data files, the description file and the pack.
    void searchTakesEachFileOnce() {
        // The files contain a coordinate link and a description link, which read a file again
        // while it is in use. Those extra lookups must not cost a further check on disk.
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\nBär=#,caves\n[caves]\nBär=2,2\n"));
        f_->folder().writeText(QStringLiteral("kelstrand.data"),
                               QStringLiteral("[NPC]\nLuchs=3,3\n"));
        f_->folder().writeText(QStringLiteral("info.data"),
                               QStringLiteral("[info]\nWolf=#Bär\nBär=Braun\nLuchs=Gefleckt\n"));
        startWithPack(QStringLiteral("[entities]\nWolf=Wolfie\nBär=Bear\nLuchs=Lynx\n"
                                     "[frmFind]\nSearchResult=Result: %s\n"));
        frmFind window(&f_->window());
        // Called by hand because the window isn't shown here. It comes before the counter is read,
        // so what it loads isn't counted against the search.
        window.Form_Load();
        window.txtFind->setText(QStringLiteral("lynx"));
        const IniFileCache& cache = IniFileCache::instance();
        // The counter runs on over the whole process, so only the difference to this value says
        // something about the click.
        const quint64 before = cache.diskChecks();
        window.btnFind_Click();
        // Makes sure that the search went all the way to a shown hit. One that gave up early would
        // also read few files.
        QCOMPARE(gLastView.Item, QStringLiteral("Lynx"));
        QCOMPARE(cache.diskChecks() - before, 7u);
    }

    // The names search keeps what it translated for find-again, for one
    // generation of the translation: a new run drops it, even with another
    // entity at the same place in the cache.
    void shownNamesBelongToOneGeneration() {
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\n"));
        startWithPack(QStringLiteral("[entities]\nWolf=Wolfie\nBär=Bear\nHalvenor=Halvenmoor\n"));
        search(QStringLiteral("wolfie"));
        QVERIFY(f_->fake().messageBoxes.boxes.isEmpty());
        const int wolf = gFindPos;

        // The walk leaves the fixed words as TranslateEntityName does.
        gRegionWords.fill(QString());
        // FindEntity gives the index of the record it finds and -1 when there is none. Beginning
        // at position 0 it comes to the same wolf as the search did.
        QCOMPARE(FindEntity(0, QStringLiteral("wolfie"), 0), wolf);
        QCOMPARE(gRegionWords[0], QStringLiteral("Halvenmoor"));

        EmptyFinder();
        FinderEntry bear;
        bear.Name = QStringLiteral("Bär");
        Finder.append(bear);
        // A condition for the two checks below: the bear has to sit at the very index where the
        // wolf was, or a name kept from before couldn't be mistaken for it.
        QCOMPARE(Finder.size() - 1, wolf);
        // A name kept from the earlier generation would still read "Wolfie" at this index and give
        // a hit.
        QCOMPARE(FindEntity(0, QStringLiteral("wolfie"), 0), -1);
        QCOMPARE(FindEntity(0, QStringLiteral("bear"), 0), wolf);
    }

    void packChangesSeenByTheNextSearch() {
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\n"));
        frmMain& main = startWithPack(QStringLiteral("[entities]\nWolf=Wolfie\n"));
        search(QStringLiteral("wolfie"));
        QVERIFY(f_->fake().messageBoxes.boxes.isEmpty());

        // A new translation in the file.
        f_->folder().writePack(
            QStringLiteral("en"),
            QStringLiteral("[general]\nlanguage=English\n[entities]\nWolf=Lupo\n"));
        // The file has changed but the program wasn't told. The old translation must be gone at
        // once, which gives the first message box.
        search(QStringLiteral("wolfie"));
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);
        search(QStringLiteral("lupo"));
        // Still one box, so "lupo" was found without the table being built again.
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);

        // A new table: another key matches first.
        f_->folder().writePack(QStringLiteral("en"),
                               QStringLiteral("[general]\nlanguage=English\n[entities]\n"
                                              "Wol=Vol\nWolf=Lupo\n"));
        // A new key needs this call, unlike a new value. "Wol" now stands before "Wolf" and is
        // taken first, so "Wolf" becomes "Vol" and the remaining "f".
        main.CacheTranslationTable();
        search(QStringLiteral("volf"));
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);
        QCOMPARE(gLastView.Item, QStringLiteral("Volf"));
    }

    void lowerCaseAsThePlatform() {
        // Every character of the data files' code page, and a few beyond it.
        QString letters;
        // Runs from the blank to 0xFF, which makes 224 characters.
        for (char16_t c = 0x20; c < 0x100; ++c)
            letters += QChar(c);
        letters += QStringLiteral("ŒŸĀİΣЖ");
        for (const QChar c : std::as_const(letters)) {
            // Places the character between two plain letters, so that a wrong length on either
            // side would shift what follows it.
            const QString name = QStringLiteral("a") + c + QStringLiteral("x");
            // The third text lacks the leading "a". It usually isn't the beginning of the name but
            // does lie inside it, which tests the two comparisons apart.
            for (const QString& text : {name.toLower(), name.toUpper(), name.mid(1).toUpper()}) {
                // Turning both sides to lower case in full is the measure. Upper case can be
                // longer than its origin: "aßx" becomes "ASSX", whose lower case "assx" doesn't
                // begin "aßx", so the answer has to be no.
                QVERIFY2(NameMatches(name, text) == name.toLower().startsWith(text.toLower()),
                         qPrintable(name + " " + text));
                // The same pair the other way round, so that the longer string is also tried as
                // the name and the shorter one as the text.
                QVERIFY2(NameMatches(text, name) == text.toLower().startsWith(name.toLower()),
                         qPrintable(name + " " + text));
                QVERIFY2(DescriptionMatches(name, text) == name.toLower().contains(text.toLower()),
                         qPrintable(name + " " + text));
            }
        }
    }
};

// Supplies main() with an application object, which the widgets of the search and main windows
// can't do without.
QTEST_MAIN(tst_Finder)
#include "tst_Finder.moc"
