#pragma once

#include "platform/Seam.h"

#include <QString>

#include <optional>

namespace platform {

// The Windows registry, as far as the program reads it. There is no registry
// here: the real service answers the one value the program asks for,
// HKEY_CURRENT_USER\Control Panel\International\sLanguage, from the user's
// locale, and nothing else.
class Registry {
public:
    virtual ~Registry() = default;

    // fullName is the key path followed by the value name, matched without
    // regard to case as the registry does. No value: std::nullopt.
    virtual std::optional<QString> readValue(const QString& fullName) = 0;

    static Registry& instance();
    static void install(Registry* registry);
};

// Answers from the environment's locale (first of LC_ALL, LC_MESSAGES, LANG).
class LocaleRegistry : public Registry {
public:
    std::optional<QString> readValue(const QString& fullName) override;
};

// Windows' three-letter abbreviation of a POSIX locale name ("de_DE.UTF-8" gives
// "DEU", "de_CH" "DES", "en_GB" "ENG"); empty for an unknown or unset locale.
// A known language in an unlisted territory gives the language's main form.
QString windowsLanguageAbbreviation(const QString& posixLocale);

// The locale the environment names for messages: the first non-empty of
// LC_ALL, LC_MESSAGES and LANG.
QString environmentLocale();

} // namespace platform
