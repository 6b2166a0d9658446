/*
 * Drives frmLang through Qt Test against a program folder and platform fakes held by a
 * MainWindowFixture. Where a case needs packs or a configuration, it writes them first, then
 * starts the program, then opens the dialog, because the state of the folder at those moments
 * decides the result. The dialog opens in one of two ways: open() keeps a chooser that the helpers
 * read and click from outside, while the menu command or the start-up shows it as a modal dialog
 * and the checks run inside the fake's onShow callback. Rows are numbered from 1 throughout, with
 * the built-in German in row 1 and the packs after it.
 */
#include "MainWindowFixture.h"

#include "controls/DesignFont.h"
#include "controls/GridListbox.h"
#include "controls/Hyperlinks.h"
#include "controls/Twips.h"
#include "controls/WindowPlacement.h"
#include "language/EnumFoldersEx.h"
#include "language/frmLang.h"
#include "mapwindow/WebAddresses.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"
#include "support/Language.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

// Other covers a missing picture as well as an unexpected one, so neither can match one of the
// three real pictures in a comparison.
enum class Picture { German, NoFlag, PackFlag, Other };

// The three pictures differ at pixel (1, 1): the German flag's margin is
// transparent, the no-flag picture is gold there, the packs' flags are blue.
Picture pictureOf(const QPixmap& pixmap) {
    // A null pixmap has no pixel to read, so it is sorted out before the image is sampled.
    if (pixmap.isNull())
        return Picture::Other;
    const QColor colour = pixmap.toImage().pixelColor(1, 1);
    // Transparency is tested before the colours, since a fully transparent pixel still carries
    // red, green and blue values that say nothing about the picture.
    if (colour.alpha() == 0)
        return Picture::German;
    if (colour == QColor(255, 206, 0))
        return Picture::NoFlag;
    if (colour == QColor(Qt::blue))
        return Picture::PackFlag;
    return Picture::Other;
}

// The text ends with a line break, so a case can append a further section straight after it, as
// packInEffect does.
const QString kEnglish = QStringLiteral("[general]\nlanguage=English\nversion=2.1\nauthor=Ann\n"
                                        "email=ann@packs.example\nwebsite=packs.example\n");

} // namespace

// The language chooser: its rows, the metadata it shows, the links.
class tst_frmLang : public QObject {
    Q_OBJECT

private:
    // Declared before chooser_ so that it is destroyed after it: the chooser is built on the
    // fixture's window and must not outlive it.
    std::unique_ptr<MainWindowFixture> f_;
    std::unique_ptr<frmLang> chooser_;

    // Writes a plain blue 16 by 16 bitmap, which pictureOf reports as PackFlag. The path is
    // relative to the program folder. A failing QVERIFY marks the test as failed but returns from
    // this helper alone, so the calling case still runs on.
    void writeFlag(const QString& relative) {
        QImage flag(16, 16, QImage::Format_RGB32);
        flag.fill(Qt::blue);
        // QImage::save does not create folders, so the parent has to exist beforehand.
        QDir().mkpath(QFileInfo(f_->folder().filePath(relative)).path());
        QVERIFY(flag.save(f_->folder().filePath(relative), "BMP"));
    }

    // Writes into the default LANG folder: for "en" the flag lands in LANG/en/en.bmp. Cases that
    // configure another language folder have to write their files themselves.
    void writePack(const QString& id, const QString& text, bool withFlag = true) {
        f_->folder().writePack(id, text);
        if (withFlag)
            writeFlag(QStringLiteral("LANG/%1/%1.bmp").arg(id));
    }

    // Turns "en" into a configuration of "[general]" and "language=en". Without a language a null
    // string is handed on, and the cases that wrote their own configuration beforehand count on it
    // staying in force.
    void start(const QString& language = QString()) {
        f_->start(language.isEmpty() ? QString()
                                     : QStringLiteral("[general]\nlanguage=") + language + '\n');
    }

    // Loads and shows the chooser without entering a modal loop, so the case goes on at once and
    // can inspect it. Form_Load is called by hand before show(). The chooser stays owned by
    // chooser_, and the returned reference is valid until cleanup() or another open().
    frmLang& open() {
        chooser_ = std::make_unique<frmLang>(&f_->window());
        chooser_->Form_Load();
        chooser_->show();
        return *chooser_;
    }

