#pragma once

#include "platform/ProgramStarter.h"

#include <QList>

namespace platform {

// Records what would be started and starts nothing.
class FakeProgramStarter : public ProgramStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;

    // The pages handed to the HTML host, in call order.
    QStringList pages() const;

    QList<Start> starts; // in call order
    bool result = true;  // what every start answers
};

} // namespace platform
