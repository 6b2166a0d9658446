#pragma once

#include "mapwindow/MenuTable.h"
#include "platform/Printers.h"

#include <QString>

class QWidget;

// One hit of the search, as the main window shows it.
struct SearchHit {
    QString Map;      // the picture of the hit's map
    QString Database; // its region data file
    QString Kind;     // its section
    QString Name;     // as displayed, in the language in effect
    QString Info;     // its description, the caption's tooltip
    int X = 0;        // reference-picture pixels
    int Y = 0;
    QString Header; // the search header, blanks included
};

// The main window as the windows it opens see it: all they do with its map,
// its texts and its commands, and the files they read from it. They are
// handed this, never the main window itself.
class MapOperations {
public:
    // --- The map.

    // Clears the map, shows the hit's picture with the single marker, its
    // caption and the search header, makes it the entity of the information
    // window and the view to redraw, and selects it in the hidden list when
    // that list was filled from the hit's data file and kind.
    virtual void ShowSearchHit(const SearchHit& hit) = 0;
    // The all-markers view of a perk's teachers, labels shown.
    virtual void ShowPerkTeachers(const QString& dataFile, const QString& kind,
                                  const QString& header) = 0;
    // The entity the information window shows, as displayed.
    virtual QString InfoBoxEntity() const = 0;
    // Hides every marker and label, the header, the list and the information
    // button, and shows the start picture kept at start-up. The last view,
    // printing and find-again are left as they are, so a resize draws the
    // last view again.
    virtual void resetToStartPicture() = 0;
    // Prints the map as shown (picture, markers, labels, header) on one page
    // of the current printer; error gets the reason of a failure.
    virtual platform::Printers::Outcome PrintForm(QString* error) = 0;

    // --- Texts and commands.

    // Gives the window the texts of the language now in effect, after the
    // language state has changed: for German the built-in captions of every
    // menu item a pack translates, then the German list prompt and tooltip;
    // for a pack its captions, then the translation cache. The map is left
    // as it is.
    virtual void switchLanguage() = 0;
    // Enables the find-again command; nothing disables it again.
    virtual void enableFindAgain() = 0;

    // --- Files, set at start-up and read-only.

    // The folder of the program's files.
    virtual const QString& programFolder() const = 0;
    // A region's data file and picture; empty for Map::None.
    virtual const QString& dataPath(MenuTable::Map map) const = 0;
    virtual const QString& picturePath(MenuTable::Map map) const = 0;
    // The description file of the program folder.
    virtual const QString& infoDataPath() const = 0;

    // --- The window itself.

    // The window the others are shown over and owned by, and the owner of
    // their message boxes.
    virtual QWidget* ownerWindow() = 0;

protected:
    ~MapOperations() = default;
};
