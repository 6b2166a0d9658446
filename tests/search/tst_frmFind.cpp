/*
 * Drives the search window through a faked modal dialog and checks what a hit then shows on the
 * main window. A test writes its data files into the fixture's folder, calls start(), and then
 * runs searches through search() or withWindow(), which hook the fake's onShow for the time of one
 * miFind_Click(). Results are read from the main window's widgets and from the globals gLastView,
 * gFindText and Finder. The files have to be written before start(), and the window helpers need a
 * started main window. A new fixture is built for every test function and data row.
 */
#include "MainWindowFixture.h"
#include "ProgramFolder.h"
#include "TabOrder.h"

#include "controls/Twips.h"
#include "controls/ctlLocation.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"
#include "search/Finder.h"
#include "search/frmFind.h"
#include "support/Twips2Pixel_Module.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The two map pictures are told apart by colour alone. Their red values, 40 and 200, lie 160
// apart, far beyond the tolerance of near().
const QColor kHalvenorColour(40, 120, 60);
const QColor kKelstrandColour(200, 40, 40);

// Compares with a tolerance because the pictures are saved as JPEG, which is lossy and may shift a
// plain colour slightly. A channel may be off by up to 11: red 40 against 51 passes, 40 against 52
// fails.
bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 &&
           qAbs(a.blue() - b.blue()) < 12;
}

} // namespace

// The search window and the display of a hit on the main window.
class tst_frmFind : public QObject {
    Q_OBJECT

private:
    // Built by init() and destroyed by cleanup(), so references obtained from it must not be kept
    // beyond one test run.
    std::unique_ptr<MainWindowFixture> f_;

    // A null pack starts without a config or language pack, which leaves the German texts in
    // effect. An empty but non-null pack still writes both files, so English is chosen with a pack
    // that holds nothing except its [general] section. That is why the test is isNull() and not
    // isEmpty().
    frmMain& start(const QString& pack = QString()) {
        if (!pack.isNull()) {
            f_->folder().writeConfig(QStringLiteral("[general]\nlanguage=en\n"));
            f_->folder().writePack(QStringLiteral("en"),
                                   QStringLiteral("[general]\nlanguage=English\n") + pack);
        }
        return f_->start();
    }

    // Opens the search window and runs what the user does in it.
    void withWindow(const std::function<void(frmFind&)>& user) {
        // Shows that the window really appeared. Without it, a menu handler that opened nothing
        // would skip the checks inside the callback and the test would pass.
        bool ran = false;
        f_->fake().modalDialogs.onShow = [&](QDialog* dialog) {
            auto* window = qobject_cast<frmFind*>(dialog);
            // Inside a lambda a failing QVERIFY leaves just the lambda, not the test function.
            // Here ran then stays false, so the check after the click fails as well.
            QVERIFY(window);
            ran = true;
            user(*window);
        };
        f_->window().miFind_Click();
        // The callback captures ran and user by reference. It is removed before they go out of
        // scope, so that a later dialog cannot call into dead locals.
        f_->fake().modalDialogs.onShow = nullptr;
        QVERIFY(ran);
    }

    // Mode 0 searches the names, any other value the descriptions. The text must hold more than
    // blanks: otherwise btnFind is disabled, and click() on a disabled button does nothing.
    void search(const QString& text, int mode = 0) {
        withWindow([&](frmFind& window) {
            window.txtFind->setText(text);
            (mode == 0 ? window.rbNamesOnly : window.rbDescsOnly)->setChecked(true);
            window.btnFind->click();
        });
    }

    // Writes into the fixture's folder, so f_ must exist. The size of 1024 x 768 matters to
    // markerAndCaption(), where x = 1020 has to lie close to the right edge.
    void writePicture(const QString& name, const QColor& colour) {
        QImage picture(1024, 768, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(f_->folder().filePath(name)));
    }

    // Samples the middle of the displayed picture, which works at whatever size it is scaled to.
    // With no picture loaded pixelColor() gives an invalid colour whose channels read 0, and
    // near() rejects that for both maps.
    static QColor shownColour(const frmMain& main) {
        const QImage shown = main.imgMap->pixmap().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    }

