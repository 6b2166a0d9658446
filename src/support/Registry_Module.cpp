/*
 * Joins path and name into one string for the platform registry's lookup, changing the case of the
 * path alone.
 */
#include "support/Registry_Module.h"

#include "platform/Registry.h"

namespace Registry_Module {

QString ReadRegistryValue(const QString& keyPath, const QString& valueName) {
    return platform::Registry::instance()
        .readValue(keyPath.toUpper() + valueName)
        .value_or(QString());
}

} // namespace Registry_Module
