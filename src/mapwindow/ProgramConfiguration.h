#pragma once

#include "mapwindow/MenuTable.h"
#include "mapwindow/RegionTable.h"

#include <QString>

#include <array>
#include <optional>

// What the start-up reads from zorvat.ini and the paths it builds from the
// program folder: the folder names, the edition switches and text, the
// configured language pack, the regions' files, info.data and the pack's
// language file. No window is needed for any of it; the main window takes
// its globals and public paths from here.
class ProgramConfiguration {
public:
    // Nothing read: every text and path empty.
    ProgramConfiguration() = default;

    // Reads zorvat.ini of programFolder (absolute, as the program is given
    // it; "/" between its folders, a "\" in it is part of a name) in the
    // start-up's order: the folder names, the
    // switches and the edition text, then the pack id. A missing file or
    // key, or an empty value, gives the default.
    static ProgramConfiguration read(const QString& programFolder);

    const QString& programFolder() const { return programFolder_; }
    // The program folder followed by "/zorvat.ini".
    const QString& iniFile() const { return iniFile_; }

    // Folder names inside the program folder, as read, "\" turned into "/".
    const QString& extrasFolder() const { return extrasFolder_; }
    const QString& picsFolder() const { return picsFolder_; }
    const QString& langFolder() const { return langFolder_; }

    // The edition switches as read, trimmed and lower-cased; on only when
    // "yes".
    const QString& noExtras() const { return noExtras_; }
    const QString& noLang() const { return noLang_; }
    bool extrasHidden() const { return noExtras_ == QLatin1String("yes"); }
    bool languageHidden() const { return noLang_ == QLatin1String("yes"); }
    // "Lite" with the extras hidden; with the language command hidden one
    // blank and the trimmed localized text appended. Empty otherwise.
    const QString& edition() const { return edition_; }

    // A region's data file and picture in the program folder; empty for
    // Map::None.
    const QString& dataPath(MenuTable::Map map) const;
    const QString& picturePath(MenuTable::Map map) const;
    const QString& infoDataPath() const { return infoDataPath_; }

    // The configured pack id, trimmed; "Deutsch" when none is set.
    const QString& packId() const { return packId_; }
    // The language folder ending in "/", and the pack's <id>/<id>.lng in it.
    const QString& langPath() const { return langPath_; }
    const QString& langFile() const { return langFile_; }

    // The first of the ten map files, data files then pictures in the rows'
    // order, that is missing or empty; none when all are there. info.data
    // is not among them.
    std::optional<QString> firstMissingMapFile() const;

private:
    QString programFolder_;
    QString iniFile_;
    QString extrasFolder_;
    QString picsFolder_;
    QString langFolder_;
    QString noExtras_;
    QString noLang_;
    QString edition_;
    // In the rows' order; the main window's public paths refer to them, so
    // they stay in place when a configuration is assigned.
    std::array<QString, RegionTable::kCount> dataPaths_;
    std::array<QString, RegionTable::kCount> picturePaths_;
    QString infoDataPath_;
    QString packId_;
    QString langPath_;
    QString langFile_;
};
