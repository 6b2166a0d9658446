/*
 * Checks the rows of the perk table without opening a window or creating an application object.
 * The categories are tied to their image numbers, and the perk rows must be grouped by category,
 * distinct and complete in number. Each language key is worked out again from the row's section,
 * and lookups must match a section letter for letter. The expected counts and keys are written out
 * here, so a row added to the table needs the matching change in this test.
 */
#include "perks/PerkTable.h"

#include <QHash>
#include <QSet>
#include <QTest>

namespace {

// Perks whose pack key is their name as it stands, blanks included.
const QSet<QString> kKeysAsNamed = {"Banish evil",     "Bless weapon",         "Cure poison",
                                    "Fire rain",       "Flame wave",           "Heal other",
                                    "Lightning bolt",  "Night into day",       "Soul travel",
                                    "Summon demon",    "Summon flaming sword", "Summon lightning",
                                    "Summon skeleton", "Word of dominance"};

// Every word capitalised, blanks and commas dropped, ii and iii as numerals.
QString camelCase(const QString& name) {
    QString key;
    // Skipping empty parts keeps doubled or outer blanks from adding anything.
    for (QString word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        word.remove(QLatin1Char(','));
        // Without this step "iii" would become "Iii". The comma goes first, so that "ii," is still
        // recognised.
        if (word == QLatin1String("ii") || word == QLatin1String("iii"))
            word = word.toUpper();
        // Only the first letter is raised and the rest stays, so "master archer Bow" gives
        // "MasterArcherBow".
        key += word.left(1).toUpper() + word.mid(1);
    }
    return key;
}

} // namespace

// The perk table, checked against the rules its rows were written by.
class tst_PerkTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void categoriesInTreeOrder() {
        QString keys;
        for (const PerkTable::Category& category : PerkTable::categories()) {
            keys += QLatin1Char(category.key);
            // The key was just appended, so the size is the category's position counted from 1:
            // 'f' has image 1, 'o' image 7.
            QCOMPARE(category.image, int(keys.size()));
            QCOMPARE(PerkTable::imageName(category.image), QString(QLatin1Char(category.key)));
        }
        QCOMPARE(keys, QStringLiteral("fhmstao"));
        QCOMPARE(PerkTable::imageName(PerkTable::kPerkImage), QStringLiteral("perk"));
        QCOMPARE(PerkTable::imageName(PerkTable::kRootImage), QStringLiteral("root"));
    }

    void perksByCategory() {
        QHash<QChar, int> counts;
        QString order;
        QSet<QString> folded;
        for (const PerkTable::Perk& perk : PerkTable::perks()) {
            const QChar category = QLatin1Char(perk.category);
            // A new group starts when the category changes. A category that comes back later is
            // already in order and fails: f, h, f stops at the third row.
            if (!order.endsWith(category)) {
                QVERIFY2(!order.contains(category), perk.section);
                order += category;
            }
            ++counts[category];
            const QString section = QString::fromUtf8(perk.section);
            QVERIFY2(section.startsWith(QLatin1String("perk ")), perk.section);
            // Distinct also without regard to case, so a section matches one row.
            QVERIFY2(!folded.contains(section.toLower()), perk.section);
            folded.insert(section.toLower());
        }
        // The total must agree with the counts below: 16 + 10 + 44 + 6 + 10 + 8 + 8 = 102.
        QCOMPARE(PerkTable::perks().size(), std::size_t(102));
        QCOMPARE(order, QStringLiteral("fhmstao"));
        const QHash<QChar, int> expected = {{'f', 16}, {'h', 10}, {'m', 44}, {'s', 6},
                                            {'t', 10}, {'a', 8},  {'o', 8}};
        QCOMPARE(counts, expected);
    }

    void languageKeys() {
        for (const PerkTable::Perk& perk : PerkTable::perks()) {
            // Drops the five characters of "perk ", the prefix perksByCategory() insists on.
            const QString name = QString::fromUtf8(perk.section).mid(5);
            const QString expected = kKeysAsNamed.contains(name) ? name : camelCase(name);
            QCOMPARE(QString::fromUtf8(perk.langKey), expected);
        }
    }

    void find_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("german");
        QTest::newRow("as listed") << "perk archer"
                                   << "Bogenschütze";
        QTest::newRow("capitals as listed") << "perk master archer Bow"
                                            << "Meisterschütze";
        QTest::newRow("trailing blanks kept") << "perk Bloodlust"
                                              << "Blutrausch  ";
        QTest::newRow("other case") << "Perk archer"
                                    << "";
        QTest::newRow("other capitals") << "perk master archer bow"
                                        << "";
        QTest::newRow("blank added") << "perk archer "
                                     << "";
        QTest::newRow("not a perk") << "teachers"
                                    << "";
    }

    void find() {
        QFETCH(QString, section);
        QFETCH(QString, german);
        const PerkTable::Perk* perk = PerkTable::find(section);
        // A section that is not found gives a null QString, which compares equal to the empty text
        // of the data rows.
        QCOMPARE(perk ? QString::fromUtf8(perk->german) : QString(), german);
    }
};

QTEST_APPLESS_MAIN(tst_PerkTable)
#include "tst_PerkTable.moc"
