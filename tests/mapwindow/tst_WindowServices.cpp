#include "MapWindowFixture.h"
#include "ProgramFolder.h"

#include "mapwindow/MapOperations.h"
#include "mapwindow/RegionTable.h"
#include "mapwindow/WindowServices.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Records what the main window asks of the windows above it, and of which
// main window.
class RecordingWindows : public WindowServices {
public:
    QStringList calls;
    QList<const MapOperations*> mains;

    void emptySearchCache() override { calls << QStringLiteral("emptySearchCache"); }
    void openSearch(MapOperations& main) override { record("openSearch", main); }
    void openInformation(MapOperations& main) override { record("openInformation", main); }
    void openPerkBrowser(MapOperations& main, const QString& dataFile) override {
        record("openPerkBrowser " + dataFile.toUtf8(), main);
    }
    void openLanguageChooser(MapOperations& main) override { record("openLanguageChooser", main); }
    void openPrint(MapOperations& main) override { record("openPrint", main); }
    void openExtras(MapOperations& main) override { record("openExtras", main); }
    void openAbout(MapOperations& main) override { record("openAbout", main); }
    void findAgain(MapOperations& main) override { record("findAgain", main); }

private:
    void record(const QByteArray& call, const MapOperations& main) {
        calls << QString::fromUtf8(call);
        mains << &main;
    }
};

} // namespace

// The main window alone, with none of the windows it opens: its commands
// and its start-up reach them through its WindowServices, each handed the
// main window's MapOperations.
class tst_WindowServices : public QObject {
    Q_OBJECT

private:
    RecordingWindows windows_;
    std::unique_ptr<MapWindowFixture> f_;

    frmMain& start() {
        frmMain& w = f_->start();
        windows_.calls.clear();
        windows_.mains.clear();
        return w;
    }

    void verifyHandedTheMainWindow() {
        const MapOperations* main = &f_->window();
        for (const MapOperations* handed : std::as_const(windows_.mains))
            QCOMPARE(handed, main);
    }

private Q_SLOTS:
    void init() {
        windows_ = RecordingWindows();
        f_ = std::make_unique<MapWindowFixture>(windows_);
    }

    void cleanup() { f_.reset(); }

    // The search cache is emptied before anything else; the language chooser
    // opens last, and only for German on a system that is not.
    void startUp_data() {
        QTest::addColumn<QString>("windowsLanguage");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("German system") << "DEU" << QStringList{"emptySearchCache"};
        QTest::newRow("English system")
            << "ENU" << QStringList{"emptySearchCache", "openLanguageChooser"};
    }

    void startUp() {
        QFETCH(QString, windowsLanguage);
        QFETCH(QStringList, calls);
        f_->fake().registry.setLanguage(windowsLanguage);
        QVERIFY(f_->runStartUp());
        QCOMPARE(windows_.calls, calls);
        verifyHandedTheMainWindow();
    }

    // Each menu command that opens a window forwards to its service.
    void commands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("call");
        QTest::newRow("miFind") << "miFind"
                                << "openSearch";
        QTest::newRow("miFindAgain") << "miFindAgain"
                                     << "findAgain";
        QTest::newRow("mnuLanguage") << "mnuLanguage"
                                     << "openLanguageChooser";
        QTest::newRow("miPrint") << "miPrint"
                                 << "openPrint";
        QTest::newRow("mnuExtras") << "mnuExtras"
                                   << "openExtras";
        QTest::newRow("miAbout") << "miAbout"
                                 << "openAbout";
        for (const RegionTable::Region& region : RegionTable::regions()) {
            if (!RegionTable::teachesPerks(region))
                continue;
            QTest::newRow(region.perksItem)
                << region.perksItem
                << QStringLiteral("openPerkBrowser ") + ProgramFolder::dataFileOf(region);
        }
    }

    void commands() {
        QFETCH(QString, item);
        QFETCH(QString, call);
        frmMain& w = start();
        QAction* action = w.menuAction(item);
        QVERIFY(action);
        // Print and find-again start disabled.
        action->setEnabled(true);
        action->trigger();
        const QString folder = f_->folder().path() + QLatin1Char('/');
        QStringList calls = windows_.calls;
        for (QString& recorded : calls)
            recorded.replace(folder, QString());
        QCOMPARE(calls, QStringList{call});
        verifyHandedTheMainWindow();
    }

    // The information button, a search hit's and a chosen list entry's, asks
    // for the information window; with the prompt chosen it does not.
    void informationButton() {
        frmMain& w = start();
        w.Change(w.MAP_HALVENOR, w.DATA_HALVENOR, QStringLiteral("NPC"));
        w.cboItems->setCurrentIndex(0);
        w.btnInfo_Click();
        QVERIFY(windows_.calls.isEmpty());
        w.cboItems->setCurrentIndex(1);
        w.btnInfo_Click();
        QCOMPARE(windows_.calls, QStringList{"openInformation"});
        QCOMPARE(w.InfoBoxEntity(), QStringLiteral("Olaf"));

        w.ShowSearchHit(SearchHit{w.MAP_HALVENOR, w.DATA_HALVENOR, QStringLiteral("NPC"),
                                  QStringLiteral("Olaf"), QString(), 100, 100, QString()});
        w.btnInfo_Click();
        QCOMPARE(windows_.calls, (QStringList{"openInformation", "openInformation"}));
        verifyHandedTheMainWindow();
    }
};

QTEST_MAIN(tst_WindowServices)
#include "tst_WindowServices.moc"
