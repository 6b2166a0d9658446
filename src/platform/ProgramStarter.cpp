#include "platform/ProgramStarter.h"

#include "platform/PathResolver.h"
#include "platform/ShellTarget.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

#include <utility>

namespace platform {

namespace {

using StarterSeam = Seam<ProgramStarter, ProcessStarter>;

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

// There is no HTML application host here; the page goes to the browser as a
// file address. Script addresses ("javascript:", "vbscript:") are never handed on.
bool ProcessStarter::openPage(const QString& page) {
    if (page.isEmpty() || !opener_)
        return false;
    if (hasWebScheme(page))
        return opener_(QUrl(page, QUrl::TolerantMode));
    if (hasUrlScheme(page))
        return false;
    // A missing page is opened all the same: the browser then says it is missing.
    const QString path = resolvePath(page);
    return opener_(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool ProcessStarter::startProgram(const QString& program, const QStringList& arguments,
                                  const QString& workingFolder) {
    if (isHtmlHost(program))
        return openPage(arguments.value(0));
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
