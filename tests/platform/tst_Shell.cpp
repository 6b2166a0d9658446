/*
 * Checks how ShellTarget::classify sorts a verb, a file name and a working folder into a URL, an
 * existing local file, a missing file or an unsupported request, and which result codes
 * DesktopShell and FakeShell give for such requests. One temporary folder tree is made before the
 * tests and becomes the current folder, since names without a working folder are resolved against
 * it. DesktopShell gets a lambda as its opener, so nothing opens on the desktop and the URLs it is
 * asked for can be compared.
 */
#include "platform/Shell.h"
#include "platform/ShellTarget.h"
#include "platform/fakes/FakeShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using platform::DesktopShell;
using platform::Shell;
using platform::ShellTarget;
using Kind = platform::ShellTarget::Kind;

// The kind is a column type of the test table, which needs a metatype. The macro has to stand at
// global scope, hence the full name.
Q_DECLARE_METATYPE(platform::ShellTarget::Kind)

// A folder with a few documents; "~" in the rows stands for its path. The
// current folder is the fixture's root.
class tst_Shell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void classify_data();
    void classify();
    void execute_data();
    void execute();
    void fakeAnswersLikeTheShell();

private:
    // Takes the text by value because replace changes it in place. "~/Work" becomes the root path
    // followed by "/Work"; a text without "~" comes back unchanged, so URLs can go through here
    // too.
    QString at(QString text) const { return text.replace(QLatin1Char('~'), root_.path()); }

    // Removed with its contents when the fixture is destroyed, which is after cleanupTestCase has
    // left the folder.
    QTemporaryDir root_;
    QString previousFolder_;
};

