/*
 * Exercises the map views of the main window: all markers of a kind, the list with a single
 * marker, redraws after a resize, and the mouse on markers and labels. A test writes its data file
 * and any language pack into the fixture's folder, starts the window, shows a view and compares
 * positions, texts and colours with figures worked out here from the window's outer size.
 * gLastView records the view, and a redraw works from it, so several tests check or replace it.
 * Marker slots are a shared pool: reaching one through DOT or lblDOT already counts as using it,
 * which is why some tests find slots by name.
 */
#include "EventCount.h"
#include "MainWindowFixture.h"
#include "ProgramFolder.h"

#include "controls/OleColor.h"
#include "controls/Twips.h"
#include "controls/ctlLocation.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"
#include "support/IniFileCache.h"
#include "support/Language.h"
#include "support/Rounding.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The map picture is the window's outer size less 90 x 800 twips; the
// reference picture is 1024 x 768 pixels, 15,360 x 11,520 twips at 15 twips
// per pixel.
double mapWidth(const frmMain& w) {
    // With the picture 1024 pixels wide the outer width is 15,450 twips, which leaves 15,360, the
    // reference width, and thus a scale of 1.
    return w.outerWidthTwips() - 90;
}
double mapHeight(const frmMain& w) {
    return w.outerHeightTwips() - 800;
}

// Rounds the scaled point first and takes off the 65 twips afterwards. For x = 100 on a picture
// 15,000 twips wide: 1,500 x 15,000 / 15,360 = 1,464.84, rounded to 1,465, less 65 gives 1,400.
int expectedLeft(const frmMain& w, int x) {
    return RoundHalfEven(mapWidth(w) / 15360.0 * (15.0 * x)) - 65;
}
// The same sum with the height. With the picture at half the reference height, y = 200 gives 3,000
// / 2 - 65 = 1,435 twips.
int expectedTop(const frmMain& w, int y) {
    return RoundHalfEven(mapHeight(w) / 11520.0 * (15.0 * y)) - 65;
}

// Reads the palette's text role, so it sees a colour set through the palette even while the label
// is hidden.
QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// Counts the picture decoders' warnings while it lives; each failed decode
// of a damaged JPEG gives at least one.
class DecoderWarnings {
public:
    // One object at a time: the counter and the previous handler are static, because Qt takes a
    // plain function as message handler. A second object inside the first would store handle as
    // its own predecessor, and handle would then call itself without end.
    DecoderWarnings() {
        count_ = 0;
        previous_ = qInstallMessageHandler(&DecoderWarnings::handle);
    }
    // Puts the earlier handler back even when a failed check leaves the test early.
    ~DecoderWarnings() { qInstallMessageHandler(previous_); }
    int count() const { return count_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // The category pointer may be null, so it is tested before it is compared. The prefix
        // takes in the categories of the single picture formats as well.
        if (type == QtWarningMsg && context.category &&
            QByteArray(context.category).startsWith("qt.gui.imageio"))
            ++count_;
        // Passes each message on, counted or not, so the test log still shows it.
        if (previous_)
            previous_(type, context, text);
    }
    static inline int count_ = 0;
    static inline QtMessageHandler previous_ = nullptr;
};

} // namespace

// The all-markers view, the list view, the redraw and the mouse on markers.
class tst_MapViews : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> f_;

    // The data file is written before the window starts. At a width of 1024 pixels the picture has
    // the reference width, so x positions are not scaled until a test resizes; the height left for
    // the picture depends on the menu bar, so y positions are scaled.
    frmMain& start(const QString& halvenor, const QString& config = QString()) {
        f_->folder().writeText(QStringLiteral("halvenor.data"), halvenor);
        frmMain& w = f_->start(config);
        w.resize(1024, 700);
        return w;
    }

    // Shows all markers of one kind on the Halvenor map. Note the order: noLabel comes before the
    // header here but last in ChangeMulti.
    void showKind(const QString& kind, bool noLabel = false,
                  const QString& header = QStringLiteral("&Halvenor: &Händler")) {
        frmMain& w = f_->window();
        w.ChangeMulti(w.MAP_HALVENOR, w.DATA_HALVENOR, kind, header, noLabel);
    }

    // Asks for isHidden, which is the marker's own state and does not depend on whether the window
    // itself is on screen. as_const keeps the loop read-only, so that counting does not turn the
    // whole pool into used slots.
    int visibleMarkers() const {
        int count = 0;
        for (const ctlLocation* dot : std::as_const(f_->window().DOT))
            count += dot->isHidden() ? 0 : 1;
        return count;
    }

