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

// How to reach the program's makers: the about box's links and the built-in
// German row of the language chooser. The site is written without a scheme.
inline const QString kMakerWebSite = QStringLiteral("www.zorvat.example");
inline const QString kMakerEMail = QStringLiteral("team@zorvat.example");

} // namespace WebAddresses
