#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <array>

// The language in effect and the translation of entity names. German is
// built in; every other language comes from a pack's .lng file (INI layout,
// Windows-1252). Start-up and the language chooser set the state below and
// then call BuildTranslationTable().

// "Deutsch" while the built-in German is in effect, otherwise the pack's
// language name (key "language" of section "general"). During start-up it
// first holds the configured pack id ("Deutsch" when none), from which the
// language file is found; once the window is loaded the id moves to
// gLangName and the name read from that file takes its place.
extern QString gLanguage;
// The built-in German's language name and pack id.
inline constexpr QLatin1String kGermanLanguage("Deutsch");

// The pack id: its folder name and the base name of its .lng file.
extern QString gLangName;
// The language folder, ending in "/".
extern QString gLangPath;
// The current language file; "*" after German was chosen (never found).
extern QString gLangFile;

// Section "entities" of the pack in effect at the last build: its keys in
// file order as ReadIniKeys lists them (comments and repeats included), and
// their values as read then. Both always have the same length.
extern QStringList gTransKeys;
extern QStringList gTransValues;

// German words that are translated wherever they occur inside a name, applied
// in this order.
inline constexpr std::array<QLatin1String, 5> kFixedWords{
    QLatin1String("Halvenor"), QLatin1String("Kelstrand"), QLatin1String("Durashi"),
    QLatin1String("Ul Marak"), QLatin1String("Tempel von")};

// The translations of kFixedWords (same order) as the latest
// TranslateEntityName call read them; empty texts until the first call.
extern std::array<QString, 5> gRegionWords;

// Fills gTransKeys/gTransValues from the language file. An empty gLanguage
// becomes "Deutsch"; while German is in effect the table is left as it is.
void BuildTranslationTable();

// A German name, as the data files spell it, in the language in effect. The
// fixed words and the matched key's translation come from the language file
// as it is at the call (within a read scope: as the operation took it), so
// the table only decides which key matches.
QString TranslateEntityName(const QString& name);

// A name as shown back to its German spelling, using the table's values and
// the fixed-word translations of the latest forward call.
QString UntranslateEntityName(const QString& name);

// The table's generation: whoever replaces the table, or empties the search
// cache, starts a new one, and every translation kept from the old one is
// dropped.
quint64 TranslationGeneration();
void NewTranslationGeneration();

bool GermanInEffect();

// Qt's own texts (its dialogs, standard buttons and the key names of
// shortcuts) in the language in effect: German while German is (or no
// language name is known yet), else the language the pack's language name
// names, where Qt has translations for it; else the user's locale. Called
// whenever the language changes.
void FollowLanguageInQtTexts();

// A text of the current pack, or englishDefault when the pack has none.
// Callers check GermanInEffect() first.
QString LanguageText(const QString& section, const QString& key, const QString& englishDefault);

// The translated description file, kept in the folder named after the
// language name (not the pack id). Empty when the name would lead outside the
// language folder; callers test the path with FileSystem::FileExists.
QString TranslatedInfoDataPath();

// The description file in effect: while a pack is in effect its translated
// copy when that exists and is not empty, else programInfoData (the
// program folder's info.data).
QString DescriptionFile(const QString& programInfoData);

// A file a pack may bring its own copy of: the pack folder's copy (gLangPath
// + gLangName + "/" + name) while a pack other than the built-in German is
// chosen and that copy exists and is not empty, else programCopy.
QString PackCopyOr(const QString& name, const QString& programCopy);

// Every global above back to its start value (tests).
void resetLanguageForTests();
