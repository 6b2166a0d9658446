/*
 * Runs the Extras window against the fixture's program folder and fake platform services, and
 * checks what it lists and how it opens a document. A test writes packs or documents into the
 * folder, calls start() with the settings text, and then either makes a frmExtras and calls
 * Form_Load() or opens it through the main window's menu handler. What was opened is read back
 * from two recorders: HTML pages from programStarter, CHM files from shell.
 */
#include "MainWindowFixture.h"

#include "controls/DesignFont.h"
#include "controls/GridListbox.h"
#include "extras/frmExtras.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class tst_frmExtras : public QObject {
    Q_OBJECT

private:
    // Holds the main window and the fakes. The windows a test makes are locals built on
    // f_->window(), so they are gone before cleanup() resets this.
    std::unique_ptr<MainWindowFixture> f_;

    static QStringList rows(const frmExtras& window) {
        QStringList texts;
        for (const GridListItem& row : window.glbExtras->Rows())
            texts.append(row.Text());
        return texts;
    }

    // Selects the row with that caption and presses the select button.
    static void choose(frmExtras& window, const QString& caption) {
        const int index = int(rows(window).indexOf(caption));
        QVERIFY(index >= 0);
        // The row is held by value, yet selecting it changes the list; the ListIndex check below
        // confirms that.
        GridListItem row = window.glbExtras->Rows().at(index);
        row.setSelected(true);
        // ListIndex counts from 1 and is 0 while nothing is selected, so the row at position 0
        // gives 1.
        QCOMPARE(window.glbExtras->ListIndex(), index + 1);
        window.btnSelect_Click();
    }

    // The shell is handed file names in double quotes, while programStarter gets the bare path.
    // This builds the quoted form for comparing shell calls.
    QString quotedInFolder(const QString& relative) const {
        return QLatin1Char('"') + f_->folder().path() + QLatin1Char('/') + relative +
               QLatin1Char('"');
    }

