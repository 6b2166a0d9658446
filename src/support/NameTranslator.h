#pragma once

#include "support/PrefixIndex.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class IniDocument;

// The one translation of entity names behind TranslateEntityName and
// UntranslateEntityName, also for callers that translate many names in a
// row. The first key (or value) in file order that a name begins with is
// found through a PrefixIndex of the table. The fixed words and the keys'
// translations are read once for each state of the language file as the INI
// layer checks it on disk, and dropped with a new generation of the table.
class NameTranslator {
public:
    static NameTranslator& instance();

    // TranslateEntityName, but gRegionWords are left alone (publishWords).
    QString translate(const QString& name) {
        take();
        return translateTaken(name);
    }
    // For a walk over many names: take() once, then translateTaken() each.
    void take();
    QString translateTaken(const QString& name);
    // Changes whenever translateTaken() could give another result for the
    // same name: a new generation or another state of the language file.
    quint64 state() const { return state_; }

    // gRegionWords become the fixed words the latest take() found.
    void publishWords();
    // UntranslateEntityName.
    QString untranslate(const QString& name);

    // The table has been replaced: everything kept is dropped.
    void newGeneration() { ++generation_; }
    // The table was just read, its values from a language file of these
    // bytes: while the table and the file stay so, a key's translation is
    // its value in the table, without a lookup.
    void tableRead(const QStringList& keys, const QStringList& values, const QByteArray& bytes);
    quint64 generation() const { return generation_; }

private:
    void takeTable();
    QStringView translation(int key);
    void markBlankValues(qsizetype upTo);

    quint64 state_ = 0;
    quint64 generation_ = 1;
    quint64 tableGeneration_ = 0; // what the indexes below were built for
    QStringList keys_;            // the table as it was taken
    PrefixIndex keyIndex_;
    QStringList values_;                    // as the reverse walk compares them: blank ones ";"
    std::optional<PrefixIndex> valueIndex_; // built at the first reverse conversion
    qsizetype valuesMarked_ = 0;            // gTransValues below this have been walked

    // What tableRead() was told, and whether it holds for the table taken
    // and for the language file taken.
    QStringList readKeys_;
    QStringList readValues_;
    QByteArray readBytes_;
    bool readValuesHold_ = false;

    bool languageTaken_ = false;
    std::shared_ptr<const IniDocument> language_; // held: its identity stays its own
    std::array<QString, 5> words_;
    // By key; views into language_, which is held as long as they are.
    std::vector<std::optional<QStringView>> translations_;
};
