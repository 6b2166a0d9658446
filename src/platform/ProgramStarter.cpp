#include "platform/ProgramStarter.h"

#include "platform/CommandLine.h"
#include "platform/PathResolver.h"
#include "platform/ShellTarget.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

#include <utility>

namespace platform {

namespace {

using StarterSeam = Seam<ProgramStarter, ProcessStarter>;

// The page the HTML host was given: its first argument, or all of them when an
// unquoted path with blanks was split (the host takes the rest of the line).
QString existingPage(const QStringList& arguments) {
    QStringList candidates{arguments.first()};
    if (arguments.size() > 1)
        candidates.append(arguments.join(QLatin1Char(' ')));
    for (const QString& candidate : std::as_const(candidates)) {
        FileStatus status;
        const QString path = resolvePath(candidate, &status);
        if (status.exists)
            return QFileInfo(path).absoluteFilePath();
    }
    return {};
}

} // namespace

ProgramStarter& ProgramStarter::instance() {
    return StarterSeam::get();
}
void ProgramStarter::install(ProgramStarter* starter) {
    StarterSeam::install(starter);
}

bool isHtmlHost(const QString& program) {
    const QString slashed = toSlashes(program);
    const QString name = slashed.mid(slashed.lastIndexOf(QLatin1Char('/')) + 1);
    return name.compare(QLatin1String("mshta"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("mshta.exe"), Qt::CaseInsensitive) == 0;
}

ProcessStarter::ProcessStarter()
    : ProcessStarter(
          [](const QUrl& url) { return QDesktopServices::openUrl(url); },
          [](const QString& program, const QStringList& arguments, const QString& workingFolder) {
              return QProcess::startDetached(program, arguments, workingFolder);
          }) {
}

ProcessStarter::ProcessStarter(Opener opener, Launcher launcher)
    : opener_(std::move(opener)), launcher_(std::move(launcher)) {
}

bool ProcessStarter::startCommandLine(const QString& commandLine) {
    const CommandLine parsed = CommandLine::parse(commandLine);
    if (parsed.program.isEmpty())
        return false;
    if (!isHtmlHost(parsed.program))
        return startProgram(parsed.program, parsed.arguments, QString());

    // There is no HTML application host here; the page goes to the browser.
    // Script addresses ("javascript:", "vbscript:") are never handed on.
    if (parsed.arguments.isEmpty() || !opener_)
        return false;
    if (hasWebScheme(parsed.arguments.first()))
        return opener_(QUrl(parsed.arguments.first(), QUrl::TolerantMode));
    const QString page = existingPage(parsed.arguments);
    if (page.isEmpty())
        return false;
    return opener_(QUrl::fromLocalFile(page));
}

bool ProcessStarter::startProgram(const QString& program, const QStringList& arguments,
                                  const QString& workingFolder) {
    if (program.isEmpty() || !launcher_)
        return false;
    // A program file may be spelled with "\" and in any case. As on Windows,
    // one in the current folder comes before the search of PATH, so it is
    // handed on with its full path.
    FileStatus status;
    const QString resolved = resolvePath(program, &status);
    const QString executable =
        status.isRegularFile ? QFileInfo(resolved).absoluteFilePath() : program;
    const QString folder = workingFolder.isEmpty() ? QString() : resolvePath(workingFolder);
    return launcher_(executable, arguments, folder);
}

} // namespace platform
