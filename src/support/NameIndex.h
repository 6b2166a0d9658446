#pragma once

#include <QString>
#include <QStringView>

#include <atomic>
#include <limits>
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

    // The position of the name found last. Lookups mostly go through a file
    // in its order, or ask for one section many times: that name and the
    // one after it are compared before the table is probed. A copy starts
    // from the same position.
    struct LastFound {
        static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
        mutable std::atomic<std::size_t> position{kNone};
        LastFound() = default;
        LastFound(const LastFound& other) : position(other.load()) {}
        LastFound& operator=(const LastFound& other) {
            position.store(other.load(), std::memory_order_relaxed);
            return *this;
        }
        std::size_t load() const { return position.load(std::memory_order_relaxed); }
        void store(std::size_t at) const { position.store(at, std::memory_order_relaxed); }
    };

    static quint64 hashOf(QStringView folded);
    bool holds(const Name& name, QStringView folded, quint64 hash) const;
    int findFolded(QStringView folded, quint64 hash) const;
    void place(std::size_t name, quint64 hash);

    QString folded_;
    std::vector<Name> names_;
    // The upper half of a name's hash and its position in names_ + 1; 0 marks
    // a free slot.
    std::vector<quint64> slots_;
    LastFound lastFound_;
};
