#include "support/IniFileCache.h"

#include "platform/PathResolver.h"
#include "support/IniDocument.h"

#include <QFile>

#include <ctime>

namespace {

// Time stamps of some file systems are as coarse as two seconds; a file
// changed within that time of being read could change again unseen.
constexpr qint64 kTimestampSlackNs = 2'000'000'000LL;

qint64 nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

bool readAll(const QString& path, QByteArray* bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace

IniFileCache& IniFileCache::instance() {
    static IniFileCache cache;
    return cache;
}

QString IniFileCache::resolve(const QString& path) {
    return platform::resolvePath(path);
}

bool IniFileCache::mayHideChange(const Entry& entry) const {
    // Checked 1 s after the last change, the contents are compared again at the next request;
    // checked 3 s after it, equal stamps are enough. A stamp in the future gives a negative
    // difference and also counts as recent.
    return entry.verifiedAtNs - entry.status.modifiedNs < kTimestampSlackNs ||
           entry.verifiedAtNs - entry.status.changedNs < kTimestampSlackNs;
}

const QByteArray& IniFileCache::bytesOf(const Entry& entry) {
    return entry.document ? entry.document->bytes() : entry.written;
}

const std::shared_ptr<const IniDocument>& IniFileCache::parsed(Entry& entry) {
    if (!entry.document) {
        entry.document = std::make_shared<const IniDocument>(std::move(entry.written));
        entry.written = QByteArray();
    }
    return entry.document;
}

std::shared_ptr<const IniDocument> IniFileCache::document(const QString& path) {
    if (scopeDepth_ == 0 || path.isEmpty())
        return documentOnDisk(path);
    // Unused slots have an empty path and cannot match, as empty paths have left above.
    for (const Recent& recent : recent_) {
        if (recent.path == path)
            return recent.document;
    }
    std::shared_ptr<const IniDocument> document;
    const auto taken = taken_.constFind(path);
    if (taken != taken_.constEnd()) {
        document = *taken;
    } else {
        document = documentOnDisk(path);
        // A null result is stored too, so a missing file stays missing for the scope.
        taken_.insert(path, document);
    }
    recent_[recentNext_] = Recent{path, document};
    recentNext_ = (recentNext_ + 1) % kRecent;
    return document;
}

void IniFileCache::beginScope() {
    ++scopeDepth_;
}

void IniFileCache::endScope() {
    // Scopes nest, and only the outermost end forgets; a surplus call does nothing.
    if (scopeDepth_ > 0 && --scopeDepth_ == 0)
        forgetTaken();
}

void IniFileCache::forgetTaken() {
    taken_.clear();
    for (Recent& recent : recent_)
        recent = Recent{};
}

std::shared_ptr<const IniDocument> IniFileCache::documentOnDisk(const QString& path) {
    if (path.isEmpty() || path == QLatin1String("*"))
        return nullptr;
    ++diskChecks_;
    platform::FileStatus status;
    const QString resolved = platform::resolvePath(path, &status);
    if (!status.exists || !status.isRegularFile) {
        entries_.remove(resolved);
        return nullptr;
    }

    auto it = entries_.find(resolved);
    if (it != entries_.end() && it->status.sameFileState(status)) {
        if (!mayHideChange(*it))
            return parsed(*it);
        // Recently changed: same stamps need not mean same bytes.
        const qint64 checkedAt = nowNs();
        QByteArray bytes;
        if (!readAll(resolved, &bytes)) {
            entries_.erase(it);
            return nullptr;
        }
        it->verifiedAtNs = checkedAt;
        if (bytes == bytesOf(*it))
            return parsed(*it);
        it->written = QByteArray();
        it->document = std::make_shared<const IniDocument>(std::move(bytes));
        return it->document;
    }

    // The stamps were taken before reading: a change during the read shows as
    // a difference at the next request.
    const qint64 readAt = nowNs();
    QByteArray bytes;
    if (!readAll(resolved, &bytes)) {
        entries_.remove(resolved);
        return nullptr;
    }
    if (it != entries_.end() && bytes == bytesOf(*it)) {
        // Written again with the same bytes: the parse still holds.
        it->status = status;
        it->verifiedAtNs = readAt;
        return parsed(*it);
    }
    Entry entry{status, readAt, std::make_shared<const IniDocument>(std::move(bytes)), {}};
    auto document = entry.document;
    entries_.insert(resolved, std::move(entry));
    return document;
}

void IniFileCache::remember(const QString& resolvedPath, QByteArray bytes) {
    // The scope may hold the file under another spelling of its path.
    forgetTaken();
    const platform::FileStatus status = platform::statPath(resolvedPath);
    if (!status.exists || !status.isRegularFile) {
        entries_.remove(resolvedPath);
        return;
    }
    // Parsed when next asked for: often nothing reads the file before it
    // changes again.
    entries_.insert(resolvedPath, Entry{status, nowNs(), nullptr, std::move(bytes)});
}

void IniFileCache::clear() {
    entries_.clear();
    forgetTaken();
}
