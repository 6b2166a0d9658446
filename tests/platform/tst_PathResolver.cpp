/*
 * Checks how a path typed in any letter case is turned into the spelling found on disk, and what
 * file status comes back with it. initTestCase builds a small folder tree and makes it the current
 * folder, which the relative row depends on; cleanupTestCase switches back. Each row passes
 * through resolvePath, and its status is compared with a separate statPath call on the expected
 * path.
 */
#include "platform/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using platform::FileStatus;

class tst_PathResolver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void resolve_data();
    void resolve();

private:
    // "@" in the rows stands for the fixture folder, which is also the current one.
    QString at(QString text) const { return text.replace(QLatin1Char('@'), root_.path()); }

    QTemporaryDir root_;
    QString previousFolder_;
};

void tst_PathResolver::initTestCase() {
    QVERIFY(root_.isValid());
    QVERIFY(QDir(root_.path()).mkpath("Data/Maps"));
    // Here the backslash is an ordinary character in one folder name, which needs a file system
    // that allows it, as Unix ones do.
    QVERIFY(QDir(root_.path()).mkpath("Odd\\Name"));
    for (const char* name : {"Data/Maps/Nord.ini", "Odd\\Name/Sued.ini"}) {
        QFile file(root_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("abc"), 3);
    }
    // The current folder belongs to the whole process, so the old one is kept for cleanupTestCase.
    previousFolder_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root_.path()));
}

void tst_PathResolver::cleanupTestCase() {
    QDir::setCurrent(previousFolder_);
}

void tst_PathResolver::resolve_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("isFile");

    QTest::newRow("as spelled") << "@/Data/Maps/Nord.ini"
                                << "@/Data/Maps/Nord.ini" << true << true;
    QTest::newRow("any case") << "@/data/MAPS/nord.INI"
                              << "@/Data/Maps/Nord.ini" << true << true;
    QTest::newRow("backslash is part of a name") << "@/Odd\\Name/Sued.ini"
                                                 << "@/Odd\\Name/Sued.ini" << true << true;
    QTest::newRow("backslash in a name, any case") << "@/odd\\NAME/sued.INI"
                                                   << "@/Odd\\Name/Sued.ini" << true << true;
    // With no slash after the fixture path, the text names no existing entry and comes back
    // unchanged.
    QTest::newRow("backslash separates nothing") << "@\\Data\\Maps\\Nord.ini"
                                                 << "@\\Data\\Maps\\Nord.ini" << false << false;
    QTest::newRow("folder") << "@/data/maps"
                            << "@/Data/Maps" << true << false;
    // The result stays relative: only the letter case is corrected, and no folder is put in front.
    QTest::newRow("relative") << "data/maps/nord.ini"
                              << "Data/Maps/Nord.ini" << true << true;
    QTest::newRow("missing file: folders resolved") << "@/data/MAPS/Sued.ini"
                                                    << "@/Data/Maps/Sued.ini" << false << false;
    // Correction stops at the first part that isn't found. DATA becomes Data, but maps after
    // Nowhere keeps its small letters although Data/Maps exists.
    QTest::newRow("missing folder: rest as spelled")
        << "@/DATA/Nowhere/maps/nord.ini"
        << "@/Data/Nowhere/maps/nord.ini" << false << false;
    QTest::newRow("empty") << ""
                           << "" << false << false;
}

void tst_PathResolver::resolve() {
    QFETCH(QString, path);
    QFETCH(QString, resolved);
    QFETCH(bool, exists);
    QFETCH(bool, isFile);

    FileStatus status;
    // Starting from the opposite value proves that resolvePath writes the status in every row,
    // including those where nothing exists.
    status.exists = !exists; // must be overwritten
    QCOMPARE(platform::resolvePath(at(path), &status), at(resolved));
    QCOMPARE(status.exists, exists);
    QCOMPARE(status.isRegularFile, isFile);
    QVERIFY(status.sameFileState(platform::statPath(at(resolved))));
    // The fixture files hold the three bytes abc; a folder's size depends on the file system and
    // isn't compared.
    if (isFile)
        QCOMPARE(status.size, 3);
}

QTEST_GUILESS_MAIN(tst_PathResolver)
#include "tst_PathResolver.moc"
