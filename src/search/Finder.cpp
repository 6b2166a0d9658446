#include "search/Finder.h"

#include "support/IniDocument.h"
#include "support/IniFileCache.h"
#include "support/IniOps.h"
#include "support/Language.h"
#include "support/StringOps.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

QList<FinderEntry> Finder{FinderEntry{}};
bool gFinderBuilt = false;
QString gFindText;
int gFindMode = 0;
int gFindPos = 0;

namespace {

const QString kEntities = QStringLiteral("entities");

// The profile lookup keeps at most this many characters of a value.
constexpr qsizetype kMaxValueLength = 2047;

// Every occurrence, left to right; an empty 'before' changes nothing.
void replaceAll(QString& text, const QString& before, const QString& after) {
    if (!before.isEmpty())
        text.replace(before, after, Qt::CaseSensitive);
}

// The first key of the translation table that a name begins with, found by
// looking up the name's prefixes instead of walking the whole table.
class KeyIndex {
public:
    explicit KeyIndex(const QStringList& keys) : keys_(keys) {
        first_.reserve(keys_.size());
        for (qsizetype i = 0; i < keys_.size(); ++i) {
            const QStringView key(keys_.at(i));
            if (!first_.contains(key))
                first_.insert(key, int(i));
            if (std::find(lengths_.begin(), lengths_.end(), key.size()) == lengths_.end())
                lengths_.push_back(key.size());
        }
    }

    // The index of the first key in file order that s begins with, or -1.
    int firstPrefixOf(const QString& s) const {
        int best = INT_MAX;
        for (const qsizetype length : lengths_) {
            if (length > s.size())
                continue;
            const auto it = first_.constFind(QStringView(s).left(length));
            if (it != first_.constEnd())
                best = std::min(best, *it);
        }
        return best == INT_MAX ? -1 : best;
    }

    const QString& key(int i) const { return keys_.at(i); }
    qsizetype size() const { return keys_.size(); }

    // Whether this indexes that list as it is: a rebuilt or changed table no
    // longer shares its data with ours.
    bool indexes(const QStringList& keys) const {
        return keys_.constData() == keys.constData() && keys_.size() == keys.size();
    }

private:
    QStringList keys_; // shares its data with the table it indexes
    QHash<QStringView, int> first_;
    std::vector<qsizetype> lengths_;
};

// The cached names as TranslateEntityName gives them, for walks over the
// whole cache: the language file is read once per walk instead of several
// times per name, the matching key is found through KeyIndex, and what was
// translated is kept for the next walk as long as the cache, the language
// file and the table are the same, since the same input gives the same name.
class ShownNames {
public:
    static ShownNames& forThisWalk();
    // Forgets everything (the cache is emptied).
    static void forget();

    const QString& at(qsizetype record) {
        // What every call of TranslateEntityName leaves behind.
        if (!wordsPublished_) {
            gRegionWords = words_;
            wordsPublished_ = true;
        }
        std::optional<QString>& name = names_[std::size_t(record)];
        if (!name)
            name = translate(finder_.at(record).Name);
        return *name;
    }

private:
    void prepare() {
        wordsPublished_ = false;
        bool changed = false;
        if (!index_ || !index_->indexes(gTransKeys)) {
            index_ = std::make_unique<KeyIndex>(gTransKeys);
            changed = true;
        }
        auto language = IniFileCache::instance().document(gLangFile);
        std::array<QString, 5> words;
        for (std::size_t i = 0; i < kFixedWords.size(); ++i) {
            const QString word = kFixedWords[i];
            words[i] = IniOps::ReadIniValue(gLangFile, kEntities, word, word);
        }
        if (changed || language != language_ || words != words_) {
            language_ = std::move(language);
            words_ = words;
            translations_.assign(std::size_t(index_->size()), std::nullopt);
            names_.clear();
        }
        // A changed cache no longer shares its data with ours.
        if (finder_.constData() != Finder.constData() || finder_.size() != Finder.size() ||
            names_.size() != std::size_t(Finder.size())) {
            finder_ = Finder;
            names_.assign(std::size_t(finder_.size()), std::nullopt);
        }
    }

