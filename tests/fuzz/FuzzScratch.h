#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// A scratch folder for the targets that go through files on disk, in memory
// when the system offers it, as each run writes a file.
class FuzzScratch {
public:
    FuzzScratch() : dir_(baseFolder() + QStringLiteral("/zorvat-fuzz-XXXXXX")) {
        if (!dir_.isValid())
            std::abort();
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            std::abort();
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        return file.readAll();
    }

private:
    static QString baseFolder() {
        return QDir(QStringLiteral("/dev/shm")).isReadable() ? QStringLiteral("/dev/shm")
                                                             : QDir::tempPath();
    }

    QTemporaryDir dir_;
};