    // Expected place of a marker drawn by a search hit: the map coordinate is resampled first and
    // converted to twips afterwards. The list view converts in the opposite order and shifts by
    // 65, so listSelection() can tell the two apart.
    static int hitLeft(const frmMain& main, int x) {
        return Twips2Pixel_Module::PixelsToTwipsX(main.ResampleX(x));
    }
    static int hitTop(const frmMain& main, int y) {
        return Twips2Pixel_Module::PixelsToTwipsY(main.ResampleY(y));
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row. Both pictures are there
    // before the main window starts.
    void init() {
        f_ = std::make_unique<MainWindowFixture>();
        writePicture(QStringLiteral("halvenor.jpg"), kHalvenorColour);
        writePicture(QStringLiteral("kelstrand.jpg"), kKelstrandColour);
    }

    void cleanup() { f_.reset(); }

    // The window is constructed directly here and not through the menu, so its layout and texts
    // are checked before any search or showing could change them. With no pack the captions are
    // the German ones.
    void design() {
        start();
        frmFind window(&f_->window());
        QCOMPARE(window.objectName(), QStringLiteral("frmFind"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Suchen"));
        QCOMPARE(window.size(), Twips::toPixels(0, 0, 6030, 1935).size());
        QVERIFY(window.windowFlags() & Qt::Tool);
        // The flag combines the minimize and maximize hints, so the check fails if either button
        // is offered.
        QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(window.txtFind->geometry(), Twips::toPixels(1320, 240, 4575, 330));
        QCOMPARE(window.fraOptions->geometry(), Twips::toPixels(120, 700, 4095, 1095));
        QCOMPARE(window.rbNamesOnly->parentWidget(), window.fraOptions);
        // Captions get the room they need inside their neighbours.
        const QRect descs = Twips::toPixels(120, 720, 2535, 255);
        QCOMPARE(window.rbDescsOnly->pos(), descs.topLeft());
        QCOMPARE(window.rbDescsOnly->height(), descs.height());
        // Widths are not compared with fixed numbers because the room a caption needs depends on
        // the font. They must be at least the size hint and still end before the neighbour or the
        // frame's edge.
        QVERIFY(window.rbDescsOnly->width() >= window.rbDescsOnly->sizeHint().width());
        QVERIFY(window.lblFind->width() >= window.lblFind->sizeHint().width());
        QVERIFY(window.rbDescsOnly->geometry().right() < window.fraOptions->width());
        QVERIFY(window.lblFind->geometry().right() < window.txtFind->x());
        QCOMPARE(window.btnFind->geometry(), Twips::toPixels(4560, 810, 1335, 375));
        QCOMPARE(window.btnAbort->geometry(), Twips::toPixels(4560, 1440, 1335, 375));
        QCOMPARE(window.lblFind->text(), QStringLiteral("Suchen nach:"));
        QCOMPARE(window.fraOptions->title(), QStringLiteral("Optionen"));
        QCOMPARE(window.rbNamesOnly->text(), QStringLiteral("Suche in den &Namen"));
        QCOMPARE(window.rbDescsOnly->text(), QStringLiteral("Suche in den &Beschreibungen"));
        QCOMPARE(window.btnFind->text(), QStringLiteral("&Suchen"));
        QCOMPARE(window.btnAbort->text(), QStringLiteral("&Abbrechen"));
        QVERIFY(window.btnFind->isDefault());
        QVERIFY(window.rbNamesOnly->isChecked());

        QCOMPARE(tabOrder(window, {window.txtFind, window.rbNamesOnly, window.rbDescsOnly,
                                   window.btnFind, window.btnAbort}),
                 QStringList({"txtFind", "rbNamesOnly", "rbDescsOnly", "btnFind", "btnAbort"}));
    }

    // Goes through empty, blank and valid input within a single opening of the window. Enter must
    // not close it until the text holds something other than blanks.
    void firstOpeningAndEnter() {
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\n"));
        frmMain& main = start();
        withWindow([&](frmFind& window) {
            QVERIFY(window.txtFind->text().isEmpty());
            QVERIFY(!window.btnFind->isEnabled());
            QVERIFY(window.rbNamesOnly->isChecked());
            QCOMPARE(window.focusWidget(), window.txtFind);
            // Centred on the main window.
            QVERIFY((window.frameGeometry().center() - main.frameGeometry().center())
                        .manhattanLength() <= 2);

            QTest::keyClick(window.txtFind, Qt::Key_Return);
            QVERIFY(window.isVisible());
            QTest::keyClicks(window.txtFind, QStringLiteral("   "));
            QVERIFY(!window.btnFind->isEnabled());
            QTest::keyClick(window.txtFind, Qt::Key_Return);
            QVERIFY(window.isVisible());
            // Neither refused Enter may have started a search. The expected size at this point is
            // 1, not 0.
            QVERIFY(Finder.size() == 1);

            // Needed because keyClicks() types into the existing text: without clearing, the field
            // would hold three blanks followed by "wo".
            window.txtFind->clear();
            QTest::keyClicks(window.txtFind, QStringLiteral("wo"));
            QVERIFY(window.btnFind->isEnabled());
            QTest::keyClick(window.txtFind, Qt::Key_Return);
            QVERIFY(window.isHidden());
        });
        // "wo" finds "Wolf", so part of a name is enough and upper or lower case does not matter.
        QCOMPARE(gLastView.Item, QStringLiteral("Wolf"));
        QCOMPARE(f_->fake().modalDialogs.shown, QStringList{"frmFind"});
    }

    // Bär is a real entry in the data. If Escape searched after all, gLastView.Item would change
    // to it and the test would notice, which an unknown name could not guarantee.
    void escapeCancels() {
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\nBär=2,2\n"));
        start();
        search(QStringLiteral("Wolf"));
        withWindow([](frmFind& window) {
            window.txtFind->setText(QStringLiteral("Bär"));
            QTest::keyClick(window.txtFind, Qt::Key_Escape);
            QVERIFY(window.isHidden());
        });
        QCOMPARE(gFindText, QStringLiteral("Wolf"));
        QCOMPARE(gLastView.Item, QStringLiteral("Wolf"));
        // The Cancel button has to leave the last search text alone just as Escape does.
        withWindow([](frmFind& window) { window.btnAbort->click(); });
        QCOMPARE(gFindText, QStringLiteral("Wolf"));
    }

    void reopenShowsLastSearch_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("names") << 0;
        QTest::newRow("descriptions") << 1;
    }

    void reopenShowsLastSearch() {
        QFETCH(int, mode);
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\n"));
        f_->folder().writeText(QStringLiteral("info.data"), QStringLiteral("[info]\nWolf=Wolf 1"));
        start();
        // The leading blank and the small letters are deliberate test input: the window must offer
        // the text again exactly as typed, neither trimmed nor replaced by the name of a hit.
        // Whether this search finds anything is not checked.
        search(QStringLiteral(" wolf"), mode);
        withWindow([&](frmFind& window) {
            QCOMPARE(window.txtFind->text(), QStringLiteral(" wolf"));
            // The whole text is selected from position 0, so typing replaces the old search at
            // once.
            QCOMPARE(window.txtFind->selectedText(), QStringLiteral(" wolf"));
            QCOMPARE(window.txtFind->selectionStart(), 0);
            QVERIFY(window.btnFind->isEnabled());
            QCOMPARE(window.rbNamesOnly->isChecked(), mode == 0);
            QCOMPARE(window.rbDescsOnly->isChecked(), mode == 1);
            window.btnAbort->click();
        });
    }

    void packCaptions_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QStringList>("captions");

        QTest::newRow("pack's words")
            << "[frmFind]\ncaption=Seek\nsearchfor=Seek:\noptions=Where\nsearchinnames=&Names\n"
               "searchindescriptions=&Texts\nbuttonfind=&Go\nbuttoncancel=&Stop"
            << QStringList{"Seek", "Seek:", "Where", "&Names", "&Texts", "&Go", "&Stop"};
        // The empty string literal becomes an empty but non-null QString, so start() writes an
        // English pack without a [frmFind] section. The expected texts are the built-in English
        // ones, which carry no & shortcuts.
        QTest::newRow("English defaults")
            << ""
            << QStringList{
                   "Find", "Search for:", "Options", "Search in names", "Search in descriptions",
                   "Find", "Cancel"};
    }

    void packCaptions() {
        QFETCH(QString, pack);
        QFETCH(QStringList, captions);
        start(pack);
        withWindow([&](frmFind& window) {
            // Comparing one list checks all captions together. Its order must match the order of
            // the captions column: title, label, frame, both radio buttons, then both push
            // buttons.
            QCOMPARE(QStringList({window.windowTitle(), window.lblFind->text(),
                                  window.fraOptions->title(), window.rbNamesOnly->text(),
                                  window.rbDescsOnly->text(), window.btnFind->text(),
                                  window.btnAbort->text()}),
                     captions);
            window.btnAbort->click();
        });
    }

    void header_data() {
        QTest::addColumn<QString>("pack"); // null: German in effect
        QTest::addColumn<QString>("header");

        QTest::newRow("German") << QString() << " Suchergebnis für: Wolf ";
        // Both %s are replaced by the search text, and a blank follows the pack's pattern:
        // "Result: %s (%s)" with Wolf gives "Result: Wolf (Wolf) ". A pack without the key leaves
        // just that blank, as the next row expects.
        QTest::newRow("pack") << "[frmFind]\nSearchResult=Result: %s (%s)"
                              << "Result: Wolf (Wolf) ";
        QTest::newRow("pack without the key") << ""
                                              << " ";
    }

    void header() {
        QFETCH(QString, pack);
        QFETCH(QString, header);
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\n"));
        frmMain& main = start(pack);
        search(QStringLiteral("Wolf"));
        QCOMPARE(main.lblMultiInfo->text(), header);
        QVERIFY(!main.lblMultiInfo->isHidden());
        QCOMPARE(Twips::top(main.lblMultiInfo), 0.0);
        // The label sits at the right edge with a margin of 120 twips. With an outer width of
        // 12000 and a label of 2000 its left would be 9880, so a longer text moves the left edge
        // and not the right one.
        QCOMPARE(Twips::left(main.lblMultiInfo),
                 main.outerWidthTwips() - Twips::width(main.lblMultiInfo) - 120);
    }

    void markerAndCaption_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("captionLeft");

        QTest::newRow("caption right of the marker") << 300 << false;
        // On a picture 1024 wide, x = 1020 leaves 4 pixels to the right, too little for a caption,
        // so it has to change sides.
        QTest::newRow("near the right edge: left of it") << 1020 << true;
    }

