/*
 * Finds a shared library beside the program and looks functions up in it by name, loading it only
 * when resolve() first needs it.
 */
#include "platform/PlatformModule.h"

#include <QCoreApplication>

namespace platform {

QString PlatformModule::besideProgram(const QString& baseName) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + baseName;
}

PlatformModule::PlatformModule(const QString& path) : library_(path) {
}

QFunctionPointer PlatformModule::resolve(const char* symbol) {
    // A load that failed is tried again on the next call.
    if (!library_.isLoaded() && !library_.load()) {
        error_ = library_.errorString();
        return nullptr;
    }
    const QFunctionPointer function = library_.resolve(symbol);
    if (!function)
        error_ = library_.errorString();
    return function;
}

} // namespace platform
