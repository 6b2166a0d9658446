/*
 * Checks how a locale name becomes a three-letter Windows language abbreviation, first through the
 * plain function windowsLanguageAbbreviation and then through LocaleRegistry, which answers one
 * registry value name from the locale environment variables. Rows from each _data function feed
 * the test function of the same name. Some tests change LC_ALL, LC_MESSAGES and LANG for the whole
 * process, so init saves them and cleanup puts them back around each row. The last test also holds
 * the read-me's bullet on the Windows language against the codes.
 */
#include "platform/Registry.h"

#include <QFile>
#include <QtTest>

#include <array>

class tst_Registry : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void abbreviation_data();
    void abbreviation();
    void localeVariables_data();
    void localeVariables();
    void answersOnlyTheLanguage_data();
    void answersOnlyTheLanguage();
    void readmeSaysWhichLocalesAreGerman_data();
    void readmeSaysWhichLocalesAreGerman();

private:
    // In the order of precedence that the localeVariables rows expect. That test pairs its three
    // fetched values with these names by index, so both lists must keep the same order.
    static constexpr std::array<const char*, 3> kVariables{"LC_ALL", "LC_MESSAGES", "LANG"};
    // Same indexes as kVariables; nullopt marks a variable that was not set at all.
    std::array<std::optional<QByteArray>, 3> saved_;
};

void tst_Registry::init() {
    for (size_t i = 0; i < kVariables.size(); ++i) {
        // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
        // the question whether it is set has to be asked separately.
        saved_[i] = qEnvironmentVariableIsSet(kVariables[i])
                        ? std::optional<QByteArray>(qgetenv(kVariables[i]))
                        : std::nullopt;
    }
}

// Qt Test runs this after a failed row too, so an early return from a QCOMPARE does not leak a
// changed variable into the next row.
void tst_Registry::cleanup() {
    for (size_t i = 0; i < kVariables.size(); ++i) {
        if (saved_[i])
            qputenv(kVariables[i], *saved_[i]);
        else
            qunsetenv(kVariables[i]);
    }
}

void tst_Registry::abbreviation_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("abbreviation");

    // The encoding after the dot plays no part: this row and plain "de" both give DEU.
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8"
                                 << "DEU";
    QTest::newRow("de_AT") << "de_AT"
                           << "DEA";
    QTest::newRow("de_CH") << "de_CH"
                           << "DES";
    QTest::newRow("de_LU") << "de_LU"
                           << "DEL";
    QTest::newRow("de_LI") << "de_LI"
                           << "DEC";
    QTest::newRow("en_US") << "en_US"
                           << "ENU";
    QTest::newRow("en_GB") << "en_GB"
                           << "ENG";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "FRA";
    QTest::newRow("language only") << "de"
                                   << "DEU";
    QTest::newRow("modifier") << "de_DE@euro"
                              << "DEU";
    // An unlisted territory falls back to its language, so fr_XX gives the same code as fr_FR.
    QTest::newRow("unlisted territory") << "fr_XX.UTF-8"
                                        << "FRA";
    // C and POSIX name no language; the answer is then an empty string, as for an empty or unknown
    // locale.
    QTest::newRow("C") << "C"
                       << "";
    QTest::newRow("C.UTF-8") << "C.UTF-8"
                             << "";
    QTest::newRow("POSIX") << "POSIX"
                           << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("unknown") << "xx_YY"
                             << "";
}

void tst_Registry::abbreviation() {
    QFETCH(QString, locale);
    QFETCH(QString, abbreviation);
    QCOMPARE(platform::windowsLanguageAbbreviation(locale), abbreviation);
}

void tst_Registry::localeVariables_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("language"); // empty: no value

    // The three variables hold different languages, so the code that comes back tells which one
    // was used.
    QTest::newRow("LC_ALL first") << QByteArray("de_CH.UTF-8") << QByteArray("fr_FR")
                                  << QByteArray("en_US") << "DES";
    QTest::newRow("then LC_MESSAGES")
        << QByteArray() << QByteArray("fr_FR") << QByteArray("en_US") << "FRA";
    QTest::newRow("then LANG") << QByteArray() << QByteArray() << QByteArray("en_GB") << "ENG";
    // The first variable that is not empty decides, even when it names no language: LC_ALL=C gives
    // no value, and the fr_FR behind it is not tried.
    QTest::newRow("C locale") << QByteArray("C") << QByteArray("fr_FR") << QByteArray("en_US")
                              << "";
    QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << "";
}