    // Gives the texts as the list holds them, including the blank in front. Position n in the
    // result is row n + 1.
    QStringList rowTexts() const {
        QStringList texts;
        for (const GridListItem& row : chooser_->glbLang->Rows())
            texts.append(row.Text());
        return texts;
    }

    // Collects the rows marked as selected, by the number each row reports for itself. This is
    // separate from ListIndex, which names a single row even when several are marked.
    QList<int> selectedRows() const {
        QList<int> rows;
        for (const GridListItem& row : chooser_->glbLang->Rows()) {
            if (row.Selected())
                rows.append(row.Index());
        }
        return rows;
    }

    // Takes a row number from 1 and looks up the picture by the row's icon key. If the list has no
    // picture for that key, the empty pixmap turns into Picture::Other and the comparison fails
    // instead of crashing. The row itself must exist, because at() does not accept an index out of
    // range.
    Picture rowPicture(int index) const {
        const GridListbox* list = chooser_->glbLang;
        return pictureOf(
            list->GetImage(list->Rows().at(index - 1).SmallIcon()).value_or(QPixmap()));
    }

    // The order is name, version, author, e-mail, website. germanMetaData() and the literal lists
    // in the cases depend on it.
    QStringList metaData() const {
        return {chooser_->lblCurrentLang->text(), chooser_->lblVersion->text(),
                chooser_->lblAuthor->text(), chooser_->lblEMail->text(),
                chooser_->lblWebSite->text()};
    }

    static QStringList germanMetaData() {
        return {QStringLiteral("Deutsch"), QStringLiteral("1.0.0 RC-27"), QStringLiteral("Brem"),
                WebAddresses::kMakerEMail, WebAddresses::kMakerWebSite};
    }

