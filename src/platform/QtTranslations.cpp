#include "platform/QtTranslations.h"

#include "platform/Registry.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <optional>

namespace platform {

namespace {

// What the last call installed, and for which locales.
struct Installed {
    QPointer<QTranslator> translator;
    std::optional<QLocale> requested;
    QLocale user;
    bool found = false; // whether a catalogue was found for them
};

Installed& installed() {
    static Installed last;
    return last;
}

// Qt's texts are written in English: the C locale and English need no
// catalogue to be in their language.
bool speaksQtsOwnLanguage(const QLocale& locale) {
    return locale.language() == QLocale::C || locale.language() == QLocale::English;
}

QTranslator* load(const QLocale& locale) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt" gathers the catalogues of all Qt modules; "qtbase" alone where
    // only that one is installed.
    if (translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder) ||
        translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QTranslator* installQtTranslations(const QLocale& locale) {
    Installed& last = installed();
    const QLocale user = userLocale();
    // The start-up asks again for the language the program began with: the
    // catalogues in place stay.
    if (last.requested == locale && last.user == user && (last.translator || !last.found))
        return last.translator;
    if (QTranslator* old = last.translator) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    QTranslator* translator = load(locale);
    if (!translator && !speaksQtsOwnLanguage(locale))
        translator = load(user);
    if (translator)
        QCoreApplication::installTranslator(translator);
    last = Installed{translator, locale, user, translator != nullptr};
    return translator;
}

QLocale userLocale() {
    // language[_territory][.codeset][@modifier]; QLocale reads that form, and
    // an empty name gives the C locale.
    return QLocale(environmentLocale());
}

std::optional<QLocale> localeOfLanguageName(const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        if (locale.language() == QLocale::C)
            continue;
        if (QLocale::languageToString(locale.language()).compare(wanted, Qt::CaseInsensitive) == 0)
            return QLocale(locale.language());
    }
    // Native names may name a variant ("繁體中文", "Schweizer Hochdeutsch"),
    // which Qt's catalogues may tell apart: the main locale of the variant's
    // script where it goes by the same name (zh_TW for the Traditional
    // Chinese of Hong Kong and Taiwan), else the first locale of that name.
    for (const QLocale& locale : locales) {
        if (locale.language() == QLocale::C ||
            locale.nativeLanguageName().compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        const QLocale main(locale.language(), locale.script(), QLocale::AnyTerritory);
        return main.nativeLanguageName().compare(wanted, Qt::CaseInsensitive) == 0 ? main : locale;
    }
    return std::nullopt;
}

} // namespace platform