    void markerAndCaption() {
        QFETCH(int, x);
        QFETCH(bool, captionLeft);
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=%1,200\n").arg(x));
        f_->folder().writeText(QStringLiteral("info.data"),
                               QStringLiteral("[info]\nWolf=Line1\\nLine2"));
        frmMain& main = start();
        // Puts the all-markers view on screen first. Without it the checks below that its markers,
        // labels and list are hidden would prove nothing, and no multi caption would have been in
        // play.
        main.ChangeMulti(main.MAP_HALVENOR, main.DATA_HALVENOR, QStringLiteral("NPC"),
                         QStringLiteral("Halvenor: NPC"), false);
        // Switched off by hand so that finding it enabled after the first search shows that the
        // hit did it.
        main.menuAction(QStringLiteral("miPrint"))->setEnabled(false);

        // The second round starts from a displayed hit instead of the all-markers view. Offsets
        // that added up from one display to the next would show as a moved marker or caption.
        for (int round = 0; round < 2; ++round) { // the same place both times
            search(QStringLiteral("wolf"));
            QVERIFY(main.menuAction(QStringLiteral("miPrint"))->isEnabled());
            QCOMPARE(Twips::left(main.ITEM), double(hitLeft(main, x)));
            QCOMPARE(Twips::top(main.ITEM), double(hitTop(main, 200)));
            QVERIFY(!main.ITEM->isHidden());
            QCOMPARE(main.ITEM->Desc(), QStringLiteral("Wolf"));

            QLabel* caption = main.lblCaption;
            QCOMPARE(caption->text(), QStringLiteral(" Wolf "));
            // The text holds a backslash and the letter n, not a line break. The tooltip passes on
            // what info.data contains without converting it.
            QCOMPARE(caption->toolTip(), QStringLiteral("Line1\\nLine2"));
            QVERIFY(!caption->isHidden());
            // The gap to the marker is 50 twips on either side. For a marker at 4500 with width
            // 300 the caption starts at 4850. Placed left with a caption width of 900 it starts at
            // 3550, so its right edge ends 50 before the marker.
            const double expectedLeft = captionLeft
                                            ? Twips::left(main.ITEM) - Twips::width(caption) - 50
                                            : Twips::left(main.ITEM) + Twips::width(main.ITEM) + 50;
            QCOMPARE(Twips::left(caption), expectedLeft);
            QCOMPARE(Twips::top(caption), Twips::top(main.ITEM) - 40);

            // Nothing of the all-markers view stays.
            QVERIFY(main.DOT.at(0)->isHidden());
            QVERIFY(main.lblDOT.at(0)->isHidden());
            QVERIFY(main.cboItems->isHidden());
            QVERIFY(main.btnInfo->isHidden());

            QCOMPARE(main.INFO_BOX_ENTITY, QStringLiteral("Wolf"));
            // A hit is recorded by Data, Kind and Item, while Map and MultiCaption stay empty. The
            // values passed to ChangeMulti() above must not survive in them.
            QCOMPARE(gLastView.Map, QString());
            QCOMPARE(gLastView.Data, main.DATA_HALVENOR);
            QCOMPARE(gLastView.Kind, QStringLiteral("NPC"));
            QCOMPARE(gLastView.MultiCaption, QString());
            QCOMPARE(gLastView.NoLabel, false);
            QCOMPARE(gLastView.Item, QStringLiteral("Wolf"));
        }
    }

