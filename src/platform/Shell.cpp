/*
 * Opens documents and addresses through a replaceable opener. execute() leaves the judging of the
 * target to ShellTarget::classify(), calls the opener at most once and lets ShellTarget::result()
 * turn the outcome into the shell's number.
 */
#include "platform/Shell.h"

#include "platform/ShellTarget.h"

#include <QDesktopServices>

#include <utility>

namespace platform {

namespace {
using ShellSeam = Seam<Shell, DesktopShell>;
}

Shell& Shell::instance() {
    return ShellSeam::get();
}
void Shell::install(Shell* shell) {
    ShellSeam::install(shell);
}

DesktopShell::DesktopShell()
    : DesktopShell([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
}

DesktopShell::DesktopShell(Opener opener) : opener_(std::move(opener)) {
}

int DesktopShell::execute(QWidget* /*owner*/, const QString& verb, const QString& file,
                          const QString& workingFolder) {
    const ShellTarget target = ShellTarget::classify(verb, file, workingFolder);
    switch (target.kind) {
    case ShellTarget::Kind::Url:
    case ShellTarget::Kind::LocalFile:
        // The order of the tests matters: an invalid URL never reaches the opener, and calling an
        // empty std::function would throw. Either case gives 31.
        return target.result(target.url.isValid() && opener_ && opener_(target.url));
    case ShellTarget::Kind::MissingFile:
    case ShellTarget::Kind::Unsupported:
        break;
    }
    return target.result(false);
}

} // namespace platform
