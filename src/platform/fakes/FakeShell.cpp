/*
 * Answers with the result set for the file, looked up without its surrounding quotes, else the
 * general result, else what classify() gives for a successful opening. The log keeps the file as
 * passed, quotes included.
 */
#include "platform/fakes/FakeShell.h"

namespace platform {

int FakeShell::execute(QWidget* owner, const QString& verb, const QString& file,
                       const QString& workingFolder) {
    int answer = 0;
    const auto forFile = resultForFile.constFind(stripSurroundingQuotes(file));
    if (forFile != resultForFile.constEnd())
        answer = *forFile;
    else if (result)
        answer = *result;
    else
        answer = ShellTarget::classify(verb, file, workingFolder).result(true);
    calls.append(Call{owner, verb, file, workingFolder, answer});
    return answer;
}

QStringList FakeShell::files() const {
    QStringList names;
    for (const Call& call : calls)
        names.append(call.file);
    return names;
}

} // namespace platform
