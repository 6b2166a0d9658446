#pragma once

#include <QString>

// One searchable entity of the maps, as the search cache holds it.
struct FinderEntry {
    QString Database; // the region data file it was read from
    QString Map;      // that map's picture
    QString Kind;     // the section it was read from
    QString Name;     // its key as the data file spells it (the German name)
    QString Info;     // its description, one link followed; "\n" kept as two characters
    int X = 0;        // pixels of the 1024 x 768 reference picture, one link followed
    int Y = 0;
};
// The cache grows by moving its records' bytes, not record by record.
Q_DECLARE_TYPEINFO(FinderEntry, Q_RELOCATABLE_TYPE);