    // Wolf exists only in the Kelstrand data, so showing the hit has to replace the picture that
    // is on screen, not just move the marker.
    void hitOnAnotherMap() {
        f_->folder().writeText(QStringLiteral("halvenor.data"), QStringLiteral("[NPC]\nAal=1,1\n"));
        f_->folder().writeText(QStringLiteral("kelstrand.data"),
                               QStringLiteral("[NPC]\nWolf=5,5\n"));
        frmMain& main = start();
        main.ChangeMulti(main.MAP_HALVENOR, main.DATA_HALVENOR, QStringLiteral("NPC"),
                         QStringLiteral("Halvenor: NPC"), false);
        QVERIFY(near(shownColour(main), kHalvenorColour));
        search(QStringLiteral("Wolf"));
        QVERIFY(near(shownColour(main), kKelstrandColour));
        QCOMPARE(gLastView.Data, main.DATA_KELSTRAND);
        QVERIFY(main.DOT.at(0)->isHidden());
    }

    // The rows decide whether a hit is also selected in the list. That is expected only if the
    // list was filled from the same map and the same kind as the hit; an equal name alone is not
    // enough.
    void listSelection_data() {
        QTest::addColumn<QString>("pack");    // null: German in effect
        QTest::addColumn<QString>("listMap"); // "" : no list view shown
        QTest::addColumn<QString>("listKind");
        QTest::addColumn<QString>("earlierHit"); // searched and redrawn by a resize first
        QTest::addColumn<bool>("selected");

        QTest::newRow("list of the hit's map and kind") << QString() << "halvenor"
                                                        << "NPC"
                                                        << "" << true;
        QTest::newRow("pack: displayed names compared") << "[entities]\nWolf=Wolfie\n"
                                                        << "halvenor"
                                                        << "NPC"
                                                        << "" << true;
        QTest::newRow("same name, other kind") << QString() << "halvenor"
                                               << "wolves"
                                               << "" << false;
        QTest::newRow("same name, other map") << QString() << "kelstrand"
                                              << "NPC"
                                              << "" << false;
        QTest::newRow("no list view since start-up") << QString() << ""
                                                     << ""
                                                     << "" << false;
        // A redrawn hit must not pass for the list's origin.
        QTest::newRow("other list, earlier hit of the hit's map and kind redrawn")
            << QString() << "kelstrand"
            << "caves"
            << "Aal" << false;
        // The reverse case: Krake is on Kelstrand, the list is Halvenor's NPC. The list's origin
        // must survive the redraw, or the matching Wolf would not be selected.
        QTest::newRow("hit's list, earlier hit of another map redrawn") << QString() << "halvenor"
                                                                        << "NPC"
                                                                        << "Krake" << true;
    }

