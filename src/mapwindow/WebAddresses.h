#pragma once

#include <QString>

// The built-in web addresses of the menu commands, in one place. The game and
// its sites are fictional, so they lie under the reserved domain "example".
namespace WebAddresses {

inline const QString kDownloadArchive =
    QStringLiteral("https://zorvat.example/download/zorvat.rar");
inline const QString kGamePatchPage = QStringLiteral("https://sarnholt3.example/patches/");
inline const QString kGameHomePage = QStringLiteral("https://sarnholt3.example/");
inline const QString kPublisherForum =
    QStringLiteral("https://forum.vantrel.example/forumdisplay.php?f=17");
inline const QString kLorehall = QStringLiteral("https://lorehall.example/sarnholt3/");
inline const QString kBrightfen = QStringLiteral("https://brightfen.example/");
inline const QString kRuneward = QStringLiteral("https://runeward.example/");
inline const QString kQuendal = QStringLiteral("https://quendal-online.example/");

} // namespace WebAddresses
