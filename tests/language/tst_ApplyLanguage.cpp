/*
 * Picks packs in the language chooser of a main window that runs in a program folder of its own,
 * then compares what the choice leaves behind: the language globals, the bytes of zorvat.ini, menu
 * captions, Qt's own texts and the map display. A test mostly goes through start(), open() and
 * selectRow() in that order, calls the Select handler and checks the results; waysToSelect() goes
 * through the menu and real input events instead. The packs are written in init() for each run,
 * and the chooser has to be gone before the window it was opened on. Some tests restart the
 * program in the same folder to see what the saved choice leads to.
 */
#include "MainWindowFixture.h"
#include "OrdinaryUser.h"
#include "ProgramFolder.h"

#include "controls/GridListbox.h"
#include "controls/ctlLocation.h"
#include "language/frmLang.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"
#include "support/Language.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include <sys/stat.h>

namespace {

// The configuration as a user keeps it: a comment, blank lines, other
// sections; only the language's value may change.
QString config(const QString& language) {
    // Serves as both the input and the expectation: config("Deutsch") is written before a choice,
    // and config("en") is what the file must equal after it. The uneven spacing, "language = "
    // here but "NoExtras=no" below, therefore has to survive the write.
    return QStringLiteral("; Zorvat settings\n[general]\nlanguage = %1\n\n[folders]\n"
                          "lang=LANG\n[special]\nNoExtras=no\n")
        .arg(language);
}

// The doubled backslash puts the two characters \n into the pack file, not a line break; the
// message box is later expected to show them as "\r\n". The single entity, Olaf, makes the
// translation table after loading this pack exactly one key long.
const QString kEnglish = QStringLiteral(
    "[general]\nlanguage=English\n[menus]\nmnuFile=File EN\nmiDurashiDragonroots=Roots EN\n"
    "[ui]\nComboBoxPrompt=Pick one\n[entities]\nOlaf=Olaf EN\n"
    "[frmLang]\ncaption=Choose EN\nsavefailed=Not saved in EN:\\n%s\n");

// The caption a menu entry carries after a switch to German at run time. It is the one from the
// menu table except for miDurashiDragonroots, which gets the plural; a fresh start in German shows
// the singular, as nextStartShowsTheDesignCaption() checks.
QString germanCaption(const MenuTable::Entry& entry) {
    return QString::fromLatin1(entry.name) == QLatin1String("miDurashiDragonroots")
               ? QStringLiteral("&Drachenwurzeln")
               : QString::fromUtf8(entry.caption);
}

} // namespace

// Select in the language chooser: the language state, the configuration, the
// main window's captions and its map display.
class tst_ApplyLanguage : public QObject {
    Q_OBJECT

private:
    // The chooser is built on the window inside f_ and must not outlive it. Declared after f_,
    // chooser_ is destroyed first, and cleanup() keeps the same order.
    std::unique_ptr<MainWindowFixture> f_;
    std::unique_ptr<frmLang> chooser_;

    // The configuration has to be on disk before start-up, which reads the language from it. The
    // argument is a pack id or "Deutsch", not the name a pack gives itself: "en", not "English".
    void start(const QString& language) {
        f_->folder().writeConfig(config(language));
        QVERIFY(f_->runStartUp());
        // A view on the map, so that clearing it shows.
        f_->window().ChangeMulti(f_->window().MAP_HALVENOR, f_->window().DATA_HALVENOR,
                                 QStringLiteral("NPC"), QStringLiteral("&Halvenor: &NPCs"), false);
        QVERIFY(!f_->window().DOT.at(0)->isHidden());
    }

    // Opens the chooser without a modal loop, so a test can call btnSelect_Click() itself and look
    // at the state afterwards. Form_Load() runs first because selectRow() needs the filled list,
    // and show() matters because the later checks for a closed dialog would pass without it.
    frmLang& open() {
        chooser_ = std::make_unique<frmLang>(&f_->window());
        chooser_->Form_Load();
        chooser_->show();
        return *chooser_;
    }

