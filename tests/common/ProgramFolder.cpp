/*
 * Builds a program folder inside a temporary directory and fills it with files for the program to
 * read. Text passes through writeText, which converts it, to writeBytes, which creates missing
 * subfolders and returns the full path. The names of the map files come from the region table, so
 * a new region there reaches the tests unaided. A folder that cannot be created or a file that
 * cannot be opened ends the run through qFatal, so callers get no error to check.
 */
#include "ProgramFolder.h"

#include "support/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

ProgramFolder::ProgramFolder() : ProgramFolder(QString()) {
}

ProgramFolder::ProgramFolder(const QString& name) {
    if (!dir_.isValid())
        qFatal("cannot create a temporary program folder");
    path_ = name.isEmpty() ? dir_.path() : dir_.path() + QLatin1Char('/') + name;
    if (!QDir().mkpath(path_))
        qFatal("cannot create the program folder %s", qPrintable(path_));
}

QString ProgramFolder::filePath(const QString& relative) const {
    return path_ + QLatin1Char('/') + relative;
}

QString ProgramFolder::writeBytes(const QString& relative, const QByteArray& bytes) {
    const QString target = filePath(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(target));
    file.write(bytes);
    return target;
}

QString ProgramFolder::writeText(const QString& relative, const QString& text) {
    QString crlf = text;
    // Pairs that are already CR LF are reduced first; otherwise "a\r\n" would come out as
    // "a\r\r\n".
    crlf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return writeBytes(relative, Cp1252::encode(crlf));
}

void ProgramFolder::remove(const QString& relative) {
    // A file that is not there is no error; the result is dropped.
    QFile::remove(filePath(relative));
}

QString ProgramFolder::dataFileOf(const RegionTable::Region& region) {
    return QString::fromLatin1(region.stem) + QLatin1String(RegionTable::kDataSuffix);
}

QString ProgramFolder::pictureFileOf(const RegionTable::Region& region) {
    return QString::fromLatin1(region.stem) + QLatin1String(RegionTable::kPictureSuffix);
}

const QStringList& ProgramFolder::mapFileNames() {
    static const QStringList names = [] {
        QStringList data;
        QStringList pictures;
        for (const RegionTable::Region& region : RegionTable::regions()) {
            data.append(dataFileOf(region));
            pictures.append(pictureFileOf(region));
        }
        // Regions X and Y give X's data, Y's data, X's picture, Y's picture. The list is built on
        // the first call and shared from then on.
        return data + pictures;
    }();
    return names;
}

const QStringList& ProgramFolder::oddFolderNames() {
    static const QStringList names = {QStringLiteral("Sarnholt Karten"),
                                      QStringLiteral("say \"hi\""),
                                      QStringLiteral("x\""),
                                      QStringLiteral("it's"),
                                      QStringLiteral("a;b"),
                                      QStringLiteral("$(touch pwned)"),
                                      QStringLiteral("a\\b")};
    return names;
}

void ProgramFolder::addOddFolderRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("configured");
    // Seven names give fourteen rows; the suffix keeps the two rows of one name apart.
    for (const QString& name : oddFolderNames()) {
        QTest::addRow("%s, German", qPrintable(name)) << name << QString();
        QTest::addRow("%s, pack", qPrintable(name)) << name << QStringLiteral("en");
    }
}

void ProgramFolder::writeMapFiles() {
    // The pictures get this text as well, so they exist and are not empty but hold no image.
    for (const QString& name : mapFileNames())
        writeText(name, QStringLiteral("[NPC]\nOlaf=100,100\n"));
}

QString ProgramFolder::writePack(const QString& id, const QString& text) {
    // Both places take the same id: "en" gives LANG/en/en.lng.
    return writeText(QStringLiteral("LANG/%1/%1.lng").arg(id), text);
}
