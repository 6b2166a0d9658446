#pragma once

#include <QLocale>

#include <optional>

class QString;
class QTranslator;

namespace platform {

// Qt's own texts (its file and print dialogs, the standard buttons of message
// boxes, the key names of shortcuts) in the language of the locale, from the
// translations that come with Qt, as Windows gave its dialogs in the user's
// language. Where Qt has none for the locale's language, those of the user's
// locale; Qt's own English needs none. Replaces what the last call installed,
// so the texts switch with the language. Returns the translations installed
// (owned by the application), or nullptr when Qt's English is in effect.
QTranslator* installQtTranslations(const QLocale& locale);

// The user's locale for messages, as the environment names it (LC_ALL,
// LC_MESSAGES, LANG); the C locale when none is set.
QLocale userLocale();

// The locale of a language named in English or in that language ("French",
// "Français"), without regard to case; std::nullopt for a name that is no
// language's.
std::optional<QLocale> localeOfLanguageName(const QString& name);

} // namespace platform