    // Selects the row of a pack id, or of German for "*", and only that one.
    void selectRow(const QString& id) {
        // Rows are told apart by their tag, the path of the language file: for "en" it is
        // gLangPath followed by "en/en.lng". The German row has no file and carries "*" itself.
        const QString tag = id == "*" ? id : gLangPath + id + '/' + id + ".lng";
        bool found = false;
        for (GridListItem row : chooser_->glbLang->Rows()) {
            row.setSelected(false);
            if (row.Tag() == tag) {
                row.setSelected(true);
                found = true;
            }
        }
        QVERIFY(found);
        // ListIndex() counts from 1 while Rows() counts from 0: with the third row selected it
        // gives 3 and the row is Rows()[2]. The comparison makes sure that the list reports the
        // row just marked, and not an earlier selection.
        QCOMPARE(chooser_->glbLang->Rows().value(chooser_->glbLang->ListIndex() - 1).Tag(), tag);
    }

    // Raw bytes, so that encoding and line ends count in the comparisons as much as the text. A
    // file that cannot be opened gives an empty array, which no expected configuration equals.
    QByteArray configBytes() const {
        QFile file(f_->folder().filePath(QStringLiteral("zorvat.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Sends the expected text through the folder's own writer and reads it back, so it is compared
    // in the form a file has on disk. This creates expected.ini beside the configuration, so it
    // must be called while the folder is still writable.
    QByteArray expectedConfig(const QString& language) {
        const QString path =
            f_->folder().writeText(QStringLiteral("expected.ini"), config(language));
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString caption(const char* name) const {
        return f_->window().menuAction(QString::fromLatin1(name))->text();
    }

    // Means something only after start(), which has put a view on the map and checked that the
    // first dot shows. The pictures are compared as images because QPixmap has no comparison of
    // its own.
    void verifyMapCleared() {
        for (const ctlLocation* dot : std::as_const(f_->window().DOT))
            QVERIFY(dot->isHidden());
        QVERIFY(f_->window().lblMultiInfo->isHidden());
        QVERIFY(f_->window().cboItems->isHidden());
        QCOMPARE(f_->window().imgMap->pixmap().toImage(), f_->window().StartPicture.toImage());
    }

private Q_SLOTS:
    // Runs before every test function and every data row, so a configuration or pack changed by
    // one row never reaches the next. The packs have to exist before open(), since the chooser
    // lists what it finds.
    void init() {
        f_ = std::make_unique<MainWindowFixture>();
        QImage map(1024, 768, QImage::Format_RGB32);
        map.fill(QColor(40, 120, 60));
        map.save(f_->folder().filePath(QStringLiteral("halvenor.jpg")));
        f_->folder().writePack(QStringLiteral("en"), kEnglish);
        // Claims the name of the built-in German. Its texts are "Nein" so that any of them showing
        // up in a caption gives away that the pack was read where the built-in captions are
        // expected.
        f_->folder().writePack(QStringLiteral("de"),
                               QStringLiteral("[general]\nlanguage=Deutsch\n[menus]\nmnuFile=Nein\n"
                                              "[entities]\nOlaf=Nein\n"));
        // Has neither a [frmLang] section nor entities, so the text of a failed save has to come
        // from somewhere other than the pack.
        f_->folder().writePack(
            QStringLiteral("it"),
            QStringLiteral("[general]\nlanguage=Italiano\n[menus]\nmnuFile=File IT\n"));
        // Has no language name. Choosing it leaves gLanguage at "Deutsch" while its captions are
        // used, and the translation table is expected to stay empty although the pack lists Olaf.
        f_->folder().writePack(QStringLiteral("xx"),
                               QStringLiteral("[general]\nauthor=X\n[menus]\nmnuFile=File XX\n"
                                              "[entities]\nOlaf=Nein\n"));
    }

    // Qt Test calls this after a failed or skipped test too, so the chooser is taken down before
    // the window on those paths as well.
    void cleanup() {
        chooser_.reset();
        f_.reset();
    }

    void choose_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("row"); // a pack id, or "*"
        // The name and the id part ways: for the row "xx" after German, gLanguage is expected to
        // be "Deutsch" while gLangName and the configuration hold "xx".
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("file"); // a pack id, or "*"
        QTest::addColumn<bool>("germanCaptions");
        QTest::addColumn<QStringList>("table"); // the translation keys afterwards
        const QStringList english{"Olaf"};
        QTest::newRow("German while German") << "Deutsch"
                                             << "*"
                                             << "Deutsch"
                                             << "Deutsch"
                                             << "*" << true << QStringList();
        // The table is not emptied by the switch to German: the start with "en" filled it with
        // Olaf, and that key is still expected afterwards.
        QTest::newRow("German after a pack") << "en"
                                             << "*"
                                             << "Deutsch"
                                             << "Deutsch"
                                             << "*" << true << english;
        QTest::newRow("the pack in effect") << "en"
                                            << "en"
                                            << "English"
                                            << "en"
                                            << "en" << false << english;
        QTest::newRow("a pack named Deutsch") << "en"
                                              << "de"
                                              << "Deutsch"
                                              << "de"
                                              << "de" << true << english;
        QTest::newRow("a pack without a name") << "Deutsch"
                                               << "xx"
                                               << "Deutsch"
                                               << "xx"
                                               << "xx" << false << QStringList();
    }

    void choose() {
        QFETCH(QString, configured);
        QFETCH(QString, row);
        QFETCH(QString, language);
        QFETCH(QString, id);
        QFETCH(QString, file);
        QFETCH(bool, germanCaptions);
        QFETCH(QStringList, table);
        start(configured);
        open();
        selectRow(row);
        // The pack in effect rebuilds the table; nothing else may touch it.
        if (QTest::currentDataTag() == QLatin1String("the pack in effect"))
            gTransKeys.clear();

        chooser_->btnSelect_Click();

        QCOMPARE(gLanguage, language);
        QCOMPARE(gLangName, id);
        // For German gLangFile is the plain "*"; for a pack it is the same path that selectRow()
        // looks for as the row's tag.
        QCOMPARE(gLangFile, file == "*" ? file : gLangPath + file + '/' + file + ".lng");
        QCOMPARE(configBytes(), expectedConfig(id));
        QCOMPARE(gTransKeys, table);
        QVERIFY(!chooser_->isVisible());
        QCOMPARE(chooser_->result(), int(QDialog::Accepted));
        verifyMapCleared();

        if (germanCaptions) {
            for (const MenuTable::Entry& entry : MenuTable::entries()) {
                // Entries without a language key are not translated, so they are left out here;
                // sep13 below stands for them.
                if (entry.langKey)
                    QCOMPARE(caption(entry.name), germanCaption(entry));
            }
            QCOMPARE(f_->window().ListPrompt(),
                     QStringLiteral("  ------------ Bitte Auswählen ------------"));
        } else {
            // Just two kinds of row get here, "en" and "xx". What a pack lacks falls back to
            // English, not to German: "xx" has no Dragonroots entry and shows "Dragonroots", and
            // neither pack has miQuit, so both show "&Quit".
            const bool english = id == QLatin1String("en");
            QCOMPARE(caption("mnuFile"), english ? QStringLiteral("File EN") : "File XX");
            QCOMPARE(caption("miDurashiDragonroots"),
                     english ? QStringLiteral("Roots EN") : "Dragonroots");
            QCOMPARE(caption("miQuit"), QStringLiteral("&Quit"));
            // The prompt from the pack is shown with three blanks in front: "Pick one" becomes "
            // Pick one".
            QCOMPARE(f_->window().ListPrompt(),
                     english ? QStringLiteral("   Pick one")
                             : QStringLiteral("   ------------ Please select ------------"));
        }
        // Separators and the hidden block markers keep their design captions.
        QCOMPARE(caption("sep13"), QString::fromUtf8(MenuTable::find("sep13")->caption));
    }

    // Qt's own texts switch with the language: the key names in the menus and
    // the buttons of its dialogs.
    void qtTextsSwitch_data() {
        // The user's locale should count only when Qt has no translation for the chosen language.
        // That is why the rows mostly pair a language with a locale that disagrees: German chosen
        // under en_US must still give "Strg+P".
        QTest::addColumn<QByteArray>("user"); // the locale, LC_ALL
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("a pack after German, German user") << QByteArray("de_DE.UTF-8") << "Deutsch"
                                                          << "en"
                                                          << "Ctrl+P"
                                                          << "Cancel";
        QTest::newRow("German after a pack, English user") << QByteArray("en_US.UTF-8") << "en"
                                                           << "*"
                                                           << "Strg+P"
                                                           << "Abbrechen";
        QTest::newRow("a pack named Deutsch") << QByteArray("C.UTF-8") << "en"
                                              << "de"
                                              << "Strg+P"
                                              << "Abbrechen";
        // The pack leaves gLanguage at "Deutsch", so Qt's texts are German here although the menu
        // captions come from the pack.
        QTest::newRow("a pack without a name") << QByteArray("C.UTF-8") << "en"
                                               << "xx"
                                               << "Strg+P"
                                               << "Abbrechen";
        QTest::newRow("Italiano") << QByteArray("C.UTF-8") << "Deutsch"
                                  << "it"
                                  << "Ctrl+P"
                                  << "Annulla";
        // This pack calls itself "Klingonisch", for which Qt has no texts. This row and the next
        // choose it under two locales, and the key name follows the user: "Strg" for de_DE, "Ctrl"
        // for en_US.
        QTest::newRow("none of Qt's, German user") << QByteArray("de_DE.UTF-8") << "en"
                                                   << "kl"
                                                   << "Strg+P"
                                                   << "Abbrechen";
        QTest::newRow("none of Qt's, English user") << QByteArray("en_US.UTF-8") << "Deutsch"
                                                    << "kl"
                                                    << "Ctrl+P"
                                                    << "Cancel";
    }

    void qtTextsSwitch() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
        QFETCH(QByteArray, user);
        QFETCH(QString, configured);
        QFETCH(QString, row);
        QFETCH(QString, shortcut);
        QFETCH(QString, cancel);
        const QByteArray savedUser = qgetenv("LC_ALL");
        // A guard, because a failing check returns from the function early and the changed locale
        // would otherwise reach the tests that follow. An unset variable is put back as an empty
        // one, which locale lookup treats the same.
        const auto restoreUser = qScopeGuard([&] { qputenv("LC_ALL", savedUser); });
        qputenv("LC_ALL", user);
        f_->folder().writePack(QStringLiteral("kl"),
                               QStringLiteral("[general]\nlanguage=Klingonisch\n"));
        start(configured);
        open();
        selectRow(row);
        chooser_->btnSelect_Click();

        QCOMPARE(f_->window()
                     .menuAction(QStringLiteral("miPrint"))
                     ->shortcut()
                     .toString(QKeySequence::NativeText),
                 shortcut);
        // Built after the switch, as standard buttons take their text from the translations
        // installed when they are created. The box is never shown.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), QStringLiteral("Text"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
    }

    // A menu shown before the switch measures its items anew, though no
    // caption changed: the key names did ("Ctrl+P" to "Control+P").
    void menusMeasureQtsNewKeyNames() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_es.qm")))
            QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
        // Neither this pack nor the Spanish one has a [menus] section, so the captions are the
        // same before and after. Any change in the menu's width can then come only from the key
        // names.
        f_->folder().writePack(QStringLiteral("aa"),
                               QStringLiteral("[general]\nlanguage=English\n"));
        f_->folder().writePack(QStringLiteral("es"),
                               QString::fromUtf8("[general]\nlanguage=Español\n"));
        start(QStringLiteral("aa"));
        QMenu* file = f_->window().submenu(QStringLiteral("mnuFile"));
        // Asking for the size makes the menu lay out its items with "Ctrl+W". Without this call
        // there would be no earlier measurement for the switch to make outdated.
        const QSize before = file->sizeHint();
        open();
        selectRow(QStringLiteral("es"));
        chooser_->btnSelect_Click();
        QCOMPARE(caption("miQuit"), QStringLiteral("&Quit"));
        QCOMPARE(f_->window()
                     .menuAction(QStringLiteral("miQuit"))
                     ->shortcut()
                     .toString(QKeySequence::NativeText),
                 QStringLiteral("Control+W"));

        // As a menu of the same items, new, measures them.
        QMenu fresh;
        // The same font, so the two menus differ in nothing but when they were measured. The
        // actions are shared with the file menu and stay owned by the window.
        fresh.setFont(file->font());
        fresh.addActions(file->actions());
        QVERIFY(fresh.sizeHint().width() > before.width());
        // Retries while handling events, since the menu may be measured again only when a posted
        // event arrives. The check before it shows that the longer key names really need more
        // width, so an unchanged menu cannot pass.
        QTRY_COMPARE(file->sizeHint(), fresh.sizeHint());
    }

    // Starts with a pack and an open map view, so that a handler that went ahead without a row
    // would show in the configuration, the captions or the hidden dots.
    void withoutSelectionNothingHappens() {
        start(QStringLiteral("en"));
        open();
        for (GridListItem row : chooser_->glbLang->Rows())
            row.setSelected(false);
        const QByteArray before = configBytes();
        chooser_->btnSelect_Click();
        QVERIFY(chooser_->isVisible());
        QCOMPARE(configBytes(), before);
        QCOMPARE(gLangName, QStringLiteral("en"));
        QCOMPARE(caption("mnuFile"), QStringLiteral("File EN"));
        QVERIFY(!f_->window().DOT.at(0)->isHidden());
    }

    void waysToSelect_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Select button") << "button";
        QTest::newRow("Enter in the list") << "enter";
        QTest::newRow("double click") << "double click";
    }

    void waysToSelect() {
        QFETCH(QString, how);
        start(QStringLiteral("Deutsch"));
        // Set before mnuLanguage_Click(), which opens the chooser as a modal dialog: the hook does
        // the user's part while the dialog is up, and the checks after the call see the finished
        // choice.
        f_->fake().modalDialogs.onShow = [how](QDialog* dialog) {
            auto* chooser = static_cast<frmLang*>(dialog);
            QTreeWidget* view = chooser->glbLang->lvListView;
            const auto rows = view->findItems(QStringLiteral(" English"), Qt::MatchExactly);
            QCOMPARE(rows.size(), 1);
            const QPoint english = view->visualItemRect(rows.at(0)).center();
            // Selects the row first, as the button and the Enter key act on the current selection.
            // The spy is created after this click and before the deciding input, so it counts what
            // that input alone sets off.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, english);
            // Applied once: the key reaches the dialog a single time.
            QSignalSpy accepted(dialog, &QDialog::accepted);
            if (how == "button")
                QTest::mouseClick(chooser->btnSelect, Qt::LeftButton);
            else if (how == "enter")
                QTest::keyClick(view, Qt::Key_Return);
            else
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, english);
            QVERIFY(!dialog->isVisible());
            QCOMPARE(accepted.size(), 1);
        };
        f_->window().mnuLanguage_Click();
        QCOMPARE(gLangName, QStringLiteral("en"));
        QCOMPARE(caption("mnuFile"), QStringLiteral("File EN"));
        QCOMPARE(configBytes(), expectedConfig(QStringLiteral("en")));
    }

