#pragma once

#include "mapwindow/RegionTable.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A program folder built in a temporary directory: the files the program
// reads, written as the program's own files are (Windows-1252, CR LF).
class ProgramFolder {
public:
    ProgramFolder();
    // The program folder is a folder of this name inside the temporary one,
    // for names that a temporary directory never has.
    explicit ProgramFolder(const QString& name);

    QString path() const { return path_; }
    QString filePath(const QString& relative) const;

    // Writes text (UTF-8 here, with "\n" line ends) as Windows-1252 with CR LF.
    QString writeText(const QString& relative, const QString& text);
    QString writeBytes(const QString& relative, const QByteArray& bytes);
    void remove(const QString& relative);

    // The five data files and the five pictures, each not empty.
    void writeMapFiles();
    // zorvat.ini from its lines.
    void writeConfig(const QString& text) { writeText(QStringLiteral("zorvat.ini"), text); }
    // A language pack LANG/<id>/<id>.lng.
    QString writePack(const QString& id, const QString& text);

    // The regions' data files first, then their pictures, in the rows' order.
    static const QStringList& mapFileNames();
    // A region's data file and picture, as the table names them.
    static QString dataFileOf(const RegionTable::Region& region);
    static QString pictureFileOf(const RegionTable::Region& region);

    // Folder names that a shell or a command line would read as more than a
    // name: blanks, quotes, ";", "$(...)", and "\\", a legal name on Linux.
    static const QStringList& oddFolderNames();

    // One row of a test table per odd folder name, with German and with the
    // pack "en" in effect: columns "name" and "configured" (the pack id or empty).
    static void addOddFolderRows();

private:
    QTemporaryDir dir_;
    QString path_;
};
