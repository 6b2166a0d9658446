#pragma once

#include <QString>

// The program's version data, as the about box and the caption show them.
namespace VersionInfo {

inline const QString kTitle = QStringLiteral("Sarnholt 3 Interactive Map");
inline const QString kLegalCopyright =
    QStringLiteral("© 2026 Die Zorvat-Entwickler. Ein freies Fanprojekt, nicht mit den Machern "
                   "von Sarnholt 3 verbunden.");
inline const QString kDescription =
    QStringLiteral("Interaktive Karten der Welt von Sarnholt 3: Personen, Kreaturen, "
                   "Gegenstände, Pflanzen und Orte auf einen Blick.");

// Major, minor and revision joined by "." and followed by " RC-27".
QString versionText();

} // namespace VersionInfo