    // A pack folder named like its language, beyond ASCII: the configuration
    // keeps the id in Windows-1252, the next start finds the pack by it, and
    // the pack's own folder gives the translated descriptions.
    void packIdBeyondAscii() {
        const QString id = QStringLiteral("Français");
        f_->folder().writePack(id, QStringLiteral("[general]\nlanguage=Français\n[menus]\n"
                                                  "mnuFile=&Fichier\n[entities]\nOlaf=Olaf FR\n"));
        // Lies below LANG, the folder the configuration names under [folders], in the pack's own
        // subfolder.
        const QString info = f_->folder().writeText(QStringLiteral("LANG/Français/info.data"),
                                                    QStringLiteral("[info]\nOlaf=Un guerrier.\n"));
        start(QStringLiteral("Deutsch"));
        open();
        selectRow(id);
        chooser_->btnSelect_Click();
        QCOMPARE(gLangName, id);
        QCOMPARE(configBytes(), expectedConfig(id));
        // The literal is split after \xE7 because a hexadecimal escape takes in every hex digit
        // that follows, and the "a" of "ais" is one.
        QVERIFY(configBytes().contains("language = Fran\xE7"
                                       "ais\r\n"));

        // The chooser belongs to the window of the run that ends here, so it goes before the
        // restart.
        chooser_.reset();
        QVERIFY(f_->restart());
        QCOMPARE(gLangName, id);
        QCOMPARE(gLanguage, id);
        QCOMPARE(gLangFile, gLangPath + id + '/' + id + ".lng");
        QCOMPARE(caption("mnuFile"), QStringLiteral("&Fichier"));
        QCOMPARE(gTransKeys, QStringList{QStringLiteral("Olaf")});
        // Canonical paths, so that two spellings of one file compare equal. A missing file would
        // give an empty path, which cannot match the existing info.data.
        QCOMPARE(QFileInfo(DescriptionFile(f_->window().DATA_INFO)).canonicalFilePath(),
                 QFileInfo(info).canonicalFilePath());
    }

