#include "support/IniOps.h"

#include "support/IniDocument.h"
#include "support/IniFileCache.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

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

// A value as the profile lookup delivers it, cut after 2,047 characters.
std::optional<QStringView> lookUp(const IniDocument* document, const QString& section,
                                  const QString& key) {
    if (!document)
        return std::nullopt;
    const std::optional<QStringView> found = document->value(section, key);
    if (!found)
        return std::nullopt;
    return found->left(kMaxValueLength);
}

bool holdsLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Writes the whole image over an existing file without truncating it. The
// room a longer image needs is claimed past the old end before any old byte
// is overwritten, so that a full medium leaves the file as it was.
bool overwrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const qint64 oldSize = file.size();
    const qint64 newSize = bytes.size();
    if (newSize > oldSize) {
        const qint64 tail = newSize - oldSize;
        if (!file.seek(oldSize) || file.write(bytes.constData() + oldSize, tail) != tail) {
            file.resize(oldSize);
            return false;
        }
    }
    const qint64 head = std::min(oldSize, newSize);
    if (!file.seek(0) || file.write(bytes.constData(), head) != head)
        return false;
    if (newSize < oldSize && !file.resize(newSize))
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

ReadScope::ReadScope() {
    IniFileCache::instance().beginScope();
}

ReadScope::~ReadScope() {
    IniFileCache::instance().endScope();
}

QString ReadIniValue(const QString& path, const QString& section, const QString& key,
                     const QString& defaultValue) {
    return ReadIniValue(IniFileCache::instance().document(path).get(), section, key, defaultValue);
}

QString ReadIniValue(const IniDocument* document, const QString& section, const QString& key,
                     const QString& defaultValue) {
    const std::optional<QStringView> found = lookUp(document, section, key);
    // What the lookup delivers: the value, or the default without trailing
    // blanks when nothing was found. Delivering nothing gives the default as
    // passed.
    if (found)
        return found->isEmpty() ? defaultValue : found->toString();
    const QString delivered = withoutTrailingSpaces(defaultValue).left(kMaxValueLength);
    return delivered.isEmpty() ? defaultValue : delivered;
}

QStringView ReadIniValueView(const IniDocument* document, const QString& section,
                             const QString& key) {
    return lookUp(document, section, key).value_or(QStringView());
}

std::shared_ptr<const IniDocument> TakeFile(const QString& path) {
    return IniFileCache::instance().document(path);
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

bool WriteIniValue(const QString& path, const QString& section, const QString& key,
                   const QString& value) {
    if (path.isEmpty() || path == QLatin1String("*"))
        return false;
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        return false;
    if (IniDocument::trimBlanks(section).isEmpty())
        return false;

    IniFileCache& cache = IniFileCache::instance();
    const QString target = IniFileCache::resolve(path);
    const auto current = cache.documentOnDisk(target);
    if (!current && QFileInfo::exists(target))
        return false; // there but unreadable: leave it alone

    const IniDocument empty{QByteArray()};
    const IniDocument& document = current ? *current : empty;
    if (!document.writable())
        return false;
    const IniDocument::WritePlan plan = document.planWrite(section, key);

    QByteArray bytes = document.bytes();
    bytes.replace(plan.replaceStart, plan.replaceLength,
                  plan.prefix + document.encode(value) + plan.suffix);
    if (current && bytes == current->bytes())
        return true; // already stored, also in a file that takes no writes

    // The file itself must take writes: putting a new file in its place
    // would pass over its write protection.
    if (current && !QFile(target).open(QIODevice::ReadWrite))
        return false;

    QSaveFile file(target);
    if (file.open(QIODevice::WriteOnly)) {
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            return false;
        }
        if (file.commit()) {
            cache.remember(target, std::move(bytes));
            return true;
        }
        // A file that cannot be replaced (a mount point of its own) may
        // still be written over.
        if (file.error() != QFileDevice::RenameError)
            return false;
    }
    // No temporary file beside it (a folder that takes no new files), or
    // none that could take its place: write over the file itself.
    if (!current || !overwrite(target, bytes))
        return false;
    cache.remember(target, std::move(bytes));
    return true;
}

void resetForTests() {
    IniFileCache::instance().clear();
}

} // namespace IniOps
