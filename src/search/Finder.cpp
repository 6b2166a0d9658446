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
    static ShownNames& forThisWalk() {
        static ShownNames names;
        names.prepare();
        return names;
    }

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
        QString s = StringOps::Trim(name);
        for (std::size_t i = 0; i < kFixedWords.size(); ++i) {
            if (s.contains(kFixedWords[i], Qt::CaseSensitive))
                replaceAll(s, kFixedWords[i], words_[i]);
        }
        const int match = index_->firstPrefixOf(s);
        if (match < 0)
            return s;
        const QString& key = index_->key(match);
        if (key.isEmpty())
            return s;
        QString result = s;
        replaceAll(result, key, translation(match));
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

// The two tests with the search text already in lower case. Lower-casing
// works character by character and never shortens, so the name's first
// characters decide; one more keeps a surrogate pair whole.
bool nameMatchesLowered(const QString& name, const QString& lowerText) {
    const qsizetype head = std::min(name.size(), lowerText.size() + 1);
    return name.left(head).toLower().startsWith(lowerText, Qt::CaseSensitive);
}

bool descriptionMatchesLowered(const QString& info, const QString& lowerText) {
    return StringOps::Contains(info.toLower(), lowerText);
}

} // namespace

void EmptyFinder() {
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
