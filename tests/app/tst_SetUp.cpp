// The set-up commands of the read-me: what the run command installs, and what
// the read-me tells a user without a display.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll())
                                                            : QString();
}

bool writeScript(const QString& path, const QByteArray& body) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n" + body + '\n');
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// Runs a copy of the run command with apt-get, dpkg-query, cmake and id
// replaced, so nothing is installed or built; every package counts as
// missing. Returns the packages it asked apt-get to install.
QStringList packagesTheRunCommandInstalls(const QTemporaryDir& dir) {
    const QString root = QStringLiteral(ZORVAT_SOURCE_DIR);
    const QString copy = dir.filePath(QStringLiteral("tree"));
    const QString stubs = dir.filePath(QStringLiteral("stubs"));
    const QString log = dir.filePath(QStringLiteral("apt.log"));
    if (!QDir().mkpath(copy + "/tools/lib") || !QDir().mkpath(stubs))
        return {};
    for (const char* name : {"tools/build-and-run.sh", "tools/lib/common.sh"}) {
        if (!QFile::copy(root + '/' + name, copy + '/' + name))
            return {};
    }
    const QByteArray quotedLog = '\'' + log.toUtf8() + '\'';
    if (!writeScript(stubs + "/dpkg-query", "exit 1") ||
        !writeScript(stubs + "/apt-get", "echo \"$*\" >> " + quotedLog) ||
        !writeScript(stubs + "/cmake", "exit 0") || !writeScript(stubs + "/id", "echo 0"))
        return {};

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), stubs + ":/usr/bin:/bin");
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":999"));
    run.setProcessEnvironment(env);
    // The copy has no built program, so the run ends at its start.
    run.start(QStringLiteral("bash"), {copy + "/tools/build-and-run.sh"});
    if (!run.waitForFinished(30000))
        return {};

    for (const QString& line : readText(log).split('\n')) {
        QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.contains(QLatin1String("install")))
            return words;
    }
    return {};
}

} // namespace

class tst_SetUp : public QObject {
    Q_OBJECT

private slots:
    void runCommandInstallsWhatTheProgramUses_data();
    void runCommandInstallsWhatTheProgramUses();
    void readmeSaysHowToRunWithoutADisplay();
};

void tst_SetUp::runCommandInstallsWhatTheProgramUses_data() {
    QTest::addColumn<QString>("package");
    QTest::newRow("Qt") << "qt6-base-dev";
    QTest::newRow("documents and links open through xdg-open") << "xdg-utils";
}

void tst_SetUp::runCommandInstallsWhatTheProgramUses() {
    QFETCH(QString, package);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList installed = packagesTheRunCommandInstalls(dir);
    QVERIFY2(installed.contains(package), qPrintable(installed.join(' ')));
}

void tst_SetUp::readmeSaysHowToRunWithoutADisplay() {
    const QString readme = readText(QStringLiteral(ZORVAT_SOURCE_DIR "/README.md")).simplified();
    QVERIFY(readme.contains(QLatin1String("xvfb-run -a bash tools/build-and-run.sh")));
    QVERIFY2(readme.contains(QLatin1String("package `xvfb`")), "names the package of xvfb-run");
    QVERIFY2(readme.contains(QLatin1String("end the program with Ctrl+C")), "says how to end it");
}

QTEST_GUILESS_MAIN(tst_SetUp)
#include "tst_SetUp.moc"