    QString translate(const QString& name) {
        static const std::array<QString, 5> fixedWords = [] {
            std::array<QString, 5> words;
            std::copy(kFixedWords.begin(), kFixedWords.end(), words.begin());
            return words;
        }();
        QString s = StringOps::Trim(name);
        // Most names hold no fixed word; most do not even hold the first
        // letter of one.
        for (std::size_t i = 0; i < fixedWords.size(); ++i) {
            if (s.contains(fixedWords[i].front()) && s.contains(fixedWords[i], Qt::CaseSensitive))
                replaceAll(s, fixedWords[i], words_[i]);
        }
        const int match = index_->firstPrefixOf(s);
        if (match < 0)
            return s;
        const QString& key = index_->key(match);
        if (key.isEmpty())
            return s;
        // The key begins the name; usually it does not occur again.
        const QString& value = translation(match);
        QString result;
        if (s.indexOf(key, key.size(), Qt::CaseSensitive) < 0) {
            result.reserve(value.size() + s.size() - key.size());
            result.append(value).append(QStringView(s).mid(key.size()));
        } else {
            result = s;
            replaceAll(result, key, value);
        }
        return StringOps::Trim(result).isEmpty() ? s : result;
    }

    // ReadIniValue of the key with an empty default.
    const QString& translation(int key) {
        std::optional<QString>& value = translations_[std::size_t(key)];
        if (!value) {
            std::optional<QString> found;
            if (language_)
                found = language_->value(kEntities, index_->key(key));
            value = found ? found->left(kMaxValueLength) : QString();
        }
        return *value;
    }

    std::unique_ptr<KeyIndex> index_;
    std::shared_ptr<const IniDocument> language_;
    std::array<QString, 5> words_;
    std::vector<std::optional<QString>> translations_; // by key
    QList<FinderEntry> finder_;                        // shares its data with Finder
    std::vector<std::optional<QString>> names_;        // by record
    bool wordsPublished_ = false;
};

// QString::toLower, by a table for the Latin-1 letters that the data files'
// code page holds; other texts go the general way.
QString lowered(const QString& text) {
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x100)
            return text.toLower();
        // A-Z and the capitals with accents (U+00C0 to U+00DE, not the
        // multiplication sign) have their small letter 32 places on.
        const bool capital = (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        out[i] = QChar(capital ? char16_t(c + 32) : c);
    }
    return result;
}

std::unique_ptr<ShownNames> gShownNames;

ShownNames& ShownNames::forThisWalk() {
    if (!gShownNames)
        gShownNames = std::make_unique<ShownNames>();
    gShownNames->prepare();
    return *gShownNames;
}

void ShownNames::forget() {
    gShownNames.reset();
}

// The two tests with the search text already in lower case. Lower-casing
// works character by character and never shortens, so the name's first
// characters decide; one more keeps a surrogate pair whole.
bool nameMatchesLowered(const QString& name, const QString& lowerText) {
    const qsizetype head = std::min(name.size(), lowerText.size() + 1);
    return lowered(name.left(head)).startsWith(lowerText, Qt::CaseSensitive);
}

bool descriptionMatchesLowered(const QString& info, const QString& lowerText) {
    return StringOps::Contains(lowered(info), lowerText);
}

} // namespace

void EmptyFinder() {
    ShownNames::forget();
    Finder = QList<FinderEntry>{FinderEntry{}};
    gFinderBuilt = false;
}

QString DisplayedName(const QString& name) {
    return GermanInEffect() ? name : TranslateEntityName(name);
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
    // The heaviest walk of the program: every name in the pack's language.
    ShownNames& shown = ShownNames::forThisWalk();
    for (qsizetype i = std::max(from, 0); i < Finder.size(); ++i) {
        if (nameMatchesLowered(shown.at(i), find))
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
