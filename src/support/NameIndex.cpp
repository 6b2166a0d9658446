#include "support/NameIndex.h"

#include <QVarLengthArray>

#include <cstring>

namespace {

// A table folds the Latin-1 characters far faster than the general Unicode
// folding does.
struct Latin1Folding {
    // Entries are 16 bits wide because a fold can leave Latin-1: the micro sign U+00B5 folds to
    // the Greek letter U+03BC.
    char16_t fold[256];
    Latin1Folding() {
        for (int c = 0; c < 256; ++c)
            fold[c] = QChar(char16_t(c)).toCaseFolded().unicode();
    }
};

const Latin1Folding& latin1Folding() {
    static const Latin1Folding table;
    return table;
}

constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ULL;

quint64 mixWord(quint64 hash, quint64 word) {
    hash = (hash ^ word) * kMultiplier;
    return hash ^ (hash >> 29);
}

// Every bit of the slot number and of the tag depends on every character.
quint64 finish(quint64 hash) {
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}

// Four characters folded at once. ASCII, the most of every name, only
// needs its capitals moved 32 places on, which the word does lane by lane
// without a carry between lanes; other Latin-1 characters go through the
// table. False when a character is beyond Latin-1.
bool foldWord(quint64* word) {
    const quint64 w = *word;
    if ((w & 0xFF80FF80FF80FF80ULL) == 0) {
        // A lane at "A" or above reaches 0x80 with 0x3F added, one above "Z"
        // with 0x25.
        const quint64 fromA = w + 0x003F003F003F003FULL;
        const quint64 pastZ = w + 0x0025002500250025ULL;
        *word = w | (((fromA & ~pastZ) & 0x0080008000800080ULL) >> 2);
        return true;
    }
    if ((w & 0xFF00FF00FF00FF00ULL) != 0)
        return false;
    const char16_t* const fold = latin1Folding().fold;
    *word = quint64(fold[w & 0xFF]) | quint64(fold[(w >> 16) & 0xFF]) << 16 |
            quint64(fold[(w >> 32) & 0xFF]) << 32 | quint64(fold[(w >> 48) & 0xFF]) << 48;
    return true;
}

// Folds a Latin-1 name into out (room for name.size() characters) and
// hashes the folded text in the same pass, four characters a step. False,
// with out and hash undefined, when the name is not Latin-1.
bool foldAndHashLatin1(QStringView name, char16_t* out, quint64* hash) {
    const char16_t* const fold = latin1Folding().fold;
    const char16_t* in = name.utf16();
    const qsizetype size = name.size();
    quint64 h = quint64(size) * kMultiplier;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 word;
        std::memcpy(&word, in + i, sizeof word);
        if (!foldWord(&word))
            return false;
        std::memcpy(out + i, &word, sizeof word);
        h = mixWord(h, word);
    }
    for (; i < size; ++i) {
        if (in[i] >= 0x100)
            return false;
        out[i] = fold[in[i]];
        h = (h ^ out[i]) * kMultiplier;
    }
    *hash = finish(h);
    return true;
}

// Mixes the upper half of the hash into the lower before masking. The mask works as a remainder
// because the slot count is a power of two: 16, then doubled.
std::size_t slotOf(quint64 hash, std::size_t mask) {
    return std::size_t(hash ^ (hash >> 32)) & mask;
}

// A slot holds the upper half of the name's hash and its position in the
// names + 1, so most slots of other names are passed without a look at them.
quint64 slotValue(quint64 hash, std::size_t name) {
    return (hash & 0xFFFFFFFF00000000ULL) | quint64(name + 1);
}

bool sameTag(quint64 slot, quint64 hash) {
    return ((slot ^ hash) & 0xFFFFFFFF00000000ULL) == 0;
}

std::size_t nameOf(quint64 slot) {
    return std::size_t(slot & 0xFFFFFFFFULL) - 1;
}

} // namespace

QString NameIndex::fold(QStringView name) {
    QString folded(name.size(), Qt::Uninitialized);
    quint64 hash = 0;
    if (!foldAndHashLatin1(name, reinterpret_cast<char16_t*>(folded.data()), &hash))
        return name.toString().toCaseFolded();
    return folded;
}

quint64 NameIndex::hashOf(QStringView folded) {
    const char16_t* data = folded.utf16();
    const qsizetype size = folded.size();
    quint64 hash = quint64(size) * kMultiplier;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        hash = mixWord(hash, word);
    }
    for (; i < size; ++i)
        hash = (hash ^ data[i]) * kMultiplier;
    return finish(hash);
}

bool NameIndex::holds(const Name& name, QStringView folded, quint64 hash) const {
    return name.hash == hash && name.length == folded.size() &&
           std::memcmp(folded_.constData() + name.start, folded.utf16(),
                       std::size_t(folded.size()) * sizeof(char16_t)) == 0;
}

int NameIndex::findFolded(QStringView folded, quint64 hash) const {
    if (slots_.empty())
        return -1;
    // Every name is there once, so the one that matches is the answer.
    const std::size_t last = lastFound_.load();
    for (const std::size_t candidate : {last, last + 1}) {
        if (candidate < names_.size() && holds(names_[candidate], folded, hash)) {
            lastFound_.store(candidate);
            return int(candidate);
        }
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slotOf(hash, mask); slots_[i] != 0; i = (i + 1) & mask) {
        if (!sameTag(slots_[i], hash))
            continue;
        const std::size_t n = nameOf(slots_[i]);
        if (holds(names_[n], folded, hash)) {
            lastFound_.store(n);
            return int(n);
        }
    }
    return -1;
}

void NameIndex::place(std::size_t name, quint64 hash) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slotOf(hash, mask);
    while (slots_[i] != 0)
        i = (i + 1) & mask;
    slots_[i] = slotValue(hash, name);
}

bool NameIndex::add(QStringView name, int number) {
    const qsizetype start = folded_.size();
    folded_.resize(start + name.size());
    quint64 hash = 0;
    if (!foldAndHashLatin1(name, reinterpret_cast<char16_t*>(folded_.data()) + start, &hash)) {
        folded_.truncate(start);
        folded_.append(name.toString().toCaseFolded());
        hash = hashOf(QStringView(folded_).mid(start));
    }
    const QStringView folded = QStringView(folded_).mid(start);
    if (slots_.empty())
        slots_.assign(16, 0);
    // One walk both finds the name when it is there and the free slot for it.
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slotOf(hash, mask);
    for (; slots_[i] != 0; i = (i + 1) & mask) {
        if (sameTag(slots_[i], hash) && holds(names_[nameOf(slots_[i])], folded, hash)) {
            folded_.truncate(start);
            return false;
        }
    }
    names_.push_back(Name{start, folded.size(), hash, number});
    // At most half the slots in use.
    if (names_.size() * 2 > slots_.size()) {
        slots_.assign(slots_.size() * 2, 0);
        for (std::size_t n = 0; n < names_.size(); ++n)
            place(n, names_[n].hash);
    } else {
        slots_[i] = slotValue(hash, names_.size() - 1);
    }
    return true;
}

int NameIndex::find(QStringView name) const {
    if (slots_.empty())
        return -1;
    QVarLengthArray<char16_t, 64> buffer(name.size());
    quint64 hash = 0;
    int found = -1;
    if (foldAndHashLatin1(name, buffer.data(), &hash)) {
        found = findFolded(QStringView(buffer.constData(), buffer.size()), hash);
    } else {
        const QString folded = name.toString().toCaseFolded();
        found = findFolded(folded, hashOf(folded));
    }
    return found < 0 ? -1 : names_[std::size_t(found)].number;
}