    // Clicks with real mouse events, so the list's own selection handling takes part. The
    // rectangle is in viewport coordinates, which is why the viewport receives the click and not
    // the view. Row 2 is top-level item 1.
    void clickRow(int index) {
        QTreeWidget* view = chooser_->glbLang->lvListView;
        const QRect rect = view->visualItemRect(view->topLevelItem(index - 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

private Q_SLOTS:
    // Qt Test calls this before each case and before each data row, so no files, fakes or settings
    // carry over. The program is not started here, because the cases must be able to fill the
    // folder first.
    void init() { f_ = std::make_unique<MainWindowFixture>(); }

    void cleanup() {
        // The chooser goes before the fixture that owns the window it was built on.
        chooser_.reset();
        f_.reset();
    }

    // With no pack in the folder the list holds just the built-in language, which is selected and
    // described in the frame.
    void germanAlone() {
        start();
        frmLang& chooser = open();
        QCOMPARE(rowTexts(), QStringList{" Deutsch"});
        // German has no language file, so its tag is "*" where the pack rows carry the path of
        // their file.
        QCOMPARE(chooser.glbLang->Rows().at(0).Tag(), QStringLiteral("*"));
        QCOMPARE(rowPicture(1), Picture::German);
        QCOMPARE(selectedRows(), QList<int>{1});
        QCOMPARE(metaData(), germanMetaData());
        QCOMPARE(pictureOf(chooser.imgCurrentLang->pixmap()), Picture::German);
        // The design texts stay while German is in effect.
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Sprache auswählen"));
        QCOMPARE(chooser.glbLang->lvListView->headerItem()->text(0),
                 QStringLiteral("Vorhandene Sprachen"));
        QVERIFY(!chooser.glbLang->NoHeader());
        QCOMPARE(chooser.glbLang->Font(), DesignFont(9.75, false));
        QCOMPARE(chooser.fraMetaData->title(), QStringLiteral("Aktuelle Sprache"));
        QCOMPARE(chooser.btnSelect->text(), QStringLiteral("A&uswählen"));
        QCOMPARE(chooser.btnAbort->text(), QStringLiteral("&Abbrechen"));
    }

    // Sets up two things that must not become rows: a folder whose name starts with a dot,
    // although it holds a complete pack, and a language file lying directly in LANG instead of in
    // a folder of its own.
    void onlyVisibleFoldersAreListed() {
        writePack(QStringLiteral("en"), kEnglish);
        writePack(QStringLiteral(".hidden"), QStringLiteral("[general]\nlanguage=Hidden\n"));
        f_->folder().writeText(QStringLiteral("LANG/notes.lng"), QStringLiteral("[general]\n"));
        start();
        open();
        QCOMPARE(rowTexts(), QStringList({" Deutsch", " English"}));
        // The chooser keeps bare folder names, whereas EnumFoldersEx with true, as called below,
        // puts the given path in front: "en" against ".../LANG/en".
        QCOMPARE(chooser_->LanguageFolders, QStringList{"en"});

        const QString lang = f_->folder().filePath(QStringLiteral("LANG/"));
        QCOMPARE(EnumFoldersEx(lang, true), QStringList{lang + "en"});
        // A folder that does not exist yields an empty list, so it looks the same as one without
        // subfolders.
        QCOMPARE(EnumFoldersEx(f_->folder().filePath(QStringLiteral("missing/")), false),
                 QStringList());
    }

    // The picture travels as an int because Picture is not declared as a meta type. "text" and
    // "shownName" are separate columns since a nameless pack shows " ?" in the list but an empty
    // name in the frame.
    void packRows_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("lng"); // "-" for no language file
        QTest::addColumn<QString>("bmp"); // "flag", "none" or "text"
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("shownName"); // in the frame, once clicked
        QTest::newRow("name and flag") << "xx" << kEnglish << "flag"
                                       << " English" << int(Picture::PackFlag) << "English";
        QTest::newRow("no flag") << "xx" << kEnglish << "none"
                                 << " English" << int(Picture::NoFlag) << "English";
        // The flag file exists but cannot be read as an image, which has to end in the same
        // picture as having no file.
        QTest::newRow("flag no picture") << "xx" << kEnglish << "text"
                                         << " English" << int(Picture::NoFlag) << "English";
        QTest::newRow("no language file") << "xx"
                                          << "-"
                                          << "flag"
                                          << " ?" << int(Picture::PackFlag) << "";
        // A name made of blanks counts as no name, so the row gets the same "?" as a pack without
        // a language file.
        QTest::newRow("empty name") << "xx"
                                    << "[general]\nlanguage=  \n"
                                    << "none"
                                    << " ?" << int(Picture::NoFlag) << "";
        QTest::newRow("blanks around the name") << "xx"
                                                << "[general]\nlanguage=  Dansk \n"
                                                << "none"
                                                << " Dansk" << int(Picture::NoFlag) << "Dansk";
        // A folder named like its language, beyond ASCII.
        QTest::newRow("id of its language name")
            << "Français"
            << "[general]\nlanguage=Français\nauthor=Ann\n"
            << "flag"
            << " Français" << int(Picture::PackFlag) << "Français";
    }

    // Builds one pack from the data row, finds its row in the list and then clicks it, so the list
    // and the frame are checked against the same files.
    void packRows() {
        QFETCH(QString, id);
        QFETCH(QString, lng);
        QFETCH(QString, bmp);
        QFETCH(QString, text);
        QFETCH(int, picture);
        QFETCH(QString, shownName);
        const QString pack = QStringLiteral("LANG/%1/%1").arg(id);
        // The folder alone makes a row, so it is created independently of the language file and
        // the flag.
        QDir().mkpath(f_->folder().filePath(QStringLiteral("LANG/") + id));
        if (lng != "-")
            f_->folder().writePack(id, lng);
        if (bmp == "flag")
            writeFlag(pack + QStringLiteral(".bmp"));
        else if (bmp == "text")
            f_->folder().writeText(pack + QStringLiteral(".bmp"), QStringLiteral("no picture"));
        start();
        open();
        // indexOf gives -1 for a missing text, which becomes row 0 and stops at the check below
        // before it is used as an index. With " Deutsch" first, " English" is found at 1 and
        // becomes row 2.
        const int row = rowTexts().indexOf(text) + 1;
        QVERIFY(row > 0);
        QCOMPARE(int(rowPicture(row)), picture);
        // The tag names the place of the language file whether or not the file exists; the "no
        // language file" row expects it too.
        QCOMPARE(chooser_->glbLang->Rows().at(row - 1).Tag(), gLangPath + id + '/' + id + ".lng");

        // Clicked, the frame shows the same flag and the file's metadata.
        clickRow(row);
        QCOMPARE(int(pictureOf(chooser_->imgCurrentLang->pixmap())), picture);
        QCOMPARE(chooser_->lblCurrentLang->text(), shownName);
        // The expected author follows from the input: both texts that contain an author line name
        // Ann, and for the others the label has to be empty.
        QCOMPARE(chooser_->lblAuthor->text(), lng.contains("author") ? "Ann" : "");
    }

    // The configuration asks for "fr" while just "en" is installed. The program then runs in
    // German, so the chooser marks row 1 and leaves the installed pack unselected.
    void configuredPackMissing() {
        writePack(QStringLiteral("en"), kEnglish);
        start(QStringLiteral("fr"));
        frmLang& chooser = open();
        QCOMPARE(selectedRows(), QList<int>{1});
        QCOMPARE(metaData(), germanMetaData());
        QCOMPARE(pictureOf(chooser.imgCurrentLang->pixmap()), Picture::German);
    }

    void packInEffect() {
        // The pack translates the caption and one button, leaves "availablelangs" empty and omits
        // the other texts, so translated, empty and missing entries are covered by one file.
        writePack(QStringLiteral("en"),
                  kEnglish + "[frmLang]\ncaption=Choose your language\nbuttonselect=&Pick\n"
                             "availablelangs=\n");
        start(QStringLiteral("en"));
        frmLang& chooser = open();
        QCOMPARE(selectedRows(), QList<int>{2});
        QCOMPARE(metaData(),
                 QStringList({"English", "2.1", "Ann", "ann@packs.example", "packs.example"}));
        QCOMPARE(pictureOf(chooser.imgCurrentLang->pixmap()), Picture::PackFlag);
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Choose your language"));
        QCOMPARE(chooser.btnSelect->text(), QStringLiteral("&Pick"));
        // What the pack leaves out (or leaves empty) shows the English text.
        QCOMPARE(chooser.glbLang->Caption(), QStringLiteral("Available languages"));
        QCOMPARE(chooser.fraMetaData->title(), QStringLiteral("Current language"));
        QCOMPARE(chooser.lblAuthorCaption->text(), QStringLiteral("Author"));
        QCOMPARE(chooser.lblEMailLabel->text(), QStringLiteral("eMail"));
        QCOMPARE(chooser.lblWebSiteLabel->text(), QStringLiteral("Website"));
        QCOMPARE(chooser.btnAbort->text(), QStringLiteral("Cancel"));
        QCOMPARE(chooser.lblVersionCaption->text(), QStringLiteral("Version:"));
        // Row texts are never translated.
        QCOMPARE(rowTexts(), QStringList({" Deutsch", " English"}));
    }

    // Unlike configuredPackMissing, the pack is there at the start and vanishes afterwards.
    // English is then still in effect but has no row, and the chooser must not fall back to
    // German's metadata.
    void packRemovedWhileRunning() {
        writePack(QStringLiteral("en"), kEnglish);
        start(QStringLiteral("en"));
        // This has to happen between start() and open(): any earlier and the start would not find
        // the pack, any later and the chooser would already have read it.
        QVERIFY(QDir(f_->folder().filePath(QStringLiteral("LANG/en"))).removeRecursively());
        frmLang& chooser = open();
        QCOMPARE(metaData(), QStringList({"", "", "", "", ""}));
        QCOMPARE(pictureOf(chooser.imgCurrentLang->pixmap()), Picture::NoFlag);
        QCOMPARE(selectedRows(), QList<int>());
        // Rows count from 1, so 0 means that the list has no current row.
        QCOMPARE(chooser.glbLang->ListIndex(), 0);
    }

    // Rows are marked by language name, not by folder. The configuration names "en", yet "en2"
    // carries the same name and is marked as well; with German in row 1 these are rows 2 and 3.
    void twoPacksOfTheCurrentName() {
        writePack(QStringLiteral("en"), kEnglish);
        writePack(QStringLiteral("en2"), kEnglish);
        start(QStringLiteral("en"));
        frmLang& chooser = open();
        QCOMPARE(selectedRows(), QList<int>({2, 3}));
        // Marked one after the other: the later one is the list's choice.
        QCOMPARE(chooser.glbLang->ListIndex(), 3);
    }

    // The match by name also covers the built-in language: a pack that calls itself Deutsch is
    // marked together with row 1 while German is in effect.
    void packNamedDeutsch() {
        writePack(QStringLiteral("de"), QStringLiteral("[general]\nlanguage=Deutsch\n"));
        start();
        open();
        QCOMPARE(rowTexts(), QStringList({" Deutsch", " Deutsch"}));
        QCOMPARE(selectedRows(), QList<int>({1, 2}));
    }

    void rowClickShowsTheRow() {
        writePack(QStringLiteral("en"), kEnglish);
        start();
        frmLang& chooser = open();
        clickRow(2);
        QCOMPARE(metaData(),
                 QStringList({"English", "2.1", "Ann", "ann@packs.example", "packs.example"}));
        QCOMPARE(pictureOf(chooser.imgCurrentLang->pixmap()), Picture::PackFlag);
        // Going back to row 1 must bring back the built-in metadata and flag, with nothing left
        // over from the pack shown before.
        clickRow(1);
        QCOMPARE(metaData(), germanMetaData());
        QCOMPARE(pictureOf(chooser.imgCurrentLang->pixmap()), Picture::German);
        // Only Select applies a row.
        QCOMPARE(gLanguage, QStringLiteral("Deutsch"));
        QCOMPARE(gLangName, QStringLiteral("Deutsch"));
    }

    void programFolderWithABackslash() {
        // "\" is part of the program folder's name; in the configuration it
        // separates folders.
        f_.reset(); // its platform fakes go before the new ones come
        f_ = std::make_unique<MainWindowFixture>(QStringLiteral("a\\b"));
        f_->folder().writeConfig(
            QStringLiteral("[folders]\nlang=Sprachen\\Packs\n[general]\nlanguage=en\n"));
        // writePack() and its flag path are fixed to LANG, so the files for the configured folder
        // are written one by one.
        f_->folder().writeText(QStringLiteral("Sprachen/Packs/en/en.lng"), kEnglish);
        writeFlag(QStringLiteral("Sprachen/Packs/en/en.bmp"));
        start();
        frmLang& chooser = open();
        QCOMPARE(rowTexts(), QStringList({" Deutsch", " English"}));
        QCOMPARE(selectedRows(), QList<int>{2});
        QCOMPARE(pictureOf(chooser.imgCurrentLang->pixmap()), Picture::PackFlag);
        QCOMPARE(rowPicture(2), Picture::PackFlag);
        // The configured "Sprachen\Packs" turns into "Sprachen/Packs", while the backslash in the
        // program folder's own name has to survive in the same path.
        QCOMPARE(chooser.glbLang->Rows().at(1).Tag(),
                 f_->folder().filePath(QStringLiteral("Sprachen/Packs/en/en.lng")));
        // Row 2 is already selected and its flag shown on opening. Going to row 1 first makes the
        // second click load the picture again through the row's tag.
        clickRow(1);
        clickRow(2);
        QCOMPARE(pictureOf(chooser.imgCurrentLang->pixmap()), Picture::PackFlag);
    }

    // The path "packs.lng/en/en.lng" contains ".lng" twice. Replacing both would look for
    // "packs.bmp/en/en.bmp", which does not exist, and the row would show the no-flag picture.
    void lngInAFolderName() {
        // Only the ending is the file type: the flag is found beside the file.
        f_->folder().writeConfig(QStringLiteral("[folders]\nlang=packs.lng\n"));
        f_->folder().writeText(QStringLiteral("packs.lng/en/en.lng"), kEnglish);
        writeFlag(QStringLiteral("packs.lng/en/en.bmp"));
        start();
        frmLang& chooser = open();
        QCOMPARE(rowPicture(2), Picture::PackFlag);
        clickRow(2);
        QCOMPARE(pictureOf(chooser.imgCurrentLang->pixmap()), Picture::PackFlag);
    }

    // The first two columns are what the pack states, the last two what the shell is expected to
    // be given. An empty "web" stands for no call at all, not for a call with an empty address.
    void links_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("web");
        QTest::newRow("plain") << "ann@packs.example"
                               << "packs.example"
                               << "mailto:ann@packs.example"
                               << "http://packs.example";
        // Empty entries are still opened, as the bare scheme.
        QTest::newRow("empty") << ""
                               << ""
                               << "mailto:"
                               << "http://";
        // The address ends at the question mark, so nothing after it reaches the mail program. The
        // path of the website, by contrast, is kept.
        QTest::newRow("query and fragment dropped")
            << "ann@packs.example?attach=/home/ann/.ssh/id_rsa"
            << "packs.example/de/"
            << "mailto:ann@packs.example"
            << "http://packs.example/de/";
        QTest::newRow("fragment dropped") << "ann@packs.example#x"
                                          << "www.packs.example"
                                          << "mailto:ann@packs.example"
                                          << "http://www.packs.example";
        // A website that brings its own http or https scheme is not given a second one in front.
        QTest::newRow("with its scheme") << "ann@packs.example"
                                         << "https://packs.example/de/"
                                         << "mailto:ann@packs.example"
                                         << "https://packs.example/de/";
        QTest::newRow("plain http scheme") << "ann@packs.example"
                                           << "http://packs.example"
                                           << "mailto:ann@packs.example"
                                           << "http://packs.example";
        // The scheme is recognised regardless of case and handed on in small letters.
        QTest::newRow("scheme in capitals") << "ann@packs.example"
                                            << "HTTPS://packs.example"
                                            << "mailto:ann@packs.example"
                                            << "https://packs.example";
        QTest::newRow("another scheme is not opened") << "ann@packs.example"
                                                      << "javascript:alert(1)"
                                                      << "mailto:ann@packs.example"
                                                      << "";
    }

    void links() {
        QFETCH(QString, email);
        QFETCH(QString, website);
        QFETCH(QString, mail);
        QFETCH(QString, web);
        writePack(QStringLiteral("en"), QStringLiteral("[general]\nlanguage=English\nemail=") +
                                            email + "\nwebsite=" + website + '\n');
        start(QStringLiteral("en"));
        frmLang& chooser = open();
        // The handlers are called directly, mail before web, which fixes the order of the recorded
        // calls. linkLabelsTakeClicks covers the way from the mouse to the handlers.
        chooser.lblEMail_Click();
        chooser.lblWebSite_Click();
        const QStringList opened = web.isEmpty() ? QStringList{mail} : QStringList{mail, web};
        QCOMPARE(f_->fake().shell.files(), opened);
        // as_const keeps the range loop from detaching the shared list of calls.
        for (const platform::FakeShell::Call& call : std::as_const(f_->fake().shell.calls)) {
            QCOMPARE(call.owner, &chooser);
            QCOMPARE(call.verb, QString());
            QCOMPARE(call.workingFolder, QString());
        }
    }

    // Clicks the website before the e-mail, the reverse of links(), so the recorded order shows
    // that each label leads to its own address.
    void linkLabelsTakeClicks() {
        start();
        frmLang& chooser = open();
        QTest::mouseClick(chooser.lblWebSite, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseClick(chooser.lblEMail, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(f_->fake().shell.files(), QStringList({"http://" + WebAddresses::kMakerWebSite,
                                                        "mailto:" + WebAddresses::kMakerEMail}));
    }

    void eachOpeningIsANewWindow() {
        start();
        int opened = 0;
        // The callback runs while the chooser is on show. A failing check inside returns from the
        // lambda and not from the case, so the code after it still runs.
        f_->fake().modalDialogs.onShow = [&](QDialog* dialog) {
            ++opened;
            auto* chooser = static_cast<frmLang*>(dialog);
            QCOMPARE(chooser->size(), QSize(Twips::toPixelsX(4590), Twips::toPixelsY(7695)));
            QVERIFY(chooser->windowFlags() & Qt::Tool);
            QVERIFY(chooser->tmrLink->isActive());
            QCOMPARE(chooser->tmrLink->interval(), Hyperlinks::kIntervalMs);
            // The records of the closed first opening are gone.
            QCOMPARE(frmLang::HyperLinks().HyperLinks().size(), 2);
            const QPoint centre = chooser->frameGeometry().center();
            // Centring in whole pixels rounds on both axes, hence the small tolerance.
            QVERIFY((centre - f_->window().frameGeometry().center()).manhattanLength() <= 2);
        };
        f_->window().mnuLanguage_Click();
        f_->window().mnuLanguage_Click();
        // Without this count the case would pass even if the callback, and with it the checks
        // inside, never ran.
        QCOMPARE(opened, 2);
        QCOMPARE(f_->fake().modalDialogs.shown, QStringList({"frmLang", "frmLang"}));
    }

    // On a German system the start-up opens no chooser; the menu command
    // opens it once.
    void menuCommandIsNoStartUpRequest() {
        start();
        QCOMPARE(f_->fake().modalDialogs.shown, QStringList()); // none at start-up
        f_->window().mnuLanguage_Click();
        QCOMPARE(f_->fake().modalDialogs.shown, QStringList{"frmLang"});
    }

    // At start-up neither window is framed yet: the chooser stands on the
    // main window as the first size put it, and, once framed, on the main
    // window where the window manager has put it.
    void startUpChooserCentredOnTheMainWindow() {
        // With this system language the start-up opens the chooser by itself, unlike in
        // menuCommandIsNoStartUpRequest.
        f_->fake().registry.setLanguage(QStringLiteral("ENU"));
        const QRect screen(0, 0, 1600, 1200);
        f_->fake().screenMetrics.available = screen;
        f_->fake().screenMetrics.frame = QMargins(1, 24, 1, 1);
        f_->fake().screenMetrics.frameKnown = false;
        int opened = 0;
        // Has to be set before start(), since the chooser appears during that call.
        f_->fake().modalDialogs.onShow = [&](QDialog* chooser) {
            ++opened;
            frmMain* main = &f_->window();
            QRect mainOuter = WindowPlacement::outerRect(main);
            QVERIFY(qAbs(mainOuter.center().x() - screen.center().x()) <= 1);
            QVERIFY(qAbs(mainOuter.center().y() - screen.center().y()) <= 1);
            QVERIFY((WindowPlacement::outerRect(chooser).center() - mainOuter.center())
                        .manhattanLength() <= 2);

            // The window manager frames the main window, placing it elsewhere,
            // then the chooser.
            f_->fake().screenMetrics.frame = QMargins(1, 20, 1, 5);
            f_->fake().screenMetrics.frameKnown = true;
            QEvent framed(QEvent::WindowActivate);
            QCoreApplication::sendEvent(main, &framed);
            main->move(main->pos() + QPoint(-60, 35));
            // Taken after the main window has moved but before the chooser hears of its own frame,
            // so the difference below is the chooser's correction alone.
            const QPoint before = chooser->pos();
            QCoreApplication::sendEvent(chooser, &framed);
            // The chooser has to follow by the same offset as the main window: 60 pixels to the
            // left and 35 down.
            QCOMPARE(chooser->pos(), before + QPoint(-60, 35));
            mainOuter = WindowPlacement::outerRect(main);
            QVERIFY((WindowPlacement::outerRect(chooser).center() - mainOuter.center())
                        .manhattanLength() <= 2);
        };
        start();
        QCOMPARE(opened, 1);
    }

    // The row of the language in effect is the list's current row: Down goes
    // on to the next language and shows it.
    void downGoesOnFromTheLanguageInEffect() {
        writePack(QStringLiteral("en"), kEnglish);
        start();
        // Filled inside the callback and compared after the dialog has closed. If a check in
        // between fails and leaves early, the list stays empty and the final comparison fails too.
        QStringList shown;
        f_->fake().modalDialogs.onShow = [&](QDialog* dialog) {
            auto* chooser = static_cast<frmLang*>(dialog);
            dialog->activateWindow();
            // Keyboard focus needs an active window, and both arrive through the event loop, so
            // the case waits for them before it sends a key.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTRY_VERIFY(chooser->glbLang->lvListView->hasFocus());
            QCOMPARE(chooser->glbLang->ListIndex(), 1);
            QTest::keyClick(chooser->glbLang->lvListView, Qt::Key_Down);
            // The list text has the blank in front and the frame's label does not, so the two
            // entries differ although they name the same language.
            shown << chooser->glbLang->Text() << chooser->lblCurrentLang->text();
        };
        f_->window().mnuLanguage_Click();
        QCOMPARE(shown, QStringList({" English", "English"}));
    }

    void escapeCloses() {
        start();
        f_->fake().modalDialogs.onShow = [](QDialog* dialog) {
            // The key goes to the list, where the focus is in use, and has to get from there to
            // the dialog.
            QTest::keyClick(static_cast<frmLang*>(dialog)->glbLang->lvListView, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        };
        f_->window().mnuLanguage_Click();
        // The program was started without a configuration file, and cancelling must not create
        // one.
        QVERIFY(!QFileInfo::exists(f_->folder().filePath(QStringLiteral("zorvat.ini"))));
        QCOMPARE(gLangName, QStringLiteral("Deutsch"));
    }
};

// The dialogs need a QApplication, which this macro sets up before it runs the slots. The class is
// declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(tst_frmLang)
#include "tst_frmLang.moc"
