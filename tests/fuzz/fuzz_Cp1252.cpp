#include "support/Cp1252.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The 256 characters of the code page.
const QSet<QChar>& codePage() {
    static const QSet<QChar> chars = [] {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString decoded = Cp1252::decode(all);
        if (decoded.size() != 256)
            std::abort();
        return QSet<QChar>(decoded.begin(), decoded.end());
    }();
    return chars;
}

} // namespace

// Bytes decode to one character each and encode back unchanged; any text
// encodes with one byte per character, those outside the code page as "?".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString decoded = Cp1252::decode(bytes);
    if (decoded.size() != bytes.size() || Cp1252::encode(decoded) != bytes)
        std::abort();

    // The same bytes read as UTF-16 text, as a text from anywhere.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size_t(text.size()) * sizeof(QChar));
    QString expected = text;
    for (QChar& c : expected) {
        if (!codePage().contains(c))
            c = QLatin1Char('?');
    }
    const QByteArray encoded = Cp1252::encode(text);
    if (encoded.size() != text.size() || Cp1252::decode(encoded) != expected)
        std::abort();
    return 0;
}
