#include "controls/Twips.h"
#include "platform/fakes/FakePlatform.h"

#include <QTest>
#include <QWidget>

#include <memory>

class tst_Twips : public QObject {
    Q_OBJECT

private:
    platform::FakePlatform fake_; // 15 twips a pixel

private Q_SLOTS:
    // What was set in twips reads back as set while the pixels are what it
    // gave; once the widget is moved by pixels, the pixels count.
    void exactWhileThePixelsAgree_data() {
        QTest::addColumn<double>("set");
        QTest::addColumn<int>("movedTo"); // pixels; -1: not moved
        QTest::addColumn<double>("expected");
        QTest::newRow("between pixels") << 100.4 << -1 << 100.4;
        QTest::newRow("half a pixel, to even") << 22.5 << -1 << 22.5;
        QTest::newRow("moved by pixels") << 100.4 << 20 << 300.0;
        QTest::newRow("moved to the same pixel") << 100.4 << 7 << 100.4;
    }

    void exactWhileThePixelsAgree() {
        QFETCH(double, set);
        QFETCH(int, movedTo);
        QFETCH(double, expected);
        QWidget widget;
        Twips::setLeft(&widget, set);
        Twips::setWidth(&widget, set);
        if (movedTo >= 0) {
            widget.move(movedTo, widget.y());
            widget.resize(movedTo, widget.height());
        }
        QCOMPARE(Twips::left(&widget), expected);
        QCOMPARE(Twips::width(&widget), expected);
    }

    void refusedSizeIsTakenBack() {
        QWidget widget;
        Twips::setWidth(&widget, 301);
        widget.setFixedWidth(20);
        Twips::setWidth(&widget, 1000);
        QCOMPARE(widget.width(), 20);
        QCOMPARE(Twips::width(&widget), 301.0);
    }

    // A widget made where a destroyed one stood starts from its own pixels.
    void nothingOutlivesItsWidget() {
        auto first = std::make_unique<QWidget>();
        Twips::setTop(first.get(), 100.4);
        const QWidget* address = first.get();
        first.reset();
        for (int i = 0; i < 64; ++i) {
            auto next = std::make_unique<QWidget>();
            next->move(0, 7);
            if (next.get() == address) {
                QCOMPARE(Twips::top(next.get()), 105.0);
                return;
            }
        }
        QSKIP("no widget was made at the old address");
    }
};

QTEST_MAIN(tst_Twips)
#include "tst_Twips.moc"
