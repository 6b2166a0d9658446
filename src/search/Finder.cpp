#include "search/Finder.h"

#include "support/Language.h"
#include "support/StringOps.h"

#include <algorithm>

QList<FinderEntry> Finder{FinderEntry{}};
bool gFinderBuilt = false;
QString gFindText;
int gFindMode = 0;
int gFindPos = 0;

void EmptyFinder() {
    Finder = QList<FinderEntry>{FinderEntry{}};
    gFinderBuilt = false;
}

QString DisplayedName(const QString& name) {
    return GermanInEffect() ? name : TranslateEntityName(name);
}

bool NameMatches(const QString& name, const QString& text) {
    return name.toLower().startsWith(text.toLower(), Qt::CaseSensitive);
}

bool DescriptionMatches(const QString& info, const QString& text) {
    return StringOps::Contains(info.toLower(), text.toLower());
}

int FindEntity(int from, const QString& text, int mode) {
    if (mode != 0 && mode != 1)
        return -1;
    for (qsizetype i = std::max(from, 0); i < Finder.size(); ++i) {
        const FinderEntry& r = Finder.at(i);
        const bool match =
            mode == 0 ? NameMatches(DisplayedName(r.Name), text) : DescriptionMatches(r.Info, text);
        if (match)
            return int(i);
    }
    return -1;
}

void resetFinderForTests() {
    EmptyFinder();
    gFindText.clear();
    gFindMode = 0;
    gFindPos = 0;
}
