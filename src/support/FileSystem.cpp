/*
 * FileExists takes its answer from the status the path resolver fills in; the other two functions
 * work on the path's text alone.
 */
#include "support/FileSystem.h"

#include "platform/PathResolver.h"

#include <algorithm>

namespace FileSystem {

bool FileExists(const QString& path) {
    platform::FileStatus status;
    platform::resolvePath(path, &status);
    return status.exists && status.isRegularFile && status.size > 0;
}

QString Quoted(const QString& path) {
    return QLatin1Char('"') + path + QLatin1Char('"');
}

QString GetFileBaseName(const QString& path) {
    // Without a separator both searches give -1, so the name starts at 0.
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    const QString name = path.mid(slash + 1);
    // "a.b/c.tar.gz" gives "c.tar"; ".ini" gives an empty name.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace FileSystem
