#include "FuzzScratch.h"

#include "support/Cp1252.h"
#include "support/IniOps.h"
#include "support/Language.h"
#include "support/NameTranslator.h"
#include "support/StringOps.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool beginsWithAny(const QString& name, const QStringList& prefixes) {
    for (const QString& p : prefixes) {
        if (name.startsWith(p, Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool holdsAny(const QString& name, const auto& words) {
    for (const auto& w : words) {
        if (!QString(w).isEmpty() && name.contains(w, Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace

// Any bytes as a pack's language file: the names it knows (its keys, its
// values as shown, each longer by a number) and its lines go through both
// conversions, which must neither crash nor hang; a name that no key begins
// and no fixed word occurs in comes back unchanged, and likewise back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzScratch scratch;
    static const QString path = scratch.path(QStringLiteral("xx.lng"));

    const QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
    FuzzScratch::write(path, image);
    resetLanguageForTests();
    gLanguage = QStringLiteral("Fuzzish");
    gLangFile = path;
    BuildTranslationTable();

    {
        // One walk over the names, one look at the file: as the program's
        // views and caches translate.
        const IniOps::ReadScope scope;
        QStringList names;
        for (const QString& key : std::as_const(gTransKeys))
            names << key << key + QStringLiteral(" 2");
        for (const QString& value : std::as_const(gTransValues))
            names << QLatin1Char(' ') + value + QLatin1Char(' ');
        names << IniOps::ReadIniSectionNames(path);
        names << QStringLiteral("Tempel von Ul Marak") << QStringLiteral("Olaf");

        for (const QString& name : std::as_const(names)) {
            const QString shown = TranslateEntityName(name);
            (void)UntranslateEntityName(shown);
            const QString trimmed = StringOps::Trim(name);
            if (trimmed == name && !holdsAny(name, kFixedWords) &&
                !beginsWithAny(name, gTransKeys) && shown != name)
                std::abort();
            const QString back = UntranslateEntityName(name);
            if (trimmed == name && !holdsAny(name, gRegionWords) &&
                !beginsWithAny(name, gTransValues) && back != name)
                std::abort();
        }
    }
    // Nothing kept for the next input: a cache that grows or shrinks from
    // run to run makes the leak check run the input again.
    IniOps::resetForTests();
    resetLanguageForTests();
    NameTranslator::instance() = NameTranslator();
    return 0;
}
