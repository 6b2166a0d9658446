#include "platform/ShellTarget.h"

#include "platform/PathResolver.h"
#include "platform/Shell.h"

#include <QDir>
#include <QRegularExpression>

namespace platform {

namespace {

bool isVerbOpen(const QString& verb) {
    return verb.isEmpty() || verb.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0;
}

QString absoluteLocalPath(const QString& path, const QString& workingFolder) {
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    const QString base = workingFolder.isEmpty() ? QDir::currentPath() : workingFolder;
    // "../b.txt" with the working folder "/home/a" becomes "/home/b.txt".
    return QDir::cleanPath(QDir(base).absoluteFilePath(path));
}

} // namespace

QString stripSurroundingQuotes(const QString& text) {
    // One lone double quote both starts and ends the text; the length check leaves it as it
    // stands.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

// Two letters at least, so a drive letter ("C:\maps") stays a path.
bool hasUrlScheme(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
    return scheme.match(text).hasMatch();
}

bool hasWebScheme(const QString& text) {
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

ShellTarget ShellTarget::classify(const QString& verb, const QString& file,
                                  const QString& workingFolder) {
    ShellTarget target;
    if (!isVerbOpen(verb)) {
        target.kind = Kind::Unsupported;
        return target;
    }

    // Trimmed before the quotes come off, so blanks around the quotes do not hide them, while
    // blanks inside stay part of the name.
    const QString text = stripSurroundingQuotes(file.trimmed());
    if (text.isEmpty())
        return target; // nothing named: a missing file

    if (hasUrlScheme(text)) {
        target.kind = Kind::Url;
        target.url = QUrl(text, QUrl::TolerantMode);
        return target;
    }

    FileStatus status;
    target.localPath = resolvePath(absoluteLocalPath(text, workingFolder), &status);
    if (status.exists) {
        target.kind = Kind::LocalFile;
        target.url = QUrl::fromLocalFile(target.localPath);
        return target;
    }

    // The Windows shell takes "www.example.org" for a web address.
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        target.kind = Kind::Url;
        target.url = QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
        // The failed lookup above has filled localPath, which means nothing for an address.
        target.localPath.clear();
        return target;
    }

    target.kind = Kind::MissingFile;
    return target;
}

int ShellTarget::result(bool opened) const {
    switch (kind) {
    case Kind::Url:
    case Kind::LocalFile:
        return opened ? Shell::kSuccess : Shell::kNoAssociation;
    case Kind::MissingFile:
        return Shell::kFileNotFound;
    case Kind::Unsupported:
        break;
    }
    return Shell::kNoAssociation;
}

} // namespace platform
