#include "support/Language.h"

#include "support/FileSystem.h"
#include "support/IniOps.h"
#include "support/StringOps.h"

QString gLanguage;
QString gLangName;
QString gLangPath;
QString gLangFile;
QStringList gTransKeys;
QStringList gTransValues;
std::array<QString, 5> gRegionWords;

namespace {

const QString kEntities = QStringLiteral("entities");
const QString kGerman = QStringLiteral("Deutsch");

bool isBlank(const QString& text) {
    return StringOps::Trim(text).isEmpty();
}

// Every occurrence, left to right, case-sensitively. An empty 'before'
// changes nothing (QString::replace would insert between all characters).
QString replaceAll(QString text, const QString& before, const QString& after) {
    if (!before.isEmpty())
        text.replace(before, after, Qt::CaseSensitive);
    return text;
}

} // namespace

void BuildTranslationTable() {
    if (gLanguage.isEmpty())
        gLanguage = kGerman;
    if (gLanguage == kGerman)
        return;

    gTransKeys = IniOps::ReadIniKeys(gLangFile, kEntities);
    QStringList values;
    values.reserve(gTransKeys.size());
    for (const QString& key : std::as_const(gTransKeys))
        values.append(IniOps::ReadIniValue(gLangFile, kEntities, key, QString()));
    gTransValues = values;
}

QString TranslateEntityName(const QString& name) {
    QString s = StringOps::Trim(name);

    for (std::size_t i = 0; i < kFixedWords.size(); ++i) {
        const QString word = kFixedWords[i];
        gRegionWords[i] = IniOps::ReadIniValue(gLangFile, kEntities, word, word);
        s = replaceAll(s, word, gRegionWords[i]);
    }

    // The first key the name begins with wins: file order, not length.
    for (const QString& key : std::as_const(gTransKeys)) {
        if (!s.startsWith(key, Qt::CaseSensitive))
            continue;
        if (key.isEmpty())
            return s; // matches everything and changes nothing
        const QString translation = IniOps::ReadIniValue(gLangFile, kEntities, key, QString());
        const QString result = replaceAll(s, key, translation);
        return isBlank(result) ? s : result;
    }
    return s;
}

QString UntranslateEntityName(const QString& name) {
    QString s = StringOps::Trim(name);

    // No file access: the translations the latest forward call found.
    for (std::size_t i = 0; i < kFixedWords.size(); ++i)
        s = replaceAll(s, gRegionWords[i], kFixedWords[i]);

    for (qsizetype i = 0; i < gTransValues.size(); ++i) {
        // An entry without a translation must not match every shown name.
        if (isBlank(gTransValues.at(i)))
            gTransValues[i] = QStringLiteral(";");
        const QString& value = gTransValues.at(i);
        if (!s.startsWith(value, Qt::CaseSensitive))
            continue;
        const QString result = replaceAll(s, value, gTransKeys.value(i));
        return isBlank(result) ? s : result;
    }
    return s;
}

bool GermanInEffect() {
    return gLanguage == kGerman;
}

QString LanguageText(const QString& section, const QString& key, const QString& englishDefault) {
    return IniOps::ReadIniValue(gLangFile, section, key, englishDefault);
}

QString TranslatedInfoDataPath() {
    // The language name comes from the pack's file; it must not climb out of
    // the language folder.
    if (gLanguage.contains(QLatin1Char('/')) || gLanguage.contains(QLatin1Char('\\')) ||
        gLanguage.contains(QLatin1String("..")))
        return QString();
    return gLangPath + gLanguage + QStringLiteral("/info.data");
}

QString DescriptionFile(const QString& programInfoData) {
    if (GermanInEffect())
        return programInfoData;
    const QString translated = TranslatedInfoDataPath();
    return !translated.isEmpty() && FileSystem::FileExists(translated) ? translated
                                                                       : programInfoData;
}

void resetLanguageForTests() {
    gLanguage.clear();
    gLangName.clear();
    gLangPath.clear();
    gLangFile.clear();
    gTransKeys.clear();
    gTransValues.clear();
    gRegionWords.fill(QString());
}
