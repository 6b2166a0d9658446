#include "support/IniOps.h"

#include "support/IniDocument.h"
#include "support/IniFileCache.h"

#include <QFileInfo>
#include <QSaveFile>

namespace IniOps {

namespace {

// Room for 2,047 characters and the terminator, as the profile functions have.
constexpr qsizetype kMaxValueLength = 2047;

QString withoutTrailingSpaces(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

bool holdsLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

} // namespace

QString ReadIniValue(const QString& path, const QString& section, const QString& key,
                     const QString& defaultValue) {
    const auto document = IniFileCache::instance().document(path);
    std::optional<QString> found;
    if (document)
        found = document->value(section, key);
    // What the lookup delivers: the value, or the default without trailing
    // blanks when nothing was found. Delivering nothing gives the default as
    // passed.
    const QString delivered = found ? found->left(kMaxValueLength)
                                    : withoutTrailingSpaces(defaultValue).left(kMaxValueLength);
    return delivered.isEmpty() ? defaultValue : delivered;
}

QStringList ReadIniSectionNames(const QString& path) {
    const auto document = IniFileCache::instance().document(path);
    if (!document)
        return {};
    QStringList names;
    for (const QString& name : document->sectionNames()) {
        if (!name.isEmpty()) // names come without their surrounding blanks
            names.append(name);
    }
    return names;
}

QStringList ReadIniKeys(const QString& path, const QString& section) {
    const auto document = IniFileCache::instance().document(path);
    return document ? document->keysUnderExactHeader(section) : QStringList();
}

void WriteIniValue(const QString& path, const QString& section, const QString& key,
                   const QString& value) {
    if (path.isEmpty() || path == QLatin1String("*"))
        return;
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        return;
    if (IniDocument::trimBlanks(section).isEmpty())
        return;

    IniFileCache& cache = IniFileCache::instance();
    const QString target = IniFileCache::resolve(path);
    const auto current = cache.document(target);
    if (!current && QFileInfo::exists(target))
        return; // there but unreadable: leave it alone

    const IniDocument empty{QByteArray()};
    const IniDocument& document = current ? *current : empty;
    if (!document.writable())
        return;
    const IniDocument::WritePlan plan = document.planWrite(section, key);

    QByteArray bytes = document.bytes();
    bytes.replace(plan.replaceStart, plan.replaceLength,
                  plan.prefix + document.encode(value) + plan.suffix);

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return;
    }
    if (!file.commit())
        return;
    cache.remember(target, std::move(bytes));
}

void resetForTests() {
    IniFileCache::instance().clear();
}

} // namespace IniOps
