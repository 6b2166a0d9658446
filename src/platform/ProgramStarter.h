#pragma once

#include "platform/Seam.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// Starting another program, as Windows programs do with a command line.
// "mshta.exe" with an HTML page opens that page in the user's web browser;
// any other program is started directly with an argument list, never
// through a shell. The program is not waited for.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;

    // Returns whether the program (or the browser) could be started.
    virtual bool startCommandLine(const QString& commandLine) = 0;
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;

    static ProgramStarter& instance();
    static void install(ProgramStarter* starter);
};

class ProcessStarter : public ProgramStarter {
public:
    // How pages are opened and programs started; tests pass recording ones.
    using Opener = std::function<bool(const QUrl&)>;
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments,
                                        const QString& workingFolder)>;

    ProcessStarter(); // QDesktopServices::openUrl and QProcess::startDetached
    ProcessStarter(Opener opener, Launcher launcher);

    bool startCommandLine(const QString& commandLine) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;

private:
    Opener opener_;
    Launcher launcher_;
};

// Whether program names the HTML application host (any folder, any case,
// with or without ".exe").
bool isHtmlHost(const QString& program);

} // namespace platform
