#pragma once

#include "support/NameIndex.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One INI-layout file, parsed once: its bytes, its lines and the indexes that
// answer the profile lookups and the exact-header key listing. A file is
// Windows-1252, unless it starts with the UTF-8 byte order mark: then it is
// UTF-8 and the mark is no part of its text.
class IniDocument {
public:
    explicit IniDocument(QByteArray bytes);

    const QByteArray& bytes() const { return bytes_; }

    // Profile lookup: the value of the first key of that name in the first
    // section of that name (both without regard to case and surrounding
    // blanks), quotes removed; std::nullopt when section or key is missing,
    // and when that key's first line holds no "=".
    // The view looks into the document's text.
    std::optional<QStringView> value(const QString& section, const QString& key) const;

    // The section names in file order, duplicates included.
    QStringList sectionNames() const;

    // The keys under the first line that reads exactly "[section]".
    QStringList keysUnderExactHeader(const QString& section) const;

    // Where a write of key in section goes, as byte offsets into bytes().
    struct WritePlan {
        qsizetype replaceStart = 0;  // bytes [replaceStart, replaceStart + replaceLength)
        qsizetype replaceLength = 0; // are replaced by prefix + the value + suffix
        QByteArray prefix;
        QByteArray suffix;
    };
    WritePlan planWrite(const QString& section, const QString& key) const;
    // False for a UTF-8 file that holds broken sequences: a write could not
    // tell where its bytes go.
    bool writable() const { return writable_; }
    // Text as this file stores it.
    QByteArray encode(const QString& text) const;

    // Blanks are spaces and tabs.
    static QStringView trimBlanks(QStringView text);
    static QString foldName(QStringView name);

private:
    struct Line {
        qsizetype start = 0;
        qsizetype length = 0;    // without the line end
        qsizetype endLength = 0; // 2 for CR LF, 1 for LF or CR, 0 at the end of the file
    };
    struct KeyEntry {
        qsizetype line = 0;
        qsizetype equals = -1;    // offset of the "=", -1 when the line has none
        qsizetype valueStart = 0; // the value as read: without its quotes
        qsizetype valueLength = 0;
        qsizetype writeStart = 0; // the value as a write replaces it: with its quotes
        qsizetype writeLength = 0;
    };
    struct Section {
        QString name;
        qsizetype headerLine = 0;
        qsizetype lastKeyLine = -1;
        NameIndex keyIndex; // key -> its first line's entry in keys
        std::vector<KeyEntry> keys;
    };

    QStringView lineText(qsizetype line) const;
    const KeyEntry* find(const QString& section, const QString& key) const;
    const KeyEntry* find(const Section& section, const QString& key) const;
    QByteArray lineEnd() const;
    qsizetype byteOffset(qsizetype textOffset) const;
    void decode();
    void parse();

    QByteArray bytes_;
    bool utf8_ = false;
    bool writable_ = true;
    QString text_;
    QList<Line> lines_;
    QList<Section> sections_;
    NameIndex sectionIndex_;                    // name -> first section
    QHash<QString, qsizetype> exactHeaderLine_; // header line text -> first line
    mutable QHash<qsizetype, QStringList> keysByHeaderLine_;
};
