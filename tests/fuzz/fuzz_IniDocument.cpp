#include "support/IniDocument.h"

#include <cstddef>
#include <cstdint>

// Any bytes as an INI file: parsing and every lookup the program makes must
// neither crash nor stray outside the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const IniDocument document(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList sections = document.sectionNames();
    for (const QString& section : sections) {
        for (const QString& key : document.keysUnderExactHeader(section)) {
            (void)document.value(section, key);
            (void)document.planWrite(section, key);
        }
        (void)document.value(section, QStringLiteral("language"));
        (void)document.planWrite(section, QStringLiteral("zorvat-new"));
        (void)document.keysUnderExactHeader(QLatin1Char(' ') + section);
    }
    (void)document.planWrite(QStringLiteral("zorvat-new"), QStringLiteral("key"));
    (void)document.keysUnderExactHeader(QString());
    return 0;
}
