#pragma once

#include "platform/Seam.h"

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace platform {

// The Windows shell's "open a document or address" service (ShellExecute).
// Results follow the shell's convention: above 32 on success, 2 when a local
// file does not exist, 31 when nothing could open the target.
class Shell {
public:
    static constexpr int kSuccess = 42;
    static constexpr int kFileNotFound = 2;
    static constexpr int kNoAssociation = 31;

    virtual ~Shell() = default;

    // verb is "open" or empty (the default verb); any other verb gives 31.
    // One pair of double quotes around file is removed. A relative file is
    // taken from workingFolder (the current folder when that is empty).
    virtual int execute(QWidget* owner, const QString& verb, const QString& file,
                        const QString& workingFolder) = 0;

    static Shell& instance();
    static void install(Shell* shell);
};

// Opens through QDesktopServices: a URL in the user's browser or mail
// program, a local file in the program the desktop associates with it.
class DesktopShell : public Shell {
public:
    // Opens a URL; returns whether something took it. Tests pass a recording
    // one so nothing is opened for real.
    using Opener = std::function<bool(const QUrl&)>;

    DesktopShell(); // QDesktopServices::openUrl
    explicit DesktopShell(Opener opener);

    int execute(QWidget* owner, const QString& verb, const QString& file,
                const QString& workingFolder) override;

private:
    Opener opener_;
};

} // namespace platform
