// The map canvas alone: its slots and their invariant, the picture cache and
// where markers, labels, the caption and the header go.

#include "EventCount.h"

#include "controls/OleColor.h"
#include "controls/Twips.h"
#include "controls/ctlLocation.h"
#include "mapwindow/MapCanvas.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

void writePicture(const QString& path, const QColor& colour, int width) {
    QImage image(width, 16, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

} // namespace

class tst_MapCanvas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The design's slots exist from the start, none of them used.
    void designedSlots() {
        MapCanvas canvas;
        QCOMPARE(canvas.slotCount(), MapCanvas::kDesignMarkers);
        QCOMPARE(canvas.markers().size(), 81);
        QCOMPARE(canvas.labels().size(), 81);
        QCOMPARE(canvas.usedSlots(), 0);
        for (const ctlLocation* marker : canvas.markers())
            QVERIFY(marker->isHidden());
    }

    // What a view shows, colours and tips goes at clear; the slots made
    // beyond the design go too.
    void clearRestoresEveryUsedSlot() {
        MapCanvas canvas;
        canvas.resize(1024, 768);
        canvas.fitPicture();
        for (int i = 0; i < 100; ++i)
            canvas.setSlot(i, QPoint(10 * i, 100), QStringLiteral("Wolf %1").arg(i),
                           MapCanvas::Show::MarkerAndLabel);
        canvas.markSlot(90);
        canvas.label(95)->setToolTip(QStringLiteral("tip"));
        QCOMPARE(canvas.slotCount(), 100);
        QCOMPARE(canvas.usedSlots(), 100);
        QVERIFY(!canvas.markers().at(99)->isHidden());

        canvas.clear();
        QCOMPARE(canvas.usedSlots(), 0);
        QCOMPARE(canvas.slotCount(), 81);
        QCOMPARE(canvas.markers().size(), 81);
        QCOMPARE(canvas.labels().size(), 81);
        for (int i = 0; i < 81; ++i) {
            const ctlLocation* marker = canvas.markers().at(i);
            const QLabel* label = canvas.labels().at(i);
            QVERIFY(marker->isHidden());
            QVERIFY(label->isHidden());
            QCOMPARE(label->toolTip(), QString());
            QCOMPARE(marker->BorderColor(), OleColor::kDarkRed);
            QCOMPARE(textColour(label), OleColor::toQColor(OleColor::kDarkRed));
        }
        QVERIFY(!canvas.findChild<QWidget*>(QStringLiteral("DOT_81")));
        QVERIFY(!canvas.findChild<QWidget*>(QStringLiteral("lblDOT_99")));
    }

    // A slot handed out by index counts as used, whatever is done to it.
    void slotReachedByIndexIsUsed_data() {
        QTest::addColumn<bool>("label");
        QTest::newRow("marker") << false;
        QTest::newRow("label") << true;
    }
    void slotReachedByIndexIsUsed() {
        QFETCH(bool, label);
        MapCanvas canvas;
        QWidget* slot = label ? static_cast<QWidget*>(canvas.labels()[60])
                              : static_cast<QWidget*>(canvas.markers()[60]);
        QCOMPARE(canvas.usedSlots(), 61);
        slot->show();
        slot->setToolTip(QStringLiteral("tip"));
        canvas.clear();
        QVERIFY(slot->isHidden());
        if (label)
            QCOMPARE(slot->toolTip(), QString());
    }

    // Only the used slots are touched at clear; going over the pool
    // read-only uses none.
    void clearLeavesUnusedSlotsAlone() {
        MapCanvas canvas;
        canvas.setSlot(0, QPoint(10, 10), QStringLiteral("Olaf"), MapCanvas::Show::Marker);
        canvas.setSlot(1, QPoint(20, 20), QStringLiteral("Gorm"), MapCanvas::Show::Nothing);
        int shown = 0;
        for (const QLabel* label : canvas.labels())
            shown += label->isHidden() ? 0 : 1;
        QCOMPARE(shown, 0);
        QCOMPARE(canvas.usedSlots(), 2);
        EventCount untouched;
        for (int i = 2; i < 81; ++i) {
            canvas.findChild<QWidget*>(QStringLiteral("DOT_%1").arg(i))
                ->installEventFilter(&untouched);
            canvas.findChild<QWidget*>(QStringLiteral("lblDOT_%1").arg(i))
                ->installEventFilter(&untouched);
        }
        canvas.revealLabel(1, true);
        canvas.clear();
        QCOMPARE(untouched.count, 0);
        QVERIFY(canvas.markers().at(0)->isHidden());
        QVERIFY(canvas.labels().at(1)->isHidden());
        QCOMPARE(canvas.markers().at(1)->Desc(), QStringLiteral("Gorm")); // kept
    }

    // With alone, the label under the mouse is the only one shown.
    void revealLabel() {
        MapCanvas canvas;
        for (int i = 0; i < 3; ++i)
            canvas.setSlot(i, QPoint(100 * i, 100), QStringLiteral("N%1").arg(i),
                           MapCanvas::Show::MarkerAndLabel);
        canvas.revealLabel(2, false);
        QVERIFY(!canvas.labels().at(0)->isHidden());
        canvas.revealLabel(1, true);
        QVERIFY(canvas.labels().at(0)->isHidden());
        QVERIFY(!canvas.labels().at(1)->isHidden());
        QVERIFY(canvas.labels().at(2)->isHidden());
    }

    // Decoded once while the file stays the same; a changed file is read
    // again; one that cannot be decoded gives the fallback.
    void pictureCache() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("map.png"));
        writePicture(path, Qt::green, 16);
        QPixmap fallback(4, 4);
        fallback.fill(Qt::blue);

        MapCanvas canvas;
        canvas.showPicture(path, fallback);
        const qint64 first = canvas.picture()->pixmap().cacheKey();
        QCOMPARE(canvas.picture()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::green));
        canvas.showPicture(path, fallback);
        QCOMPARE(canvas.picture()->pixmap().cacheKey(), first);

        writePicture(path, Qt::red, 20);
        canvas.showPicture(path, fallback);
        QVERIFY(canvas.picture()->pixmap().cacheKey() != first);
        QCOMPARE(canvas.picture()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));

        QFile broken(dir.filePath(QStringLiteral("broken.png")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        canvas.showPicture(broken.fileName(), fallback);
        QCOMPARE(canvas.picture()->pixmap().cacheKey(), fallback.cacheKey());
        canvas.showPicture(dir.filePath(QStringLiteral("missing.png")), fallback);
        QCOMPARE(canvas.picture()->pixmap().cacheKey(), fallback.cacheKey());
    }

    // The picture fills the area; points of the 1024 x 768 reference picture
    // scale with it, markers 65 twips up and left of them.
    void markerPlacement_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("expectedTwips");
        QTest::newRow("as designed") << QSize(1024, 768) << QPoint(100, 200) << QPoint(1435, 2935);
        QTest::newRow("half") << QSize(512, 384) << QPoint(100, 200) << QPoint(685, 1435);
        QTest::newRow("corner") << QSize(1024, 768) << QPoint(0, 0) << QPoint(-65, -65);
    }
    void markerPlacement() {
        QFETCH(QSize, area);
        QFETCH(QPoint, point);
        QFETCH(QPoint, expectedTwips);
        MapCanvas canvas;
        canvas.resize(area);
        canvas.fitPicture();
        QCOMPARE(canvas.picture()->size(), area);
        QCOMPARE(canvas.outerWidthTwips(), Twips::fromPixelsX(area.width()) + 90);
        canvas.setSlot(3, point, QStringLiteral("Olaf"), MapCanvas::Show::MarkerAndLabel);
        const ctlLocation* marker = canvas.markers().at(3);
        QCOMPARE(marker->pos(),
                 QPoint(Twips::toPixelsX(expectedTwips.x()), Twips::toPixelsY(expectedTwips.y())));
        QCOMPARE(marker->Desc(), QStringLiteral("Olaf"));
        QCOMPARE(canvas.labels().at(3)->text(), QStringLiteral(" Olaf "));

        canvas.showItem(point, QStringLiteral("Gorm"));
        QCOMPARE(canvas.item()->pos(), marker->pos());
        QCOMPARE(canvas.item()->Desc(), QStringLiteral("Gorm"));
    }

    // Even slots try the left side first, odd ones the right; a side that
    // leaves the window gives way to the other. Labels rise 40 twips.
    void labelSides_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("left");
        QTest::newRow("even, room") << 0 << 500 << true;
        QTest::newRow("even, at the left edge") << 0 << 2 << false;
        QTest::newRow("odd, room") << 1 << 500 << false;
        QTest::newRow("odd, at the right edge") << 1 << 1020 << true;
    }
    void labelSides() {
        QFETCH(int, slot);
        QFETCH(int, x);
        QFETCH(bool, left);
        MapCanvas canvas;
        canvas.resize(1024, 768);
        canvas.fitPicture();
        canvas.setSlot(slot, QPoint(x, 300), QStringLiteral("Ein langer Name"),
                       MapCanvas::Show::MarkerAndLabel);
        const QWidget* marker = canvas.markers().at(slot);
        const QWidget* label = canvas.labels().at(slot);
        const double expected = left ? Twips::left(marker) - Twips::width(label) - 50
                                     : Twips::left(marker) + Twips::width(marker) + 50;
        QCOMPARE(label->x(), Twips::toPixelsX(expected));
        QCOMPARE(label->y(), Twips::toPixelsY(Twips::top(marker) - 40));
        QVERIFY(!label->isHidden());
    }

    // The caption right of the single marker, or left of it where the window
    // ends; the header at the top right, 120 twips in.
    void captionAndHeader() {
        MapCanvas canvas;
        canvas.resize(1024, 768);
        canvas.fitPicture();
        canvas.showItem(QPoint(100, 100), QStringLiteral("Olaf"));
        const QWidget* item = canvas.item();
        QLabel* caption = canvas.caption();
        QCOMPARE(caption->text(), QStringLiteral(" Olaf "));
        QCOMPARE(caption->x(), Twips::toPixelsX(Twips::left(item) + Twips::width(item) + 50));
        QCOMPARE(caption->y(), Twips::toPixelsY(Twips::top(item) - 40));
        QVERIFY(!caption->isHidden());

        canvas.showItem(QPoint(1020, 100), QStringLiteral("Olaf"));
        QCOMPARE(caption->x(), Twips::toPixelsX(Twips::left(item) - Twips::width(caption) - 50));

        canvas.showHeader(QStringLiteral(" Halvenor: Händler "));
        QLabel* header = canvas.header();
        QVERIFY(!header->isHidden());
        QCOMPARE(header->y(), 0);
        QCOMPARE(Twips::left(header), canvas.outerWidthTwips() - Twips::width(header) - 120);

        canvas.resize(800, 600);
        canvas.alignHeader();
        QCOMPARE(Twips::left(header), canvas.outerWidthTwips() - Twips::width(header) - 120);

        canvas.clear();
        QVERIFY(header->isHidden());
        QVERIFY(item->isHidden());
        QVERIFY(caption->isHidden());
    }

    // A search hit: the marker's corner on the point, resampled as twips are
    // (half the area, half the figure); the caption as given.
    void itemAtPoint() {
        MapCanvas canvas;
        canvas.resize(512, 384);
        canvas.fitPicture();
        canvas.showItemAt(QPoint(300, 150), QStringLiteral("Olaf"), QStringLiteral("Olaf"));
        QCOMPARE(canvas.item()->pos(), QPoint(150, 75));
        QCOMPARE(canvas.caption()->text(), QStringLiteral("Olaf"));
        QVERIFY(!canvas.item()->isHidden());
        QVERIFY(!canvas.caption()->isHidden());
    }
};

QTEST_MAIN(tst_MapCanvas)
#include "tst_MapCanvas.moc"
