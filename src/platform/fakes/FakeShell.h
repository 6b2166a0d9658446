#pragma once

#include "platform/Shell.h"
#include "platform/ShellTarget.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <optional>

namespace platform {

// Records each call and opens nothing. It answers what the real shell would
// if opening succeeded (2 for a missing file, 31 for another verb), unless
// the test sets a result for the file or for every call.
class FakeShell : public Shell {
public:
    struct Call {
        QWidget* owner = nullptr;
        QString verb;
        QString file;
        QString workingFolder;
        int result = 0;
    };

    int execute(QWidget* owner, const QString& verb, const QString& file,
                const QString& workingFolder) override;

    QStringList files() const;
    void clear() { calls.clear(); }

    QList<Call> calls;
    QHash<QString, int> resultForFile; // by file as passed (quotes removed)
    std::optional<int> result;         // for every other file
};

} // namespace platform
