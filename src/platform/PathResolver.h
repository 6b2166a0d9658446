#pragma once

#include "platform/FileStatus.h"

#include <QString>

namespace platform {

// Paths in the program's files were written on Windows: letter case does not
// matter there. resolvePath() takes a path with "/" between its folders and,
// when it does not exist as spelled, looks each missing component up without
// regard to case. Of a path that cannot be found, the part that exists comes
// back resolved and the rest as spelled, so a new file lands in the folder
// that is there.
//
// A "\" here is part of a name, as Linux allows (the program folder may hold
// one). Parts read from the program's files go through toSlashes() first.
//
// The common case costs one stat(); its result is handed back through status.
QString resolvePath(const QString& path, FileStatus* status = nullptr);

// One stat() of the path as it stands (no case resolution).
FileStatus statPath(const QString& path);

// "\" to "/", nothing else: for a folder or file name read from the
// configuration, a language pack or the picture index.
QString toSlashes(const QString& path);

} // namespace platform
