#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A Windows command line split into the program and its arguments: blanks
// separate words, double quotes group them (the quotes are dropped), and "\""
// inside quotes stands for a quote. Nothing here runs a shell.
struct CommandLine {
    QString program;
    QStringList arguments;

    static CommandLine parse(const QString& commandLine);
};

} // namespace platform
