#pragma once

#include <QString>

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

// What the search, the perk browser and the information window do with the
// main window's map: show a hit, show a perk's teachers, read the entity
// shown.
class MapOperations {
public:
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

protected:
    ~MapOperations() = default;
};