    // Only the configuration may be writable (a shared or packaged install),
    // or not even that: the choice applies for this run all the same.
    void saveFailureIsReported_data() {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<QString>("row"); // a pack id, or "*"
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");     // empty: no message
        QTest::addColumn<QString>("text");      // "%s": the configuration's path
        QTest::addColumn<QByteArray>("stored"); // the configuration's bytes; empty: as written
        const QString german =
            QString::fromUtf8("Die Sprachwahl konnte nicht gespeichert werden:\r\n%s");
        QTest::newRow("German, file read-only")
            << 0777 << 0444 << "*"
            << "Deutsch" << QString::fromUtf8("Sprache auswählen") << german << QByteArray();
        QTest::newRow("a pack with the text, file read-only")
            << 0777 << 0444 << "en"
            << "English"
            << "Choose EN"
            << "Not saved in EN:\r\n%s" << QByteArray();
        QTest::newRow("a pack without the text, file and folder read-only")
            << 0555 << 0444 << "it"
            << "Italiano" << QString::fromUtf8("Sprache auswählen") << german << QByteArray();
        // The one row where the save succeeds: no file can be created beside zorvat.ini, but the
        // file itself can be written in place. The empty title tells the test to expect no message
        // box.
        QTest::newRow("folder read-only, file writable") << 0555 << 0666 << "en"
                                                         << "English"
                                                         << ""
                                                         << "" << QByteArray();
        // Saved as UTF-8 with an "ä" in Windows-1252 as its last byte: where
        // the bytes of a write go is not known, so nothing is written.
        QTest::newRow("UTF-8 file cut off inside a character")
            << 0777 << 0666 << "en"
            << "English"
            << "Choose EN"
            << "Not saved in EN:\r\n%s"
            << QByteArray("\xEF\xBB\xBF[general]\r\nlanguage=Deutsch\r\nname=Ba\xE4");
    }

