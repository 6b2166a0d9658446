/*
 * Checks a round marker control that keeps one size, 160 by 160 twips, whatever size it is asked
 * to take. Each test builds its own marker, inside a host widget where showing or placing it
 * matters, and reads the result back through Twips, the mask, a grabbed picture or signal spies.
 * The tests share fake_, whose screen metrics decide how twips and pixels convert, so a test that
 * changes them has to put them back.
 */
#include "controls/OleColor.h"
#include "controls/PropertyBag.h"
#include "controls/Twips.h"
#include "controls/ctlLocation.h"
#include "platform/fakes/FakePlatform.h"

#include <QSignalSpy>
#include <QTest>

class tst_ctlLocation : public QObject {
    Q_OBJECT

private:
    platform::FakePlatform fake_;

private Q_SLOTS:
    void keepsItsSize_data() {
        // Neither scale gives whole pixels: 160 twips are 10.67 pixels at 15 twips a pixel and
        // 13.33 at 12. Reading exactly 160 therefore shows that the twips as set are kept, not
        // worked out from rounded pixels.
        QTest::addColumn<double>("twipsPerPixel");
        QTest::newRow("96 dpi") << 15.0;
        QTest::newRow("120 dpi") << 12.0;
    }

    void keepsItsSize() {
        QFETCH(double, twipsPerPixel);
        // Set before the marker is built, so that its first sizing already uses this row's scale.
        fake_.screenMetrics.x = fake_.screenMetrics.y = twipsPerPixel;
        QWidget host;
        ctlLocation marker(&host);
        Twips::setWidth(&marker, 400);
        Twips::setHeight(&marker, 300);
        QCOMPARE(Twips::width(&marker), 160.0);
        QCOMPARE(Twips::height(&marker), 160.0);
        host.show();
        marker.show();
        QCOMPARE(Twips::width(&marker), 160.0);
        // fake_ lives as long as the test object, so the tests that follow would otherwise run at
        // 12 twips a pixel.
        fake_.screenMetrics.x = fake_.screenMetrics.y = 15.0;
    }

    // The size and the round shape are made once: showing, hiding and
    // resizing the marker again leave them as they are.
    void shapeMadeOnce() {
        QWidget host;
        ctlLocation marker(&host);
        host.show();
        const QRegion shape = marker.mask();
        for (int i = 0; i < 3; ++i) {
            marker.hide();
            // QRegion shares its data between copies, so equal begin() pointers mean the same
            // data. The copy in shape keeps that data alive, so a rebuilt mask could not turn up
            // at the same address.
            marker.show();
            marker.resize(40, 30);
        }
        // Still the very region made first, not one built again.
        QCOMPARE(marker.mask().begin(), shape.begin());
        QCOMPARE(Twips::width(&marker), 160.0);
        // At 15 twips a pixel this is 11 by 11 pixels (10.67 rounded), not the 40 by 30 asked for
        // above.
        QCOMPARE(marker.size(), QSize(Twips::toPixelsX(160), Twips::toPixelsY(160)));
    }

    void colours() {
        ctlLocation marker;
        QCOMPARE(marker.BackColor(), OleColor::kGold);
        QCOMPARE(marker.BorderColor(), OleColor::kDarkRed);
        QSignalSpy changed(&marker, &ctlLocation::PropertyChanged);
        marker.setBackColor(0x00123456);
        QCOMPARE(marker.BackColor(), 0x00123456u);
        QCOMPARE(changed.takeFirst().at(0).toString(), QStringLiteral("BackColor"));

        marker.setBorderColor(OleColor::kForestGreen);
        marker.show();
        const QImage image = marker.grab().toImage();
        const QPoint centre(image.width() / 2, image.height() / 2);
        // The border was given another colour first, so the centre pixel shows that the fill uses
        // BackColor.
        QCOMPARE(image.pixelColor(centre), OleColor::toQColor(0x00123456));
    }

    void savedSettings() {
        ctlLocation saved;
        PropertyBag bag;
        saved.WriteProperties(bag);
        QVERIFY(bag.names().isEmpty()); // defaults are not written

        saved.setBorderColor(OleColor::kForestGreen);
        saved.WriteProperties(bag);
        // BackColor is still at its default and stays out of the bag, so loaded has to supply gold
        // by itself below.
        QCOMPARE(bag.names(), QStringList{QStringLiteral("BorderColor")});

        ctlLocation loaded;
        loaded.ReadProperties(bag);
        QCOMPARE(loaded.BorderColor(), OleColor::kForestGreen);
        QCOMPARE(loaded.BackColor(), OleColor::kGold);
    }

    void tooltipIsDesc() {
        ctlLocation marker;
        QCOMPARE(marker.Desc(), QString());
        QCOMPARE(marker.toolTip(), QString());
        marker.setDesc(QStringLiteral("Wolf"));
        QCOMPARE(marker.toolTip(), QStringLiteral("Wolf"));
        marker.setDesc(QString());
        QCOMPARE(marker.toolTip(), QString());
    }

    void mouseOnTheDiscOnly() {
        QWidget host;
        host.resize(100, 100);
        ctlLocation marker(&host);
        host.show();
        QSignalSpy doubleClicks(&marker, &ctlLocation::DblClick);
        QSignalSpy moves(&marker, &ctlLocation::MouseMove);
        const QPoint centre = marker.rect().center();

        QTest::mouseClick(&marker, Qt::LeftButton, {}, centre);
        QCOMPARE(doubleClicks.count(), 0); // clicks raise nothing
        QTest::mouseDClick(&marker, Qt::LeftButton, {}, centre);
        QCOMPARE(doubleClicks.count(), 1);

        QTest::mouseMove(&marker, centre);
        // The move may arrive only once the event loop runs, so the count is waited for.
        QTRY_COMPARE(moves.count(), 1);
        // Twips from the marker's corner.
        QCOMPARE(moves.first().at(2).toFloat(), float(Twips::fromPixelsX(centre.x())));

        // The corners are not the marker.
        QTest::mouseDClick(&marker, Qt::LeftButton, {}, QPoint(1, 1));
        // Still the one double click from the centre.
        QCOMPARE(doubleClicks.count(), 1);
        QVERIFY(!marker.mask().contains(QPoint(1, 1)));
        QVERIFY(marker.mask().contains(centre));
    }
};

QTEST_MAIN(tst_ctlLocation)
#include "tst_ctlLocation.moc"
