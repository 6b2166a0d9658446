/*
 * Runs the real main window on a fake platform and checks what its commands hand over: shell
 * calls, program starts, the end of the application and beeps. Qt Test calls init() and cleanup()
 * around each data row, so a row begins with its own program folder and empty records. A test
 * first adds the files it needs, then calls start() with a configuration, fires a command and
 * compares the records. Web addresses and the help file go through the shell, the read-me through
 * the program starter.
 */
#include "MainWindowFixture.h"
#include "ProgramFolder.h"

#include "mapwindow/WebAddresses.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"
#include "support/Language.h"

#include <QAction>
#include <QDir>
#include <QTest>

#include <memory>

// The main window's commands that open documents and addresses, quit and beep.
class tst_MenuCommands : public QObject {
    Q_OBJECT

private:
    // Owns the folder, the window's surroundings and the fakes' records; references taken from it
    // end with useFolder() or cleanup().
    std::unique_ptr<MainWindowFixture> f_;

    // The configuration must be on disk before the window starts. Only the shell's record is
    // cleared afterwards, so tests count just the calls they cause; program starts, beeps and ends
    // keep counting from the fixture's creation.
    frmMain& start(const QString& config) {
        f_->folder().writeConfig(config);
        frmMain& w = f_->start();
        f_->fake().shell.clear();
        return w;
    }

    QString inFolder(const QString& relative) const {
        return f_->folder().path() + QLatin1Char('/') + relative;
    }

    // A program folder with the map files, help, read-me and an English pack.
    void useFolder(const QString& name) {
        // Assignment alone would build the new fixture while the old one still lived; the reset
        // makes sure that two never overlap.
        f_.reset();
        f_ = std::make_unique<MainWindowFixture>(name);
        f_->folder().writeText(QStringLiteral("zorvat.chm"), QStringLiteral("help"));
        f_->folder().writeText(QStringLiteral("readme.html"), QStringLiteral("<p>Lies mich</p>"));
        // The pack holds a language name but neither help nor read-me; tests that want those add
        // them under LANG/en.
        f_->folder().writePack(QStringLiteral("en"),
                               QStringLiteral("[general]\nlanguage=English\n"));
    }

    // The read-me's page as the viewer was given it; empty unless exactly one start.
    QString readMePage() const {
        const auto& starts = f_->fake().programStarter.starts;
        // The size is checked before first(), which must not be called on an empty list. A
        // mismatch gives an empty string, which equals no expected path, so the caller's
        // comparison fails.
        if (starts.size() != 1 || starts.first().program != QLatin1String("mshta.exe") ||
            starts.first().arguments.size() != 1)
            return QString();
        return starts.first().arguments.first();
    }

private Q_SLOTS:
    void init() { useFolder(QString()); }
    // Qt Test calls this after a failed test too, so a fixture never leaks into the next row.
    void cleanup() { f_.reset(); }

    void helpInGerman() {
        frmMain& w = start(QString());
        w.miHelp_Click();
        // A failing QCOMPARE returns from the test, so first() below is not reached with an empty
        // list.
        QCOMPARE(f_->fake().shell.calls.size(), 1);
        const auto& call = f_->fake().shell.calls.first();
        QCOMPARE(call.verb, QStringLiteral("open"));
        QCOMPARE(call.file,
                 QLatin1Char('"') + inFolder(QStringLiteral("zorvat.chm")) + QLatin1Char('"'));
        QCOMPARE(call.workingFolder, f_->folder().path());
        QCOMPARE(call.owner, &w);
    }

    void helpFromThePack() {
        f_->folder().writeText(QStringLiteral("LANG/en/zorvat.chm"), QStringLiteral("help"));
        frmMain& w = start(QStringLiteral("[general]\nlanguage=en\n"));
        w.miHelp_Click();
        // Comparing the whole list also proves that the fallback is not opened once the pack's
        // help has succeeded.
        QCOMPARE(f_->fake().shell.files(),
                 QStringList{QLatin1Char('"') + inFolder(QStringLiteral("LANG/en/zorvat.chm")) +
                             QLatin1Char('"')});
    }

