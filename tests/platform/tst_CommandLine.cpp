/*
 * Feeds tables of command lines to the splitter, the HTML host check and the starter without
 * opening a browser or launching a program. The starter under test is built with two recording
 * callbacks, one for URLs and one for programs, which write into members of the test object; the
 * start tests then compare those members with the expected row. Rows write @ for a temporary
 * folder that initTestCase fills before the other slots run, so lookups in differing letter case
 * meet real files.
 */
#include "platform/CommandLine.h"
#include "platform/ProgramStarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using platform::CommandLine;
using platform::ProcessStarter;

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs parse() once for each row added here, pairing the two by the _data suffix; the
    // other tables work the same way.
    void parse_data();
    void parse();
    void htmlHost_data();
    void htmlHost();
    void startCommandLine_data();
    void startCommandLine();
    void startProgramResolvesWorkingFolder();

private:
    // "@" in the rows stands for the fixture folder.
    QString at(QString text) const { return text.replace(QLatin1Char('@'), root_.path()); }
    ProcessStarter recordingStarter();

    QTemporaryDir root_;
    QList<QUrl> opened_;
    QStringList launched_; // program, then its arguments, per start
    QString launchedFolder_;
};

void tst_CommandLine::initTestCase() {
    QVERIFY(root_.isValid());
    // The files stay empty because only their names matter. Their mixed case gives the lookups
    // something to correct: @\HELP\index.HTM has to come back as @/Help/Index.htm.
    for (const char* file : {"Help/Index.htm", "My Help/Start Page.htm", "Tools/run.sh"}) {
        const QString path = root_.filePath(QString::fromLatin1(file));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

void tst_CommandLine::parse_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("empty") << ""
                           << "" << QStringList{};
    QTest::newRow("blanks only") << " \t  "
                                 << "" << QStringList{};
    QTest::newRow("program only") << "notepad.exe"
                                  << "notepad.exe" << QStringList{};
    QTest::newRow("blanks and tabs separate") << "  prog  a\tb "
                                              << "prog" << QStringList{"a", "b"};
    QTest::newRow("quoted program with blanks") << "\"C:\\Program Files\\Map.exe\" x"
                                                << "C:\\Program Files\\Map.exe" << QStringList{"x"};
    // Quotes can open and close within a word and are dropped: a, then the quoted b c, then d give
    // ab cd, and the blank after d ends the word.
    QTest::newRow("quotes inside a word") << "a\"b c\"d e"
                                          << "ab cd" << QStringList{"e"};
    // Without the C++ escapes the line reads p "say \"hi\"", and each backslash before a quote
    // yields a plain quote in the argument.
    QTest::newRow("escaped quote inside quotes") << "p \"say \\\"hi\\\"\""
                                                 << "p" << QStringList{"say \"hi\""};
    QTest::newRow("backslashes kept") << "p C:\\maps\\x.htm"
                                      << "p" << QStringList{"C:\\maps\\x.htm"};
    // A pair of quotes makes an argument even with nothing between them, so the list holds an
    // empty string before x.
    QTest::newRow("empty quoted argument") << "p \"\" x"
                                           << "p" << QStringList{"", "x"};
    // The end of the line closes an open quote, and both blanks inside it are kept.
    QTest::newRow("unterminated quote") << "p \"a  b"
                                        << "p" << QStringList{"a  b"};
}

void tst_CommandLine::parse() {
    QFETCH(QString, line);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    const CommandLine parsed = CommandLine::parse(line);
    QCOMPARE(parsed.program, program);
    QCOMPARE(parsed.arguments, arguments);
}

void tst_CommandLine::htmlHost_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("host");

    QTest::newRow("mshta.exe") << "mshta.exe" << true;
    QTest::newRow("capitals") << "MSHTA.EXE" << true;
    QTest::newRow("without .exe") << "mshta" << true;
    // Backslashes have to count as separators here, even on systems whose own file functions split
    // only at slashes.
    QTest::newRow("windows folder") << "C:\\Windows\\System32\\Mshta.exe" << true;
    QTest::newRow("unix folder") << "/usr/bin/mshta" << true;
    QTest::newRow("longer name") << "notmshta.exe" << false;
    QTest::newRow("other extension") << "mshta.com" << false;
    QTest::newRow("longer extension") << "mshta.exe.bak" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_CommandLine::htmlHost() {
    QFETCH(QString, program);
    QFETCH(bool, host);
    QCOMPARE(platform::isHtmlHost(program), host);
}

// Clears the record and returns a starter whose callbacks write into this object, so the starter
// must not outlive it. Both callbacks report success, which means a false result in a test is the
// starter's own decision.
ProcessStarter tst_CommandLine::recordingStarter() {
    opened_.clear();
    launched_.clear();
    launchedFolder_.clear();
    return ProcessStarter(
        [this](const QUrl& url) {
            opened_.append(url);
            return true;
        },
        [this](const QString& program, const QStringList& arguments, const QString& folder) {
            launched_ = QStringList{program} + arguments;
            launchedFolder_ = folder;
            return true;
        });
}

void tst_CommandLine::startCommandLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("opened");       // a file in "@", a URL, or empty
    QTest::addColumn<QStringList>("launched"); // empty: nothing started

    QTest::newRow("page resolved")
        << "mshta.exe \"@\\HELP\\index.HTM\"" << true << "@/Help/Index.htm" << QStringList{};
    QTest::newRow("host in a folder") << "C:\\WINDOWS\\system32\\MSHTA.EXE @/help/index.htm" << true
                                      << "@/Help/Index.htm" << QStringList{};
    // The three words after the host must be taken together as one page name, blanks included.
    QTest::newRow("unquoted page with blanks")
        << "mshta @/my help/start page.htm" << true << "@/My Help/Start Page.htm" << QStringList{};
    QTest::newRow("web page") << "mshta https://example.org/help" << true
                              << "https://example.org/help" << QStringList{};
    QTest::newRow("missing page") << "mshta @/Help/Nowhere.htm" << false << "" << QStringList{};
    QTest::newRow("no page") << "mshta.exe" << false << "" << QStringList{};
    QTest::newRow("script is not handed on")
        << "mshta javascript:alert(1)" << false << "" << QStringList{};
    QTest::newRow("program resolved") << "@\\TOOLS\\Run.sh -x \"a b\"" << true << ""
                                      << QStringList{"@/Tools/run.sh", "-x", "a b"};
    // No such file exists, so the name goes to the launcher unchanged. The start counts as
    // successful because the recording callback returns true.
    QTest::newRow("program on the path")
        << "zorvat-no-such-tool x" << true << "" << QStringList{"zorvat-no-such-tool", "x"};
    QTest::newRow("empty") << "" << false << "" << QStringList{};
}

void tst_CommandLine::startCommandLine() {
    QFETCH(QString, line);
    QFETCH(bool, started);
    QFETCH(QString, opened);
    QFETCH(QStringList, launched);

    ProcessStarter starter = recordingStarter();
    QCOMPARE(starter.startCommandLine(at(line)), started);
    // An empty column demands that no URL was opened at all. Otherwise exactly one is expected,
    // built as a file URL when the row begins with @ and parsed as written when it is a web
    // address.
    if (opened.isEmpty())
        QVERIFY(opened_.isEmpty());
    else
        QCOMPARE(opened_, QList<QUrl>{opened.startsWith('@') ? QUrl::fromLocalFile(at(opened))
                                                             : QUrl(opened)});
    for (QString& word : launched)
        word = at(word);
    QCOMPARE(launched_, launched);
}

void tst_CommandLine::startProgramResolvesWorkingFolder() {
    ProcessStarter starter = recordingStarter();
    QVERIFY(starter.startProgram(at("@/tools/RUN.SH"), {}, at("@\\help")));
    QCOMPARE(launched_, QStringList{at("@/Tools/run.sh")});
    QCOMPARE(launchedFolder_, at("@/Help"));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
