#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The first entry of a list, in list order, that a text begins with
// (case-sensitively), found through the text's prefixes: one pass over the
// text instead of a walk over the whole list.
class PrefixIndex {
public:
    PrefixIndex() = default;
    explicit PrefixIndex(const QStringList& entries);

    // The index of that entry, or -1 when the text begins with none.
    int firstPrefixOf(QStringView text) const;

private:
    // The hash of a prefix one character longer follows from the shorter one's.
    static constexpr quint64 kSeed = 0xcbf29ce484222325ULL;
    static quint64 step(quint64 hash, QChar c) { return (hash ^ c.unicode()) * 0x100000001b3ULL; }
    std::size_t filterBit(quint64 hash) const { return std::size_t(hash >> filterShift_); }

    // The beginnings of every entry up to this length are known, so a text
    // that begins otherwise is given up early.
    static constexpr qsizetype kKnownBeginnings = 4;

    struct Slot {
        quint64 hash = 0;
        int entry = -1; // the first entry with this hash; -1: only a beginning of one
        bool used = false;
    };
    const Slot* find(quint64 hash) const;
    Slot& place(quint64 hash);

    QStringList entries_;
    std::vector<Slot> slots_; // open addressing, a power of two in size
    quint64 mask_ = 0;
    std::size_t used_ = 0;
    std::vector<int> collisions_; // entries whose hash an earlier, other entry has
    std::vector<char> lengths_;   // whether some entry has this length
    // One bit per entry's hash: most prefixes are ruled out without a look
    // into the larger table. 2^(64 - filterShift_) bits, sized to the table:
    // 32 or more an entry, 128 KiB at most.
    std::vector<quint64> filter_;
    int filterShift_ = 58;
    int empty_ = -1; // the first empty entry, which every text begins with
};
