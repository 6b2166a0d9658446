/*
 * Logs each start, then answers with the preset result; pages() gives the first argument of each
 * HTML host start, or an empty string without arguments.
 */
#include "platform/fakes/FakeProgramStarter.h"

namespace platform {

bool FakeProgramStarter::startProgram(const QString& program, const QStringList& arguments,
                                      const QString& workingFolder) {
    starts.append(Start{program, arguments, workingFolder});
    return result;
}

QStringList FakeProgramStarter::pages() const {
    QStringList opened;
    for (const Start& start : starts) {
        if (isHtmlHost(start.program))
            opened.append(start.arguments.value(0));
    }
    return opened;
}

} // namespace platform
