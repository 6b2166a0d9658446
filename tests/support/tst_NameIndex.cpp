#include "support/NameIndex.h"

#include <QTest>

class tst_NameIndex : public QObject {
    Q_OBJECT

    // Names of every length up to 12 and beyond, Latin-1 with umlauts and
    // some beyond it, many alike but for one character.
    static QString nameOf(int i) {
        static const char16_t* const stems[] = {
            u"Wolf", u"Bär", u"Händler Öde", u"Ωmega", u"Straße", u"K", u""};
        return QString::fromUtf16(stems[i % 7]) + QString::number(i / 7) +
               QString(i % 13, QLatin1Char('x'));
    }

    // Letter by letter, so that no letter turns into two.
    static QString upper(const QString& name) {
        QString result = name;
        for (QChar& c : result)
            c = c.toUpper();
        return result;
    }

private Q_SLOTS:
    // Thousands of names, so that the table grows many times over.
    void everyNameFoundInAnyCase() {
        NameIndex index;
        constexpr int kNames = 5000;
        for (int i = 0; i < kNames; ++i)
            QVERIFY(index.add(nameOf(i), i));
        for (int i = 0; i < kNames; ++i) {
            QCOMPARE(index.find(nameOf(i)), i);
            QCOMPARE(index.find(upper(nameOf(i))), i);
            QCOMPARE(index.find(nameOf(i).toLower()), i);
        }
        QCOMPARE(index.find(QStringLiteral("Wolf0y")), -1);
        QCOMPARE(index.find(nameOf(kNames)), -1);
    }

    // Asked in file order, backwards, one name again and again, by leaps,
    // and in a copy: every answer is the table's.
    void foundInAnyOrder() {
        NameIndex index;
        constexpr int kNames = 300;
        for (int i = 0; i < kNames; ++i)
            QVERIFY(index.add(nameOf(i), i));
        for (int i = kNames - 1; i >= 0; --i)
            QCOMPARE(index.find(nameOf(i)), i);
        for (int round = 0; round < 3; ++round)
            QCOMPARE(index.find(nameOf(41)), 41);
        QCOMPARE(index.find(nameOf(42) + QLatin1Char('!')), -1);
        QCOMPARE(index.find(nameOf(42)), 42);
        for (int i = 0; i < kNames; i += 37)
            QCOMPARE(index.find(upper(nameOf((i * 7) % kNames))), (i * 7) % kNames);
        const NameIndex copy = index;
        for (int i = 0; i < kNames; ++i)
            QCOMPARE(copy.find(nameOf(i)), i);
        QCOMPARE(index.find(nameOf(5)), 5);
    }

    void firstNumberStays() {
        NameIndex index;
        QVERIFY(index.add(QString::fromUtf8("Bär"), 1));
        QVERIFY(!index.add(QString::fromUtf8("BÄR"), 2));
        QVERIFY(index.add(QString::fromUtf8("Bären"), 3));
        QCOMPARE(index.find(QString::fromUtf8("bär")), 1);
        QCOMPARE(index.find(QString::fromUtf8("BÄREN")), 3);
        QCOMPARE(index.find(QStringLiteral("Bar")), -1);
    }

    void emptyIndexAndEmptyName() {
        NameIndex index;
        QCOMPARE(index.find(QStringLiteral("x")), -1);
        QCOMPARE(index.find(QString()), -1);
        QVERIFY(index.add(QString(), 7));
        QCOMPARE(index.find(QString()), 7);
        QCOMPARE(index.find(QStringLiteral("x")), -1);
    }

    // A name beyond Latin-1 whose folding is Latin-1 meets the Latin-1 name.
    void foldingAcrossLatin1() {
        NameIndex index;
        QVERIFY(index.add(QStringLiteral("kelvin"), 1));
        QCOMPARE(index.find(QString::fromUtf8("\u212Aelvin")), 1);
        QCOMPARE(NameIndex::fold(QString::fromUtf8("ÄÖÜ Ω")),
                 QString::fromUtf8("ÄÖÜ Ω").toCaseFolded());
    }
};

QTEST_GUILESS_MAIN(tst_NameIndex)
#include "tst_NameIndex.moc"
