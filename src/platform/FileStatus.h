#pragma once

#include <QtGlobal>

namespace platform {

// What one stat() of a path tells: enough to see whether a file changed.
struct FileStatus {
    bool exists = false;
    bool isRegularFile = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;

    bool sameFileState(const FileStatus& other) const {
        return exists == other.exists && isRegularFile == other.isRegularFile &&
               size == other.size && modifiedNs == other.modifiedNs &&
               changedNs == other.changedNs && inode == other.inode && device == other.device;
    }
};

} // namespace platform
