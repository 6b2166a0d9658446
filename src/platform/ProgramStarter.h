#pragma once

#include "platform/Seam.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// Starting another program with an argument list, never through a shell or a
// command line that is split again. "mshta.exe" with an HTML page opens that
// page in the user's web browser. The program is not waited for.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;

    // Returns whether the program (or the browser) could be started.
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

    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;

private:
    bool openPage(const QString& page);

    Opener opener_;
    Launcher launcher_;
};

// Whether program names the HTML application host (any folder, any case,
// with or without ".exe").
bool isHtmlHost(const QString& program);

} // namespace platform
