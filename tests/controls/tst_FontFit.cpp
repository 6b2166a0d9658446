/*
 * Checks how FontFit::growToFonts raises controls whose box is lower than their font. The first
 * test lays out one label and one neighbour in twips, on a fake screen whose twips per pixel each
 * row sets, and asks what stopped the growth: the font's height, the neighbour or the window's
 * edge. The second works in pixels and checks which kinds of control grow at all.
 */
#include "controls/DesignFont.h"
#include "controls/FontFit.h"
#include "controls/Twips.h"
#include "platform/fakes/FakePlatform.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <cmath>

namespace {

// The one other control of the window, and where it stands.
enum class Neighbour { None, Below, BelowHidden, Beside, Overlapping };

} // namespace

class tst_FontFit : public QObject {
    Q_OBJECT

private:
    platform::FakePlatform fake_;

private Q_SLOTS:
    // A bold 12 point label in a box of 255 twips at 1800, 120, 4935 wide, in
    // a window 900 twips high, with one neighbour. At 7.5 twips a pixel the
    // font is 24 points, as high as 12 points on such a screen.
    void growsDownAsFarAsThereIsRoom_data() {
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<int>("neighbour");
        QTest::addColumn<double>("neighbourTop");
        QTest::addColumn<QString>("stops"); // "font", "neighbour" or "edge"
        QTest::newRow("room enough") << 15.0 << int(Neighbour::None) << 0.0 << "font";
        QTest::newRow("room enough, 7.5 twips a pixel")
            << 7.5 << int(Neighbour::None) << 0.0 << "font";
        QTest::newRow("a control below, far") << 15.0 << int(Neighbour::Below) << 480.0 << "font";
        // At 15 twips a pixel the box covers pixel rows 8 to 24 and the neighbour starts at 390 /
        // 15 = 26, so the label can become 18 pixels high and no more.
        QTest::newRow("a control right below")
            << 15.0 << int(Neighbour::Below) << 390.0 << "neighbour";
        QTest::newRow("a hidden control below")
            << 15.0 << int(Neighbour::BelowHidden) << 390.0 << "font";
        // The label spans pixels 120 to 448 across and this neighbour starts at 453, so it is
        // lower but not in the way.
        QTest::newRow("a control below, beside the box")
            << 15.0 << int(Neighbour::Beside) << 390.0 << "font";
        // 240 twips are pixel 16, inside the box from the start; an overlap that the design
        // already has sets no limit.
        QTest::newRow("a control over the box as designed")
            << 15.0 << int(Neighbour::Overlapping) << 240.0 << "font";
        // This row makes the window 390 twips high instead of 900, which leaves the same 18 pixels
        // as the neighbour at 390.
        QTest::newRow("the window's edge") << 15.0 << int(Neighbour::None) << 0.0 << "edge";
    }

    void growsDownAsFarAsThereIsRoom() {
        QFETCH(double, twipsPerPixel);
        QFETCH(int, neighbour);
        QFETCH(double, neighbourTop);
        QFETCH(QString, stops);
        const double points = 12.0 * 15.0 / twipsPerPixel;
        // Set before any size is computed, since the Twips conversions below depend on it.
        fake_.screenMetrics.x = fake_.screenMetrics.y = twipsPerPixel;
        QWidget window;
        window.resize(Twips::toPixelsX(7000), Twips::toPixelsY(stops == "edge" ? 390 : 900));
        auto* label = new QLabel(QStringLiteral("Gypsy"), &window);
        label->setFont(DesignFont(points, true));
        label->setGeometry(Twips::toPixels(1800, 120, 4935, 255));
        auto* other = new QWidget(&window);
        other->setGeometry(Twips::toPixels(neighbour == int(Neighbour::Beside) ? 6800 : 1800,
                                           neighbourTop, 150, 150));
        // The window is never shown, so isVisible() is false for every child; what differs between
        // the rows is whether the neighbour is explicitly hidden.
        other->setVisible(neighbour != int(Neighbour::None) &&
                          neighbour != int(Neighbour::BelowHidden));
        // Rounded up, as a height of 18.2 needs 19 whole pixels to show the text uncut.
        const int font = int(std::ceil(QFontMetricsF(label->font()).height()));
        QVERIFY2(label->height() < font, "the design's box is lower than the font");

        FontFit::growToFonts(&window);

        QCOMPARE(label->y(), Twips::toPixelsY(120)); // grows downwards only
        // bottom() is the last pixel row inside a QRect, so bottom() + 1 is the first one below
        // it, which has to be the neighbour's top or the window's height.
        if (stops == "font")
            QCOMPARE(label->height(), font);
        else if (stops == "neighbour")
            QCOMPARE(label->geometry().bottom() + 1, other->y());
        else
            QCOMPARE(label->geometry().bottom() + 1, window.height());
        // The new height must also read back in twips: 18 pixels are 270 at 15 twips a pixel.
        QCOMPARE(Twips::height(label), label->height() * twipsPerPixel);
        QCOMPARE(label->width(), Twips::toPixelsX(4935));
    }

    // Boxes high enough, and pictures, keep their designed size; buttons and
    // labels inside frames grow like the window's own labels.
    void onlyTextThatIsCutGrows() {
        QWidget window;
        window.resize(600, 400);
        auto* high = new QLabel(QStringLiteral("Hoch"), &window);
        high->setFont(DesignFont(12, true));
        high->setGeometry(10, 10, 200, 40);
        // The picture is 16 pixels high in a box of 8, so it is cut as well, but there is no text
        // to make room for.
        auto* picture = new QLabel(&window);
        picture->setPixmap(QPixmap(16, 16));
        picture->setGeometry(10, 60, 16, 8);
        // The button's position counts from the frame: it starts 24 pixels down in a frame of 200,
        // which leaves ample room to grow.
        auto* frame = new QWidget(&window);
        frame->setGeometry(10, 100, 300, 200);
        auto* option = new QRadioButton(QStringLiteral("Suche in den &Namen"), frame);
        option->setFont(DesignFont(9.75, false));
        option->setGeometry(8, 24, 200, 10);

        FontFit::growToFonts(&window);

        QCOMPARE(high->geometry(), QRect(10, 10, 200, 40));
        QCOMPARE(picture->geometry(), QRect(10, 60, 16, 8));
        QCOMPARE(option->geometry(),
                 QRect(8, 24, 200, int(std::ceil(QFontMetricsF(option->font()).height()))));
    }
};

QTEST_MAIN(tst_FontFit)
#include "tst_FontFit.moc"
