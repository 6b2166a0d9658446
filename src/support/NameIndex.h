#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Names matched without regard to letter case, each mapped to the first
// number given for it: the section and key names of one INI file. The
// names are folded once, as they are added, into one text; a lookup folds
// and hashes the name asked for in one pass, without allocating when it is
// Latin-1, as almost every name of the program's files is.
class NameIndex {
public:
    // False when the name is there already: it keeps its first number.
    bool add(QStringView name, int number);
    // The number of the name, or -1.
    int find(QStringView name) const;

    // The folding that decides which names match.
    static QString fold(QStringView name);

private:
    struct Name {
        qsizetype start = 0; // in folded_
        qsizetype length = 0;
        quint64 hash = 0;
        int number = 0;
    };

    static quint64 hashOf(QStringView folded);
    int findFolded(QStringView folded, quint64 hash) const;
    void place(std::size_t name, quint64 hash);

    QString folded_;
    std::vector<Name> names_;
    // The upper half of a name's hash and its position in names_ + 1; 0 marks
    // a free slot.
    std::vector<quint64> slots_;
};
