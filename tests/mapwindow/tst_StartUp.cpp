/*
 * Runs the main window's start-up on a prepared program folder and checks what it leaves behind:
 * window, globals, menu captions, message boxes and dialogs. A test first changes the folder, the
 * configuration or the fake platform, then calls start(), since start-up reads them at that
 * moment. Fakes stand in for the registry, screen metrics, message boxes and modal dialogs, so a
 * test can set what the program sees and read what it asked for. The cases cover defaults,
 * editions, folder names, missing files, languages, first size and placing, and the translation of
 * the texts.
 */
#include "MainWindowFixture.h"
#include "ProgramFolder.h"

#include "controls/ctlLocation.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/RegionTable.h"
#include "mapwindow/frmMain.h"
#include "platform/QtTranslations.h"
#include "platform/fakes/FakePlatform.h"
#include "support/Language.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Start-up puts a blank and the edition's words after this, so even the plain edition's title is
// longer by one blank.
const QString kTitleAndVersion = QStringLiteral("Sarnholt 3 Interactive Map 1.0.0 RC-27");

// The smallest pack that is accepted as English. The extra text follows the [general] section, so
// it has to open a section of its own unless its keys belong there.
QString englishPack(const QString& extra = QString()) {
    return QStringLiteral("[general]\nlanguage=English\n") + extra;
}

} // namespace

// The main window's start-up on program folders built for each case.
class tst_StartUp : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> f_;

    // Returns the window even when start-up gave up, so that a test can check that it stayed
    // hidden. Callers that care about the result pass a flag.
    frmMain& start(bool* ran = nullptr) {
        const bool result = f_->runStartUp();
        if (ran)
            *ran = result;
        return f_->window();
    }

    // The name must be that of an existing menu entry, as the action is used without a check. Call
    // it after start-up to see the translated caption.
    QString caption(const char* name) const {
        return f_->window().menuAction(QString::fromLatin1(name))->text();
    }

