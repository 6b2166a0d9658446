/*
 * Answers one registry value without a registry. LocaleRegistry::readValue() checks the name asked
 * for, takes the locale from the environment and has windowsLanguageAbbreviation() turn it into
 * three letters through two hashes built once from kLocales. An unknown locale is an empty string
 * on the way and std::nullopt at the end.
 */
#include "platform/Registry.h"

#include <QHash>

namespace platform {

namespace {

using RegistrySeam = Seam<Registry, LocaleRegistry>;

const QString kLanguageValue =
    QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International\\sLanguage");

// Windows' abbreviations of the common locales. Each language's first row is
// also its main form, used for territories the table does not list.
struct LocaleRow {
    const char* locale;
    const char* abbreviation;
};

// Row order matters: "pt" alone gives PTB because pt_BR stands before pt_PT. Locales must be
// spelled as the lookup builds its keys, with the language in lower case and the territory in
// upper case, or they are not found.
constexpr LocaleRow kLocales[] = {
    {"de_DE", "DEU"}, {"de_AT", "DEA"}, {"de_CH", "DES"}, {"de_LU", "DEL"}, {"de_LI", "DEC"},
    {"en_US", "ENU"}, {"en_GB", "ENG"}, {"en_AU", "ENA"}, {"en_CA", "ENC"}, {"en_NZ", "ENZ"},
    {"en_IE", "ENI"}, {"en_ZA", "ENS"}, {"en_JM", "ENJ"}, {"en_BZ", "ENL"}, {"en_TT", "ENT"},
    {"en_ZW", "ENW"}, {"en_PH", "ENP"}, {"en_IN", "ENN"}, {"en_MY", "ENM"}, {"en_SG", "ENE"},
    {"fr_FR", "FRA"}, {"fr_BE", "FRB"}, {"fr_CA", "FRC"}, {"fr_CH", "FRS"}, {"fr_LU", "FRL"},
    {"fr_MC", "FRM"}, {"es_ES", "ESN"}, {"es_MX", "ESM"}, {"es_AR", "ESS"}, {"es_CL", "ESL"},
    {"es_CO", "ESO"}, {"es_PE", "ESR"}, {"es_VE", "ESV"}, {"es_US", "EST"}, {"it_IT", "ITA"},
    {"it_CH", "ITS"}, {"nl_NL", "NLD"}, {"nl_BE", "NLB"}, {"pt_BR", "PTB"}, {"pt_PT", "PTG"},
    {"sv_SE", "SVE"}, {"sv_FI", "SVF"}, {"da_DK", "DAN"}, {"nb_NO", "NOR"}, {"nn_NO", "NON"},
    {"fi_FI", "FIN"}, {"is_IS", "ISL"}, {"pl_PL", "PLK"}, {"cs_CZ", "CSY"}, {"sk_SK", "SKY"},
    {"hu_HU", "HUN"}, {"sl_SI", "SLV"}, {"hr_HR", "HRV"}, {"ro_RO", "ROM"}, {"bg_BG", "BGR"},
    {"ru_RU", "RUS"}, {"uk_UA", "UKR"}, {"el_GR", "ELL"}, {"tr_TR", "TRK"}, {"et_EE", "ETI"},
    {"lv_LV", "LVI"}, {"lt_LT", "LTH"}, {"ja_JP", "JPN"}, {"ko_KR", "KOR"}, {"zh_CN", "CHS"},
    {"zh_TW", "CHT"}, {"zh_HK", "ZHH"}, {"zh_SG", "ZHI"}, {"ar_SA", "ARA"}, {"he_IL", "HEB"},
    {"th_TH", "THA"}, {"vi_VN", "VIT"}, {"id_ID", "IND"}, {"hi_IN", "HIN"}, {"ca_ES", "CAT"},
    {"eu_ES", "EUQ"}, {"gl_ES", "GLC"},
};

struct LocaleTables {
    QHash<QString, QString> byLocale;
    QHash<QString, QString> byLanguage;
};

const LocaleTables& localeTables() {
    // Filled on the first call and only read afterwards; C++ initialises a function's static once,
    // even when several threads arrive together.
    static const LocaleTables tables = [] {
        LocaleTables t;
        for (const LocaleRow& row : kLocales) {
            const QString locale = QString::fromLatin1(row.locale);
            const QString abbreviation = QString::fromLatin1(row.abbreviation);
            t.byLocale.insert(locale, abbreviation);
            const QString language = locale.section(QLatin1Char('_'), 0, 0);
            // insert() replaces an earlier entry, so without this check the last row would win and
            // "de" would give DEC instead of DEU.
            if (!t.byLanguage.contains(language))
                t.byLanguage.insert(language, abbreviation);
        }
        return t;
    }();
    return tables;
}

} // namespace

Registry& Registry::instance() {
    return RegistrySeam::get();
}
void Registry::install(Registry* registry) {
    RegistrySeam::install(registry);
}

QString environmentLocale() {
    // LC_ALL overrides the single categories and LANG is the default beneath them, so the order
    // must stay. A variable set to an empty string counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

QString windowsLanguageAbbreviation(const QString& posixLocale) {
    // language[_territory][.codeset][@modifier]
    QString name = posixLocale.trimmed();
    // "de_CH.UTF-8@euro" is cut down to "de_CH" here. The next steps also accept "en-gb", which
    // becomes "en" and "GB" and so finds ENG.
    name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    const QString territory = name.section(QLatin1Char('_'), 1, 1).toUpper();
    if (language.isEmpty())
        return {};
    const LocaleTables& tables = localeTables();
    if (!territory.isEmpty()) {
        const auto exact = tables.byLocale.constFind(language + QLatin1Char('_') + territory);
        if (exact != tables.byLocale.constEnd())
            return *exact;
    }
    // Reached without a territory or with one the table lacks: "de_BE" gives DEU. An unlisted
    // language, such as the "c" that comes of the locale "C", gives an empty string.
    return tables.byLanguage.value(language);
}

std::optional<QString> LocaleRegistry::readValue(const QString& fullName) {
    if (fullName.compare(kLanguageValue, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString abbreviation = windowsLanguageAbbreviation(environmentLocale());
    if (abbreviation.isEmpty())
        return std::nullopt;
    return abbreviation;
}

} // namespace platform
