/*
 * Runs one main window per test and drives it through its MapOperations, the interface that the
 * windows it opens work with. Each test gets a new program folder holding an English language
 * pack, starts the window, calls an operation and checks the window together with the globals it
 * shares with the operations. Language switching takes its input from those globals, so gLanguage,
 * gLangName and gLangFile must be set before switchLanguage is called. NoWindows stands in for the
 * services that would open further windows.
 */
#include "MapWindowFixture.h"
#include "ProgramFolder.h"

#include "controls/ctlLocation.h"
#include "mapwindow/MapOperations.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/RegionTable.h"
#include "mapwindow/WindowServices.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"
#include "support/Language.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// The main window opens no window here.
class NoWindows : public WindowServices {
public:
    void emptySearchCache() override {}
    void openSearch(MapOperations&) override {}
    void openInformation(MapOperations&) override {}
    void openPerkBrowser(MapOperations&, const QString&) override {}
    void openLanguageChooser(MapOperations&) override {}
    void openPrint(MapOperations&) override {}
    void openExtras(MapOperations&) override {}
    void openAbout(MapOperations&) override {}
    void findAgain(MapOperations&) override {}
};

// Captions for two menu items, the list prompt and one entity name: one value for each thing that
// a switch to the pack has to carry over.
const QString kPack =
    QStringLiteral("[general]\nlanguage=English\n[menus]\nmnuFile=File EN\n"
                   "miDurashiDragonroots=Roots EN\n[ui]\nComboBoxPrompt=Pick one\n"
                   "[entities]\nOlaf=Olaf EN\n");

} // namespace

// The main window alone, as the windows it opens see it: its MapOperations.
class tst_MapOperations : public QObject {
    Q_OBJECT

private:
    // Declared before f_ and therefore destroyed after it, so the services outlive the fixture
    // they are handed to.
    NoWindows windows_;
    std::unique_ptr<MapWindowFixture> f_;

    // The operations of a main window started with that configuration.
    MapOperations& start(const QString& config = QString()) { return f_->start(config); }

    QString caption(const char* name) const {
        return f_->window().menuAction(QString::fromLatin1(name))->text();
    }

private Q_SLOTS:
    // The pack has to be on disk before a test calls start, as a configuration may name it as the
    // start language.
    void init() {
        f_ = std::make_unique<MapWindowFixture>(windows_);
        f_->folder().writePack(QStringLiteral("en"), kPack);
    }

    // Qt Test calls this after a failed check too, so no window or folder is carried into the next
    // test.
    void cleanup() { f_.reset(); }

    // Switching to a pack: its captions and list prompt, and the translation
    // cache built.
    void switchToPack() {
        MapOperations& main = start();
        // switchLanguage takes no arguments: these three globals are the request. gLangPath is
        // joined to the file name without a separator, so it must already end with one.
        gLanguage = QStringLiteral("English");
        gLangName = QStringLiteral("en");
        gLangFile = gLangPath + QStringLiteral("en/en.lng");
        main.switchLanguage();
        QCOMPARE(caption("mnuFile"), QStringLiteral("File EN"));
        QCOMPARE(caption("miDurashiDragonroots"), QStringLiteral("Roots EN"));
        QCOMPARE(f_->window().ListPrompt(), QStringLiteral("   Pick one"));
        QCOMPARE(TranslateEntityName(QStringLiteral("Olaf")), QStringLiteral("Olaf EN"));
    }

    // Switching back to German: every translated item's German caption, with
    // Durashi's dragonroots in the plural, and the German list prompt; the
    // translation cache keeps what it holds.
    void switchToGerman() {
        // Starting in English gives the switch something to undo; the caption check below confirms
        // it before the globals are changed.
        MapOperations& main = start(QStringLiteral("[general]\nlanguage=en\n"));
        QCOMPARE(caption("mnuFile"), QStringLiteral("File EN"));
        const QStringList keys = gTransKeys;
        gLanguage = gLangName = QStringLiteral("Deutsch");
        gLangFile = QStringLiteral("*");
        main.switchLanguage();
        for (const MenuTable::Entry& entry : MenuTable::entries()) {
            // Entries without a langKey are passed over, as this loop is about the captions a
            // language pack can replace.
            if (entry.langKey)
                QCOMPARE(caption(entry.name),
                         QString::fromUtf8(MenuTable::germanCaptionAfterSwitch(entry)));
        }
        QCOMPARE(caption("miDurashiDragonroots"), QStringLiteral("&Drachenwurzeln"));
        QCOMPARE(caption("x2"), QString::fromUtf8(MenuTable::find("x2")->caption));
        QCOMPARE(f_->window().ListPrompt(),
                 QStringLiteral("  ------------ Bitte Auswählen ------------"));
        QCOMPARE(gTransKeys, keys);
    }

    // The map as at start; the last view, printing and find-again stay.
    void resetToStartPicture() {
        MapOperations& main = start();
        frmMain& w = f_->window();
        // Puts markers, labels, header and map picture on the window, so that the checks after the
        // reset cannot pass on an empty window.
        w.ChangeMulti(w.MAP_HALVENOR, w.DATA_HALVENOR, QStringLiteral("NPC"),
                      QStringLiteral("&Halvenor: &NPCs"), false);
        main.enableFindAgain();
        QVERIFY(!w.DOT.at(0)->isHidden());
        // A copy taken by value, to be compared with the global after the reset.
        const LastView view = gLastView;

        main.resetToStartPicture();
        QVERIFY(w.DOT.at(0)->isHidden());
        QVERIFY(w.lblDOT.at(0)->isHidden());
        QVERIFY(w.lblMultiInfo->isHidden());
        QVERIFY(w.cboItems->isHidden());
        QCOMPARE(w.imgMap->pixmap().toImage(), w.StartPicture.toImage());
        QCOMPARE(gLastView.Data, view.Data);
        QCOMPARE(gLastView.Kind, view.Kind);
        QVERIFY(w.menuAction(QStringLiteral("miPrint"))->isEnabled());
        QVERIFY(w.menuAction(QStringLiteral("miFindAgain"))->isEnabled());
    }

    void enableFindAgain() {
        MapOperations& main = start();
        QAction* findAgain = f_->window().menuAction(QStringLiteral("miFindAgain"));
        QVERIFY(!findAgain->isEnabled());
        main.enableFindAgain();
        QVERIFY(findAgain->isEnabled());
    }

    // The files the windows read, in the program folder.
    void files() {
        MapOperations& main = start();
        const QString folder = f_->folder().path() + QLatin1Char('/');
        QCOMPARE(main.programFolder(), f_->folder().path());
        QCOMPARE(main.infoDataPath(), folder + QStringLiteral("info.data"));
        for (const RegionTable::Region& region : RegionTable::regions()) {
            QCOMPARE(main.dataPath(region.map), folder + ProgramFolder::dataFileOf(region));
            QCOMPARE(main.picturePath(region.map), folder + ProgramFolder::pictureFileOf(region));
        }
        // No map means an empty path, not the program folder with nothing after it.
        QVERIFY(main.dataPath(MenuTable::Map::None).isEmpty());
        QCOMPARE(main.ownerWindow(), &f_->window());
    }
};

QTEST_MAIN(tst_MapOperations)
#include "tst_MapOperations.moc"
