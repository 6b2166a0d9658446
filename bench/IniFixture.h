#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// A generated map data file for the INI benchmarks: the same bytes every run,
// so figures from different runs and machines compare.
struct IniFixture {
    struct Section {
        QString name;          // as the program asks for it
        std::string nameBytes; // Windows-1252, as in the file
        QStringList keys;      // key lines, comments left out
        std::vector<std::string> keyBytes;
        int commentLines = 0;
    };

    // One lookup of the fixed sequence; a miss names a key or a section the
    // file does not hold.
    struct Lookup {
        QString section;
        QString key;
        std::string sectionBytes;
        std::string keyBytes;
        // QSettings decodes the file as UTF-8, so a Windows-1252 umlaut reaches
        // it as U+FFFD; asking with the same decoding keeps hits hits.
        QString settingsKey; // "section/key"
        bool hit = false;
    };

    QString path;
    std::string nativePath;
    qint64 fileSize = 0;
    std::vector<Section> sections;
    int bigSection = -1; // index into sections
    int keyLines = 0;    // every key line of the file, comments included
    std::vector<Lookup> lookups;

    // Writes the file into dir and fills in everything above.
    static IniFixture generate(const QString& dir);
};

// The UTF-8 reading QSettings gives to Windows-1252 bytes.
QString settingsName(const std::string& cp1252Bytes);
