#include "support/NameTranslator.h"

#include "support/IniDocument.h"
#include "support/IniFileCache.h"
#include "support/IniOps.h"
#include "support/Language.h"
#include "support/StringOps.h"

#include <algorithm>

namespace {

const QString kEntities = QStringLiteral("entities");
const QString kSemicolon = QStringLiteral(";");

const std::array<QString, 5>& fixedWords() {
    static const std::array<QString, 5> words = [] {
        std::array<QString, 5> texts;
        std::copy(kFixedWords.begin(), kFixedWords.end(), texts.begin());
        return texts;
    }();
    return words;
}

bool isBlank(const QString& text) {
    return StringOps::Trim(text).isEmpty();
}

// Every occurrence, left to right, case-sensitively. An empty 'before'
// changes nothing (QString::replace would insert between all characters).
void replaceAll(QString& text, const QString& before, const QString& after) {
    if (!before.isEmpty())
        text.replace(before, after, Qt::CaseSensitive);
}

} // namespace

NameTranslator& NameTranslator::instance() {
    static NameTranslator translator;
    return translator;
}

void NameTranslator::tableRead(const QStringList& keys, const QStringList& values,
                               const QByteArray& bytes) {
    // Translations found before may point into the values replaced here;
    // the next take() looks at the file again.
    std::fill(translations_.begin(), translations_.end(), std::nullopt);
    readValuesHold_ = false;
    languageTaken_ = false;
    readKeys_ = keys;
    readValues_ = values;
    readBytes_ = bytes;
}

void NameTranslator::takeTable() {
    if (tableGeneration_ == generation_)
        return;
    tableGeneration_ = generation_;
    ++state_;
    keys_ = gTransKeys;
    keyIndex_ = PrefixIndex(keys_);
    values_.clear();
    valueIndex_.reset();
    valuesMarked_ = 0;
    languageTaken_ = false;
}

void NameTranslator::take() {
    takeTable();
    // Within a read scope the INI layer answers from the operation's image
    // without asking the disk again.
    auto language = IniFileCache::instance().document(gLangFile);
    if (languageTaken_ && language == language_)
        return;
    ++state_;
    languageTaken_ = true;
    translations_.assign(std::size_t(keys_.size()), std::nullopt);
    language_ = std::move(language);
    // The table shares its lists with what was read (any change to it would
    // have parted them) and the file holds the same bytes: its lookups would
    // give the values read.
    readValuesHold_ = language_ && !keys_.isEmpty() && keys_.size() == readKeys_.size() &&
                      keys_.constData() == readKeys_.constData() &&
                      readValues_.size() == readKeys_.size() && language_->bytes() == readBytes_;
    const std::array<QString, 5>& words = fixedWords();
    for (std::size_t i = 0; i < words.size(); ++i)
        words_[i] = IniOps::ReadIniValue(language_.get(), kEntities, words[i], words[i]);
}

QStringView NameTranslator::translation(int key) {
    std::optional<QStringView>& value = translations_[std::size_t(key)];
    if (!value) {
        value = readValuesHold_
                    ? QStringView(readValues_.at(key))
                    : IniOps::ReadIniValueView(language_.get(), kEntities, keys_.at(key));
    }
    return *value;
}

QString NameTranslator::translateTaken(const QString& name) {
    QString s = StringOps::Trim(name);
    const std::array<QString, 5>& words = fixedWords();
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Most names do not even hold the first letter of a fixed word.
        if (words_[i] != words[i] && s.contains(words[i].front()) &&
            s.contains(words[i], Qt::CaseSensitive))
            replaceAll(s, words[i], words_[i]);
    }

    // The first key the name begins with wins: file order, not length. An
    // empty key matches everything and changes nothing.
    const int match = keyIndex_.firstPrefixOf(s);
    if (match < 0 || keys_.at(match).isEmpty())
        return s;
    const QString& key = keys_.at(match);
    const QStringView value = translation(match);
    QString result;
    // The key begins the name; usually it does not occur again.
    if (s.indexOf(key, key.size(), Qt::CaseSensitive) < 0) {
        result.reserve(value.size() + s.size() - key.size());
        result.append(value).append(QStringView(s).mid(key.size()));
    } else {
        result = s;
        replaceAll(result, key, value.toString());
    }
    return isBlank(result) ? s : result;
}

void NameTranslator::publishWords() {
    gRegionWords = words_;
}

void NameTranslator::markBlankValues(qsizetype upTo) {
    // An entry without a translation must not match every shown name; the
    // table keeps the ";" until it is built again.
    for (; valuesMarked_ < upTo && valuesMarked_ < gTransValues.size(); ++valuesMarked_) {
        if (isBlank(gTransValues.at(valuesMarked_)))
            gTransValues[valuesMarked_] = kSemicolon;
    }
}

QString NameTranslator::untranslate(const QString& name) {
    takeTable();
    QString s = StringOps::Trim(name);

    // No file access: the translations the latest forward call found.
    const std::array<QString, 5>& words = fixedWords();
    for (std::size_t i = 0; i < words.size(); ++i)
        replaceAll(s, gRegionWords[i], words[i]);

    if (!valueIndex_) {
        values_ = gTransValues;
        for (QString& value : values_) {
            if (isBlank(value))
                value = kSemicolon;
        }
        valueIndex_.emplace(values_);
    }
    const int match = valueIndex_->firstPrefixOf(s);
    markBlankValues(match < 0 ? values_.size() : match + 1);
    if (match < 0)
        return s;
    QString result = s;
    replaceAll(result, values_.at(match), keys_.value(match));
    return isBlank(result) ? s : result;
}
