/*
 * Keeps values under lower-cased names, so reading, setting and removing must all lower-case the
 * name first. A read is logged before the lookup, so names without a value appear in reads too.
 */
#include "platform/fakes/FakeRegistry.h"

namespace platform {

const QString FakeRegistry::kLanguageValueName =
    QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International\\sLanguage");

std::optional<QString> FakeRegistry::readValue(const QString& fullName) {
    reads.append(fullName);
    const auto found = values.constFind(fullName.toLower());
    if (found == values.constEnd())
        return std::nullopt;
    return *found;
}

void FakeRegistry::setValue(const QString& fullName, const QString& value) {
    values.insert(fullName.toLower(), value);
}

void FakeRegistry::removeValue(const QString& fullName) {
    values.remove(fullName.toLower());
}

} // namespace platform
