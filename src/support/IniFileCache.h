#pragma once

#include "platform/FileStatus.h"

#include <QHash>
#include <QString>

#include <memory>

class IniDocument;

// Parsed INI files keyed by path, each checked against the file on disk
// (size, modification and change times, inode) at every request, so a
// request always sees the file as it is now. A file modified so recently
// that a second change could share its time stamp is compared byte for byte
// until it has aged.
class IniFileCache {
public:
    static IniFileCache& instance();

    // The parsed file, or nullptr for a missing or unreadable file, "*" and
    // anything that is not a regular file.
    std::shared_ptr<const IniDocument> document(const QString& path);

    // The path a write to this path goes to (case-insensitively resolved).
    static QString resolve(const QString& path);

    // Records what a write has just put on disk.
    void remember(const QString& resolvedPath, QByteArray bytes);

    void clear();

private:
    struct Entry {
        platform::FileStatus status;
        qint64 verifiedAtNs = 0; // when the bytes were last known to match the file
        std::shared_ptr<const IniDocument> document;
    };

    bool mayHideChange(const Entry& entry) const;
    Entry* entryFor(const QString& resolvedPath, const platform::FileStatus& status);

    QHash<QString, Entry> entries_;
};
