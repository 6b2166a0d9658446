#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

// Reading and writing the program's INI-layout files: the configuration, the
// map data files, the description file, the language files and the portrait
// index. Files are Windows-1252 text with CR LF line ends (bare LF is read
// too); a file that starts with the UTF-8 byte order mark, as an editor saves
// it, is read as UTF-8 and written back as UTF-8 with its mark.
//
// ReadIniValue, ReadIniSectionNames and WriteIniValue follow the Windows
// profile rules: header lines may carry blanks around the brackets; keys and
// section names match without regard to case and to blanks around them; the
// first section and the first key of a name answer; one pair of quotes
// around a value is removed; a value is cut after 2,047 characters.
// ReadIniKeys is stricter: it finds a section only by its exact header line
// and lists every key line of it, comments and duplicates included.
//
// A missing or unreadable file, and the path "*", count as missing files.
// Parsed files are kept in memory and checked against the file on disk at
// every call, so every call sees the file as it is now; within a ReadScope
// only at the first call for each path.
class IniDocument;

namespace IniOps {

// One operation's reading: while a scope lives, each file is checked on disk
// once and its parsed image answers every further read, so an operation
// sees each file in one state. The next operation sees the file as it is
// then. Scopes nest; the outermost one decides. A write is seen at once.
class ReadScope {
public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
};

QString ReadIniValue(const QString& path, const QString& section, const QString& key,
                     const QString& defaultValue);
// The same lookup on a file already taken; nullptr stands for a missing file.
QString ReadIniValue(const IniDocument* document, const QString& section, const QString& key,
                     const QString& defaultValue);
// ReadIniValue with an empty default on a file already taken, without a
// copy: the view is valid as long as the document lives.
QStringView ReadIniValueView(const IniDocument* document, const QString& section,
                             const QString& key);

// The file as ReadIniValue would read it now (within a scope: as the
// operation took it), for many lookups in a row through the overloads
// above; nullptr for a missing file.
std::shared_ptr<const IniDocument> TakeFile(const QString& path);

QStringList ReadIniSectionNames(const QString& path);

QStringList ReadIniKeys(const QString& path, const QString& section);

// Changes only the bytes of the value written, its quotes included, so that
// it reads back as written; every other byte of the file stays as it was. A
// missing key or section is added, a missing file created. The file is
// replaced atomically where its folder takes a temporary file, else written
// over in place; a failed write leaves the file as it was. Returns whether
// the file now holds the value: false also for a write-protected file or
// medium, and for a section, key or value that holds a line break, which is
// not written since it would change other lines.
bool WriteIniValue(const QString& path, const QString& section, const QString& key,
                   const QString& value);

// Forgets every parsed file (tests).
void resetForTests();

} // namespace IniOps
