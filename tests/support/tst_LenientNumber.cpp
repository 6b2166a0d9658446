/*
 * Checks how free-form text is read as a whole number: blanks and tabs are dropped, the leading
 * number is taken, fractions are rounded and text without a number gives 0. The rows cover signs,
 * exponents, hexadecimal and octal forms and the limits of int and double. Each text is read
 * twice, once alone and once as a view into a longer string.
 */
#include "support/LenientNumber.h"

#include <QTest>

class tst_LenientNumber : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("whole") << "512" << 512;
        QTest::newRow("blanks around") << "  42 " << 42;
        QTest::newRow("blanks inside") << "1 2 3" << 123;
        QTest::newRow("tab inside") << "4\t5" << 45;
        QTest::newRow("negative") << "-17" << -17;
        QTest::newRow("plus") << "+8" << 8;
        QTest::newRow("minus zero") << "-0" << 0;
        QTest::newRow("blank after the sign") << "- 5" << -5;
        QTest::newRow("leading zeros") << "0012" << 12;
        QTest::newRow("ten digits") << "1234567890" << 1234567890;
        QTest::newRow("sign after the digits") << "5-3" << 5;
        QTest::newRow("two signs") << "--5" << 0;
        // A half goes to the even neighbour, so 12.5 falls to 12 while 13.5 rises to 14.
        QTest::newRow("half down to even") << "12.5" << 12;
        QTest::newRow("half up to even") << "13.5" << 14;
        QTest::newRow("fraction") << "9.75" << 10;
        QTest::newRow("leading number only") << "300px" << 300;
        QTest::newRow("second point stops") << "1.2.3" << 1;
        QTest::newRow("exponent") << "1e2" << 100;
        // 25 times ten to the power of -1 is 2.5, which again rounds to the even 2.
        QTest::newRow("exponent with d") << "25D-1" << 2;
        QTest::newRow("no exponent digits") << "7e" << 7;
        QTest::newRow("hexadecimal") << "&H1F" << 31;
        QTest::newRow("octal") << "&o17" << 15;
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("mark") << "*" << 0;
        QTest::newRow("link") << "#" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("point alone") << "." << 0;
        // A double can hold this value but an int cannot, so the result stops at the largest int.
        QTest::newRow("huge") << "1e300" << std::numeric_limits<int>::max();
        // Beyond what a double holds: every form reads as 0.
        QTest::newRow("decimal out of range") << "1e400" << 0;
        QTest::newRow("hexadecimal out of range") << "&H" + QString(300, 'F') << 0;
        QTest::newRow("octal out of range") << "&O" + QString(400, '7') << 0;
        // 255 digits stay just under 2^1020, within a double's range of about 2^1024, whereas 300
        // digits reach 2^1200 and give 0.
        QTest::newRow("hexadecimal huge but in range")
            << "&H" + QString(255, 'F') << std::numeric_limits<int>::max();
        // The value decides, not the number of digits: leading zeros do not count towards the
        // range.
        QTest::newRow("long hexadecimal of small value") << "&H" + QString(300, '0') + "1F" << 31;
    }

    void readWhole() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(LenientNumber::readWhole(text), expected);
        // A view reads only its own characters: the digits after it in the
        // text do not count.
        const QString longer = text + QStringLiteral("7");
        // For "7e" the extra digit would complete an exponent and turn 7 into 70000000 if reading
        // went past the end of the view.
        QCOMPARE(LenientNumber::readWhole(QStringView(longer).left(text.size())), expected);
    }
};

QTEST_GUILESS_MAIN(tst_LenientNumber)
#include "tst_LenientNumber.moc"