private Q_SLOTS:
    void init() { f_ = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f_.reset(); }

    void defaultsWithoutConfiguration() {
        bool ran = false;
        frmMain& w = start(&ran);
        QVERIFY(ran);
        QVERIFY(w.isVisible());
        // No edition words follow, but the blank that would part them from the version stays.
        QCOMPARE(w.windowTitle(), kTitleAndVersion + QLatin1Char(' '));
        QCOMPARE(gExtrasFolder, QStringLiteral("EXTRAS"));
        QCOMPARE(gPicsFolder, QStringLiteral("PICS"));
        QCOMPARE(gLangFolder, QStringLiteral("LANG"));
        QCOMPARE(gIniFile, f_->folder().filePath(QStringLiteral("zorvat.ini")));
        QCOMPARE(gLanguage, QStringLiteral("Deutsch"));
        // With nothing configured, the language in effect and the name of the configured pack are
        // both "Deutsch", though the folder needs no such pack.
        QCOMPARE(gLangName, QStringLiteral("Deutsch"));
        QCOMPARE(gLangPath, f_->folder().path() + QStringLiteral("/LANG/"));
        QCOMPARE(gLangFile, f_->folder().path() + QStringLiteral("/LANG/Deutsch/Deutsch.lng"));
        QCOMPARE(w.DATA_HALVENOR, f_->folder().filePath(QStringLiteral("halvenor.data")));
        QCOMPARE(w.MAP_ancestors, f_->folder().filePath(QStringLiteral("ancestors.jpg")));
        QCOMPARE(w.DATA_INFO, f_->folder().filePath(QStringLiteral("info.data")));
        // The working directory is changed to the program folder. The canonical path is used
        // because the system may report the directory with symbolic links resolved.
        QCOMPARE(QDir::currentPath(), QDir(f_->folder().path()).canonicalPath());
        QVERIFY(!w.StartPicture.isNull());
        // isVisibleTo() asks whether the control itself is hidden, whatever the state of its
        // window.
        QVERIFY(!w.ITEM->isVisibleTo(&w));
        QVERIFY(!w.cboItems->isVisibleTo(&w));
        // The German prompt begins with two blanks; a pack's prompt gets three, as translateUi()
        // shows.
        QCOMPARE(w.ListPrompt(), QStringLiteral("  ------------ Bitte Auswählen ------------"));
        QCOMPARE(w.btnInfo->toolTip(),
                 QStringLiteral("Zeigt Informationen zur ausgewählten Entität an."));
        QVERIFY(f_->fake().messageBoxes.boxes.isEmpty());
        QVERIFY(!f_->fake().application.ended());
    }

    void menuSeparatorInTheWorkspaceColour() {
        frmMain& w = start();
        const QImage drawn = w.linMenuSep->grab().toImage();
        // Makes sure that the pixel read below at x = 10 lies inside the picture.
        QVERIFY(drawn.width() > 10);
        const QColor workspace = QApplication::palette().color(QPalette::Active, QPalette::Mid);
        // If the workspace colour were black itself, a line drawn in plain black would match it
        // and the comparison would prove little.
        QVERIFY(workspace != QColor(Qt::black));
        QCOMPARE(drawn.pixelColor(10, 0).rgb(), workspace.rgb());
    }

    // The icon is no part of the first paint; it follows right after it.
    void iconFollowsTheFirstPaint() {
        frmMain& w = start();
        QVERIFY(w.windowIcon().isNull());
        // A paint needs a window that is exposed, so the test waits for that before it asks for
        // one.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // repaint() paints at once instead of queueing a request, so the first paint is surely
        // over when the wait below begins.
        w.imgMap->repaint();
        // The icon is set some time after the paint, so this keeps the event loop running and asks
        // again until it is there.
        QTRY_VERIFY(!w.windowIcon().isNull());
        QCOMPARE(w.windowIcon().availableSizes().value(0), QSize(256, 256));
    }

    void menusAsDesigned() {
        frmMain& w = start();
        int count = 0;
        for (const MenuTable::Entry& entry : MenuTable::entries()) {
            QAction* action = w.menuAction(QString::fromLatin1(entry.name));
            QVERIFY2(action, entry.name);
            QCOMPARE(action->objectName(), QString::fromLatin1(entry.name));
            // The text of a separator is not compared with its caption; its name and visibility
            // are.
            if (entry.type != MenuTable::EntryType::Separator)
                QCOMPARE(action->text(), QString::fromUtf8(entry.caption));
            QCOMPARE(action->isVisible(), entry.type != MenuTable::EntryType::Hidden);
            if (action->isVisible()) // Qt reports hidden actions as disabled
                QCOMPARE(action->isEnabled(), entry.startsEnabled);
            if (entry.shortcut)
                QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(entry.shortcut)));
            ++count;
        }
        // A fixed count, so that adding or dropping a menu entry has to be confirmed here.
        QCOMPARE(count, 242);
        QVERIFY(w.submenu(QStringLiteral("mnuObjects")));
        QCOMPARE(w.submenu(QStringLiteral("mnuObjects"))->menuAction()->text(),
                 QStringLiteral("&Objekte"));
    }

    void editions_data() {
        QTest::addColumn<QString>("special");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<bool>("extrasShown");
        QTest::addColumn<bool>("languageShown");

        // The titles follow one pattern: the version and a blank, then "Lite" if the extras are
        // off, then a blank and the LocalizedString if there is one.
        QTest::newRow("neither") << "NoExtras=no\nNoLang=no" << kTitleAndVersion + " " << true
                                 << true;
        QTest::newRow("no extras") << "NoExtras=YES" << kTitleAndVersion + " Lite" << false << true;
        // Blanks around the values are dropped and "yes" is read without regard to case, so " yes
        // " and "Yes" both count.
        QTest::newRow("both, blanks around")
            << "NoExtras= yes \nNoLang=Yes\nLocalizedString=  Edition Nord  "
            << kTitleAndVersion + " Lite Edition Nord" << false << false;
        // With no "Lite" between them, the blank after the version and the blank before the
        // edition's words meet.
        QTest::newRow("only no language: two blanks")
            << "NoLang=yes\nLocalizedString=Deutsche Ausgabe"
            << kTitleAndVersion + "  Deutsche Ausgabe" << true << false;
        // Only "yes" switches something off: "y" and "true" leave both menus visible.
        QTest::newRow("y is not yes")
            << "NoExtras=y\nNoLang=true" << kTitleAndVersion + " " << true << true;
        QTest::newRow("empty values are defaults")
            << "NoExtras=\nNoLang=" << kTitleAndVersion + " " << true << true;
    }

    void editions() {
        QFETCH(QString, special);
        QFETCH(QString, expectedTitle);
        QFETCH(bool, extrasShown);
        QFETCH(bool, languageShown);
        f_->folder().writeConfig(QStringLiteral("[special]\n") + special + QLatin1Char('\n'));
        frmMain& w = start();
        QCOMPARE(w.windowTitle(), expectedTitle);
        QCOMPARE(w.menuAction(QStringLiteral("mnuExtras"))->isVisible(), extrasShown);
        QCOMPARE(w.menuAction(QStringLiteral("mnuLanguage"))->isVisible(), languageShown);
    }

    void folderNamesAsRead() {
        // The folder names are taken over as they are written, while the blanks around " en " are
        // dropped before it becomes part of the pack's path.
        f_->folder().writeConfig(QStringLiteral("[folders]\nextras=Dokumente\npics=Bilder\n"
                                                "lang=Sprachen\n[general]\nlanguage= en \n"));
        start();
        QCOMPARE(gExtrasFolder, QStringLiteral("Dokumente"));
        QCOMPARE(gPicsFolder, QStringLiteral("Bilder"));
        QCOMPARE(gLangPath, f_->folder().path() + QStringLiteral("/Sprachen/"));
        // The configured name stays in gLangName and in the file's path even though no pack is
        // there; only gLanguage falls back to German.
        QCOMPARE(gLangName, QStringLiteral("en"));
        QCOMPARE(gLangFile, f_->folder().path() + QStringLiteral("/Sprachen/en/en.lng"));
        QCOMPARE(gLanguage, QStringLiteral("Deutsch")); // no such pack
    }

    void programFolderWithABackslash() {
        // On Linux "\" may be part of a folder's name: the program folder's
        // stays; in the configuration's folder names it separates folders.
        f_.reset();
        // The fixture from init() is destroyed first, so that two program folders never exist side
        // by side. In the source "a\\b" is the three characters a, backslash and b.
        f_ = std::make_unique<MainWindowFixture>(QStringLiteral("a\\b"));
        f_->folder().writeConfig(
            QStringLiteral("[folders]\nextras=Docs\\Extra\npics=Bilder\\Klein\n"
                           "lang=Sprachen\\Packs\\\n[general]\nlanguage=en\n"));
        // Written with plain slashes: start-up finds this pack only if it turned the backslashes
        // of "Sprachen\Packs\" into separators.
        f_->folder().writeText(QStringLiteral("Sprachen/Packs/en/en.lng"), englishPack());
        bool ran = false;
        frmMain& w = start(&ran);
        QVERIFY(ran);
        QVERIFY(f_->fake().messageBoxes.boxes.isEmpty());
        QVERIFY(w.isVisible());
        QVERIFY(f_->folder().path().endsWith(QStringLiteral("/a\\b")));
        QCOMPARE(gIniFile, f_->folder().filePath(QStringLiteral("zorvat.ini")));
        QCOMPARE(w.DATA_HALVENOR, f_->folder().filePath(QStringLiteral("halvenor.data")));
        QCOMPARE(w.MAP_ancestors, f_->folder().filePath(QStringLiteral("ancestors.jpg")));
        QCOMPARE(gExtrasFolder, QStringLiteral("Docs/Extra"));
        QCOMPARE(gPicsFolder, QStringLiteral("Bilder/Klein"));
        QCOMPARE(gLangFolder, QStringLiteral("Sprachen/Packs/"));
        // The configured name ends in a separator and another one is added before the pack's name,
        // hence the double slash. The system reads it as one, so the pack is still found.
        QCOMPARE(gLangFile, f_->folder().filePath(QStringLiteral("Sprachen/Packs//en/en.lng")));
        QCOMPARE(gLanguage, QStringLiteral("English"));
        QCOMPARE(QDir::currentPath(), QDir(f_->folder().path()).canonicalPath());
    }

    void missingMapFile_data() {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("reported");
        // Three files are gone but one is reported: the check stops at the first, and it looks at
        // the data files before the pictures.
        QTest::newRow("first data file before the pictures")
            << QStringList{"halvenor.data", "halvenor.jpg", "kelstrand.jpg"} << QStringList{}
            << "halvenor.data";
        // A file of zero length counts as missing.
        QTest::newRow("empty data file")
            << QStringList{} << QStringList{"kelstrand.data"} << "kelstrand.data";
        QTest::newRow("last data file")
            << QStringList{"ancestors.data"} << QStringList{} << "ancestors.data";
        QTest::newRow("a picture") << QStringList{"ulmarak.jpg"} << QStringList{} << "ulmarak.jpg";
        // Empty and missing files share one order: durashi.jpg comes before ancestors.jpg in the
        // table, so the empty one is reported.
        QTest::newRow("empty picture before a missing one")
            << QStringList{"ancestors.jpg"} << QStringList{"durashi.jpg"} << "durashi.jpg";

        // The ten files in the table's order, the data files first: with one
        // file and all after it gone or empty, that one is reported.
        QStringList order;
        for (const RegionTable::Region& region : RegionTable::regions())
            order.append(ProgramFolder::dataFileOf(region));
        for (const RegionTable::Region& region : RegionTable::regions())
            order.append(ProgramFolder::pictureFileOf(region));
        for (qsizetype i = 0; i < order.size(); ++i) {
            // This file and all after it. With five regions, i = 4 gives ancestors.data and the
            // five pictures, and ancestors.data must be the one reported.
            const QStringList later = order.mid(i);
            QTest::addRow("in the table's order: %s missing", qPrintable(order.at(i)))
                << later << QStringList{} << order.at(i);
            // The same tail, but its first file is left in place without content, and only those
            // after it are removed.
            QTest::addRow("in the table's order: %s empty", qPrintable(order.at(i)))
                << later.mid(1) << QStringList{order.at(i)} << order.at(i);
        }
    }

    void missingMapFile() {
        QFETCH(QStringList, removed);
        QFETCH(QStringList, emptied);
        QFETCH(QString, reported);
        for (const QString& name : removed)
            f_->folder().remove(name);
        for (const QString& name : emptied)
            f_->folder().writeBytes(name, QByteArray());
        // Removed in all rows, and none of them expects it to be named: the check leaves info.data
        // out.
        f_->folder().remove(QStringLiteral("info.data")); // never tested

        // Starts as true, so that the false checked below can only come from start-up.
        bool ran = true;
        frmMain& w = start(&ran);
        QVERIFY(!ran);
        QVERIFY(!w.isVisible());
        // The program is ended once and one box is shown, however many files are gone.
        QCOMPARE(f_->fake().application.endCount, 1);
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);
        const auto& box = f_->fake().messageBoxes.last();
        QCOMPARE(box.icon, platform::MessageBoxes::Icon::Critical);
        QCOMPARE(box.title, QStringLiteral("Fehler"));
        QCOMPARE(box.text, QStringLiteral("Die folgende Datei fehlt: ") +
                               f_->folder().filePath(reported) +
                               QStringLiteral("\r\nDas Programm kann nicht fortgesetzt werden."));
    }

    void missingFileInThePacksWords_data() {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<QString>("expectedTitle");
        // Data functions run before init(), when there is no program folder yet. The test puts the
        // real path in place of this mark.
        const QString path = QStringLiteral("<path>");
        // The pack holds a backslash and an "n", which the message shows as a line break. Both %s
        // take the path, not just the first.
        QTest::newRow("pack texts") << "FileNotFound=Missing: %s\\nSorry (%s)\n"
                                       "FileNotFoundCaption=Error"
                                    << "Missing: <path>\r\nSorry (<path>)"
                                    << "Error";
        // The pack in effect is English, yet a missing message text falls back to the German one
        // and not to an English default.
        QTest::newRow("no texts: German") << ""
                                          << "Die folgende Datei fehlt: <path>\r\nDas Programm "
                                             "kann nicht fortgesetzt werden."
                                          << "Fehler";
        // Text and title fall back separately, so a German text can stand under a title from the
        // pack.
        QTest::newRow("title only") << "FileNotFoundCaption=Oops"
                                    << "Die folgende Datei fehlt: <path>\r\nDas Programm kann "
                                       "nicht fortgesetzt werden."
                                    << "Oops";
    }

    void missingFileInThePacksWords() {
        QFETCH(QString, ui);
        QFETCH(QString, expectedText);
        QFETCH(QString, expectedTitle);
        f_->folder().writeConfig(QStringLiteral("[general]\nlanguage=en\n"));
        // The texts go into the [ui] section. For the row without texts that section stays empty.
        f_->folder().writePack(QStringLiteral("en"), englishPack(QStringLiteral("[ui]\n") + ui));
        f_->folder().remove(QStringLiteral("durashi.jpg"));
        start();
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);
        const QString path = f_->folder().filePath(QStringLiteral("durashi.jpg"));
        // The mark can occur twice in one expected text; replace() changes both places.
        QCOMPARE(f_->fake().messageBoxes.last().text,
                 QString(expectedText).replace(QStringLiteral("<path>"), path));
        QCOMPARE(f_->fake().messageBoxes.last().title, expectedTitle);
        QVERIFY(f_->fake().application.ended());
    }

    void pathIsNotReadAsALineBreak() {
        // A program folder whose path holds a backslash and "n".
        f_.reset();
        f_ = std::make_unique<MainWindowFixture>(QStringLiteral("x\\ny"));
        const QString odd = f_->folder().path();
        f_->folder().writeConfig(QStringLiteral("[general]\nlanguage=en\n"));
        // The path is "x\ny" with a real backslash. Line breaks have to be made in the pack's text
        // before the path is put in; done afterwards, they would split the path in two.
        f_->folder().writePack(QStringLiteral("en"),
                               englishPack(QStringLiteral("[ui]\nFileNotFound=Missing %s\n")));
        f_->folder().remove(QStringLiteral("halvenor.data"));
        QVERIFY(!f_->runStartUp());
        QCOMPARE(f_->fake().messageBoxes.last().text,
                 QStringLiteral("Missing ") + odd + QStringLiteral("/halvenor.data"));
    }

    void languageInEffect_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("packId");
        QTest::addColumn<QString>("packText");
        QTest::addColumn<QString>("expectedLanguage");
        QTest::addColumn<QString>("expectedFileCaption");

        QTest::newRow("German") << ""
                                << ""
                                << ""
                                << "Deutsch"
                                << "&Datei";
        QTest::newRow("English pack") << "en"
                                      << "en"
                                      << "[general]\nlanguage=English\n[menus]\nmnuFile=&File\n"
                                      << "English"
                                      << "&File";
        // Without a [menus] section the caption is the built-in English one, "File" with no access
        // key, and not the German "&Datei".
        QTest::newRow("English pack without menus") << "en"
                                                    << "en"
                                                    << "[general]\nlanguage=English\n"
                                                    << "English"
                                                    << "File";
        // A configured pack that does not exist leaves the program in German.
        QTest::newRow("configured pack missing") << "fr"
                                                 << ""
                                                 << ""
                                                 << "Deutsch"
                                                 << "&Datei";
        // A pack has to name its language to be accepted. This one doesn't, so its menu text is
        // ignored as well.
        QTest::newRow("pack without a language name") << "xx"
                                                      << "xx"
                                                      << "[menus]\nmnuFile=Xile\n"
                                                      << "Deutsch"
                                                      << "&Datei";
        // "Deutsch" is also the default name, but a real pack of that name is used like any other,
        // with its own language name and captions.
        QTest::newRow("a pack named Deutsch")
            << "Deutsch"
            << "Deutsch"
            << "[general]\nlanguage=Bairisch\n[menus]\nmnuFile=Datei!\n"
            << "Bairisch"
            << "Datei!";
    }

    void languageInEffect() {
        QFETCH(QString, configured);
        QFETCH(QString, packId);
        QFETCH(QString, packText);
        QFETCH(QString, expectedLanguage);
        QFETCH(QString, expectedFileCaption);
        // For the German row this writes a "language=" line with no value, which has to act like
        // no setting.
        f_->folder().writeConfig(QStringLiteral("[general]\nlanguage=") + configured +
                                 QLatin1Char('\n'));
        if (!packId.isEmpty())
            f_->folder().writePack(packId, packText);
        start();
        QCOMPARE(gLanguage, expectedLanguage);
        // gLangName repeats what was configured, even where gLanguage shows that the pack was not
        // used.
        QCOMPARE(gLangName, configured.isEmpty() ? QStringLiteral("Deutsch") : configured);
        QCOMPARE(caption("mnuFile"), expectedFileCaption);
    }

    void translationTableBuiltAtStart() {
        f_->folder().writeConfig(QStringLiteral("[general]\nlanguage=en\n"));
        f_->folder().writePack(QStringLiteral("en"),
                               englishPack(QStringLiteral("[entities]\nWolf=Wolfie\nBär=Bear\n")));
        start();
        // The keys keep the order of the pack's [entities] section, and the umlaut survives the
        // reading of the file.
        QCOMPARE(gTransKeys, (QStringList{QStringLiteral("Wolf"), QString::fromUtf8("Bär")}));
        // Blanks around a name are dropped before it is looked up, and the translation comes back
        // without them.
        QCOMPARE(TranslateEntityName(QStringLiteral(" Wolf ")), QStringLiteral("Wolfie"));
    }

    void languageChooserAtStart_data() {
        QTest::addColumn<QString>("windowsLanguage");
        QTest::addColumn<bool>("packInEffect");
        QTest::addColumn<bool>("chooserOpens");
        // "deu" is recognised in upper or lower case and with blanks around it. The chooser then
        // stays closed.
        QTest::newRow("deu") << "deu" << false << false;
        QTest::newRow("DEU") << "DEU" << false << false;
        QTest::newRow("blanks around") << " Deu " << false << false;
        // Other kinds of German don't count: "des" and "dea" open the chooser just as English
        // does.
        QTest::newRow("Swiss German") << "des" << false << true;
        QTest::newRow("Austrian German") << "dea" << false << true;
        QTest::newRow("English") << "ENU" << false << true;
        QTest::newRow("unreadable") << "" << false << true;
        // A pack that is already in effect keeps the chooser closed, whatever Windows reports.
        QTest::newRow("pack in effect") << "ENU" << true << false;
    }

    void languageChooserAtStart() {
        QFETCH(QString, windowsLanguage);
        QFETCH(bool, packInEffect);
        QFETCH(bool, chooserOpens);
        // The empty string marks the unreadable case, where the registry value is taken away
        // rather than set to an empty text.
        if (windowsLanguage.isEmpty())
            f_->fake().registry.removeValue(platform::FakeRegistry::kLanguageValueName);
        else
            f_->fake().registry.setLanguage(windowsLanguage);
        if (packInEffect) {
            f_->folder().writeConfig(QStringLiteral("[general]\nlanguage=en\n"));
            f_->folder().writePack(QStringLiteral("en"), englishPack());
        }
        QVERIFY(f_->runStartUp());
        // The fake notes the names of the dialogs it was asked to show, so this also fails if some
        // other dialog opens.
        QCOMPARE(f_->fake().modalDialogs.shown,
                 chooserOpens ? QStringList{QStringLiteral("frmLang")} : QStringList());
    }

    // Qt's own texts (the key names in the menus, its dialogs' buttons) speak
    // the language in effect, not the user's.
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<QByteArray>("user");  // the locale, LC_ALL
        QTest::addColumn<QString>("packName"); // empty: German
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("English, German user") << QByteArray("de_DE.UTF-8") << "English"
                                              << "Ctrl+P"
                                              << "Cancel";
        QTest::newRow("German, English user") << QByteArray("en_US.UTF-8") << ""
                                              << "Strg+P"
                                              << "Abbrechen";
        QTest::newRow("German, C user") << QByteArray("C.UTF-8") << ""
                                        << "Strg+P"
                                        << "Abbrechen";
        QTest::newRow("Français, German user") << QByteArray("de_DE.UTF-8") << "Français"
                                               << "Ctrl+P"
                                               << "Annuler";
        // Qt has no texts for this language name, so those of the user's language stay: German key
        // names here, English ones in the next row.
        QTest::newRow("none of Qt's, German user") << QByteArray("de_DE.UTF-8") << "Klingonisch"
                                                   << "Strg+P"
                                                   << "Abbrechen";
        QTest::newRow("none of Qt's, English user") << QByteArray("en_US.UTF-8") << "Klingonisch"
                                                    << "Ctrl+P"
                                                    << "Cancel";
    }

    void qtTextsFollowTheLanguage() {
        // Without Qt's German file the expected "Strg" and "Abbrechen" could not appear, so the
        // test is skipped rather than failed.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
        QFETCH(QByteArray, user);
        QFETCH(QString, packName);
        QFETCH(QString, shortcut);
        QFETCH(QString, cancel);
        const QByteArray savedUser = qgetenv("LC_ALL");
        // A failing QCOMPARE returns from the function at once. The guard puts the environment
        // back on that way out too.
        const auto restoreUser = qScopeGuard([&] { qputenv("LC_ALL", savedUser); });
        qputenv("LC_ALL", user);
        // As the program comes up: Qt's texts in the user's language.
        platform::installQtTranslations(QLocale(QString::fromLatin1(user)));
        if (!packName.isEmpty()) {
            // The pack's folder is "xx" in all rows, so only the language name inside it can
            // decide which of Qt's texts are loaded.
            f_->folder().writeConfig(QStringLiteral("[general]\nlanguage=xx\n"));
            f_->folder().writePack(QStringLiteral("xx"),
                                   QStringLiteral("[general]\nlanguage=%1\n").arg(packName));
        }
        frmMain& w = start();
        // NativeText uses the translated key names. The portable form would read "Ctrl" in any
        // language.
        QCOMPARE(
            w.menuAction(QStringLiteral("miPrint"))->shortcut().toString(QKeySequence::NativeText),
            shortcut);
        // Made after start-up, so that its buttons take their texts from the translations now
        // installed. It is never shown.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), QStringLiteral("Text"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
    }

    // The designed size where it fits the screen with its frame, else the
    // largest of the same proportions that fits; centred either way.
    void firstSize_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<bool>("designed");
        // At 15 twips per pixel the design measures 15360 / 15 = 1024 by 11535 / 15 = 769 pixels,
        // which fits here with its frame.
        QTest::newRow("1600x1200") << QRect(0, 0, 1600, 1200) << 15.0 << true;
        // The screen area starts 24 pixels down. The window has to be centred within that area and
        // not on the whole display.
        QTest::newRow("1024x768 under a panel") << QRect(0, 24, 1024, 744) << 15.0 << false;
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << 15.0 << false;
        // At 7.5 twips per pixel the design doubles to 2048 by 1538. With 25 pixels of frame
        // height it needs 1563 of the 1600.
        QTest::newRow("2560x1600, double scale") << QRect(0, 0, 2560, 1600) << 7.5 << true;
        QTest::newRow("1600x1200, double scale") << QRect(0, 0, 1600, 1200) << 7.5 << false;
        QTest::newRow("1024x768, double scale") << QRect(0, 0, 1024, 768) << 7.5 << false;
    }

    void firstSize() {
        QFETCH(QRect, screen);
        QFETCH(double, twipsPerPixel);
        QFETCH(bool, designed);
        // Left, top, right and bottom: the frame adds 2 pixels to the width and 25 to the height.
        const QMargins frame(1, 20, 1, 5);
        f_->fake().screenMetrics.available = screen;
        f_->fake().screenMetrics.x = f_->fake().screenMetrics.y = twipsPerPixel;
        f_->fake().screenMetrics.frame = frame;
        frmMain& w = start();

        const QSize client = w.centralWidget()->size();
        const QSize designedClient(int(15360 / twipsPerPixel), int(11535 / twipsPerPixel));
        // pos() is the corner of the frame, while size() leaves the frame out, so the size has to
        // grow by it to give the outer rectangle.
        const QRect outer(w.pos(), w.size().grownBy(frame));
        QVERIFY2(screen.contains(outer), "the window and its frame are on the screen");
        // One pixel of tolerance, because an odd remainder can't be split evenly between the two
        // sides.
        QVERIFY(qAbs(outer.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(outer.center().y() - screen.center().y()) <= 1);
        if (designed) {
            QCOMPARE(client, designedClient);
            return;
        }
        QVERIFY(client.width() < designedClient.width());
        // The height follows from the width by the design's proportions, give or take a pixel of
        // rounding.
        QVERIFY(qAbs(client.height() - client.width() * 11535.0 / 15360.0) <= 1.0);
        // At least one side has to fill the screen to within a pixel; otherwise a larger window
        // would still have fitted.
        QVERIFY2(outer.width() >= screen.width() - 1 || outer.height() >= screen.height() - 1,
                 "the largest size that fits");
    }

    void recentredOnceWhenFramed() {
        const QRect screen(0, 0, 1600, 1200);
        f_->fake().screenMetrics.available = screen;
        f_->fake().screenMetrics.frameKnown = false; // not framed yet: no frame estimated
        frmMain& w = start();
        // With no frame known, the window alone is centred.
        QVERIFY(qAbs(QRect(w.pos(), w.size()).center().y() - screen.center().y()) <= 1);

        const QMargins frame(1, 20, 1, 5);
        f_->fake().screenMetrics.frame = frame;
        f_->fake().screenMetrics.frameKnown = true;
        // Sent by hand in place of the system's activation. sendEvent() returns after the event is
        // handled, so the new position can be read straight away.
        QEvent framed(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &framed);
        const QPoint placed = w.pos();
        // The frame makes the outer rectangle 25 pixels higher, so its corner has to move up by
        // about 12 to keep the centre.
        QVERIFY(qAbs(QRect(placed, w.size().grownBy(frame)).center().y() - screen.center().y()) <=
                1);
        QVERIFY(qAbs(QRect(placed, w.size().grownBy(frame)).center().x() - screen.center().x()) <=
                1);

        // A different frame would give a different position, so an unchanged one shows that the
        // second activation moved nothing.
        f_->fake().screenMetrics.frame = QMargins(10, 40, 10, 10);
        QCoreApplication::sendEvent(&w, &framed);
        QCOMPARE(w.pos(), placed); // once only
    }

    void translateUi() {
        f_->folder().writeConfig(QStringLiteral("[general]\nlanguage=en\n"));
        // Each key tests another case: one that is not used, one spelled with a small "r" unlike
        // its menu item, and one with an empty value.
        f_->folder().writePack(QStringLiteral("en"),
                               englishPack(QStringLiteral("[menus]\nmnuExtras=Never read\n"
                                                          "miKelstrandDragonroots=Dragon roots\n"
                                                          "miUpdateZorvat=\n"
                                                          "[ui]\nComboBoxPrompt=--- Choose ---\n"
                                                          "InfoButtonToolTip=About this one\n")));
        frmMain& w = start();
        // The pack's text for this menu is passed over, and the caption is "Extras" all the same.
        QCOMPARE(caption("mnuExtras"), QStringLiteral("Extras"));
        QCOMPARE(caption("miKelstrandDragonRoots"), QStringLiteral("Dragon roots"));
        // An empty value gives the English default with its two trailing blanks, whereas a missing
        // key gives it without them, as checked further down.
        QCOMPARE(caption("miUpdateZorvat"), QStringLiteral("Update &Zorvat  ")); // empty value
        QCOMPARE(caption("miancestorsTombs"), QStringLiteral("Ancestors tobms"));
        // Takes the expected text from the table itself: this entry keeps the caption it was
        // designed with, even under a pack.
        QCOMPARE(caption("X1"), QString::fromUtf8(MenuTable::find("X1")->caption));
        QCOMPARE(caption("sep13"), QStringLiteral("|"));
        QCOMPARE(w.ListPrompt(), QStringLiteral("   --- Choose ---"));
        QCOMPARE(w.btnInfo->toolTip(), QStringLiteral("About this one"));
        QCOMPARE(gInfoButtonToolTip, QStringLiteral("About this one"));

        // Another pack without these texts: English defaults, nothing left over.
        f_->folder().writePack(QStringLiteral("en"), englishPack());
        // Called directly, without a second start-up: it has to read the changed pack and replace
        // the earlier texts, not just add to them.
        w.Translate_UI();
        QCOMPARE(caption("miKelstrandDragonRoots"), QStringLiteral("Dragonroots"));
        QCOMPARE(caption("miUpdateZorvat"), QStringLiteral("Update &Zorvat")); // key missing
        QCOMPARE(w.ListPrompt(), QStringLiteral("   ------------ Please select ------------"));
        QCOMPARE(w.btnInfo->toolTip(),
                 QStringLiteral("Displays informations about selected entity."));

        // Back to the German texts: the menus stay as they are.
        w.Translate_UI_DE();
        QCOMPARE(caption("miKelstrandDragonRoots"), QStringLiteral("Dragonroots"));
        QCOMPARE(w.ListPrompt(), QStringLiteral("  ------------ Bitte Auswählen ------------"));
    }

    void everyTranslatableMenuTakesItsDefault() {
        f_->folder().writeConfig(QStringLiteral("[general]\nlanguage=en\n"));
        f_->folder().writePack(QStringLiteral("en"), englishPack());
        start();
        int translated = 0;
        for (const MenuTable::Entry& entry : MenuTable::entries()) {
            // An entry without a language key is not translated, so there is no default to
            // compare.
            if (!entry.langKey)
                continue;
            QString expected = QString::fromUtf8(entry.englishDefault);
            // "Update &Zorvat" with two blanks at its end, for example, is expected without them.
            while (expected.endsWith(QLatin1Char(' '))) // a missing key drops them
                expected.chop(1);
            QCOMPARE(caption(entry.name), expected);
            ++translated;
        }
        // Fixed like the count of all entries: 180 of the 242 have a language key, and a loop that
        // skipped too many would fail here.
        QCOMPARE(translated, 180);
    }
};

QTEST_MAIN(tst_StartUp)
#include "tst_StartUp.moc"
