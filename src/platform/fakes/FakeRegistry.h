#pragma once

#include "platform/Registry.h"

#include <QHash>

namespace platform {

// Registry values set by the test; names match without regard to case.
class FakeRegistry : public Registry {
public:
    // The one value the program reads.
    static const QString kLanguageValueName; // ...\International\sLanguage

    std::optional<QString> readValue(const QString& fullName) override;

    void setValue(const QString& fullName, const QString& value);
    void removeValue(const QString& fullName);
    void setLanguage(const QString& abbreviation) { setValue(kLanguageValueName, abbreviation); }

    QHash<QString, QString> values; // by lower-case full name
    QStringList reads;              // every name asked for, as spelled
};

} // namespace platform
