#pragma once

#include <QString>
#include <QStringList>

// The names of the sub-folders of strPath (which ends with a separator), in
// the order the file system lists them, without "." and ".." and without
// hidden folders (on Linux, names that begin with "."). With blnWithPath each
// name comes after strPath. A folder that cannot be listed gives no names.
QStringList EnumFoldersEx(const QString& strPath, bool blnWithPath);