private Q_SLOTS:
    void init() { f_ = std::make_unique<MainWindowFixture>(); }

    void cleanup() { f_.reset(); }

    void rowsInOrder_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QStringList>("expected");
        // An empty pack stands for no language setting, which gives the German captions. Rows are
        // ordered by the caption shown and not by document: the cheat list is first in German and
        // second in English.
        QTest::newRow("German") << QString()
                                << QStringList{
                                       "Cheatliste", "Perk-Übersicht", "Pflanzen und Kräuter",
                                       "Rufliste",   "Rüstungsliste",  "Teleportsteine",
                                       "Zauberbuch"};
        QTest::newRow("pack without texts")
            << "[general]\nlanguage=English\n"
            << QStringList{"Armor list",      "Cheat list", "Perklist",         "Plant list",
                           "Reputation list", "Spellbook",  "Teleporter stones"};
    }

    void rowsInOrder() {
        QFETCH(QString, pack);
        QFETCH(QStringList, expected);
        if (!pack.isEmpty())
            f_->folder().writePack(QStringLiteral("en"), pack);
        // The settings name the language by its pack's folder, so the pack has been written before
        // the start.
        f_->start(pack.isEmpty() ? QString() : QStringLiteral("[general]\nlanguage=en\n"));
        frmExtras window(&f_->window());
        window.Form_Load();
        QCOMPARE(rows(window), expected);
        QCOMPARE(window.windowTitle(), QStringLiteral("Extras"));
        QCOMPARE(window.btnSelect->text(),
                 pack.isEmpty() ? QStringLiteral("A&uswählen") : QStringLiteral("Select"));
        QCOMPARE(window.btnAbort->text(),
                 pack.isEmpty() ? QStringLiteral("&Abbrechen") : QStringLiteral("Cancel"));
    }

    void listAsSaved() {
        f_->start();
        frmExtras window(&f_->window());
        window.Form_Load();
        const GridListbox* list = window.glbExtras;
        QCOMPARE(list->Caption(), QStringLiteral("Vorhandene Extras"));
        QCOMPARE(list->Font(), DesignFont(9.75, false));
        // Without this the font check above would also pass for a list that merely shared the
        // window's font.
        QVERIFY(list->Font() != window.font());
        QVERIFY(list->Sorted());
        QVERIFY(list->NoHeader());
    }

    void documentsByType() {
        f_->start();
        frmExtras window(&f_->window());
        window.Form_Load();
        window.btnSelect_Click(); // nothing selected: nothing happens
        QVERIFY(f_->fake().shell.calls.isEmpty());
        QVERIFY(f_->fake().programStarter.starts.isEmpty());

        choose(window, QStringLiteral("Cheatliste"));
        QCOMPARE(f_->fake().programStarter.pages(),
                 QStringList{f_->folder().filePath(QStringLiteral("EXTRAS/cheatlist.html"))});
        choose(window, QStringLiteral("Zauberbuch"));
        // A single entry shows that the cheat list, chosen before, left no trace in the shell:
        // HTML goes to programStarter and CHM to the shell.
        QCOMPARE(f_->fake().shell.files(),
                 QStringList{quotedInFolder(QStringLiteral("EXTRAS/spellbook.chm"))});
        QCOMPARE(f_->fake().shell.calls.first().verb, QStringLiteral("open"));
        QCOMPARE(f_->fake().shell.calls.first().workingFolder, f_->folder().path());
    }

    // The pages travel as paths, whatever the program folder's name holds.
    void htmlPagesFromAnOddFolder_data() { ProgramFolder::addOddFolderRows(); }

    void htmlPagesFromAnOddFolder() {
        QFETCH(QString, name);
        QFETCH(QString, configured);
        f_.reset(); // its platform fakes go before the new ones come
        // make_unique builds the new fixture before the assignment frees the old one, so without
        // the reset above both would exist at once.
        f_ = std::make_unique<MainWindowFixture>(name);
        f_->folder().writePack(QStringLiteral("en"),
                               QStringLiteral("[general]\nlanguage=English\n"));
        // Written for the German rows too, where it has to be ignored in favour of the page in
        // EXTRAS. The cheat list gets no copy, so in English it still comes from EXTRAS.
        f_->folder().writeText(QStringLiteral("LANG/en/reputationlist.html"),
                               QStringLiteral("<p>x</p>"));
        f_->start(QStringLiteral("[general]\nlanguage=") + configured + QLatin1Char('\n'));
        frmExtras window(&f_->window());
        window.Form_Load();
        const bool german = configured.isEmpty();
        choose(window, german ? QStringLiteral("Cheatliste") : QStringLiteral("Cheat list"));
        choose(window, german ? QStringLiteral("Rufliste") : QStringLiteral("Reputation list"));

        const QString folder = f_->folder().path() + QLatin1Char('/');
        const QString reputation = german ? QStringLiteral("EXTRAS/reputationlist.html")
                                          : QStringLiteral("LANG/en/reputationlist.html");
        const auto& starts = f_->fake().programStarter.starts;
        QCOMPARE(starts.size(), 2);
        QCOMPARE(starts.at(0).program, QStringLiteral("mshta.exe"));
        // The whole path is one argument and carries no quotes, so blanks in the folder's name
        // cannot split it.
        QCOMPARE(starts.at(0).arguments,
                 QStringList{folder + QStringLiteral("EXTRAS/cheatlist.html")});
        QCOMPARE(starts.at(1).program, QStringLiteral("mshta.exe"));
        QCOMPARE(starts.at(1).arguments, QStringList{folder + reputation});
    }

    void packCopies_data() {
        QTest::addColumn<QByteArray>("packCopy"); // empty: none
        QTest::addColumn<QString>("expected");
        QTest::newRow("the pack's copy") << QByteArray("chm") << "LANG/en/plantlist.chm";
        QTest::newRow("no copy") << QByteArray() << "EXTRAS/plantlist.chm";
        // Here "0" is a marker and not the content: packCopies() turns it into a file of zero
        // bytes, which must be passed over as if there were no copy.
        QTest::newRow("empty copy") << QByteArray("0") << "EXTRAS/plantlist.chm";
    }

    void packCopies() {
        QFETCH(QByteArray, packCopy);
        QFETCH(QString, expected);
        f_->folder().writePack(QStringLiteral("en"),
                               QStringLiteral("[general]\nlanguage=English\n"));
        if (packCopy == "0")
            f_->folder().writeBytes(QStringLiteral("LANG/en/plantlist.chm"), QByteArray());
        else if (!packCopy.isEmpty())
            f_->folder().writeBytes(QStringLiteral("LANG/en/plantlist.chm"), packCopy);
        f_->start(QStringLiteral("[general]\nlanguage=en\n"));
        frmExtras window(&f_->window());
        window.Form_Load();
        choose(window, QStringLiteral("Plant list"));
        QCOMPARE(f_->fake().shell.files(), QStringList{quotedInFolder(expected)});
    }

    void otherExtrasFolder() {
        // The configured name takes the place of EXTRAS in the path, while the document's file
        // name stays the same.
        f_->start(QStringLiteral("[folders]\nextras=Dokumente\n"));
        frmExtras window(&f_->window());
        window.Form_Load();
        choose(window, QStringLiteral("Teleportsteine"));
        QCOMPARE(f_->fake().shell.files(),
                 QStringList{quotedInFolder(QStringLiteral("Dokumente/teleporterstones.chm"))});
    }

    // The list opens with the focus and no row selected: the first Down
    // selects the first row, which Enter then opens.
    void firstDownSelectsTheFirstRow() {
        f_->start();
        // Neither 0, no row, nor the expected 1. A failed check inside the callback leaves only
        // the callback, and this value then makes the comparison after it fail as well.
        int selected = -1;
        f_->fake().modalDialogs.onShow = [&](QDialog* dialog) {
            auto* window = static_cast<frmExtras*>(dialog);
            dialog->activateWindow();
            // A widget has the focus only in the active window, so the wait has to come before the
            // focus check.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTRY_VERIFY(window->glbExtras->lvListView->hasFocus());
            QCOMPARE(window->glbExtras->ListIndex(), 0);
            QTest::keyClick(window->glbExtras->lvListView, Qt::Key_Down);
            selected = window->glbExtras->ListIndex();
            QTest::keyClick(window->glbExtras->lvListView, Qt::Key_Return);
        };
        // The callback runs within this call, so selected can be read as soon as it returns.
        f_->window().mnuExtras_Click();
        QCOMPARE(selected, 1);
        QCOMPARE(f_->fake().programStarter.pages(),
                 QStringList{f_->folder().filePath(QStringLiteral("EXTRAS/cheatlist.html"))});
    }

    void doubleClickAndStayingOpen() {
        f_->start();
        bool stillOpen = false;
        f_->fake().modalDialogs.onShow = [&](QDialog* dialog) {
            auto* window = static_cast<frmExtras*>(dialog);
            GridListItem first = window->glbExtras->Rows().at(0); // Cheatliste
            first.setSelected(true);
            window->glbExtras_DblClick();
            // Read before Escape closes the window; after the menu handler returns it would no
            // longer tell whether the double click had closed it.
            stillOpen = window->isVisible();
            QTest::keyClick(dialog, Qt::Key_Escape);
        };
        f_->window().mnuExtras_Click();
        QCOMPARE(f_->fake().modalDialogs.shown, QStringList{QStringLiteral("frmExtras")});
        QVERIFY(stillOpen);
        // The double click opens the page once, and closing with Escape opens nothing more.
        QCOMPARE(f_->fake().programStarter.starts.size(), 1);
    }
};

QTEST_MAIN(tst_frmExtras)
#include "tst_frmExtras.moc"
