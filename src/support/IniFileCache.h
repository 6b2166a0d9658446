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
//
// Within a read scope (one operation: a view, a redraw, a cache build) each
// path is checked once, at its first request, and its document answers the
// rest of the operation.
class IniFileCache {
public:
    static IniFileCache& instance();

    // The parsed file, or nullptr for a missing or unreadable file, "*" and
    // anything that is not a regular file.
    std::shared_ptr<const IniDocument> document(const QString& path);
    // The same, checked against the disk also within a read scope.
    std::shared_ptr<const IniDocument> documentOnDisk(const QString& path);

    // Nestable; the outermost end forgets what the scope took.
    void beginScope();
    void endScope();

    // How often a path has been resolved and checked on disk (tests).
    quint64 diskChecks() const { return diskChecks_; }

    // The path a write to this path goes to (case-insensitively resolved).
    static QString resolve(const QString& path);

    // Records what a write has just put on disk; it is parsed at the next
    // request.
    void remember(const QString& resolvedPath, QByteArray bytes);

    void clear();

private:
    struct Entry {
        platform::FileStatus status;
        qint64 verifiedAtNs = 0; // when the bytes were last known to match the file
        std::shared_ptr<const IniDocument> document; // null until asked for after a write
        QByteArray written;                          // the bytes of a write, while unparsed
    };

    bool mayHideChange(const Entry& entry) const;
    static const QByteArray& bytesOf(const Entry& entry);
    static const std::shared_ptr<const IniDocument>& parsed(Entry& entry);
    void forgetTaken();

    QHash<QString, Entry> entries_;
    // Within a scope: what each path as requested gave, missing files included.
    int scopeDepth_ = 0;
    QHash<QString, std::shared_ptr<const IniDocument>> taken_;
    // The last paths asked for: an operation alternates between a few files.
    static constexpr int kRecent = 4;
    struct Recent {
        QString path;
        std::shared_ptr<const IniDocument> document;
    };
    Recent recent_[kRecent];
    int recentNext_ = 0;
    quint64 diskChecks_ = 0;
};
