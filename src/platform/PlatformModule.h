#pragma once

#include <QLibrary>
#include <QString>

#include <memory>

namespace platform {

// One module of the platform layer: a shared library the build lays beside
// the program, loaded on first use and kept loaded for the rest of the run.
// Print support and multimedia come only with their modules, so a run that
// never prints or plays sound never loads them.
class PlatformModule {
public:
    // The module of that base name (no suffix) in the program's folder.
    static QString besideProgram(const QString& baseName);

    explicit PlatformModule(const QString& path);

    // The module's function of that name; nullptr when the module or the
    // function cannot be had, error() then says why. Loads on the first call.
    QFunctionPointer resolve(const char* symbol);
    const QString& error() const { return error_; }

    // What the module's factory of that name (a function taking nothing and
    // returning a new T) makes; null when there is none.
    template <class T> std::unique_ptr<T> create(const char* factory) {
        using Factory = T* (*)();
        const auto make = reinterpret_cast<Factory>(resolve(factory));
        return std::unique_ptr<T>(make ? make() : nullptr);
    }

private:
    QLibrary library_;
    QString error_;
};

} // namespace platform
