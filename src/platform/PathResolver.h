#pragma once

#include "platform/FileStatus.h"

#include <QString>

namespace platform {

// Paths in the program's files were written on Windows: "\" separates folders
// and letter case does not matter. resolvePath() turns "\" into "/" and, when
// the path does not exist as spelled, looks each missing component up without
// regard to case. Of a path that cannot be found, the part that exists comes
// back resolved and the rest as spelled, so a new file lands in the folder
// that is there.
//
// The common case costs one stat(); its result is handed back through status.
QString resolvePath(const QString& path, FileStatus* status = nullptr);

// One stat() of the path as it stands (no case resolution).
FileStatus statPath(const QString& path);

// "\" to "/", nothing else.
QString toSlashes(const QString& path);

} // namespace platform
