#include "support/Cp1252.h"
#include "support/IniDocument.h"

#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QString kNewSection = QStringLiteral("zorvat-new");

bool isBlankByte(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

QString decoded(const IniDocument& document, const QByteArray& bytes) {
    if (!document.bytes().startsWith("\xEF\xBB\xBF"))
        return Cp1252::decode(bytes);
    // A value may begin with a mark of its own.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                     QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

// The plan of a write to an existing key covers exactly the bytes of its
// value, quotes included where it has them: "=" and blanks before them,
// blanks and the line end after them.
void checkValuePlan(const IniDocument& document, QStringView value,
                    const IniDocument::WritePlan& plan) {
    const QByteArray& bytes = document.bytes();
    if (!plan.prefix.isEmpty() || !plan.suffix.isEmpty() || plan.replaceStart < 0 ||
        plan.replaceLength < 0 || plan.replaceStart + plan.replaceLength > bytes.size())
        std::abort();
    qsizetype before = plan.replaceStart;
    while (before > 0 && isBlankByte(bytes.at(before - 1)))
        --before;
    if (before == 0 || bytes.at(before - 1) != '=')
        std::abort();
    qsizetype after = plan.replaceStart + plan.replaceLength;
    while (after < bytes.size() && isBlankByte(bytes.at(after)))
        ++after;
    if (after < bytes.size() && !isLineEnd(bytes.at(after)))
        std::abort();
    const QString replaced = decoded(document, bytes.mid(plan.replaceStart, plan.replaceLength));
    const QString bare = value.toString();
    if (replaced != bare &&
        (replaced.size() != bare.size() + 2 || replaced.mid(1, bare.size()) != bare))
        std::abort();
}

} // namespace

// Any bytes as an INI file: parsing and every lookup the program makes must
// neither crash nor stray outside the file's bytes. In a document that takes
// writes, a write's plan puts the bytes where they belong.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const IniDocument document(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList sections = document.sectionNames();
    bool newSectionIsNew = true;
    for (const QString& section : sections) {
        newSectionIsNew = newSectionIsNew && IniDocument::foldName(section) != kNewSection;
        for (const QString& key : document.keysUnderExactHeader(section)) {
            const std::optional<QStringView> value = document.value(section, key);
            const IniDocument::WritePlan plan = document.planWrite(section, key);
            // A plan counts only where the document takes writes.
            if (!document.writable())
                continue;
            if (plan.replaceStart < 0 || plan.replaceLength < 0 ||
                plan.replaceStart + plan.replaceLength > document.bytes().size())
                std::abort();
            if (value)
                checkValuePlan(document, *value, plan);
        }
        (void)document.value(section, QStringLiteral("language"));
        const IniDocument::WritePlan newKey = document.planWrite(section, kNewSection);
        // A new key begins a line of its own, replaces nothing, and its line
        // end does not join the next one's.
        const QByteArray& bytes = document.bytes();
        if (document.writable() && newKey.prefix.size() > 1 &&
            (newKey.replaceLength != 0 ||
             (newKey.replaceStart != bytes.size() &&
              (!isLineEnd(bytes.at(newKey.replaceStart - 1)) ||
               (newKey.suffix.endsWith('\r') && bytes.at(newKey.replaceStart) == '\n')))))
            std::abort();
        (void)document.keysUnderExactHeader(QLatin1Char(' ') + section);
    }
    const IniDocument::WritePlan plan = document.planWrite(kNewSection, QStringLiteral("key"));
    // A new section goes after the last byte and replaces nothing.
    if (document.writable() && newSectionIsNew &&
        (plan.replaceStart != document.bytes().size() || plan.replaceLength != 0))
        std::abort();
    (void)document.keysUnderExactHeader(QString());
    return 0;
}
