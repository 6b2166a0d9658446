#include "support/NameIndex.h"

#include <QVarLengthArray>

#include <cstring>

namespace {

// A table folds the Latin-1 characters far faster than the general Unicode
// folding does.
struct Latin1Folding {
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

// Only for a Latin-1 name: out has room for name.size() characters. Both
// loops run over every name parsed or asked for: plain pointers, without
// the checked access of a debug build.
void foldLatin1(QStringView name, char16_t* out) {
    const Latin1Folding& table = latin1Folding();
    const char16_t* in = name.utf16();
    for (qsizetype i = 0, n = name.size(); i < n; ++i)
        out[i] = table.fold[in[i]];
}

bool isLatin1(QStringView text) {
    const char16_t* in = text.utf16();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        if (in[i] >= 256)
            return false;
    }
    return true;
}

std::size_t slotOf(quint64 hash, std::size_t mask) {
    return std::size_t(hash ^ (hash >> 32)) & mask;
}

} // namespace

QString NameIndex::fold(QStringView name) {
    if (!isLatin1(name))
        return name.toString().toCaseFolded();
    QString folded(name.size(), Qt::Uninitialized);
    foldLatin1(name, reinterpret_cast<char16_t*>(folded.data()));
    return folded;
}

quint64 NameIndex::hashOf(QStringView folded) {
    // Four characters a step; names are short, so this is most of a lookup.
    constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ULL;
    const char16_t* data = folded.utf16();
    const qsizetype size = folded.size();
    quint64 hash = quint64(size) * kMultiplier;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    for (; i < size; ++i)
        hash = (hash ^ data[i]) * kMultiplier;
    // Every bit of the slot number depends on every character.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}

int NameIndex::findFolded(QStringView folded, quint64 hash) const {
    if (slots_.empty())
        return -1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slotOf(hash, mask); slots_[i] != 0; i = (i + 1) & mask) {
        const Name& name = names_[slots_[i] - 1];
        if (name.hash == hash && name.length == folded.size() &&
            QStringView(folded_).mid(name.start, name.length) == folded)
            return int(slots_[i] - 1);
    }
    return -1;
}

void NameIndex::place(std::size_t name) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slotOf(names_[name].hash, mask);
    while (slots_[i] != 0)
        i = (i + 1) & mask;
    slots_[i] = quint32(name + 1);
}

bool NameIndex::add(QStringView name, int number) {
    const qsizetype start = folded_.size();
    if (isLatin1(name)) {
        folded_.resize(start + name.size());
        foldLatin1(name, reinterpret_cast<char16_t*>(folded_.data()) + start);
    } else {
        folded_.append(fold(name));
    }
    const QStringView folded = QStringView(folded_).mid(start);
    const quint64 hash = hashOf(folded);
    if (findFolded(folded, hash) >= 0) {
        folded_.truncate(start);
        return false;
    }
    names_.push_back(Name{start, folded.size(), hash, number});
    // At most half the slots in use.
    if (names_.size() * 2 > slots_.size()) {
        slots_.assign(std::max<std::size_t>(16, slots_.size() * 2), 0);
        for (std::size_t i = 0; i < names_.size(); ++i)
            place(i);
    } else {
        place(names_.size() - 1);
    }
    return true;
}

int NameIndex::find(QStringView name) const {
    QVarLengthArray<char16_t, 64> buffer;
    QString fallback;
    QStringView folded;
    if (isLatin1(name)) {
        buffer.resize(name.size());
        foldLatin1(name, buffer.data());
        folded = QStringView(buffer.constData(), buffer.size());
    } else {
        fallback = fold(name);
        folded = fallback;
    }
    const int found = findFolded(folded, hashOf(folded));
    return found < 0 ? -1 : names_[std::size_t(found)].number;
}