void tst_Registry::localeVariables() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, language);

    const std::array<QByteArray, 3> values{lcAll, lcMessages, lang};
    for (size_t i = 0; i < kVariables.size(); ++i) {
        // An empty column removes the variable. Skipping it instead would let a value from the
        // surrounding environment decide the row.
        if (values[i].isEmpty())
            qunsetenv(kVariables[i]);
        else
            qputenv(kVariables[i], values[i]);
    }

    const std::optional<QString> value = platform::LocaleRegistry().readValue(
        "HKEY_CURRENT_USER\\Control Panel\\International\\sLanguage");
    // Tells "no value" from an empty string held in the optional; value_or below gives an empty
    // string for both.
    QCOMPARE(value.has_value(), !language.isEmpty());
    QCOMPARE(value.value_or(QString()), language);
}

void tst_Registry::answersOnlyTheLanguage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("answered");

    QTest::newRow("as spelled") << "HKEY_CURRENT_USER\\Control Panel\\International\\sLanguage"
                                << true;
    // Key and value name are matched without regard to letter case.
    QTest::newRow("key in capitals")
        << "HKEY_CURRENT_USER\\CONTROL PANEL\\INTERNATIONAL\\sLanguage" << true;
    QTest::newRow("all lower case")
        << "hkey_current_user\\control panel\\international\\slanguage" << true;
    QTest::newRow("other value") << "HKEY_CURRENT_USER\\Control Panel\\International\\sCountry"
                                 << false;
    // The same path under another root key gets no answer, so the root counts as well.
    QTest::newRow("other key") << "HKEY_LOCAL_MACHINE\\Control Panel\\International\\sLanguage"
                               << false;
    QTest::newRow("empty") << "" << false;
}

void tst_Registry::answersOnlyTheLanguage() {
    QFETCH(QString, name);
    QFETCH(bool, answered);

    // LC_ALL outranks the other two variables and de_DE has a code, so a missing answer can only
    // come from the name asked for.
    qputenv("LC_ALL", "de_DE.UTF-8");
    const std::optional<QString> value = platform::LocaleRegistry().readValue(name);
    QCOMPARE(value.has_value(), answered);
    if (answered)
        QCOMPARE(*value, "DEU");
}

// The read-me names the German locales: those that give "DEU" count as
// German; the others give their own codes, which it names too.
void tst_Registry::readmeSaysWhichLocalesAreGerman_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("abbreviation");
    QTest::newRow("de_DE") << "de_DE"
                           << "DEU";
    QTest::newRow("de") << "de"
                        << "DEU";
    // A German-speaking territory without a code of its own gets the code of the language, and so
    // counts as German.
    QTest::newRow("de_BE") << "de_BE"
                           << "DEU";
    QTest::newRow("de_AT") << "de_AT"
                           << "DEA";
    QTest::newRow("de_CH") << "de_CH"
                           << "DES";
    QTest::newRow("de_LU") << "de_LU"
                           << "DEL";
    QTest::newRow("de_LI") << "de_LI"
                           << "DEC";
}

void tst_Registry::readmeSaysWhichLocalesAreGerman() {
    QFETCH(QString, locale);
    QFETCH(QString, abbreviation);
    QCOMPARE(platform::windowsLanguageAbbreviation(locale), abbreviation);

    QFile file(QStringLiteral(ZORVAT_README));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // The bullet on the Windows language, joined into one line.
    const QStringList bullets = QString::fromUtf8(file.readAll()).split(QStringLiteral("\n- "));
    // Stays empty when no bullet fits; when several do, the last one is kept. The words are looked
    // for before the lines are joined, so a line break between "Windows" and "language" would hide
    // the bullet.
    QString bullet;
    for (const QString& b : bullets) {
        if (b.contains(QLatin1String("Windows language")))
            bullet = b.simplified();
    }
    QVERIFY(!bullet.isEmpty());
    // The backquotes belong to the text looked for, so `de` is not found inside `de_DE`.
    QVERIFY2(bullet.contains('`' + locale + '`'), qPrintable(bullet));
    // Codes other than DEU must stand in double quotes: for de_AT the bullet needs both `de_AT`
    // and "DEA".
    if (abbreviation != QLatin1String("DEU"))
        QVERIFY2(bullet.contains('"' + abbreviation + '"'), qPrintable(bullet));
}

QTEST_GUILESS_MAIN(tst_Registry)
#include "tst_Registry.moc"
