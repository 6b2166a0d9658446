#include "support/Cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>

namespace Cp1252 {

namespace {

constexpr const char* kCodec = "windows-1252";

// The converter's answer for each byte, asked once: every file is decoded
// whole when it is parsed, and the converter takes several times as long.
struct DecodingTable {
    char16_t character[256];
    DecodingTable() {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QStringDecoder decoder(kCodec);
        // Without ICU Latin-1 comes close enough.
        const QString text = decoder.isValid() ? decoder.decode(all) : QString::fromLatin1(all);
        for (int b = 0; b < 256; ++b)
            character[b] = text.size() == 256 ? text.at(b).unicode() : char16_t(b);
    }
};

const DecodingTable& decodingTable() {
    static const DecodingTable table;
    return table;
}

// The decoding table turned round, so that a text encodes without a
// converter: the code page is its 256 characters and nothing else.
struct EncodingTable {
    static constexpr char16_t kNone = 0xFFFF; // no byte decodes to a noncharacter
    // By character below 256: its byte, or kNone.
    char16_t latin1[256];
    // The characters at and above 256, sorted, each with its byte.
    std::array<std::pair<char16_t, char>, 256> others{};
    std::size_t otherCount = 0;
    bool asciiAsIs = true; // every character below 128 is its own byte

    EncodingTable() {
        std::fill(std::begin(latin1), std::end(latin1), kNone);
        const DecodingTable& decoding = decodingTable();
        for (int b = 0; b < 256; ++b) {
            const char16_t c = decoding.character[b];
            asciiAsIs = asciiAsIs && (b >= 128 || c == b);
            if (c < 256)
                latin1[c] = char16_t(b);
            else
                others[otherCount++] = {c, char(b)};
        }
        std::sort(others.begin(), others.begin() + otherCount,
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    char byteOf(char16_t c) const {
        if (c < 256)
            return latin1[c] == kNone ? '?' : char(latin1[c]);
        const auto end = others.begin() + otherCount;
        const auto found = std::lower_bound(others.begin(), end, c,
                                            [](const std::pair<char16_t, char>& entry,
                                               char16_t wanted) { return entry.first < wanted; });
        // Characters outside the code page: "?" as Windows writes them.
        return found != end && found->first == c ? found->second : '?';
    }
};

} // namespace

QString decode(const QByteArray& bytes) {
    const DecodingTable& table = decodingTable();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = table.character[in[i]];
    return text;
}

QByteArray encode(const QString& text) {
    static const EncodingTable table;
    // One byte per UTF-16 unit: a surrogate, paired or not, is no character
    // of the code page.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    // The files' texts are mostly ASCII.
    const bool asciiAsIs = table.asciiAsIs;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        out[i] = asciiAsIs && c < 128 ? char(c) : table.byteOf(c);
    }
    return bytes;
}

} // namespace Cp1252
