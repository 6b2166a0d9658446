/*
 * Checks how a language name becomes a locale and how Qt's text catalogues are chosen, replaced
 * and kept. The tests steer the user's locale through LC_ALL and observe the result through the
 * text of one keyboard shortcut, whose modifier names Qt translates. The environment and the
 * installed catalogues belong to the whole process, so init() saves the variable before each run
 * and cleanup() restores it and puts the C locale in place. Tests that need the catalogue files
 * skip themselves when the German one is not installed.
 */
#include "platform/QtTranslations.h"

#include <QFile>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QtTest>

#include <optional>

// Qt's own texts in a language chosen by name, replaced on every switch.
class tst_QtTranslations : public QObject {
    Q_OBJECT

private:
    // Empty optional means LC_ALL was not set, which differs from being set to an empty string.
    std::optional<QByteArray> savedLcAll_;

    // NativeText runs the modifier names through the installed translators at the time of the
    // call, so the same keys read "Ctrl+Shift+P" or "Strg+Umschalt+P" depending on the catalogue
    // in place.
    static QString shortcutText() {
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P).toString(QKeySequence::NativeText);
    }

private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, also after
    // a failure.
    void init() {
        savedLcAll_ = qEnvironmentVariableIsSet("LC_ALL")
                          ? std::optional<QByteArray>(qgetenv("LC_ALL"))
                          : std::nullopt;
    }
    void cleanup() {
        if (savedLcAll_)
            qputenv("LC_ALL", *savedLcAll_);
        else
            qunsetenv("LC_ALL");
        // Drops whatever catalogue the test installed, so the next one starts from the source
        // texts.
        platform::installQtTranslations(QLocale::c());
    }

    void languageNames_data();
    void languageNames();
    void followsTheLocale_data();
    void followsTheLocale();
    void sameLanguageKeepsTheCatalogues();
    void userLocaleFromTheEnvironment();
};

void tst_QtTranslations::languageNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLocale::Language>("language");   // AnyLanguage: none
    QTest::addColumn<QLocale::Territory>("territory"); // AnyTerritory: any

    const auto any = QLocale::AnyTerritory;
    QTest::newRow("Deutsch") << "Deutsch" << QLocale::German << any;
    QTest::newRow("German") << "German" << QLocale::German << any;
    QTest::newRow("lower case") << "deutsch" << QLocale::German << any;
    QTest::newRow("English") << "English" << QLocale::English << any;
    QTest::newRow("Français") << "Français" << QLocale::French << any;
    // Case is ignored beyond ASCII too: the capital Ç has to match the small one.
    QTest::newRow("FRANÇAIS") << "FRANÇAIS" << QLocale::French << any;
    QTest::newRow("French") << "French" << QLocale::French << any;
    QTest::newRow("Español") << "Español" << QLocale::Spanish << any;
    QTest::newRow("Italiano") << "Italiano" << QLocale::Italian << any;
    QTest::newRow("Polski") << "Polski" << QLocale::Polish << any;
    QTest::newRow("blanks around") << "  Italiano " << QLocale::Italian << any;
    // A name that belongs to a regional variant must bring its territory along, not just the
    // language.
    QTest::newRow("a variant's native name") << "繁體中文" << QLocale::Chinese << QLocale::Taiwan;
    QTest::newRow("a variant of the main locale")
        << "Schweizer Hochdeutsch" << QLocale::German << QLocale::Switzerland;
    QTest::newRow("no language") << "Klingonisch" << QLocale::AnyLanguage << any;
    // Only whole names count; the beginning of "Deutsch" finds nothing.
    QTest::newRow("part of a name") << "Deut" << QLocale::AnyLanguage << any;
    QTest::newRow("empty") << "" << QLocale::AnyLanguage << any;
}

void tst_QtTranslations::languageNames() {
    QFETCH(QString, name);
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Territory, territory);
    const std::optional<QLocale> locale = platform::localeOfLanguageName(name);
    // Rows without a language end here, before the optional is dereferenced below.
    if (language == QLocale::AnyLanguage) {
        QVERIFY(!locale);
        return;
    }
    QVERIFY(locale);
    QCOMPARE(locale->language(), language);
    if (territory != QLocale::AnyTerritory)
        QCOMPARE(locale->territory(), territory);
}

