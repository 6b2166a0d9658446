#include "platform/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sys/stat.h>

namespace platform {

FileStatus statPath(const QString& path) {
    FileStatus status;
    if (path.isEmpty())
        return status;
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) != 0)
        return status;
    status.exists = true;
    status.isRegularFile = S_ISREG(st.st_mode);
    status.size = static_cast<qint64>(st.st_size);
    status.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    status.changedNs = static_cast<qint64>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    status.inode = static_cast<quint64>(st.st_ino);
    status.device = static_cast<quint64>(st.st_dev);
    return status;
}

QString toSlashes(const QString& path) {
    if (!path.contains(QLatin1Char('\\')))
        return path;
    QString converted = path;
    converted.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return converted;
}

namespace {

// The entry of folder dir whose name equals name without regard to case; the
// first in sorted order when several do, so the choice does not depend on the
// file system's order.
QString findEntryIgnoringCase(const QString& dir, const QString& name) {
    const QStringList entries =
        QDir(dir.isEmpty() ? QStringLiteral(".") : dir)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString resolvePath(const QString& spelled, FileStatus* status) {
    FileStatus st = statPath(spelled);
    if (st.exists || spelled.isEmpty()) {
        if (status)
            *status = st;
        return spelled;
    }

    // Walk the components, keeping those that exist and matching the others
    // without regard to case. Once one cannot be found, the rest stay as spelled.
    const bool absolute = spelled.startsWith(QLatin1Char('/'));
    const QStringList parts = spelled.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    bool found = true;
    for (qsizetype i = absolute ? 1 : 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        QString next = part;
        if (found && !part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString candidate = current + part;
            if (!statPath(candidate.isEmpty() ? QStringLiteral(".") : candidate).exists) {
                const QString match = findEntryIgnoringCase(current, part);
                if (match.isEmpty())
                    found = false;
                else
                    next = match;
            }
        }
        current += next;
        if (i + 1 < parts.size())
            current += QLatin1Char('/');
    }

    if (status)
        *status = found ? statPath(current) : FileStatus{};
    return current;
}

} // namespace platform