void tst_Shell::initTestCase() {
    QVERIFY(root_.isValid());
    // The names serve single rows: one begins like a web host, one has blanks in folder and file,
    // and the last holds a real backslash, which needs a file system that takes it as an ordinary
    // character.
    for (const char* file : {"Work/Maps/Region.htm", "Work/www.notes.txt",
                             "Work/My Maps/Big Map.htm", "Work/Odd\\Name.htm"}) {
        const QString path = root_.filePath(QString::fromLatin1(file));
        // mkpath also succeeds for a folder that exists, as Work does by the time of the second
        // file.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        // Opening for writing creates the file; it stays empty, since only its being there
        // matters.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    previousFolder_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root_.path()));
}

void tst_Shell::cleanupTestCase() {
    QDir::setCurrent(previousFolder_);
}

void tst_Shell::classify_data() {
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("workingFolder");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("expected"); // the URL, or the local path

    // Still holds the "~"; classify() expands it, together with the file and the expected path.
    const QString work = QStringLiteral("~/Work");
    QTest::newRow("http") << ""
                          << "http://example.org/maps?x=1"
                          << "" << Kind::Url << "http://example.org/maps?x=1";
    // The scheme is recognised in any letter case and comes out in lower case.
    QTest::newRow("https in capitals") << "open"
                                       << "HTTPS://example.org"
                                       << "" << Kind::Url << "https://example.org";
    QTest::newRow("mailto") << "OPEN"
                            << "mailto:guild@example.org"
                            << "" << Kind::Url << "mailto:guild@example.org";
    QTest::newRow("ftp") << ""
                         << "ftp://files.example.org/a.zip"
                         << "" << Kind::Url << "ftp://files.example.org/a.zip";
    QTest::newRow("file url") << ""
                              << "file:///tmp/x.htm"
                              << "" << Kind::Url << "file:///tmp/x.htm";
    // Double quotes around the name are taken off before it is sorted.
    QTest::newRow("quoted url") << ""
                                << "\"http://example.org\""
                                << "" << Kind::Url << "http://example.org";
    QTest::newRow("www host") << ""
                              << "www.example.org" << work << Kind::Url << "http://www.example.org";
    QTest::newRow("www in any case")
        << ""
        << "WWW.example.org/page.htm" << work << Kind::Url << "http://www.example.org/page.htm";
    QTest::newRow("www file that exists")
        << ""
        << "www.notes.txt" << work << Kind::LocalFile << "~/Work/www.notes.txt";
    QTest::newRow("relative to working folder")
        << ""
        << "Maps/Region.htm" << work << Kind::LocalFile << "~/Work/Maps/Region.htm";
    // With an empty working folder the name is resolved against the current folder, which
    // initTestCase set to the root.
    QTest::newRow("relative to current folder")
        << ""
        << "Work/Maps/Region.htm"
        << "" << Kind::LocalFile << "~/Work/Maps/Region.htm";
    QTest::newRow("quoted path with blanks")
        << ""
        << "\"My Maps/Big Map.htm\"" << work << Kind::LocalFile << "~/Work/My Maps/Big Map.htm";
    // The path comes back in the spelling on disk, not in the one asked for.
    QTest::newRow("letter case") << ""
                                 << "~/WORK/maps/region.HTM"
                                 << "" << Kind::LocalFile << "~/Work/Maps/Region.htm";
    QTest::newRow("working folder in any case")
        << ""
        << "maps/region.htm"
        << "~/work" << Kind::LocalFile << "~/Work/Maps/Region.htm";
    // "c:" is not read as a URL scheme. The whole text counts as a relative name and is appended
    // to the working folder, backslashes included.
    QTest::newRow("drive letter is no scheme")
        << ""
        << "c:\\maps\\x.htm" << work << Kind::MissingFile << "~/Work/c:\\maps\\x.htm";
    QTest::newRow("backslash is part of a name")
        << ""
        << "Odd\\Name.htm" << work << Kind::LocalFile << "~/Work/Odd\\Name.htm";
    QTest::newRow("missing") << ""
                             << "Maps/Nowhere.htm" << work << Kind::MissingFile
                             << "~/Work/Maps/Nowhere.htm";
    // No name at all is a missing file with an empty path, not the working folder itself.
    QTest::newRow("nothing named") << ""
                                   << "" << work << Kind::MissingFile << "";
    // The verb decides even though the file exists; the verbs that pass in these rows are the
    // empty one and "open" in any letter case.
    QTest::newRow("print verb") << "print"
                                << "Maps/Region.htm" << work << Kind::Unsupported << "";
    QTest::newRow("edit verb on url") << "edit"
                                      << "http://example.org"
                                      << "" << Kind::Unsupported << "";
}

void tst_Shell::classify() {
    QFETCH(QString, verb);
    QFETCH(QString, file);
    QFETCH(QString, workingFolder);
    QFETCH(Kind, kind);
    QFETCH(QString, expected);

    const ShellTarget target = ShellTarget::classify(verb, at(file), at(workingFolder));
    QCOMPARE(target.kind, kind);
    // The expected kind can steer the switch because the QCOMPARE above returns on a mismatch, so
    // it equals the actual one here.
    switch (kind) {
    case Kind::Url:
        QCOMPARE(target.url.toString(), expected);
        break;
    case Kind::LocalFile:
        QCOMPARE(target.localPath, at(expected));
        QCOMPARE(target.url, QUrl::fromLocalFile(at(expected)));
        break;
    case Kind::MissingFile:
        // The path still tells where the file was looked for, while the empty URL leaves nothing
        // to open.
        QCOMPARE(target.localPath, at(expected));
        QVERIFY(target.url.isEmpty());
        break;
    case Kind::Unsupported:
        QVERIFY(target.url.isEmpty());
        break;
    }
}

void tst_Shell::execute_data() {
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("openerAnswer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("opened"); // empty: the opener must not be asked

    QTest::newRow("url") << "open"
                         << "http://example.org" << true << Shell::kSuccess << "http://example.org";
    QTest::newRow("www host") << ""
                              << "www.example.org" << true << Shell::kSuccess
                              << "http://www.example.org";
    QTest::newRow("local file") << ""
                                << "Work/maps/REGION.htm" << true << Shell::kSuccess
                                << "file://~/Work/Maps/Region.htm";
    // The opener would answer true here, so the error code comes from the classification and not
    // from the opener.
    QTest::newRow("missing file") << ""
                                  << "Work/Nowhere.htm" << true << Shell::kFileNotFound << "";
    QTest::newRow("unknown verb") << "explore"
                                  << "Work" << true << Shell::kNoAssociation << "";
    // The opener is asked and declines, which gives the same code as an unknown verb.
    QTest::newRow("nothing opens it")
        << ""
        << "http://example.org" << false << Shell::kNoAssociation << "http://example.org";
}

void tst_Shell::execute() {
    QFETCH(QString, verb);
    QFETCH(QString, file);
    QFETCH(bool, openerAnswer);
    QFETCH(int, result);
    QFETCH(QString, opened);

    QList<QUrl> asked;
    // The lambda holds references, so asked is declared before the shell and outlives it.
    DesktopShell shell([&](const QUrl& url) {
        asked.append(url);
        return openerAnswer;
    });
    QCOMPARE(shell.execute(nullptr, verb, file, QString()), result);
    // The whole list is compared, so a second call to the opener fails the row just as a missing
    // one does.
    if (opened.isEmpty())
        QVERIFY(asked.isEmpty());
    else
        QCOMPARE(asked, QList<QUrl>{QUrl(at(opened))});
}

void tst_Shell::fakeAnswersLikeTheShell() {
    platform::FakeShell shell;
    // Without any setting the fake already tells missing files and unsupported verbs from requests
    // that succeed.
    QCOMPARE(shell.execute(nullptr, "open", "Work/Nowhere.htm", ""), Shell::kFileNotFound);
    QCOMPARE(shell.execute(nullptr, "print", "http://example.org", ""), Shell::kNoAssociation);
    QCOMPARE(shell.execute(nullptr, "", "\"Work/www.notes.txt\"", ""), Shell::kSuccess);

    // From here on a request that could be carried out gets this code instead of success.
    shell.result = Shell::kNoAssociation;
    shell.resultForFile.insert("Work/www.notes.txt", Shell::kFileNotFound);
    QCOMPARE(shell.execute(nullptr, "", "http://example.org", ""), Shell::kNoAssociation);
    QCOMPARE(shell.execute(nullptr, "", "\"Work/www.notes.txt\"", "w"), Shell::kFileNotFound);

    // Refused requests are recorded as well: three calls came before the settings and two after.
    QCOMPARE(shell.calls.size(), 5);
    const platform::FakeShell::Call& last = shell.calls.last();
    // The record keeps the name as it was passed, with its quotes.
    QCOMPARE(last.file, "\"Work/www.notes.txt\"");
    QCOMPARE(last.workingFolder, "w");
    QCOMPARE(last.result, Shell::kFileNotFound);
}

QTEST_GUILESS_MAIN(tst_Shell)
#include "tst_Shell.moc"