    void saveFailureIsReported() {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QFETCH(QString, row);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        // Starts from the other language, so that the choice always has a new value to store and
        // an unchanged file really means a failed save.
        start(row == "*" ? QStringLiteral("en") : QStringLiteral("Deutsch"));
        open();
        selectRow(row);
        // Replaced only after start-up and opening, which thus see the ordinary configuration; the
        // broken bytes are met by the save alone. The snapshot below is taken after this, so it
        // holds them.
        if (!stored.isEmpty())
            f_->folder().writeBytes(QStringLiteral("zorvat.ini"), stored);
        const QByteArray before = configBytes();
        const QByteArray chosen = expectedConfig(row == "*" ? QStringLiteral("Deutsch") : row);
        const QByteArray folder = QFile::encodeName(f_->folder().path());
        const QByteArray ini =
            QFile::encodeName(f_->folder().filePath(QStringLiteral("zorvat.ini")));
        QCOMPARE(::chmod(ini.constData(), mode_t(fileMode)), 0);
        QCOMPARE(::chmod(folder.constData(), mode_t(folderMode)), 0);
        // Removing the temporary folder needs write permission on it. The guard also covers the
        // skip below and any failing check.
        const auto restore = qScopeGuard([&] { ::chmod(folder.constData(), 0700); });

        {
            // Root passes over permission bits, so the click runs as an ordinary user. The scope
            // ends right after it, and the checks run with the former rights again.
            OrdinaryUser user;
            if (!user.active())
                QSKIP("file permissions cannot be made to count here");
            chooser_->btnSelect_Click();
        }

        QCOMPARE(gLanguage, language);
        QVERIFY(!chooser_->isVisible());
        verifyMapCleared();
        QCOMPARE(caption("mnuFile"), row == "en"   ? QStringLiteral("File EN")
                                     : row == "it" ? QStringLiteral("File IT")
                                                   : germanCaption(*MenuTable::find("mnuFile")));
        if (title.isEmpty()) {
            QVERIFY(f_->fake().messageBoxes.boxes.isEmpty());
            QCOMPARE(configBytes(), chosen);
            return;
        }
        QCOMPARE(configBytes(), before);
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);
        const platform::FakeMessageBoxes::Box& box = f_->fake().messageBoxes.last();
        QCOMPARE(box.title, title);
        // replace() changes the fetched copy in place, putting the configuration's path where "%s"
        // stands, as the program is expected to do in its message.
        QCOMPARE(box.text, text.replace(QLatin1String("%s"), gIniFile));
        QCOMPARE(box.icon, platform::MessageBoxes::Icon::Critical);
    }

    void nextStartShowsTheDesignCaption() {
        start(QStringLiteral("en"));
        open();
        selectRow(QStringLiteral("*"));
        chooser_->btnSelect_Click();
        QCOMPARE(caption("miDurashiDragonroots"), QStringLiteral("&Drachenwurzeln"));

        // The restart reads "Deutsch" from the saved configuration, so the captions come from
        // start-up this time and not from a switch.
        chooser_.reset();
        QVERIFY(f_->restart());
        QCOMPARE(gLangName, QStringLiteral("Deutsch"));
        QCOMPARE(caption("miDurashiDragonroots"), QStringLiteral("&Drachenwurzel"));
    }
};

QTEST_MAIN(tst_ApplyLanguage)
#include "tst_ApplyLanguage.moc"
