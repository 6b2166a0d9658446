#include "controls/NameLabel.h"

#include <QImage>
#include <QPalette>
#include <QTest>

class tst_NameLabel : public QObject {
    Q_OBJECT

    static void setUp(QLabel& label, double points) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        font.setBold(true);
        label.setFont(font);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, QColor(255, 215, 0));
        palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
        label.setPalette(palette);
    }

private Q_SLOTS:
    // Every caption gets the size adjustSize() gives a plain label, also
    // when it comes again and after the font has changed.
    void sizedAsAdjustSizeWould() {
        QWidget host;
        NameLabel label(&host);
        QLabel plain(&host);
        const QStringList captions{QString::fromUtf8(" Brunnenwirt Oskar "),
                                   QString::fromUtf8(" Kreszenz die Schweigsame "),
                                   " W ",
                                   " ",
                                   QString(),
                                   QString::fromUtf8(" Björn <b>Ørnulf</b> ")};
        for (const double points : {9.75, 9.75, 14.0, 9.75}) {
            setUp(label, points);
            setUp(plain, points);
            for (const QString& caption : captions) {
                label.resize(3, 3);
                label.setCaption(caption);
                plain.setText(caption);
                plain.adjustSize();
                QCOMPARE(label.text(), caption);
                QCOMPARE(label.size(), plain.size());
            }
        }
    }

    // It looks as a label that fills its background does, but the repaint
    // does not count it as opaque.
    void paintedAsAFilledLabel() {
        QWidget host;
        host.resize(400, 100);
        NameLabel label(&host);
        QLabel filled(&host);
        for (QLabel* each : {static_cast<QLabel*>(&label), &filled}) {
            setUp(*each, 9.75);
            each->setText(QString::fromUtf8(" Händler Gorm "));
            each->adjustSize();
        }
        filled.setAutoFillBackground(true);
        QVERIFY(!label.autoFillBackground());
        // Its grab has an alpha channel, being not opaque; every pixel is.
        const QImage mine = label.grab().toImage();
        for (int y = 0; y < mine.height(); ++y) {
            for (int x = 0; x < mine.width(); ++x)
                QCOMPARE(mine.pixelColor(x, y).alpha(), 255);
        }
        QCOMPARE(mine.convertToFormat(QImage::Format_RGB32),
                 filled.grab().toImage().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(mine.pixelColor(0, 0), QColor(255, 215, 0));
    }
};

QTEST_MAIN(tst_NameLabel)
#include "tst_NameLabel.moc"
