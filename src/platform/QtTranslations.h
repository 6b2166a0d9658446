#pragma once

#include <QLocale>

class QTranslator;

namespace platform {

// Qt's own texts (its file dialog, the standard buttons of message boxes) in
// the language of the locale, from the translations that come with Qt, as
// Windows gave its dialogs in the user's language. Installs them in the
// application and returns them (owned by the application), or nullptr when
// Qt has none for the locale.
QTranslator* installQtTranslations(const QLocale& locale);

} // namespace platform
