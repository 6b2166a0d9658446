#include "language/EnumFoldersEx.h"

#include "platform/PathResolver.h"

#include <QDirIterator>

QStringList EnumFoldersEx(const QString& strPath, bool blnWithPath) {
    QStringList folders;
    // The configuration names the folder as it was spelled on Windows.
    QDirIterator it(platform::resolvePath(strPath), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        folders.append(blnWithPath ? strPath + name : name);
    }
    return folders;
}
