/*
 * Fills the version template one number at a time, lowest placeholder first.
 */
#include "mapwindow/VersionInfo.h"

namespace VersionInfo {

QString versionText() {
    return QStringLiteral("%1.%2.%3 RC-27")
        .arg(ZORVAT_VERSION_MAJOR)
        .arg(ZORVAT_VERSION_MINOR)
        .arg(ZORVAT_VERSION_PATCH);
}

} // namespace VersionInfo