void tst_QtTranslations::followsTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("user"); // LC_ALL
    QTest::addColumn<QString>("shortcut");

    // Stands for a language without a catalogue. The user's locale then decides, so the same
    // request gives German, French or the source texts depending on LC_ALL.
    const QLocale swahili(QLocale::Swahili); // Qt has no texts in it
    QTest::newRow("German") << QLocale(QLocale::German) << QByteArray("C.UTF-8")
                            << "Strg+Umschalt+P";
    QTest::newRow("French") << QLocale(QLocale::French) << QByteArray("de_DE.UTF-8")
                            << "Ctrl+Maj+P";
    // English counts as available although its texts are the source texts: a German user who asks
    // for English must not get German.
    QTest::newRow("English, German user")
        << QLocale(QLocale::English) << QByteArray("de_DE.UTF-8") << "Ctrl+Shift+P";
    QTest::newRow("C, German user") << QLocale::c() << QByteArray("de_DE.UTF-8") << "Ctrl+Shift+P";
    QTest::newRow("none for it, German user")
        << swahili << QByteArray("de_DE.UTF-8") << "Strg+Umschalt+P";
    QTest::newRow("none for it, French user")
        << swahili << QByteArray("fr_FR.UTF-8") << "Ctrl+Maj+P";
    QTest::newRow("none for it, C user") << swahili << QByteArray("C.UTF-8") << "Ctrl+Shift+P";
}

void tst_QtTranslations::followsTheLocale() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, user);
    QFETCH(QString, shortcut);
    // LC_ALL has to be set before the first installation, as the choice may fall back to the
    // user's locale.
    qputenv("LC_ALL", user);

    // Whatever was in before gives way.
    QVERIFY(platform::installQtTranslations(QLocale(QLocale::Spanish)));
    // Proves that Spanish really was in place, so the final text can't be right merely because
    // nothing was ever installed.
    QCOMPARE(shortcutText(), QStringLiteral("Control+Mayúsculas+P"));
    platform::installQtTranslations(locale);
    QCOMPARE(shortcutText(), shortcut);
}

// The start-up asks for the language the program began with once more; the
// catalogues in place stay instead of being read again.
void tst_QtTranslations::sameLanguageKeepsTheCatalogues() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    qputenv("LC_ALL", "de_DE.UTF-8");
    // QPointer turns null when the translator is destroyed, so the test can see a replacement
    // without touching a dead object.
    const QPointer<QTranslator> first = platform::installQtTranslations(QLocale(QLocale::German));
    QVERIFY(first);
    QCOMPARE(platform::installQtTranslations(QLocale(QLocale::German)), first.data());
    // Still alive after the second request: the same object was kept, not deleted and created
    // again.
    QVERIFY(first);

    // Another language replaces them, and German comes back anew.
    QVERIFY(platform::installQtTranslations(QLocale(QLocale::Spanish)));
    QVERIFY(!first);
    // Checked by its text and not by comparing addresses, because a new translator may land where
    // the old one was.
    QVERIFY(platform::installQtTranslations(QLocale(QLocale::German)));
    QCOMPARE(shortcutText(), QStringLiteral("Strg+Umschalt+P"));
}

void tst_QtTranslations::userLocaleFromTheEnvironment() {
    // LC_ALL overrides LANG and the other LC_ variables, so the machine's own settings don't
    // matter. "de_AT" must give both German and Austria, and the change to "C.UTF-8" below must be
    // seen by the next call.
    qputenv("LC_ALL", "de_AT.UTF-8");
    QCOMPARE(platform::userLocale().language(), QLocale::German);
    QCOMPARE(platform::userLocale().territory(), QLocale::Austria);
    qputenv("LC_ALL", "C.UTF-8");
    QCOMPARE(platform::userLocale().language(), QLocale::C);
}

QTEST_MAIN(tst_QtTranslations)
#include "tst_QtTranslations.moc"
