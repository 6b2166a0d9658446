#pragma once

#include <QString>

// How to reach the program's maker, as the built-in German metadata and the
// about box give it. The site is written without a scheme.
namespace MakerContact {

inline const QString kWebsite = QStringLiteral("zorvat.example");
inline const QString kEMail = QStringLiteral("brem@zorvat.example");

} // namespace MakerContact
