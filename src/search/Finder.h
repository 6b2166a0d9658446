#pragma once

#include "search/FinderEntry.h"

#include <QList>
#include <QString>

// The search cache: every searchable entity of the five maps, in the order
// of the maps, their sections and their keys. The first search of a run
// builds it; it then stays unchanged until the program ends, also across a
// change of language. Index 0 holds an empty record that no search matches.
extern QList<FinderEntry> Finder;
// Whether the cache has been built in this run.
extern bool gFinderBuilt;

// The last search, which find-again continues. They live for the run.
extern QString gFindText; // as typed, blanks included
extern int gFindMode;     // 0 searches the names, 1 the descriptions
extern int gFindPos;      // index in Finder of the last hit

// Start-up: the cache back to its one empty record, to be built again.
void EmptyFinder();

// The name of a cached entity (its German key) in the language in effect.
QString DisplayedName(const QString& name);

// Names test: the name begins with the text, without regard to case.
bool NameMatches(const QString& name, const QString& text);
// Descriptions test: the text occurs in the description, without regard to
// case.
bool DescriptionMatches(const QString& info, const QString& text);

// The first index from 'from' on whose record matches the text: mode 0 tests
// the names in the language in effect, mode 1 the descriptions. -1 when none
// does, and for any other mode.
int FindEntity(int from, const QString& text, int mode);

// The cache and the search state back to their start values (tests).
void resetFinderForTests();