    void helpFallsBackWhenThePackHasNone() {
        frmMain& w = start(QStringLiteral("[general]\nlanguage=en\n"));
        w.miHelp_Click();
        QCOMPARE(f_->fake().shell.calls.size(), 2);
        // By the ShellExecute convention values up to 32 are failures, so this 2 is what leads to
        // the second call, for the file in the program folder.
        QCOMPARE(f_->fake().shell.calls.at(0).result, 2);
        QCOMPARE(f_->fake().shell.calls.at(1).file,
                 QLatin1Char('"') + inFolder(QStringLiteral("zorvat.chm")) + QLatin1Char('"'));
    }

    // The German row writes a pack copy too, showing that the configured language decides and not
    // the mere presence of a file. The byte arrays are spelled out because a bare literal would be
    // stored as a QString and not match the column's type.
    void readMe_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QByteArray>("packReadMe"); // empty: none; "0": a file of length 0
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << "" << QByteArray("<p>x</p>") << "readme.html";
        QTest::newRow("pack copy") << "en" << QByteArray("<p>x</p>") << "LANG/en/readme.html";
        QTest::newRow("pack without one") << "en" << QByteArray() << "readme.html";
        QTest::newRow("pack copy empty") << "en" << QByteArray("0") << "readme.html";
    }

    void readMe() {
        QFETCH(QString, configured);
        QFETCH(QByteArray, packReadMe);
        QFETCH(QString, expected);
        // Tested first because "0" is not empty and would otherwise be written as a file of one
        // character.
        if (packReadMe == "0")
            f_->folder().writeBytes(QStringLiteral("LANG/en/readme.html"), QByteArray());
        else if (!packReadMe.isEmpty())
            f_->folder().writeBytes(QStringLiteral("LANG/en/readme.html"), packReadMe);
        frmMain& w = start(QStringLiteral("[general]\nlanguage=") + configured + QLatin1Char('\n'));
        // Moves the current folder away after the start, so the check below can only pass if the
        // command itself sets it to the program folder.
        QDir::setCurrent(QDir::tempPath());
        w.miReadMe_Click();
        // The canonical path is compared because the system may report the current folder with
        // symbolic links resolved.
        QCOMPARE(QDir::currentPath(), QDir(f_->folder().path()).canonicalPath());
        QCOMPARE(readMePage(), inFolder(expected));
        QVERIFY(f_->fake().shell.calls.isEmpty());
    }

    // The page and the help file travel as paths, whatever the folder's name holds.
    void documentsFromAnOddFolder_data() { ProgramFolder::addOddFolderRows(); }

    void documentsFromAnOddFolder() {
        QFETCH(QString, name);
        QFETCH(QString, configured);
        // Replaces the fixture from init(), so the pack's read-me has to be written after this.
        useFolder(name);
        f_->folder().writeText(QStringLiteral("LANG/en/readme.html"), QStringLiteral("<p>x</p>"));
        frmMain& w = start(QStringLiteral("[general]\nlanguage=") + configured + QLatin1Char('\n'));
        // Any configured language is taken to be "en"; a row with another one would need its own
        // base path.
        const QString base = configured.isEmpty() ? QString() : QStringLiteral("LANG/en/");

        w.miReadMe_Click();
        QCOMPARE(readMePage(), inFolder(base + QStringLiteral("readme.html")));

        w.miHelp_Click();
        // The pack has no help here, so with "en" the first call fails and the last is the
        // fallback; without a language there is one call. last() fits both, and the result above
        // 32 shows that it succeeded.
        QCOMPARE(f_->fake().shell.calls.last().file,
                 QLatin1Char('"') + inFolder(QStringLiteral("zorvat.chm")) + QLatin1Char('"'));
        QVERIFY(f_->fake().shell.calls.last().result > 32);
    }

    void downloadAddresses_data() {
        QTest::addColumn<QString>("urls");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        const QString archive = WebAddresses::kDownloadArchive;
        QTest::newRow("configured") << "Download= https://mirror.example/z.rar "
                                    << "miUpdateZorvat"
                                    << "https://mirror.example/z.rar";
        QTest::newRow("blank value") << "Download=   "
                                     << "miUpdateZorvat" << archive;
        QTest::newRow("no configuration") << ""
                                          << "miUpdateZorvat" << archive;
        QTest::newRow("a program is not an address") << "Download=/usr/bin/xterm"
                                                     << "miUpdateZorvat" << archive;
        QTest::newRow("a file address is not a web address") << "Download=file:///etc/passwd"
                                                             << "miUpdateZorvat" << archive;
        QTest::newRow("patch page") << "vuskpatch=http://patch.example/"
                                    << "miUpdate"
                                    << "http://patch.example/";
        QTest::newRow("patch page default") << ""
                                            << "miUpdate" << WebAddresses::kGamePatchPage;
        // The configured Download address is not used for this command; it goes to the built-in
        // archive instead.
        QTest::newRow("translator kit missing") << "Download=https://x.example/a"
                                                << "miDownloadTranslatorSDK" << archive;
        QTest::newRow("translator kit") << "tranlatorsdk=https://kit.example/sdk.zip"
                                        << "miDownloadTranslatorSDK"
                                        << "https://kit.example/sdk.zip";
    }

    void downloadAddresses() {
        QFETCH(QString, urls);
        QFETCH(QString, command);
        QFETCH(QString, expected);
        // The row's text becomes the body of the section, so an empty one leaves [urls] without
        // keys.
        frmMain& w = start(QStringLiteral("[urls]\n") + urls + QLatin1Char('\n'));
        // Triggering the action covers its connection to the handler as well, which a direct call
        // such as miHelp_Click() leaves out.
        w.menuAction(command)->trigger();
        QCOMPARE(f_->fake().shell.files(), QStringList{expected});
    }

    void webLinks_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        QTest::newRow("home") << "miVuskHomeSite" << WebAddresses::kGameHomePage;
        QTest::newRow("forum") << "miVantrelForum" << WebAddresses::kPublisherForum;
        QTest::newRow("lorehall") << "miLorehall" << WebAddresses::kLorehall;
        QTest::newRow("brightfen") << "miSiteBrightfen" << WebAddresses::kBrightfen;
        QTest::newRow("runeward") << "miSiteRuneward" << WebAddresses::kRuneward;
        QTest::newRow("quendal") << "miSiteQuendal" << WebAddresses::kQuendal;
    }

    void webLinks() {
        QFETCH(QString, command);
        QFETCH(QString, expected);
        frmMain& w = start(QString());
        w.menuAction(command)->trigger();
        QCOMPARE(f_->fake().shell.files(), QStringList{expected});
    }

    void quitEndsTheProgram() {
        frmMain& w = start(QString());
        w.menuAction(QStringLiteral("miQuit"))->trigger();
        QVERIFY(!w.isVisible());
        // The fake only counts the request, so the test process lives on and can check that it
        // came exactly once.
        QCOMPARE(f_->fake().application.endCount, 1);
    }

    void dividersBeep() {
        frmMain& w = start(QString());
        // QAction::trigger() emits nothing while the action is disabled.
        w.menuAction(QStringLiteral("sep13"))->trigger(); // disabled: nothing arrives
        QCOMPARE(f_->fake().messageBoxes.beepCount, 0);
        // Direct calls bypass the disabled state; each handler beeps once, which makes 2.
        w.sep13_Click();
        w.sep40_Click();
        QCOMPARE(f_->fake().messageBoxes.beepCount, 2);
    }
};

// Supplies main() with an application object. The moc output is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_MenuCommands)
#include "tst_MenuCommands.moc"
