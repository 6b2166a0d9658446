#include "support/Cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Cp1252 {

namespace {
constexpr const char* kCodec = "windows-1252";
}

QString decode(const QByteArray& bytes) {
    QStringDecoder decoder(kCodec);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes); // a Qt without ICU: close enough
    return decoder.decode(bytes);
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
