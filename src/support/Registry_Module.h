#pragma once

#include <QString>

namespace Registry_Module {

// The registry value keyPath + valueName (keyPath upper-cased and ending in
// "\"); the empty text when it cannot be read.
QString ReadRegistryValue(const QString& keyPath, const QString& valueName);

} // namespace Registry_Module
