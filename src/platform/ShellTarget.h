#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// What the shell makes of a target before it opens anything; shared by the
// real shell and its fake so both answer alike.
struct ShellTarget {
    enum class Kind {
        Url,         // an address with a scheme, or a bare "www." host
        LocalFile,   // an existing file or folder
        MissingFile, // a local path that does not exist
        Unsupported, // a verb other than "open" or the default
    };
    Kind kind = Kind::MissingFile;
    QUrl url;          // what would be opened (Url and LocalFile)
    QString localPath; // the resolved path (LocalFile and MissingFile)

    static ShellTarget classify(const QString& verb, const QString& file,
                                const QString& workingFolder);

    // The shell's result for this target when opening it succeeded or not.
    int result(bool opened) const;
};

// One pair of surrounding double quotes removed, as the shell does.
QString stripSurroundingQuotes(const QString& text);

// Whether text begins with an address scheme ("mailto:", "javascript:").
bool hasUrlScheme(const QString& text);

// Whether text begins with "http://" or "https://", in any case.
bool hasWebScheme(const QString& text);

} // namespace platform