private Q_SLOTS:
    // The picture has the reference size and one plain green, so one pixel is enough to tell it
    // from the start picture. It has to be in the folder before a view asks for it.
    void init() {
        f_ = std::make_unique<MainWindowFixture>();
        QImage picture(1024, 768, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 60));
        picture.save(f_->folder().filePath(QStringLiteral("halvenor.jpg")));
    }

    void cleanup() { f_.reset(); }

    void resampling() {
        // A section without entries will do, as this test looks at the scale and not at markers.
        frmMain& w = start(QStringLiteral("[merchants]\n"));
        w.resize(1000, 700);
        const double width = w.outerWidthTwips() - 90;
        QCOMPARE(Twips::width(w.imgMap), width);
        QCOMPARE(Twips::height(w.imgMap), w.outerHeightTwips() - 800);
        // The full reference width must come out as the full picture width, and below, half the
        // reference height (5,760 of 11,520) as half the picture height.
        QCOMPARE(w.ResampleX(15360), RoundHalfEven(width));
        QCOMPARE(w.ResampleX(1500), RoundHalfEven(width / 15360.0 * 1500.0));
        QCOMPARE(w.ResampleY(5760), RoundHalfEven((w.outerHeightTwips() - 800) / 2));

        // Halves go to even: with the picture 10,245 twips wide, 10,245 / 15,360
        // of 3,072 is 2,049 exactly and of 1,536 is 1,024.5.
        w.resize(10245 / 15, 700);
        // 683 pixels of 15 twips each. The scale 10,245 / 15,360 equals 683 / 1,024, which a
        // double holds exactly, so the halves below reach the rounding as true halves.
        QCOMPARE(Twips::width(w.imgMap), 10245.0);
        QCOMPARE(w.ResampleX(3072), 2049);
        // 1,024.5 goes down to the even 1,024 and the next figure, 3,073.5, up to the even 3,074.
        // Rounding halves up would give 1,025 for the first, cutting them off 3,073 for the
        // second.
        QCOMPARE(w.ResampleX(1536), 1024);
        QCOMPARE(w.ResampleX(4608), 3074); // 3,073.5
    }

    // The outer size is the area under the menu bar plus 90 x 800 twips, as
    // the frame, title and menu bar added to it, whatever the window manager
    // reports; the picture then fills that area.
    void layoutFigures_data() {
        QTest::addColumn<QSize>("client"); // empty: as the first size gives it
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<double>("outerWidth");
        QTest::addColumn<double>("outerHeight");
        const QRect roomy(0, 0, 1920, 1200);
        // Outer figures are pixels x 15 plus the fixed margins: 1024 x 15 + 90 = 15,450 and 769 x
        // 15 + 800 = 12,335.
        QTest::newRow("designed size") << QSize(1024, 769) << roomy << 15450.0 << 12335.0;
        QTest::newRow("smaller") << QSize(800, 560) << roomy << 12090.0 << 9200.0;
        QTest::newRow("larger") << QSize(1400, 1000) << roomy << 21090.0 << 15800.0;
        // The zeros are placeholders: for an empty client size the test works out the outer
        // figures from the size that start-up chose.
        QTest::newRow("screen too small") << QSize() << QRect(0, 0, 1024, 768) << 0.0 << 0.0;
    }

    void layoutFigures() {
        QFETCH(QSize, client);
        QFETCH(QRect, screen);
        QFETCH(double, outerWidth);
        QFETCH(double, outerHeight);
        // Both must be set before start-up, which picks the first size by the screen. The frame
        // margins are there to have no effect: counting their 2 pixels of width instead of the
        // fixed 90 twips would give 15,390 for the designed size, not 15,450.
        f_->fake().screenMetrics.available = screen;
        f_->fake().screenMetrics.frame = QMargins(1, 20, 1, 5);
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[merchants]\nOlaf=500,380\n"));
        // Calls the start-up directly, as the helper start would resize the window and hide the
        // size that start-up chose.
        QVERIFY(f_->runStartUp());
        frmMain& w = f_->window();
        if (client.isEmpty()) {
            client = w.centralWidget()->size();
            // Shows that the small screen did make the window narrower than designed. The expected
            // figures then follow from that size.
            QVERIFY(client.width() < 1024);
            outerWidth = client.width() * 15.0 + 90;
            outerHeight = client.height() * 15.0 + 800;
        } else {
            // A main window's height includes its menu bar, so the bar is added to leave exactly
            // the wanted area below it.
            w.resize(client.width(), client.height() + w.menuBar()->height());
        }
        QCOMPARE(w.centralWidget()->size(), client);
        QCOMPARE(w.outerWidthTwips(), outerWidth);
        QCOMPARE(w.outerHeightTwips(), outerHeight);

        showKind(QStringLiteral("merchants"));
        QCOMPARE(Twips::width(w.imgMap), outerWidth - 90);
        QCOMPARE(Twips::height(w.imgMap), outerHeight - 800);
        QCOMPARE(w.imgMap->geometry(), QRect(QPoint(0, 0), client)); // no band below it
        // List and header are placed from the outer width, not from the picture's. At an outer
        // width of 15,450 the header ends at 15,330 twips, 2 pixels inside the picture's right
        // edge; the button sits against the left side of the list.
        QCOMPARE(Twips::left(w.cboItems), outerWidth - Twips::width(w.cboItems) - 110);
        QCOMPARE(Twips::left(w.btnInfo), Twips::left(w.cboItems) - Twips::width(w.btnInfo));
        QCOMPARE(Twips::left(w.lblMultiInfo), outerWidth - Twips::width(w.lblMultiInfo) - 120);
        QCOMPARE(Twips::top(w.lblMultiInfo), 0.0);
    }

    void positions_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("position") << "100,384" << 100 << 384;
        // Blanks are dropped inside a field too, so " 1 00 " reads as 100 and not as 1.
        QTest::newRow("blanks in fields") << " 1 00 , 3 84 " << 100 << 384;
        // A position is rounded before it is scaled: 100.5 goes to 100 and 383.5 to 384, both
        // even.
        QTest::newRow("decimals, halves to even") << "100.5,383.5" << 100 << 384;
        // A field that is no number counts as 0 and leaves the other one alone. With an empty
        // value both are 0, and the marker is still shown, at the picture's corner.
        QTest::newRow("not a number") << "abc,384" << 0 << 384;
        QTest::newRow("empty value") << "" << 0 << 0;
        // A single field serves as both x and y.
        QTest::newRow("one field") << "200" << 200 << 200;
        // A # in the first field makes the second one a section name: the same key, Olaf, is
        // looked up in [places], which gives 600,300.
        QTest::newRow("link") << "#,places" << 600 << 300;
        QTest::newRow("link with blanks") << "# , places " << 600 << 300;
        QTest::newRow("link to a section without the key") << "#,cities" << 0 << 0;
        // Links are followed for one step. Olaf in [links] is itself a link to [places], yet the
        // result is 0,0 and not 600,300.
        QTest::newRow("link to a link") << "#,links" << 0 << 0;
        QTest::newRow("fields after the third ignored") << "10,20,*,x,y" << 10 << 20;
    }

    void positions() {
        QFETCH(QString, value);
        QFETCH(int, x);
        QFETCH(int, y);
        frmMain& w = start(QStringLiteral("[merchants]\nOlaf=%1\n[places]\nOlaf=600,300\n"
                                          "[cities]\nSven=1,1\n[links]\nOlaf=#,places\n")
                               .arg(value));
        showKind(QStringLiteral("merchants"));
        QCOMPARE(Twips::left(w.DOT.at(0)), double(expectedLeft(w, x)));
        QCOMPARE(Twips::top(w.DOT.at(0)), double(expectedTop(w, y)));
        QVERIFY(!w.DOT.at(0)->isHidden());
        QCOMPARE(w.DOT.at(0)->Desc(), QStringLiteral("Olaf"));
    }

    void labelPlacement_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("side");
        QTest::newRow("even slot goes left") << 1024 << 0 << 500 << "left";
        QTest::newRow("odd slot goes right") << 1024 << 1 << 500 << "right";
        QTest::newRow("even slot at the left edge goes right") << 1024 << 0 << 5 << "right";
        QTest::newRow("odd slot at the right edge goes left") << 1024 << 1 << 1020 << "left";
        // In 90 pixels neither side has room. The even slot starts on the left, the test of the
        // left edge moves the label right, and the test of the right edge, coming second, moves it
        // back to the left, where it stays.
        QTest::newRow("too narrow: the second test wins") << 90 << 0 << 5 << "left";
    }

    void labelPlacement() {
        QFETCH(int, windowWidth);
        QFETCH(int, slot);
        QFETCH(int, x);
        QFETCH(QString, side);
        // Slots follow the order of the lines, so the long name has slot 0 and the shorter one
        // slot 1. Both share one point, which leaves the slot number as the reason for the
        // different sides.
        frmMain& w = start(QStringLiteral("[smiths]\nEine ganz lange Schmiedin=%1,300\n"
                                          "Bernhard der Schmied=%1,300\n")
                               .arg(x));
        w.resize(windowWidth, 700);
        showKind(QStringLiteral("smiths"));
        const ctlLocation* marker = w.DOT.at(slot);
        const QLabel* label = w.lblDOT.at(slot);
        QCOMPARE(label->text().front(), QLatin1Char(' '));
        QCOMPARE(label->text().back(), QLatin1Char(' '));
        // The sum is done in single precision on both sides, so that rounding between float and
        // double does not decide the result.
        const float markerLeft = float(Twips::left(marker));
        const float labelWidth = float(Twips::width(label));
        // A marker is 160 twips wide and the gap is 50. At full width a marker for x = 500 starts
        // at 7,435, so a label on its right starts at 7,645.
        const float expected =
            side == QLatin1String("left") ? markerLeft - labelWidth - 50 : markerLeft + 160 + 50;
        QCOMPARE(float(Twips::left(label)), expected);
        QCOMPARE(Twips::top(label), Twips::top(marker) - 40);
        QVERIFY(!label->isHidden());
    }

    void slotsAndComments() {
        QString section = QStringLiteral("[creatures]\n");
        for (int i = 0; i < 81; ++i)
            section +=
                (i == 7 ? QStringLiteral(";Notiz%1=1,1\n") : QStringLiteral("Wolf %1=%2,%2\n"))
                    .arg(i)
                    .arg(10 + i);
        frmMain& w = start(section);
        showKind(QStringLiteral("creatures"));
        // The commented line gets no visible marker but still takes slot 7. The later entries
        // therefore keep the slot of their line number, and Wolf 80 is found in slot 80. This
        // matters for labels, whose side depends on whether the slot is even.
        QCOMPARE(visibleMarkers(), 80);
        QVERIFY(w.DOT.at(7)->isHidden());
        QVERIFY(w.lblDOT.at(7)->isHidden());
        QCOMPARE(w.DOT.at(7)->Desc(), QStringLiteral(";Notiz7")); // its slot is used
        QCOMPARE(w.lblDOT.at(80)->text(), QStringLiteral(" Wolf 80 "));
    }

    void moreThanTheDesignedSlots() {
        QString section = QStringLiteral("[creatures]\n");
        for (int i = 0; i < 95; ++i)
            section += QStringLiteral("Wolf %1=%2,300\n").arg(i).arg(5 * i);
        frmMain& w = start(section);
        showKind(QStringLiteral("creatures"));
        // 14 entries more than the designed 81 slots: further slots are made and none of the
        // entries is dropped.
        QCOMPARE(visibleMarkers(), 95);
        QCOMPARE(w.lblDOT.at(94)->text(), QStringLiteral(" Wolf 94 "));
        // Entry 94 lies at x = 5 x 94 = 470.
        QCOMPARE(Twips::left(w.DOT.at(94)), double(expectedLeft(w, 470)));
        // Slot 94 is even: left of its marker.
        QCOMPARE(float(Twips::left(w.lblDOT.at(94))),
                 float(Twips::left(w.DOT.at(94))) - float(Twips::width(w.lblDOT.at(94))) - 50);
    }

    void hiddenLabelsAndMarks() {
        // Three ways to a mark: Grotte has it in its own position line, Schlucht on the line that
        // holds the link, and Höhle merely in the section it links to.
        frmMain& w = start(QStringLiteral("[caves]\nGrotte=100,100,*\nSchlucht=#,places,*\n"
                                          "Höhle=#,places\n[places]\nSchlucht=300,300\n"
                                          "Höhle=400,400, *\n"));
        showKind(QStringLiteral("caves"), true);
        QVERIFY(gNoLabel);
        QCOMPARE(visibleMarkers(), 3);
        // The labels are hidden but still filled in and coloured, so hovering has nothing left to
        // do but show them.
        for (int i = 0; i < 3; ++i)
            QVERIFY(w.lblDOT.at(i)->isHidden());
        QCOMPARE(w.DOT.at(1)->Desc(), QStringLiteral("Schlucht"));
        const QColor green = OleColor::toQColor(OleColor::kForestGreen);
        QCOMPARE(w.DOT.at(0)->BorderColor(), OleColor::kForestGreen);
        QCOMPARE(textColour(w.lblDOT.at(0)), green);
        QCOMPARE(w.DOT.at(1)->BorderColor(), OleColor::kForestGreen); // marked link
        QCOMPARE(w.DOT.at(2)->BorderColor(), OleColor::kDarkRed);     // the target's mark
                                                                      // does not count
        // Hovering a marker shows its label only.
        w.DOT_MouseMove(2);
        QVERIFY(!w.lblDOT.at(2)->isHidden());
        w.DOT_MouseMove(0);
        QVERIFY(w.lblDOT.at(2)->isHidden());
        QVERIFY(!w.lblDOT.at(0)->isHidden());
        w.lblDOT_MouseMove(0); // over the label itself: nothing hides
        QVERIFY(!w.lblDOT.at(0)->isHidden());

        // The next view starts clean.
        showKind(QStringLiteral("places"));
        // Slot 0 was green for Grotte and now holds Schlucht, which has no mark in [places]. It is
        // dark red only if the colour was put back between the views.
        QCOMPARE(w.DOT.at(0)->BorderColor(), OleColor::kDarkRed);
        QCOMPARE(textColour(w.lblDOT.at(0)), OleColor::toQColor(OleColor::kDarkRed));
        QCOMPARE(visibleMarkers(), 2);
    }

    // Each view clears what the view before it used and leaves the slots
    // beyond both untouched; slots made beyond the design do not outlive the
    // view that needed them.
    void viewTouchesOnlyWhatItChanges() {
        QString sections = QStringLiteral("[big]\n");
        // All 120 entries are marked, so each slot used also has a changed colour to be put back.
        for (int i = 0; i < 120; ++i)
            sections += QStringLiteral("Wolf %1=%2,300,*\n").arg(i).arg(8 * i);
        sections += QStringLiteral("[small]\nOlaf=100,100\nGorm=200,200\nIlse=300,300\n");
        frmMain& w = start(sections);
        showKind(QStringLiteral("big"), true);
        QCOMPARE(w.DOT.size(), 120);
        // Changes slot 50 in two more ways, with a shown label and a tooltip. The small view needs
        // slots 0 to 2 alone, so drawing over the old slots would not repair it.
        w.DOT_MouseMove(50);
        w.lblDOT.at(50)->setToolTip(QStringLiteral("tip"));
        showKind(QStringLiteral("small"));
        QCOMPARE(visibleMarkers(), 3);
        // The pool is back at its designed size, as the 39 extra slots went with the view that
        // needed them.
        QCOMPARE(w.DOT.size(), 81);
        QCOMPARE(w.lblDOT.size(), 81);
        QVERIFY(w.lblDOT.at(50)->isHidden());
        QCOMPARE(w.lblDOT.at(50)->toolTip(), QString());
        QCOMPARE(w.DOT.at(50)->BorderColor(), OleColor::kDarkRed);
        QCOMPARE(textColour(w.lblDOT.at(50)), OleColor::toQColor(OleColor::kDarkRed));

        // Found by name: a slot reached through DOT or lblDOT counts as used.
        EventCount untouched;
        // The small view uses slots 0 to 2, so watching begins at 3. Moving, hiding or recolouring
        // a watched widget would send it an event, which the filter sees.
        for (int i = 3; i < w.DOT.size(); ++i) {
            w.findChild<QWidget*>(QStringLiteral("DOT_%1").arg(i))->installEventFilter(&untouched);
            w.findChild<QWidget*>(QStringLiteral("lblDOT_%1").arg(i))
                ->installEventFilter(&untouched);
        }
        showKind(QStringLiteral("small"), true);
        w.DOT_MouseMove(1);
        w.ClearUI();
        // A view, a hover and a clearing have passed without an event for the slots from 3
        // upwards, so the work depends on the markers shown and not on the size of the pool.
        QCOMPARE(untouched.count, 0);
        QCOMPARE(visibleMarkers(), 0);
    }

    // A slot reached through DOT or lblDOT may have been changed, so the
    // next clearing puts it back, however few slots the view used.
    void slotsReachedFromOutsideAreCleared() {
        frmMain& w = start(QStringLiteral("[small]\nOlaf=100,100\n"));
        showKind(QStringLiteral("small"));
        // The view used slot 0 alone. These lines change slots 60 and 70 behind its back, so a
        // clearing that stopped after the view's own entries would miss them.
        w.DOT.at(60)->show();
        w.lblDOT.at(70)->show();
        w.lblDOT[70]->setToolTip(QStringLiteral("tip"));
        w.ClearUI();
        QVERIFY(w.DOT.at(60)->isHidden());
        QVERIFY(w.lblDOT.at(70)->isHidden());
        QCOMPARE(w.lblDOT.at(70)->toolTip(), QString());
        QCOMPARE(visibleMarkers(), 0);
    }

    void headerAndViewRecord() {
        frmMain& w = start(QStringLiteral("[merchants]\nOlaf=100,100\nOlaf=500,500\n"));
        showKind(QStringLiteral("merchants"));
        // The header drops the menu's & signs and gets a blank on each side, while the record
        // below keeps the caption as it was passed in.
        QCOMPARE(w.lblMultiInfo->text(), QStringLiteral(" Halvenor: Händler "));
        QVERIFY(!w.lblMultiInfo->isHidden());
        QCOMPARE(Twips::top(w.lblMultiInfo), 0.0);
        QCOMPARE(Twips::left(w.lblMultiInfo),
                 w.outerWidthTwips() - Twips::width(w.lblMultiInfo) - 120);
        QCOMPARE(gLastView.MultiCaption, QStringLiteral("&Halvenor: &Händler"));
        QCOMPARE(gLastView.Kind, QStringLiteral("merchants"));
        // A view of all markers records its map and leaves the item empty. A single marker is
        // recorded the other way round, as listView checks.
        QCOMPARE(gLastView.Map, w.MAP_HALVENOR);
        QVERIFY(gLastView.Item.isEmpty());
        QVERIFY(w.menuAction(QStringLiteral("miPrint"))->isEnabled());
        // A key twice: two markers at the first line's place.
        QCOMPARE(visibleMarkers(), 2);
        // Positions are looked up by key and the first match counts, so the second Olaf also lands
        // at 100,100 and its own 500,500 is not used.
        QCOMPARE(Twips::left(w.DOT.at(1)), Twips::left(w.DOT.at(0)));
        QVERIFY(w.imgMap->pixmap().toImage().pixelColor(10, 10).green() > 100);
    }

    void unreadablePictureKeepsTheStartPicture() {
        frmMain& w = start(QStringLiteral("[merchants]\nOlaf=100,100\n"));
        // Replaces the good picture from init before any view has asked for it. The view must
        // still draw its marker.
        f_->folder().writeText(QStringLiteral("halvenor.jpg"), QStringLiteral("not a picture"));
        showKind(QStringLiteral("merchants"));
        QCOMPARE(w.imgMap->pixmap().toImage(), w.StartPicture.toImage());
        QCOMPARE(visibleMarkers(), 1);
    }

    void damagedPictureIsDecodedOnceWhileUnchanged() {
        frmMain& w = start(QStringLiteral("[merchants]\nOlaf=100,100\n"));
        const QByteArray damaged = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(200, 'x');
        f_->folder().writeBytes(QStringLiteral("halvenor.jpg"), damaged);
        // Made after start-up, so warnings from the window's start are not counted.
        DecoderWarnings warnings;
        showKind(QStringLiteral("merchants"));
        const int firstDecode = warnings.count();
        // Without at least one warning here, the equal counts further down would prove nothing.
        QVERIFY(firstDecode > 0);
        showKind(QStringLiteral("merchants"));
        // The second view and this resize both ask for the picture again. The count must not move,
        // so a failed decode has to be remembered as well as a good one.
        w.resize(1000, 650);
        QCOMPARE(warnings.count(), firstDecode);
        QCOMPARE(w.imgMap->pixmap().toImage(), w.StartPicture.toImage());

        // Another file under the same name is decoded again.
        f_->folder().writeBytes(QStringLiteral("halvenor.jpg"), damaged + "more");
        // The new content is still damaged but four bytes longer, so more warnings mean that the
        // file was read again.
        showKind(QStringLiteral("merchants"));
        QVERIFY(warnings.count() > firstDecode);
        QImage picture(1024, 768, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 60));
        QVERIFY(picture.save(f_->folder().filePath(QStringLiteral("halvenor.jpg"))));
        // A remembered failure ends when the file changes: the good picture under the same name
        // must show up.
        showKind(QStringLiteral("merchants"));
        QVERIFY(w.imgMap->pixmap().toImage().pixelColor(10, 10).green() > 100);
    }

    void redrawReadsTheFileAnew() {
        frmMain& w = start(QStringLiteral("[merchants]\nOlaf=100,100\n"));
        showKind(QStringLiteral("merchants"));
        // The file changes while its view is on the window. The resize that follows has to take
        // positions from disk, not from the markers already placed.
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[merchants]\nOlaf=900,100\nSven=10,10\n"));
        w.resize(1000, 700);
        QCOMPARE(visibleMarkers(), 2);
        // The picture is now 1000 pixels wide: 13,500 x 15,000 / 15,360 = 13,183.59, rounded to
        // 13,184, less 65 gives 13,119 twips.
        QCOMPARE(Twips::left(w.DOT.at(0)), double(expectedLeft(w, 900)));
    }

    void listView() {
        // Upper and lower case, an umlaut, a comment line and a repeated name, in no order, to
        // test how the list is sorted and filled.
        frmMain& w = start(QStringLiteral("[NPC]\nzora=100,100\nAnton=200,200\n;Notiz=1,1\n"
                                          "Ärzte=300,300\nbert=400,400\nAnton=200,200\n"
                                          "Kai=1020,500\n"));
        w.Change(w.MAP_HALVENOR, w.DATA_HALVENOR, QStringLiteral("NPC"));
        QStringList entries;
        for (int i = 0; i < w.cboItems->count(); ++i)
            entries.append(w.cboItems->itemText(i));
        // Sorting ignores case and puts Ä with A, so Ärzte comes before bert and zora last. The
        // comment line is left out, both Antons stay, and the prompt keeps index 0 ahead of the
        // sorted names.
        QCOMPARE(entries, (QStringList{w.ListPrompt(), "Anton", "Anton", QString::fromUtf8("Ärzte"),
                                       "bert", "Kai", "zora"}));
        QCOMPARE(w.cboItems->currentIndex(), 0);
        QVERIFY(!w.cboItems->isHidden());
        QVERIFY(!w.btnInfo->isHidden());
        QVERIFY(w.ITEM->isHidden());
        QVERIFY(w.lblCaption->isHidden());
        QVERIFY(gLastView.Data.isEmpty()); // no entry chosen yet

        w.cboItems->setCurrentIndex(1);
        // Setting the index from code is not a user's choice, so the test calls the handler itself
        // each time.
        w.cboItems_Click();
        QCOMPARE(Twips::left(w.ITEM), double(expectedLeft(w, 200)));
        QCOMPARE(Twips::top(w.ITEM), double(expectedTop(w, 200)));
        QCOMPARE(w.ITEM->Desc(), QStringLiteral("Anton"));
        QCOMPARE(w.lblCaption->text(), QStringLiteral(" Anton "));
        // The caption tries the right side first, whatever the entry's place in the list; labels
        // go by their slot number instead.
        QCOMPARE(Twips::left(w.lblCaption), Twips::left(w.ITEM) + 160 + 50);
        QCOMPARE(Twips::top(w.lblCaption), Twips::top(w.ITEM) - 40);
        QCOMPARE(gLastView.Item, QStringLiteral("Anton"));
        // An empty map together with an item is the record of a single marker. A redraw then has
        // the data file, the kind and the item to work from.
        QVERIFY(gLastView.Map.isEmpty());
        QCOMPARE(gLastView.Kind, QStringLiteral("NPC"));

        // Near the right edge the caption goes left.
        w.cboItems->setCurrentIndex(5);
        w.cboItems_Click();
        QCOMPARE(float(Twips::left(w.lblCaption)),
                 float(Twips::left(w.ITEM)) - float(Twips::width(w.lblCaption)) - 50);

        // A resize draws the chosen entity again at its place.
        w.resize(800, 600);
        // At 800 pixels the scale is 12,000 / 15,360: 15,300 twips become 11,953.125, rounded to
        // 11,953, less 65 gives 11,888.
        QCOMPARE(Twips::left(w.ITEM), double(expectedLeft(w, 1020)));
        QVERIFY(!w.ITEM->isHidden());

        // The prompt again: marker hidden, the record stays.
        w.cboItems->setCurrentIndex(0);
        w.cboItems_Click();
        QVERIFY(w.ITEM->isHidden());
        QCOMPARE(gLastView.Item, QStringLiteral("Kai"));
    }

    void resizeWhileThePromptIsShown() {
        frmMain& w = start(QStringLiteral("[merchants]\nOlaf=100,100\n[NPC]\nAnton=200,200\n"));
        showKind(QStringLiteral("merchants"));
        // The list replaces the merchants view, with nothing chosen yet. Had the resize gone back
        // to the merchants, Olaf's marker would be visible, so the count of 0 shows that the list
        // was kept.
        w.Change(w.MAP_HALVENOR, w.DATA_HALVENOR, QStringLiteral("NPC"));
        w.resize(900, 650);
        QVERIFY(!w.cboItems->isHidden());
        QCOMPARE(visibleMarkers(), 0);
        QCOMPARE(w.cboItems->currentIndex(), 0);
    }

    void singleViewRedrawUsesTheRecord() {
        // As after a search hit: the list is hidden and holds other entries.
        frmMain& w = start(QStringLiteral("[NPC]\nAnton=200,200\n[merchants]\nOlaf=700,100\n"));
        // Fills the list with Anton alone; ClearUI then hides it but the window still has it. A
        // redraw that took its entity from the list could not find Olaf.
        w.Change(w.MAP_HALVENOR, w.DATA_HALVENOR, QStringLiteral("NPC"));
        w.ClearUI();
        w.imgMap->setPixmap(w.StartPicture);
        // Set by hand: no map, Halvenor's data file, the merchants and Olaf as the item.
        gLastView = LastView{QString(), w.DATA_HALVENOR, QStringLiteral("merchants"),
                             QString(), false,           QStringLiteral("Olaf")};
        w.resize(1000, 700);
        QVERIFY(!w.ITEM->isHidden());
        QCOMPARE(w.ITEM->Desc(), QStringLiteral("Olaf"));
        QCOMPARE(Twips::left(w.ITEM), double(expectedLeft(w, 700)));
        // The start picture was put in above, so green here means that the redraw brought back
        // Halvenor's picture too, although the record names no map.
        QVERIFY(w.imgMap->pixmap().toImage().pixelColor(10, 10).green() > 100);
    }

    void clearUi() {
        frmMain& w = start(QStringLiteral("[merchants]\nOlaf=100,100,*\n[NPC]\nAnton=1,1\n"));
        showKind(QStringLiteral("merchants"));
        // Together with the mark in the data, this gives slot 0 a colour and a tooltip that
        // clearing has to undo.
        w.lblDOT.at(0)->setToolTip(QStringLiteral("tip"));
        w.ClearUI();
        QCOMPARE(visibleMarkers(), 0);
        QVERIFY(w.lblDOT.at(0)->isHidden());
        QCOMPARE(w.lblDOT.at(0)->toolTip(), QString());
        QCOMPARE(w.DOT.at(0)->BorderColor(), OleColor::kDarkRed);
        // Clearing hides a slot without emptying it, so old texts stay behind. Whether a slot is
        // in use shows in its visibility, not in its text.
        QCOMPARE(w.DOT.at(0)->Desc(), QStringLiteral("Olaf"));      // kept
        QCOMPARE(w.lblDOT.at(0)->text(), QStringLiteral(" Olaf ")); // kept
        QVERIFY(w.lblMultiInfo->isHidden());
        QVERIFY(w.cboItems->isHidden());
        QVERIFY(w.btnInfo->isHidden());
        QCOMPARE(gLastView.Kind, QStringLiteral("merchants"));
    }

    void categoryCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("noLabel");
        QTest::newRow("hidden labels") << "miHalvenorMerchants"
                                       << "merchants"
                                       << "&Halvenor: &Händler" << true;
        QTest::newRow("nested submenu") << "miHalvenorHostileOrcs"
                                        << "hostile orcs"
                                        << "&Halvenor: Feindliche Or&ks" << true;
        QTest::newRow("labels shown") << "miHalvenorSmiths"
                                      << "smiths"
                                      << "&Halvenor: &Schmiede" << false;
        // A second map, to show that the command passes on its own map and data file and not
        // always Halvenor's.
        QTest::newRow("list then all markers") << "miKelstrandTeachers"
                                               << "teachers"
                                               << "&Kelstrand: &Lehrer" << true;
    }

    void categoryCommands() {
        QFETCH(QString, item);
        QFETCH(QString, kind);
        QFETCH(QString, header);
        QFETCH(bool, noLabel);
        // Halvenor's file has merchants and nothing else, so the orcs and the smiths are views
        // without entries. They must be recorded all the same.
        frmMain& w = start(QStringLiteral("[merchants]\nOlaf=1,1\n"));
        // Goes through the menu action, so the link from the item to its command is tested along
        // with the view.
        w.menuAction(item)->trigger();
        QCOMPARE(gLastView.Kind, kind);
        QCOMPARE(gLastView.MultiCaption, header);
        QCOMPARE(gLastView.NoLabel, noLabel);
        QCOMPARE(gNoLabel, noLabel);
        QVERIFY(w.cboItems->isHidden());
        QVERIFY(w.btnInfo->isHidden());
        const bool kelstrand = item.startsWith(QLatin1String("miKelstrand"));
        QCOMPARE(gLastView.Data, kelstrand ? w.DATA_KELSTRAND : w.DATA_HALVENOR);
        QCOMPARE(gLastView.Map, kelstrand ? w.MAP_KELSTRAND : w.MAP_HALVENOR);
    }

    void headerFollowsThePacksCaptions() {
        // The pack renames both the menu and the item, since the header is put together from the
        // two captions.
        f_->folder().writePack(QStringLiteral("en"),
                               QStringLiteral("[general]\nlanguage=English\n[menus]\n"
                                              "mnuHalvenor=&Halvenor (EN)\n"
                                              "miHalvenorMerchants=&Traders\n"));
        frmMain& w = start(QStringLiteral("[merchants]\nOlaf=1,1\n"),
                           QStringLiteral("[general]\nlanguage=en\n"));
        w.menuAction(QStringLiteral("miHalvenorMerchants"))->trigger();
        // The parts are joined by a colon after their & signs are taken out, so the header follows
        // the language in use and not a fixed German text.
        QCOMPARE(w.lblMultiInfo->text(), QStringLiteral(" Halvenor (EN): Traders "));
    }

    void listItemShowsTheList() {
        frmMain& w = start(QStringLiteral("[NPC]\nAnton=1,1\n"));
        w.menuAction(QStringLiteral("miHalvenorNPCs"))->trigger();
        QVERIFY(!w.cboItems->isHidden());
        QCOMPARE(w.CurrentKind, QStringLiteral("NPC"));
        // The prompt and Anton.
        QCOMPARE(w.cboItems->count(), 2);
    }

    void translatedNames() {
        f_->folder().writePack(QStringLiteral("en"),
                               QStringLiteral("[general]\nlanguage=English\n[entities]\n"
                                              "Wolf=Wolfie\nHalvenor=Halvenore\n"));
        // The same name in two sections with different positions, so a lookup in the wrong section
        // would show.
        frmMain& w = start(QStringLiteral("[creatures]\nWolf=100,100\n[NPC]\nWolf=300,300\n"),
                           QStringLiteral("[general]\nlanguage=en\n"));
        showKind(QStringLiteral("creatures"));
        QCOMPARE(w.lblDOT.at(0)->text(), QStringLiteral(" Wolfie "));
        // The marker carries the translated name as well, not just the label.
        QCOMPARE(w.DOT.at(0)->Desc(), QStringLiteral("Wolfie"));

        w.Change(w.MAP_HALVENOR, w.DATA_HALVENOR, QStringLiteral("NPC"));
        QCOMPARE(w.cboItems->itemText(1), QStringLiteral("Wolfie"));
        w.cboItems->setCurrentIndex(1);
        w.cboItems_Click(); // the value is read under the German key
        QCOMPARE(Twips::left(w.ITEM), double(expectedLeft(w, 300)));
    }

    // A view reads each of its files once, however many markers it shows.
    void viewsTakeEachFileOnce() {
        // Both names are translated, so a view that went to the language file once per marker
        // would raise the count below.
        f_->folder().writePack(QStringLiteral("en"),
                               QStringLiteral("[general]\nlanguage=English\n[entities]\n"
                                              "Wolf=Wolfie\nBär=Bear\n"));
        frmMain& w = start(QStringLiteral("[creatures]\nWolf=100,100,*\nBär=#,caves\nLuchs=3,3\n"
                                          "[caves]\nBär=5,5\n[NPC]\nWolf=1,1\nBär=2,2\n"),
                           QStringLiteral("[general]\nlanguage=en\n"));
        const IniFileCache& cache = IniFileCache::instance();
        // Start-up has already checked files, so each step compares the counter with its value
        // just before.
        quint64 before = cache.diskChecks();
        showKind(QStringLiteral("creatures"));
        QCOMPARE(visibleMarkers(), 3);
        QCOMPARE(w.lblDOT.at(1)->text(), QStringLiteral(" Bear "));
        // The link to [caves] stays within the data file and costs no further check.
        QCOMPARE(cache.diskChecks() - before, 2u); // the data file and the language file

        before = cache.diskChecks();
        w.Change(w.MAP_HALVENOR, w.DATA_HALVENOR, QStringLiteral("NPC"));
        QCOMPARE(w.cboItems->count(), 3);
        QCOMPARE(cache.diskChecks() - before, 2u);

        before = cache.diskChecks();
        // The list is sorted by the translated names, so Bear comes before Wolfie and has index 1,
        // although Wolf is first in the file.
        w.cboItems->setCurrentIndex(1);
        w.cboItems_Click();
        QCOMPARE(w.ITEM->Desc(), QStringLiteral("Bear"));
        QCOMPARE(cache.diskChecks() - before, 1u); // the way back reads no file
    }

    void informationWindow() {
        frmMain& w = start(QStringLiteral("[merchants]\nOlaf=100,100\n[NPC]\nAnton=1,1\n"));
        showKind(QStringLiteral("merchants"));
        w.DOT_DblClick(0);
        // A double click on a marker passes on its name as it is; one on the label passes on the
        // label's text with the blanks around it.
        QCOMPARE(w.INFO_BOX_ENTITY, QStringLiteral("Olaf"));
        w.lblDOT_DblClick(0);
        QCOMPARE(w.INFO_BOX_ENTITY, QStringLiteral(" Olaf "));
        QCOMPARE(f_->fake().modalDialogs.shown,
                 (QStringList{QStringLiteral("frmInfo"), QStringLiteral("frmInfo")}));

        // The list's prompt: no window, the list gets the focus.
        w.Change(w.MAP_HALVENOR, w.DATA_HALVENOR, QStringLiteral("NPC"));
        // With the prompt selected there is no entity to show, so the count of dialogs stays at 2.
        w.btnInfo_Click();
        QCOMPARE(f_->fake().modalDialogs.shown.size(), 2);

        w.cboItems->setCurrentIndex(1);
        w.cboItems_Click();
        w.lblCaption_DblClick();
        // The name comes from the chosen list entry, so it has no blanks, unlike the caption that
        // was clicked.
        QCOMPARE(w.INFO_BOX_ENTITY, QStringLiteral("Anton"));
        QCOMPARE(f_->fake().modalDialogs.shown.size(), 3);

        // The list hidden (after a search hit): the entity stays as it was set.
        w.cboItems->hide();
        w.INFO_BOX_ENTITY = QStringLiteral("Treffer");
        w.ITEM_DblClick();
        QCOMPARE(w.INFO_BOX_ENTITY, QStringLiteral("Treffer"));
        QCOMPARE(f_->fake().modalDialogs.shown.size(), 4);
    }

    void descriptionTooltips_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        const QString thirty(30, QLatin1Char('a'));
        const QString eighty(80, QLatin1Char('b'));
        const QString long200 = QString(80, QLatin1Char('c')) + QString(120, QLatin1Char('d'));
        QTest::newRow("30 characters") << thirty << thirty + "...";
        QTest::newRow("80 characters") << eighty << eighty + "...";
        // The description is cut after 80 characters, so none of the d's gets through. The dots
        // are added to short texts too, as the first row shows.
        QTest::newRow("200 characters") << long200 << QString(80, QLatin1Char('c')) + "...";
        // The file holds a backslash and an n, two characters, which become a single blank.
        QTest::newRow("line break becomes a blank") << "A\\nB"
                                                    << "A B...";
        // Line breaks are replaced before the cut: 78 e's, the blank and the x make 80. Cutting
        // first would have counted the break as two characters and lost the x.
        QTest::newRow("line break before the cut")
            << QString(78, QLatin1Char('e')) + "\\nxyz" << QString(78, QLatin1Char('e')) + " x...";
        // A description without content leaves the tooltip as it was.
        QTest::newRow("blanks only") << "   "
                                     << "old tip";
        // A leading # names another entry whose description is taken instead. Its own full stop
        // stays, hence the four dots.
        QTest::newRow("link followed") << "#Bär"
                                       << "Ein brauner Bär....";
    }

    void descriptionTooltips() {
        QFETCH(QString, description);
        QFETCH(QString, expected);
        // The key is written WOLF while the entity is called Wolf, so the lookup has to ignore
        // case.
        f_->folder().writeText(QStringLiteral("info.data"),
                               QStringLiteral("[info]\nWOLF=") + description +
                                   QStringLiteral("\nBär=Ein brauner Bär.\n"));
        frmMain& w = start(QStringLiteral("[creatures]\nWolf=100,100\n"));
        showKind(QStringLiteral("creatures"));
        // Set in advance for each row, so the row of blanks can show that the old tip is kept and
        // the others that it is replaced.
        w.lblDOT.at(0)->setToolTip(QStringLiteral("old tip"));
        w.lblDOT_MouseMove(0);
        QCOMPARE(w.lblDOT.at(0)->toolTip(), expected);
    }

    void tooltipsFromTheLanguageNamesFolder() {
        f_->folder().writePack(
            QStringLiteral("en"),
            QStringLiteral("[general]\nlanguage=English\n[entities]\nWolf=Wolfie\n"));
        f_->folder().writeText(QStringLiteral("info.data"),
                               QStringLiteral("[info]\nWolf=Ein Wolf.\n"));
        frmMain& w = start(QStringLiteral("[creatures]\nWolf=100,100\n"),
                           QStringLiteral("[general]\nlanguage=en\n"));
        showKind(QStringLiteral("creatures"));
        w.lblDOT_MouseMove(0);
        // The language has no description file of its own yet, so the one in the program folder is
        // used. It is searched for Wolf, the German name, although the label reads Wolfie.
        QCOMPARE(w.lblDOT.at(0)->toolTip(), QStringLiteral("Ein Wolf...."));

        // The folder bears the language's name from the pack, English, and not the pack's short
        // name en.
        f_->folder().writeText(QStringLiteral("LANG/English/info.data"),
                               QStringLiteral("[info]\nWolf=A wolf.\n"));
        // Another hover is enough to pick up the new file: the file is chosen at each hover and
        // not once per view or start.
        w.lblDOT_MouseMove(0);
        QCOMPARE(w.lblDOT.at(0)->toolTip(), QStringLiteral("A wolf...."));
    }
};

QTEST_MAIN(tst_MapViews)
#include "tst_MapViews.moc"
