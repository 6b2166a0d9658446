/*
 * Keeps the language in effect in globals and works from them at each call. BuildTranslationTable
 * reads the pack's entity names into two parallel lists and hands them to NameTranslator, which
 * then translates names in both directions. LanguageText and the functions that choose between a
 * pack's file and the program's read the globals afresh and fall back to what the caller passed
 * in.
 */
#include "support/Language.h"

#include "support/FileSystem.h"
#include "support/IniDocument.h"
#include "support/IniOps.h"
#include "support/NameTranslator.h"

#include "platform/QtTranslations.h"

#include <QLocale>

QString gLanguage;
QString gLangName;
QString gLangPath;
QString gLangFile;
QStringList gTransKeys;
QStringList gTransValues;
std::array<QString, 5> gRegionWords;

namespace {

const QString kEntities = QStringLiteral("entities");

} // namespace

void BuildTranslationTable() {
    if (gLanguage.isEmpty())
        gLanguage = kGermanLanguage;
    if (gLanguage == kGermanLanguage)
        return;

    // One state of the file for the whole table.
    const IniOps::ReadScope scope;
    const auto file = IniOps::TakeFile(gLangFile);
    gTransKeys = IniOps::ReadIniKeys(gLangFile, kEntities);
    QStringList values;
    values.reserve(gTransKeys.size());
    // A repeated key gets the value of its first occurrence each time, since the lookup goes by
    // name. Appending for every key, found or not, keeps the two lists the same length.
    for (const QString& key : std::as_const(gTransKeys))
        values.append(IniOps::ReadIniValue(file.get(), kEntities, key, QString()));
    gTransValues = values;
    // Runs for a missing file too: the lists are then empty, and translations kept from the
    // previous table must not outlive it.
    NewTranslationGeneration();
    if (file)
        NameTranslator::instance().tableRead(gTransKeys, gTransValues, file->bytes());
}

QString TranslateEntityName(const QString& name) {
    NameTranslator& translator = NameTranslator::instance();
    const QString result = translator.translate(name);
    translator.publishWords();
    return result;
}

QString UntranslateEntityName(const QString& name) {
    return NameTranslator::instance().untranslate(name);
}

quint64 TranslationGeneration() {
    return NameTranslator::instance().generation();
}

void NewTranslationGeneration() {
    NameTranslator::instance().newGeneration();
}

// An empty gLanguage is not German here; it counts as German only after BuildTranslationTable has
// filled it in.
bool GermanInEffect() {
    return gLanguage == kGermanLanguage;
}

void FollowLanguageInQtTexts() {
    // An empty name turns into German as soon as the table is built.
    if (gLanguage.isEmpty() || GermanInEffect()) {
        platform::installQtTranslations(QLocale(QLocale::German));
        return;
    }
    platform::installQtTranslations(
        platform::localeOfLanguageName(gLanguage).value_or(platform::userLocale()));
}

// A key that is present but empty also gives englishDefault, because ReadIniValue returns the
// default for an empty value.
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
    // A refused language name and an absent copy end the same way, at programInfoData.
    const QString translated = TranslatedInfoDataPath();
    return !translated.isEmpty() && FileSystem::FileExists(translated) ? translated
                                                                       : programInfoData;
}

// Decides by gLangName, the pack id, where DescriptionFile goes by gLanguage.
QString PackCopyOr(const QString& name, const QString& programCopy) {
    const QString packCopy = gLangPath + gLangName + QLatin1Char('/') + name;
    return gLangName != kGermanLanguage && FileSystem::FileExists(packCopy) ? packCopy
                                                                            : programCopy;
}

void resetLanguageForTests() {
    gLanguage.clear();
    gLangName.clear();
    gLangPath.clear();
    gLangFile.clear();
    gTransKeys.clear();
    gTransValues.clear();
    gRegionWords.fill(QString());
    NewTranslationGeneration();
}
