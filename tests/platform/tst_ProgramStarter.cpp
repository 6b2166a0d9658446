/*
 * Checks what the starter does with a program name, an argument list and a working folder that are
 * already separate. A call for the HTML host ends in the URL callback and any other program in the
 * launch callback; both only record into the test object, so nothing is really started.
 * initTestCase creates the files that the rows name by @, and recordingStarter must be called anew
 * for each row to empty the record.
 */
#include "platform/ProgramStarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using platform::ProcessStarter;

class tst_ProgramStarter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void htmlHost_data();
    void htmlHost();
    void startProgram_data();
    void startProgram();
    void startProgramResolvesWorkingFolder();

private:
    // "@" in the rows stands for the fixture folder.
    QString at(QString text) const { return text.replace(QLatin1Char('@'), root_.path()); }
    ProcessStarter recordingStarter();

    QTemporaryDir root_;
    // Collects every URL since the last recordingStarter call, so opening a page twice would also
    // fail the comparison.
    QList<QUrl> opened_;
    QStringList launched_; // program, then its arguments, per start
    QString launchedFolder_;
};

void tst_ProgramStarter::initTestCase() {
    QVERIFY(root_.isValid());
    for (const char* file : {"Help/Index.htm", "My Help/Start Page.htm",
                             "Say \"hi\" it's;$(touch x)/Page.htm", "Tools/run.sh"}) {
        const QString path = root_.filePath(QString::fromLatin1(file));
        // Opening a file for writing creates the file but not its parent folders.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

void tst_ProgramStarter::htmlHost_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("host");

    QTest::newRow("mshta.exe") << "mshta.exe" << true;
    QTest::newRow("capitals") << "MSHTA.EXE" << true;
    QTest::newRow("without .exe") << "mshta" << true;
    QTest::newRow("windows folder") << "C:\\Windows\\System32\\Mshta.exe" << true;
    QTest::newRow("unix folder") << "/usr/bin/mshta" << true;
    // The whole file name has to match, apart from letter case and an optional .exe, so neither a
    // longer stem nor a further suffix is accepted.
    QTest::newRow("longer name") << "notmshta.exe" << false;
    QTest::newRow("other extension") << "mshta.com" << false;
    QTest::newRow("longer extension") << "mshta.exe.bak" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ProgramStarter::htmlHost() {
    QFETCH(QString, program);
    QFETCH(bool, host);
    QCOMPARE(platform::isHtmlHost(program), host);
}

// The callbacks capture this object by pointer, so the returned starter may only be used while it
// exists. They return true in every case; a false from startProgram therefore means that it
// refused before calling them.
ProcessStarter tst_ProgramStarter::recordingStarter() {
    opened_.clear();
    launched_.clear();
    launchedFolder_.clear();
    return ProcessStarter(
        [this](const QUrl& url) {
            opened_.append(url);
            return true;
        },
        [this](const QString& program, const QStringList& arguments, const QString& folder) {
            // Assigns instead of appending, so only the latest start is held: Run.sh with -x and a
            // b leaves three entries.
            launched_ = QStringList{program} + arguments;
            launchedFolder_ = folder;
            return true;
        });
}

void tst_ProgramStarter::startProgram_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("opened");       // a file in "@", a URL, or empty
    QTest::addColumn<QStringList>("launched"); // empty: nothing started

    QTest::newRow("page resolved") << "mshta.exe" << QStringList{"@/HELP/index.HTM"} << true
                                   << "@/Help/Index.htm" << QStringList{};
    QTest::newRow("host in a folder")
        << "C:\\WINDOWS\\system32\\MSHTA.EXE" << QStringList{"@/help/index.htm"} << true
        << "@/Help/Index.htm" << QStringList{};
    QTest::newRow("page with blanks") << "mshta" << QStringList{"@/my help/start page.htm"} << true
                                      << "@/My Help/Start Page.htm" << QStringList{};
    QTest::newRow("page with quotes and shell characters")
        << "mshta.exe" << QStringList{"@/Say \"hi\" it's;$(touch x)/Page.htm"} << true
        << "@/Say \"hi\" it's;$(touch x)/Page.htm" << QStringList{};
    // A web address is opened as it stands, without a lookup on disk.
    QTest::newRow("web page") << "mshta" << QStringList{"https://example.org/help"} << true
                              << "https://example.org/help" << QStringList{};
    // Existence is no condition here: the URL is opened and the start counts as successful.
    QTest::newRow("missing page: the browser says so")
        << "mshta" << QStringList{"@/Help/Nowhere.htm"} << true << "@/Help/Nowhere.htm"
        << QStringList{};
    // The folder is still corrected from HELP to Help, while the missing file name keeps its
    // spelling.
    QTest::newRow("missing page, its folder in other letters")
        << "mshta" << QStringList{"@/HELP/Nowhere.htm"} << true << "@/Help/Nowhere.htm"
        << QStringList{};
    QTest::newRow("missing page in a missing folder")
        << "mshta" << QStringList{"@/Hilfe \"x\"/Nowhere.htm"} << true
        << "@/Hilfe \"x\"/Nowhere.htm" << QStringList{};
    // The host without a page has nothing to open, and it isn't launched as a program either.
    QTest::newRow("no page") << "mshta.exe" << QStringList{} << false << "" << QStringList{};
    // Neither callback may see this argument; the call returns false and both records stay empty.
    QTest::newRow("script is not handed on")
        << "mshta" << QStringList{"javascript:alert(1)"} << false << "" << QStringList{};
    QTest::newRow("program resolved") << "@/TOOLS/Run.sh" << QStringList{"-x", "a b"} << true << ""
                                      << QStringList{"@/Tools/run.sh", "-x", "a b"};
    // A bare name that matches no file is handed on unchanged, leaving the search to the launcher.
    QTest::newRow("program on the path") << "zorvat-no-such-tool" << QStringList{"x"} << true << ""
                                         << QStringList{"zorvat-no-such-tool", "x"};
    QTest::newRow("empty") << "" << QStringList{} << false << "" << QStringList{};
}

void tst_ProgramStarter::startProgram() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, started);
    QFETCH(QString, opened);
    QFETCH(QStringList, launched);

    // Arguments and expected words are fetched as copies, so the @ can be replaced in place
    // without altering the table.
    for (QString& word : arguments)
        word = at(word);
    ProcessStarter starter = recordingStarter();
    QCOMPARE(starter.startProgram(at(program), arguments, QString()), started);
    if (opened.isEmpty())
        QVERIFY(opened_.isEmpty());
    else
        QCOMPARE(opened_, QList<QUrl>{opened.startsWith('@') ? QUrl::fromLocalFile(at(opened))
                                                             : QUrl(opened)});
    for (QString& word : launched)
        word = at(word);
    QCOMPARE(launched_, launched);
}

// The working folder gets the same correction as the program: HELP must arrive at the launcher as
// Help, next to run.sh for RUN.SH.
void tst_ProgramStarter::startProgramResolvesWorkingFolder() {
    ProcessStarter starter = recordingStarter();
    QVERIFY(starter.startProgram(at("@/tools/RUN.SH"), {}, at("@/HELP")));
    QCOMPARE(launched_, QStringList{at("@/Tools/run.sh")});
    QCOMPARE(launchedFolder_, at("@/Help"));
}

QTEST_GUILESS_MAIN(tst_ProgramStarter)
#include "tst_ProgramStarter.moc"
