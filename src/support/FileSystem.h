#pragma once

#include <QString>

namespace FileSystem {

// True for a file whose length is not 0; an empty file counts as missing, and
// so does every path whose length cannot be had. Paths may use "\" and need
// not match the letter case on disk.
bool FileExists(const QString& path);

// The file name after the last "\" or "/", without its last "." and what
// follows; a name without "." comes back whole.
QString GetFileBaseName(const QString& path);

// The path in double quotes, as the shell takes a document to open.
QString Quoted(const QString& path);

} // namespace FileSystem
