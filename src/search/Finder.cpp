#include "search/Finder.h"

#include "support/IniOps.h"
#include "support/Language.h"
#include "support/NameTranslator.h"
#include "support/RegionData.h"
#include "support/StringOps.h"

#include <algorithm>
#include <optional>
#include <vector>

QList<FinderEntry> Finder{FinderEntry{}};
bool gFinderBuilt = false;
QString gFindText;
int gFindMode = 0;
int gFindPos = 0;

namespace {

// The cached names as the translator gave them at its state gShownNamesState:
// find-again walks the whole cache again. Emptying the cache starts a new
// generation of the translator, and so a new state.
std::vector<std::optional<QString>> gShownNames;
quint64 gShownNamesState = 0;

// A-Z and the capitals with accents (U+00C0 to U+00DE, not the
// multiplication sign) have their small letter 32 places on.
char16_t loweredLatin1(char16_t c) {
    const bool capital = (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    return capital ? char16_t(c + 32) : c;
}

// QString::toLower, by a table for the Latin-1 letters that the data files'
// code page holds; other texts go the general way.
QString lowered(const QString& text) {
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x100)
            return text.toLower();
        out[i] = QChar(loweredLatin1(c));
    }
    return result;
}

// The two tests with the search text already in lower case. Lower-casing
// works character by character and never shortens, so the name's first
// characters decide; one more keeps a surrogate pair whole.
bool nameMatchesLowered(const QString& name, const QString& lowerText) {
    const qsizetype head = std::min(name.size(), lowerText.size() + 1);
    // Latin-1 lowers one character into one: compared as they come.
    bool latin1 = true;
    for (qsizetype i = 0; i < head && latin1; ++i)
        latin1 = name.at(i).unicode() < 0x100;
    if (!latin1)
        return lowered(name.left(head)).startsWith(lowerText, Qt::CaseSensitive);
    if (name.size() < lowerText.size())
        return false;
    for (qsizetype i = 0; i < lowerText.size(); ++i) {
        if (loweredLatin1(name.at(i).unicode()) != lowerText.at(i).unicode())
            return false;
    }
    return true;
}

bool descriptionMatchesLowered(const QString& info, const QString& lowerText) {
    return StringOps::Contains(lowered(info), lowerText);
}

} // namespace

void EmptyFinder() {
    // A new run: nothing translated before it is kept.
    NewTranslationGeneration();
    Finder = QList<FinderEntry>{FinderEntry{}};
    gFinderBuilt = false;
}

QString DisplayedName(const QString& name) {
    return RegionData::displayedName(name);
}

bool NameMatches(const QString& name, const QString& text) {
    return nameMatchesLowered(name, text.toLower());
}

bool DescriptionMatches(const QString& info, const QString& text) {
    return descriptionMatchesLowered(info, text.toLower());
}

int FindEntity(int from, const QString& text, int mode) {
    if (mode != 0 && mode != 1)
        return -1;
    const QString find = text.toLower();
    const auto firstMatch = [from](auto&& matches) {
        for (qsizetype i = std::max(from, 0); i < Finder.size(); ++i) {
            if (matches(Finder.at(i)))
                return int(i);
        }
        return -1;
    };
    if (mode == 1) {
        return firstMatch(
            [&](const FinderEntry& r) { return descriptionMatchesLowered(r.Info, find); });
    }
    if (GermanInEffect())
        return firstMatch([&](const FinderEntry& r) { return nameMatchesLowered(r.Name, find); });
    // The heaviest walk of the program: every name in the pack's language,
    // the language file taken once for the whole walk.
    const IniOps::ReadScope scope;
    NameTranslator& translator = NameTranslator::instance();
    translator.take();
    if (gShownNamesState != translator.state()) {
        gShownNames.clear();
        gShownNamesState = translator.state();
    }
    gShownNames.resize(std::size_t(Finder.size()));
    for (qsizetype i = std::max(from, 0); i < Finder.size(); ++i) {
        std::optional<QString>& shown = gShownNames[std::size_t(i)];
        if (!shown)
            shown = translator.translateTaken(Finder.at(i).Name);
        // What every call of TranslateEntityName leaves behind.
        if (i == std::max(from, 0))
            translator.publishWords();
        if (nameMatchesLowered(*shown, find))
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
