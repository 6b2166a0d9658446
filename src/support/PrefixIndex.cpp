/*
 * Hashes each entry's whole text and its first few beginnings into one table, then answers a query
 * by hashing the text a character at a time and looking up each prefix on the way. Building and
 * querying must step the hash alike from kSeed, or nothing would be found. A matching hash merely
 * proposes an entry: the characters are compared before it counts. Entries whose hash another text
 * took first are kept apart and tried one by one at the end.
 */
#include "support/PrefixIndex.h"

#include <algorithm>

namespace {

// Multiplication carries upwards, so the low bits of a hash know nothing of its high ones; the
// shift mixes these in before the mask cuts them off.
std::size_t slotOf(quint64 hash, quint64 mask) {
    return std::size_t((hash ^ (hash >> 29)) & mask);
}

} // namespace

PrefixIndex::PrefixIndex(const QStringList& entries) : entries_(entries) {
    // The entries and the few beginnings they share, at most half the slots used.
    std::size_t size = 16;
    // For 100 entries 264 slots are asked for, which gives 512.
    while (size < std::size_t(entries_.size()) * 2 + 64)
        size *= 2;
    slots_.resize(size);
    mask_ = size - 1;
    // A table of a few entries fills a word or two of the filter, the largest
    // 128 KiB.
    int filterBits = 6;
    // 100 entries ask for 3200 bits and get 4096: filterBits is 12 and filterShift_ 52.
    while (filterBits < 20 && (std::size_t(1) << filterBits) < std::size_t(entries_.size()) * 32)
        ++filterBits;
    filterShift_ = 64 - filterBits;

    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const QString& entry = entries_.at(i);
        if (entry.isEmpty()) {
            if (empty_ < 0)
                empty_ = int(i);
            continue;
        }
        quint64 hash = kSeed;
        for (qsizetype length = 1; length <= entry.size(); ++length) {
            hash = step(hash, entry.at(length - 1));
            if (length < entry.size() && length <= kKnownBeginnings)
                place(hash);
        }
        if (filter_.empty())
            filter_.assign(std::size_t(1) << (64 - filterShift_ - 6), 0);
        filter_[filterBit(hash) >> 6] |= quint64(1) << (filterBit(hash) & 63);
        Slot& slot = place(hash);
        // The lowest index keeps the slot, so a repeated entry is dropped here.
        if (slot.entry < 0)
            slot.entry = int(i);
        else if (entries_.at(slot.entry) != entry)
            collisions_.push_back(int(i)); // two texts, one hash: checked one by one
        if (std::size_t(entry.size()) >= lengths_.size())
            lengths_.resize(std::size_t(entry.size()) + 1, 0);
        lengths_[std::size_t(entry.size())] = 1;
    }
}

PrefixIndex::Slot& PrefixIndex::place(quint64 hash) {
    // Growing moves the slots: a reference from an earlier call must not be used after the next
    // one.
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (!slot.used)
                continue;
            std::size_t i = slotOf(slot.hash, mask_);
            while (slots_[i].used)
                i = (i + 1) & mask_;
            slots_[i] = slot;
        }
    }
    std::size_t i = slotOf(hash, mask_);
    while (slots_[i].used && slots_[i].hash != hash)
        i = (i + 1) & mask_;
    Slot& slot = slots_[i];
    if (!slot.used)
        ++used_;
    slot.used = true;
    slot.hash = hash;
    return slot;
}

const PrefixIndex::Slot* PrefixIndex::find(quint64 hash) const {
    std::size_t i = slotOf(hash, mask_);
    while (slots_[i].used) {
        if (slots_[i].hash == hash)
            return &slots_[i];
        i = (i + 1) & mask_;
    }
    return nullptr;
}

int PrefixIndex::firstPrefixOf(QStringView text) const {
    int best = empty_;
    if (!slots_.empty()) {
        // With no entry but empty ones lengths_ is empty, longest is at most -1, and the
        // unallocated filter_ is not touched.
        const qsizetype longest = std::min(text.size(), qsizetype(lengths_.size()) - 1);
        quint64 hash = kSeed;
        for (qsizetype length = 1; length <= longest; ++length) {
            hash = step(hash, text.at(length - 1));
            const bool known = length <= kKnownBeginnings;
            if (!known &&
                (!lengths_[std::size_t(length)] ||
                 !(filter_[filterBit(hash) >> 6] & (quint64(1) << (filterBit(hash) & 63)))))
                continue;
            const Slot* slot = find(hash);
            if (!slot) {
                if (known)
                    break; // no entry begins the way the text does
                continue;
            }
            // With "Alt" at 0 and "Altmark" at 1, "Altmark Nord" gives 0: the longer match comes
            // later in the list.
            if (slot->entry < 0 || (best >= 0 && slot->entry >= best))
                continue;
            const QString& entry = entries_.at(slot->entry);
            if (entry.size() == length && QStringView(entry) == text.left(length))
                best = slot->entry;
        }
    }
    for (const int i : collisions_) {
        if ((best < 0 || i < best) && text.startsWith(entries_.at(i), Qt::CaseSensitive))
            best = i;
    }
    return best;
}
