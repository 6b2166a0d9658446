#include "platform/fakes/FakeProgramStarter.h"

#include "platform/CommandLine.h"

namespace platform {

bool FakeProgramStarter::startCommandLine(const QString& commandLine) {
    const CommandLine parsed = CommandLine::parse(commandLine);
    starts.append(Start{commandLine, parsed.program, parsed.arguments, QString()});
    return result;
}

bool FakeProgramStarter::startProgram(const QString& program, const QStringList& arguments,
                                      const QString& workingFolder) {
    starts.append(Start{QString(), program, arguments, workingFolder});
    return result;
}

QStringList FakeProgramStarter::commandLines() const {
    QStringList lines;
    for (const Start& start : starts) {
        if (!start.commandLine.isEmpty())
            lines.append(start.commandLine);
    }
    return lines;
}

} // namespace platform
