/*
 * Drives GridListbox from both sides: through its own properties and signals, and through mouse
 * and key events sent to lvListView, the tree widget inside it. Before each test init builds a new
 * empty list in a host that is not yet shown; tests that need a laid-out view show the host
 * themselves, often through fourRows. The list numbers its rows from 1, with 0 for no row, while
 * Rows() and the tree count from 0, so many checks shift by one.
 */
#include "controls/GridListbox.h"
#include "controls/PropertyBag.h"
#include "controls/Twips.h"
#include "platform/fakes/FakePlatform.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// The first three are system colours, marked by the high byte 0x80. The list reports these
// numbers, while its palette holds the actual colours behind them.
constexpr quint32 kWindowText = 0x80000008;
constexpr quint32 kWindowBackground = 0x80000005;
constexpr quint32 kButtonFace = 0x8000000F;
constexpr quint32 kGrey = 0x00808080;

QPixmap picture(QColor colour = Qt::darkGreen) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class tst_GridListbox : public QObject {
    Q_OBJECT

private:
    platform::FakePlatform fake_;
    std::unique_ptr<QWidget> host_;
    // Owned by the host: it dies with it in cleanup and is set again by the next init.
    GridListbox* list_ = nullptr;

    // A shown list of four rows A, B, C, D.
    GridListbox& fourRows() {
        for (const char* text : {"A", "B", "C", "D"})
            list_->AddItem(QString::fromLatin1(text), QPixmap(), QStringLiteral("tag ") + text);
        // Shown here because clickRow needs rows that have been laid out to find their place.
        host_->show();
        return *list_;
    }

    // Takes the list's own numbering: clickRow(3) hits item 2 of the tree, the row "C". The
    // rectangle is in viewport coordinates, so the click goes to the viewport and not to the tree
    // widget.
    void clickRow(int index) {
        QTreeWidget* view = list_->lvListView;
        const QRect rect = view->visualItemRect(view->topLevelItem(index - 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

private Q_SLOTS:
    void init() {
        host_ = std::make_unique<QWidget>();
        host_->resize(300, 300);
        list_ = new GridListbox(host_.get());
        Twips::setWidth(list_, 3000);
        Twips::setHeight(list_, 3000);
    }

    void cleanup() { host_.reset(); }

    void listIndexFollowsTheClick() {
        GridListbox& list = fourRows();
        // Nothing is selected after filling: the index is 0 and the text empty, though four rows
        // are there.
        QCOMPARE(list.ListIndex(), 0);
        QCOMPARE(list.Text(), QString());

        QSignalSpy rowClick(&list, &GridListbox::RowClick);
        QSignalSpy click(&list, &GridListbox::Click);
        clickRow(3);
        QCOMPARE(list.ListIndex(), 3);
        QCOMPARE(list.Text(), QStringLiteral("C"));
        QCOMPARE(rowClick.size(), 1);
        // The signal carries a handle to the row, from which the receiver reads index and tag
        // without asking the list.
        const auto row = rowClick.at(0).at(0).value<GridListItem>();
        QCOMPARE(row.Index(), 3);
        QCOMPARE(row.Tag(), QStringLiteral("tag C"));
        QCOMPARE(click.size(), 1);
    }

    void keyboardChoiceIsARowClick() {
        GridListbox& list = fourRows();
        clickRow(1);
        QSignalSpy rowClick(&list, &GridListbox::RowClick);
        QTest::keyClick(list.lvListView, Qt::Key_Down);
        QCOMPARE(list.ListIndex(), 2);
        QCOMPARE(rowClick.size(), 1);
        QCOMPARE(rowClick.at(0).at(0).value<GridListItem>().Text(), QStringLiteral("B"));

        // A host that takes the key away keeps it from the list.
        int seen = 0;
        // The key code comes by reference, so the handler's 0 travels back to the list, which then
        // drops the key. The selection stays on row 2 and no second RowClick follows.
        connect(&list, &GridListbox::KeyDown, this, [&seen](int& keyCode, int&) {
            seen = keyCode;
            keyCode = 0;
        });
        QTest::keyClick(list.lvListView, Qt::Key_Down);
        // Qt::Key_Down reaches the handler as the Windows key code 0x28, not as Qt's own number.
        QCOMPARE(seen, 0x28);
        QCOMPARE(list.ListIndex(), 2);
        QCOMPARE(rowClick.size(), 1);
    }

    // The list gives the first row the focus on its own, unselected: with no
    // row selected the first key selects that row, with one selected the key
    // goes on from it.
    void firstKeyFromTheFocus_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("none, Down") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("none, Up") << 0 << int(Qt::Key_Up) << 1;
        QTest::newRow("none, Home") << 0 << int(Qt::Key_Home) << 1;
        // End does not stop at the focused first row but goes straight to row 4.
        QTest::newRow("none, End") << 0 << int(Qt::Key_End) << 4;
        QTest::newRow("second, Down") << 2 << int(Qt::Key_Down) << 3;
        QTest::newRow("second, Up") << 2 << int(Qt::Key_Up) << 1;
        QTest::newRow("last, End") << 4 << int(Qt::Key_End) << 4;
    }

    void firstKeyFromTheFocus() {
        QFETCH(int, selected);
        QFETCH(int, key);
        QFETCH(int, expected);
        GridListbox& list = fourRows();
        if (selected != 0) {
            // The row is a handle, so selecting through this local copy changes the list itself,
            // as the ListIndex check below confirms.
            GridListItem row = list.Rows().at(selected - 1);
            row.setSelected(true);
        }
        // Keyboard focus arrives only in an active window, so the test waits for that before it
        // gives the list the focus.
        host_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host_.get()));
        list.setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list.lvListView->hasFocus());
        // With nothing selected the first row is current, yet ListIndex stays 0: being current and
        // being selected are separate states.
        QCOMPARE(list.lvListView->currentItem(),
                 list.lvListView->topLevelItem(selected == 0 ? 0 : selected - 1));
        QCOMPARE(list.ListIndex(), selected);

        QSignalSpy rowClick(&list, &GridListbox::RowClick);
        QTest::keyClick(list.lvListView, Qt::Key(key));
        QCOMPARE(list.ListIndex(), expected);
        // RowClick tells of a change of row. End on the last row goes from 4 to 4 and sends none;
        // every other row of the table sends one.
        QCOMPARE(rowClick.size(), expected == selected ? 0 : 1);
    }

    void doubleClick() {
        GridListbox& list = fourRows();
        QSignalSpy dblClick(&list, &GridListbox::DblClick);
        QTreeWidget* view = list.lvListView;
        // Item 1 of the tree is row 2 of the list; the double click selects it as well as being
        // reported.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                           view->visualItemRect(view->topLevelItem(1)).center());
        QCOMPARE(dblClick.size(), 1);
        QCOMPARE(list.ListIndex(), 2);
    }

    void list_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        // List(0) reads the first row like List(1). Other numbers outside 1 to 4 give an empty
        // text and no error.
        QTest::newRow("0 counts as 1") << 0 << "A";
        QTest::newRow("first") << 1 << "A";
        QTest::newRow("last") << 4 << "D";
        QTest::newRow("past the end") << 5 << "";
        QTest::newRow("negative") << -1 << "";
    }

    void list() {
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(fourRows().List(index), text);
    }

    void pictureNumbers_data() {
        // Each step adds a row with ("p") or without ("-") a picture, or
        // clears the list ("c").
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("imageCount");
        QTest::addColumn<QString>("imageKey");
        QTest::addColumn<int>("lastRowPicture");
        // ImageKey belongs to the row added last and is one more than the pictures held before it,
        // whether or not that row has a picture. So "-p" ends at "Key 1" and "p-" at "Key 2", both
        // with one picture.
        QTest::newRow("none, then one") << "-p" << 1 << "Key 1" << 1;
        QTest::newRow("none") << "-" << 0 << "Key 1" << 0;
        QTest::newRow("one, then none") << "p-" << 1 << "Key 2" << 0;
        // Clear removes the rows but keeps the pictures: two stay, so the next one is number 3.
        QTest::newRow("after a clear") << "ppcp" << 3 << "Key 3" << 3;
    }

    void pictureNumbers() {
        QFETCH(QString, steps);
        QFETCH(int, imageCount);
        QFETCH(QString, imageKey);
        QFETCH(int, lastRowPicture);
        for (QChar step : steps) {
            if (step == 'c')
                list_->Clear();
            else
                list_->AddItem(QStringLiteral("row"), step == 'p' ? picture() : QPixmap());
        }
        QCOMPARE(list_->ImageCount(), imageCount);
        QCOMPARE(list_->ImageKey(), imageKey);
        // A row without a picture has the number 0; picture numbers start at 1.
        QCOMPARE(list_->Rows().last().SmallIcon(), lastRowPicture);
    }

    void lightGreyIsTransparent() {
        // The format has no alpha channel, so any transparency found below was added by the list.
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(QColor(0xC0, 0xC0, 0xC0));
        image.setPixelColor(3, 4, Qt::red);
        list_->AddItem(QStringLiteral("row"), QPixmap::fromImage(image));
        const QImage kept = list_->GetImage(1)->toImage();
        QCOMPARE(kept.size(), QSize(16, 16));
        QCOMPARE(qAlpha(kept.pixel(0, 0)), 0);
        QCOMPARE(kept.pixelColor(3, 4), QColor(Qt::red));
        // Only one picture was added, and asking for a second gives null.
        QVERIFY(!list_->GetImage(2));
    }

    void sorting_data() {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("B, A") << QStringList{"B", "A"} << QStringList{"A", "B"};
        QTest::newRow("case does not count")
            << QStringList{"b", "A", "C"} << QStringList{"A", "b", "C"};
        // All three texts begin with a blank, so the second character decides, and "?" comes
        // before the letters.
        QTest::newRow("blank first") << QStringList{" ?", " Deutsch", " English"}
                                     << QStringList{" ?", " Deutsch", " English"};
    }

    void sorting() {
        QFETCH(QStringList, added);
        QFETCH(QStringList, shown);
        // Sorting is on before the first row, so every AddItem has to find the right place. The
        // next test turns it on with the rows already there.
        list_->setSorted(true);
        for (const QString& text : added)
            list_->AddItem(text);
        QStringList texts;
        for (const GridListItem& row : list_->Rows())
            texts.append(row.Text());
        QCOMPARE(texts, shown);
    }

    // The sort has to be stable: X, A, X becomes A, X, X, and the tags tell whether the two equal
    // rows changed places.
    void rowsOfEqualTextKeepTheirOrder() {
        list_->AddItem(QStringLiteral("X"), QPixmap(), QStringLiteral("first"));
        list_->AddItem(QStringLiteral("A"));
        list_->AddItem(QStringLiteral("X"), QPixmap(), QStringLiteral("second"));
        list_->setSorted(true);
        QCOMPARE(list_->Rows().at(1).Tag(), QStringLiteral("first"));
        QCOMPARE(list_->Rows().at(2).Tag(), QStringLiteral("second"));
    }

    // Disabling greys the colours and ghosts the rows present at that moment. A row added while
    // the list is disabled is not ghosted, and enabling puts colours and rows back.
    void greying() {
        list_->AddItem(QStringLiteral("old"), picture());
        host_->show();
        QSignalSpy changed(list_, &GridListbox::PropertyChanged);
        list_->setEnabled(false);
        QVERIFY(!list_->Enabled());
        QVERIFY(!list_->lvListView->isEnabled());
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Enabled"));
        QCOMPARE(list_->BackColor(), kButtonFace);
        QCOMPARE(list_->ForeColor(), kGrey);
        const QPalette palette = list_->lvListView->palette();
        // kButtonFace is only a number; what is drawn is the palette's colour for the disabled
        // state, so that is checked too.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base),
                 QApplication::palette().color(QPalette::Button));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor(0x80, 0x80, 0x80));
        QVERIFY(list_->Rows().at(0).Ghosted());

        list_->AddItem(QStringLiteral("new"), picture());
        QVERIFY(!list_->Rows().at(1).Ghosted());

        list_->setEnabled(true);
        QCOMPARE(list_->BackColor(), kWindowBackground);
        QCOMPARE(list_->ForeColor(), kWindowText);
        QVERIFY(!list_->Rows().at(0).Ghosted());
    }

    // The list remembers its colours when it is shown. 0x000000FF is set before that and comes
    // back on enabling; 0x00FF0000 is set afterwards and is gone once the list has been disabled
    // and enabled.
    void enablingRestoresTheColoursOfTheLastShow() {
        QVERIFY(list_->setForeColor(0x000000FF) == ControlError::None);
        host_->show();
        QVERIFY(list_->setForeColor(0x00FF0000) == ControlError::None);
        list_->setEnabled(false);
        list_->setEnabled(true);
        QCOMPARE(list_->ForeColor(), 0x000000FFu);
        QCOMPARE(list_->BackColor(), kWindowBackground);
    }

    // There has been no show to remember colours from, so the defaults must survive the round
    // trip. The palette is compared as well, since correct numbers alone do not prove what is
    // drawn.
    void enablingBeforeTheFirstShowKeepsTheRealColours() {
        list_->setEnabled(false);
        list_->setEnabled(true);
        QCOMPARE(list_->ForeColor(), kWindowText);
        QCOMPARE(list_->BackColor(), kWindowBackground);
        QCOMPARE(list_->lvListView->palette().color(QPalette::Active, QPalette::Text),
                 QApplication::palette().color(QPalette::Text));
    }

    void invalidColour() {
        // 0x40 is past the last system colour. In the next line the high byte 0x01 is neither the
        // 0x00 of a plain colour nor the 0x80 of a system colour. Both are refused and the old
        // colours stay.
        QVERIFY(list_->setBackColor(0x80000040) == ControlError::InvalidPropertyValue);
        QVERIFY(list_->setForeColor(0x01000000) == ControlError::InvalidPropertyValue);
        QCOMPARE(list_->BackColor(), kWindowBackground);
        QCOMPARE(list_->ForeColor(), kWindowText);
    }

    // ListIndex and ListCount can be set only in the designer; a running program gets error 382.
    void designSettingsAtRunTime_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("userMode");
        QTest::addColumn<int>("error");
        QTest::newRow("ListIndex, running") << "ListIndex" << true << 382;
        QTest::newRow("ListCount, running") << "ListCount" << true << 382;
        QTest::newRow("ListIndex, designer") << "ListIndex" << false << 0;
        QTest::newRow("ListCount, designer") << "ListCount" << false << 0;
    }

    void designSettingsAtRunTime() {
        QFETCH(QString, property);
        QFETCH(bool, userMode);
        QFETCH(int, error);
        GridListbox& list = fourRows();
        clickRow(3);
        // The mode comes from a callback of the host, which stands in here for a designer or a
        // running program.
        list.setAmbientUserMode([userMode] { return userMode; });
        QSignalSpy changed(&list, &GridListbox::PropertyChanged);

        const ControlError result =
            property == "ListIndex" ? list.setListIndex(2) : list.setListCount(2);
        QCOMPARE(int(result), error);
        // Even when the designer's value is accepted, reading gives the live state: row 3 is still
        // selected and four rows exist, not the 2 that was set.
        QCOMPARE(list.ListIndex(), 3);
        QCOMPARE(list.ListCount(), 4);
        PropertyBag bag;
        list.WriteProperties(bag);
        // The accepted 2 shows only in the saved settings and in one PropertyChanged; a refused
        // one leaves no trace in either.
        QCOMPARE(bag.contains(property), !userMode);
        QCOMPARE(changed.size(), userMode ? 0 : 1);
    }

    void textSelects_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("listIndex");
        QTest::newRow("second row") << "B" << 2;
        QTest::newRow("letter case") << "d" << 4;
        QTest::newRow("no such row") << "E" << 1;
        QTest::newRow("empty") << "" << 1;
    }

    // Setting the text searches the rows without regard to case and selects the match: "d" finds
    // "D" in row 4. Without a match, or with an empty text, row 1 stays selected from the click
    // before.
    void textSelects() {
        QFETCH(QString, text);
        QFETCH(int, listIndex);
        GridListbox& list = fourRows();
        clickRow(1);
        list.setText(text);
        QCOMPARE(list.ListIndex(), listIndex);
        QVERIFY(list.Rows().at(listIndex - 1).Selected());
    }

    void removeItem() {
        GridListbox& list = fourRows();
        const GridListItem second = list.Rows().at(1);
        // 0 and 5 lie outside the rows 1 to 4 and are ignored. Removing row 2 then moves "C" up
        // from 3 to 2.
        list.RemoveItem(0);
        list.RemoveItem(5);
        QCOMPARE(list.ListCount(), 4);
        list.RemoveItem(2);
        QCOMPARE(list.ListCount(), 3);
        QCOMPARE(list.List(2), QStringLiteral("C"));
        // The handle of a removed row reads as nothing.
        QVERIFY(!second.isValid());
        QCOMPARE(second.Index(), 0);
        QCOMPARE(second.Text(), QString());
    }

    void header() {
        // While the header is off, as at the start, its cell holds a placeholder. The caption,
        // here still its default, appears once the header is turned on.
        QCOMPARE(list_->lvListView->headerItem()->text(0), QStringLiteral("<dummy>"));
        list_->setNoHeader(false);
        host_->show();
        QVERIFY(!list_->lvListView->header()->isHidden());
        QCOMPARE(list_->lvListView->headerItem()->text(0), QStringLiteral("<caption>"));
        list_->setCaption(QStringLiteral("Vorhandene Sprachen"));
        QCOMPARE(list_->lvListView->headerItem()->text(0), QStringLiteral("Vorhandene Sprachen"));
    }

    void fillsTheControl() {
        // Shown before the resize, because Qt holds back the resize event of a hidden widget until
        // it is shown.
        host_->show();
        Twips::setWidth(list_, 4000);
        Twips::setHeight(list_, 3000);
        QTreeWidget* view = list_->lvListView;
        QCOMPARE(view->geometry(), Twips::toPixels(0, 0, 4000, 3000));
        // The column is 100 twips narrower than the control: 3900 of 4000.
        QCOMPARE(view->columnWidth(0), Twips::toPixelsX(3900));
    }

    void savedSettings() {
        PropertyBag bag;
        list_->WriteProperties(bag);
        QVERIFY(bag.names().isEmpty()); // defaults are not written

        PropertyBag saved;
        // The last argument is the default; a value equal to it would not be stored, so each value
        // here differs from its own.
        saved.WriteProperty(QStringLiteral("Sorted"), true, false);
        saved.WriteProperty(QStringLiteral("NoHeader"), false, true);
        saved.WriteProperty(QStringLiteral("Enabled"), false, true);
        saved.WriteProperty(QStringLiteral("Caption"), QStringLiteral("Vorhandene Extras"),
                            QStringLiteral("<caption>"));
        // The loaded list has no row 7, or any row. The number is kept as a setting only and must
        // come out unchanged when the list is saved again.
        saved.WriteProperty(QStringLiteral("ListIndex"), 7, 0);
        saved.WriteProperty(QStringLiteral("ForeColor"), 0x00112233u, kWindowText);
        GridListbox loaded;
        QVERIFY(loaded.ReadProperties(saved) == ControlError::None);
        QVERIFY(loaded.Sorted());
        QVERIFY(!loaded.NoHeader());
        QVERIFY(!loaded.Enabled());
        // Loading the enabled state does not grey the list.
        QCOMPARE(loaded.ForeColor(), 0x00112233u);
        QCOMPARE(loaded.BackColor(), kWindowBackground);
        QCOMPARE(loaded.Caption(), QStringLiteral("Vorhandene Extras"));

        PropertyBag written;
        loaded.WriteProperties(written);
        // The round trip writes exactly the settings that were read: none is lost and no default
        // is added.
        QCOMPARE(written.names(), saved.names());
        QCOMPARE(written.ReadProperty(QStringLiteral("ListIndex"), 0).toInt(), 7);
    }
};

QTEST_MAIN(tst_GridListbox)
#include "tst_GridListbox.moc"
