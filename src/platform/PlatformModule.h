#pragma once

#include <QLibrary>
#include <QString>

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

private:
    QLibrary library_;
    QString error_;
};

} // namespace platform
