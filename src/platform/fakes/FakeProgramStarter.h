#pragma once

#include "platform/ProgramStarter.h"

#include <QList>

namespace platform {

// Records what would be started and starts nothing.
class FakeProgramStarter : public ProgramStarter {
public:
    struct Start {
        QString commandLine; // empty for startProgram()
        QString program;     // for a command line: as parsed from it
        QStringList arguments;
        QString workingFolder;
    };

    bool startCommandLine(const QString& commandLine) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;

    QStringList commandLines() const;

    QList<Start> starts; // in call order, both kinds
    bool result = true;  // what every start answers
};

} // namespace platform
