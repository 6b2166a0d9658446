/*
 * Gathers the start-up settings and file paths in one pass, so that later calls just look up
 * stored values. The static read() fills a local object step by step and returns it: later steps
 * build on earlier ones, since the ini path comes first and the language paths need both the
 * folder name and the pack id. The path lookups and the check for missing map files then work on
 * the two arrays filled there, which share the row order of RegionTable.
 */
#include "mapwindow/ProgramConfiguration.h"

#include "platform/PathResolver.h"
#include "support/FileSystem.h"
#include "support/IniOps.h"
#include "support/Language.h"
#include "support/StringOps.h"

namespace {

// A switch as the start-up compares it.
QString readSwitch(const QString& iniFile, const QString& key) {
    // Lower-casing matters because the switches are compared with exactly "yes": " Yes " counts as
    // on, while "1" or "true" counts as off.
    return StringOps::Trim(
               IniOps::ReadIniValue(iniFile, QStringLiteral("special"), key, QStringLiteral("no")))
        .toLower();
}

// The configuration was written on Windows: "\" separates the folders of
// these names. The program folder keeps its own "\", which Linux allows.
QString readFolderName(const QString& iniFile, const QString& key, const QString& fallback) {
    return platform::toSlashes(
        IniOps::ReadIniValue(iniFile, QStringLiteral("folders"), key, fallback));
}

} // namespace

ProgramConfiguration ProgramConfiguration::read(const QString& programFolder) {
    ProgramConfiguration config;
    config.programFolder_ = programFolder;
    config.iniFile_ = programFolder + QStringLiteral("/zorvat.ini");
    const QString& ini = config.iniFile_;
    config.extrasFolder_ = readFolderName(ini, QStringLiteral("extras"), QStringLiteral("EXTRAS"));
    config.picsFolder_ = readFolderName(ini, QStringLiteral("pics"), QStringLiteral("PICS"));
    config.langFolder_ = readFolderName(ini, QStringLiteral("lang"), QStringLiteral("LANG"));

    config.noExtras_ = readSwitch(ini, QStringLiteral("NoExtras"));
    // This assignment must come before the localized text is appended below, or it would overwrite
    // that text. With only NoLang on, the edition starts with the blank.
    if (config.extrasHidden())
        config.edition_ = QStringLiteral("Lite");
    config.noLang_ = readSwitch(ini, QStringLiteral("NoLang"));
    if (config.languageHidden())
        config.edition_ +=
            QLatin1Char(' ') +
            StringOps::Trim(IniOps::ReadIniValue(ini, QStringLiteral("special"),
                                                 QStringLiteral("LocalizedString"), QString()));

    const QString folder = programFolder + QLatin1Char('/');
    for (const RegionTable::Region& region : RegionTable::regions()) {
        const QString stem = folder + QString::fromLatin1(region.stem);
        const std::size_t index = RegionTable::indexOf(region.map);
        config.dataPaths_.at(index) = stem + QLatin1String(RegionTable::kDataSuffix);
        config.picturePaths_.at(index) = stem + QLatin1String(RegionTable::kPictureSuffix);
    }
    config.infoDataPath_ = folder + QStringLiteral("info.data");

    config.packId_ = StringOps::Trim(IniOps::ReadIniValue(ini, QStringLiteral("general"),
                                                          QStringLiteral("language"), QString()));
    // Tested after trimming, so a value of nothing but blanks also falls back to German.
    if (config.packId_.isEmpty())
        config.packId_ = kGermanLanguage;
    // With folder name "LANG" and pack id "abc", the file is LANG/abc/abc.lng below the program
    // folder.
    config.langPath_ = folder + config.langFolder_ + QLatin1Char('/');
    config.langFile_ = config.langPath_ + config.packId_ + QLatin1Char('/') + config.packId_ +
                       QStringLiteral(".lng");
    return config;
}

const QString& ProgramConfiguration::dataPath(MenuTable::Map map) const {
    static const QString none;
    // Map::None must be caught before indexOf, where 0 - 1 wraps to the largest size_t and at()
    // would throw. The empty string is static because a reference to it is returned.
    return RegionTable::find(map) ? dataPaths_.at(RegionTable::indexOf(map)) : none;
}

const QString& ProgramConfiguration::picturePath(MenuTable::Map map) const {
    static const QString none;
    return RegionTable::find(map) ? picturePaths_.at(RegionTable::indexOf(map)) : none;
}

std::optional<QString> ProgramConfiguration::firstMissingMapFile() const {
    for (const auto* paths : {&dataPaths_, &picturePaths_}) {
        for (const QString& mapFile : *paths) {
            if (!FileSystem::FileExists(mapFile))
                return mapFile;
        }
    }
    return std::nullopt;
}