    void listSelection() {
        QFETCH(QString, pack);
        QFETCH(QString, listMap);
        QFETCH(QString, listKind);
        QFETCH(QString, earlierHit);
        QFETCH(bool, selected);
        // The four Wolf entries have different coordinates, so a marker taken from the wrong map
        // or kind misses the place expected for 300,200.
        f_->folder().writeText(
            QStringLiteral("halvenor.data"),
            QStringLiteral("[NPC]\nAal=9,9\nWolf=300,200\n[wolves]\nWolf=600,500\n"));
        f_->folder().writeText(QStringLiteral("kelstrand.data"),
                               QStringLiteral("[NPC]\nWolf=700,100\nKrake=50,60\n"
                                              "[caves]\nWolf=800,700\n"));
        f_->folder().writeText(QStringLiteral("info.data"), QStringLiteral("[info]\nWolf=Grau"));
        frmMain& main = start(pack);
        // The one row with a non-null pack renames Wolf to Wolfie. From here on the displayed name
        // is expected, not the one in the data file.
        const QString name = pack.isNull() ? QStringLiteral("Wolf") : QStringLiteral("Wolfie");
        if (!listMap.isEmpty()) {
            const bool halvenor = listMap == QLatin1String("halvenor");
            main.Change(halvenor ? main.MAP_HALVENOR : main.MAP_KELSTRAND,
                        halvenor ? main.DATA_HALVENOR : main.DATA_KELSTRAND, listKind);
        }
        if (!earlierHit.isEmpty()) {
            search(earlierHit);
            // Makes sure the earlier hit was really displayed; otherwise the resize would redraw
            // something else and the row would test nothing.
            QCOMPARE(gLastView.Item, earlierHit);
            main.resize(900, 650);
        }

        // The first three letters are "Wol" for both Wolf and Wolfie, so one search text serves
        // all rows. The first hit must be Halvenor's NPC, whichever list was shown before.
        search(name.left(3));
        QCOMPARE(gLastView.Data, main.DATA_HALVENOR);
        QCOMPARE(gLastView.Kind, QStringLiteral("NPC"));
        QCOMPARE(gLastView.Item, name);
        QVERIFY(main.cboItems->isHidden());
        QVERIFY(!main.ITEM->isHidden());
        QVERIFY(!main.lblCaption->isHidden());
        if (listMap.isEmpty())
            QCOMPARE(main.cboItems->count(), 0);

        if (selected) {
            // The list's handler ran: the list view's place and caption.
            QCOMPARE(main.cboItems->currentText(), name);
            // The list view converts to twips before resampling and then subtracts 65, unlike
            // hitLeft(). Its caption has two blanks on each side instead of one, and no tooltip.
            // Together these show which of the two code paths placed the marker.
            QCOMPARE(Twips::left(main.ITEM),
                     double(main.ResampleX(Twips2Pixel_Module::PixelsToTwipsX(300)) - 65));
            QCOMPARE(Twips::top(main.ITEM),
                     double(main.ResampleY(Twips2Pixel_Module::PixelsToTwipsY(200)) - 65));
            QCOMPARE(main.lblCaption->text(), QStringLiteral("  %1  ").arg(name));
            QCOMPARE(main.lblCaption->toolTip(), QString());
        } else {
            // Accepts -1, a combo box without a selection, as well as 0, its first entry. The list
            // may be empty or still stand at its start, but must not have moved on.
            QVERIFY(main.cboItems->currentIndex() <= 0);
            QCOMPARE(Twips::left(main.ITEM), double(hitLeft(main, 300)));
            QCOMPARE(Twips::top(main.ITEM), double(hitTop(main, 200)));
            QCOMPARE(main.lblCaption->text(), QStringLiteral(" %1 ").arg(name));
            QCOMPARE(main.lblCaption->toolTip(), QStringLiteral("Grau"));
        }
        QCOMPARE(Twips::top(main.lblCaption), Twips::top(main.ITEM) - 40);
        QCOMPARE(main.INFO_BOX_ENTITY, name);
    }

    // Both names contain "Wolf", so the first search stops at Wolf and the repeat goes on to
    // Wolfsrudel. The header keeps the searched text and not the name of the new hit, and the list
    // of shown dialogs still has its single entry.
    void findAgainShowsWithoutTheWindow() {
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[NPC]\nWolf=1,1\nWolfsrudel=2,2\n"));
        frmMain& main = start();
        search(QStringLiteral("Wolf"));
        main.menuAction(QStringLiteral("miFindAgain"))->trigger();
        QCOMPARE(gLastView.Item, QStringLiteral("Wolfsrudel"));
        QCOMPARE(main.lblMultiInfo->text(), QStringLiteral(" Suchergebnis für: Wolf "));
        QCOMPARE(f_->fake().modalDialogs.shown, QStringList{"frmFind"});
    }
};

// Supplies main() with an application object for the widgets. The moc file is included afterwards
// because the Q_OBJECT class is defined in a .cpp file and its generated code needs the full
// definition.
QTEST_MAIN(tst_frmFind)
#include "tst_frmFind.moc"
