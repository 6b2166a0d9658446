#include "support/Cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

} // namespace

QString decode(const QByteArray& bytes) {
    static const DecodingTable table;
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = table.character[in[i]];
    return text;
}

QByteArray encode(const QString& text) {
    // Stateless: a lone surrogate at the end is an error, not a character
    // held back for a next call that never comes.
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return text.toLatin1();
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    // Characters outside the code page: "?" as Windows writes them, rather
    // than the converter's substitute control character.
    QByteArray checked;
    checked.reserve(text.size());
    for (const QChar c : text) {
        QStringEncoder one(kCodec, QStringConverter::Flag::Stateless);
        const QByteArray b = one.encode(QStringView(&c, 1));
        checked.append(one.hasError() || b.size() != 1 ? QByteArray("?") : b);
    }
    return checked;
}

} // namespace Cp1252
