/*
 * Pins two ways of picking the n-th field of a text, which differ once the number is out of range:
 * one moves to the nearest field, the other gives an empty text. Trimming and substring search are
 * checked beside them. Fields and trimming run twice per row, on a QString and on a view cut from
 * a longer text, so that reading past the view's end changes the answer. The slots share no state
 * and can run singly or in any order.
 */
#include "support/StringOps.h"

#include <QTest>

using namespace StringOps;

class tst_StringOps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fields count from 1. Within range both columns agree; the rows outside it show where they
    // part.
    void fields_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("byField");
        QTest::addColumn<QString>("bySplit");

        QTest::newRow("first") << "a,b,c" << 1 << "a"
                               << "a";
        QTest::newRow("middle") << "a,b,c" << 2 << "b"
                                << "b";
        QTest::newRow("last") << "a,b,c" << 3 << "c"
                              << "c";
        QTest::newRow("beyond the last") << "a,b,c" << 4 << "c"
                                         << "";
        QTest::newRow("far beyond") << "a,b,c" << 5 << "c"
                                    << "";
        // Below the range the nearest field is the first, so 0 and -3 both give "a" by field.
        QTest::newRow("zero") << "a,b,c" << 0 << "a"
                              << "";
        QTest::newRow("negative") << "a,b,c" << -3 << "a"
                                  << "";
        QTest::newRow("no comma, first") << "solo" << 1 << "solo"
                                         << "solo";
        QTest::newRow("no comma, third") << "solo" << 3 << "solo"
                                         << "";
        // Commas in a row enclose an empty field that counts: "a,,c" has three fields, and "c" is
        // the third.
        QTest::newRow("two commas in a row") << "a,,c" << 2 << ""
                                             << "";
        // The comma at the end opens a third, empty field, so this is within range and doesn't
        // fall back to "b".
        QTest::newRow("trailing comma") << "a,b," << 3 << ""
                                        << "";
        QTest::newRow("empty text") << "" << 1 << ""
                                    << "";
        QTest::newRow("empty text, second") << "" << 2 << ""
                                            << "";
        QTest::newRow("position and mark") << "512,300,*" << 3 << "*"
                                           << "*";
        QTest::newRow("link") << "#,teachers" << 2 << "teachers"
                              << "teachers";
        // Neither function trims, so callers that want bare text do it themselves.
        QTest::newRow("blanks kept") << " 1 , 2 " << 2 << " 2 "
                                     << " 2 ";
    }

    void fields() {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, byField);
        QFETCH(QString, bySplit);
        QCOMPARE(GetField(text, index, QLatin1Char(',')), byField);
        QCOMPARE(GetSplitField(text, index, QStringLiteral(",")), bySplit);
        // The views give the same fields, also of a text that goes on past
        // the view's end.
        const QString longer = text + QStringLiteral(",9,9");
        // For "a,b,c" the view covers the first five characters of "a,b,c,9,9". Asked for field 4,
        // code that ran past the end would answer "9" instead of "c" or nothing. The view only
        // points into longer, which must outlive it.
        const QStringView view = QStringView(longer).left(text.size());
        QCOMPARE(FieldView(view, index, QLatin1Char(',')).toString(), byField);
        QCOMPARE(SplitFieldView(view, index, QLatin1Char(',')).toString(), bySplit);
    }

    void trim_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both sides") << "  Wolf  "
                                    << "Wolf";
        QTest::newRow("inner blanks stay") << " Ul Marak "
                                           << "Ul Marak";
        // Only the blank is cut, unlike QString::trimmed, which takes tabs as well. Here the tabs
        // also shield the blanks behind them.
        QTest::newRow("tabs stay") << "\t Wolf \t"
                                   << "\t Wolf \t";
        QTest::newRow("blanks only") << "   "
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void trim() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Trim(text), expected);
        // For a text of blanks only, a scan that missed the view's end would run on to the "x" and
        // not return an empty text.
        const QString longer = text + QStringLiteral(" x");
        QCOMPARE(TrimView(QStringView(longer).left(text.size())).toString(), expected);
    }

    void splitWithOtherDelimiters() {
        QCOMPARE(GetSplitField(QStringLiteral("perklist.chm"), 2, QStringLiteral(".")),
                 QStringLiteral("chm"));
        // The delimiter counts as a whole. Cut at each single dash, the fields would be "a", "",
        // "b", "", "c", and the third would be "b".
        QCOMPARE(GetSplitField(QStringLiteral("a--b--c"), 3, QStringLiteral("--")),
                 QStringLiteral("c"));
        // An empty delimiter cuts nowhere, so the first field is the whole text; QString::split
        // would part it between the characters.
        QCOMPARE(GetSplitField(QStringLiteral("abc"), 1, QString()), QStringLiteral("abc"));
    }

    void contains_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("expected");
        QTest::newRow("inside") << "Schwertkampf"
                                << "kampf" << true;
        QTest::newRow("case matters") << "Schwertkampf"
                                      << "KAMPF" << false;
        QTest::newRow("umlaut") << QString::fromUtf8("Höhle") << QString::fromUtf8("öh") << true;
        QTest::newRow("absent") << "Schwert"
                                << "Axt" << false;
        QTest::newRow("empty find in text") << "a"
                                            << "" << true;
        // Differs from QString::contains, which finds an empty text even in an empty one. An empty
        // find needs at least one character to be found in.
        QTest::newRow("empty find in empty") << ""
                                             << "" << false;
        QTest::newRow("longer than text") << "ab"
                                          << "abc" << false;
    }

    void contains() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(bool, expected);
        QCOMPARE(Contains(text, find), expected);
    }
};

QTEST_GUILESS_MAIN(tst_StringOps)
#include "tst_StringOps.moc"
