#include "ProgramFolder.h"

#include "controls/GridListbox.h"
#include "extras/frmExtras.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <memory>

class tst_frmExtras : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<platform::FakePlatform> fake_;
    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<frmMain> window_;
    QString savedCurrent_;

    void start(const QString& config = QString()) {
        if (!config.isEmpty())
            folder_->writeConfig(config);
        window_ = std::make_unique<frmMain>(folder_->path());
        if (!window_->Form_Initialize())
            qFatal("start-up failed");
    }

    static QStringList rows(const frmExtras& window) {
        QStringList texts;
        for (const GridListItem& row : window.glbExtras->Rows())
            texts.append(row.Text());
        return texts;
    }

    // Selects the row with that caption and presses the select button.
    static void choose(frmExtras& window, const QString& caption) {
        const int index = int(rows(window).indexOf(caption));
        QVERIFY(index >= 0);
        GridListItem row = window.glbExtras->Rows().at(index);
        row.setSelected(true);
        QCOMPARE(window.glbExtras->ListIndex(), index + 1);
        window.btnSelect_Click();
    }

    QString quotedInFolder(const QString& relative) const {
        return QLatin1Char('"') + folder_->path() + QLatin1Char('/') + relative + QLatin1Char('"');
    }

private Q_SLOTS:
    void initTestCase() { savedCurrent_ = QDir::currentPath(); }
    void cleanupTestCase() { QDir::setCurrent(savedCurrent_); }

    void init() {
        resetProgramState();
        fake_ = std::make_unique<platform::FakePlatform>();
        fake_->registry.setLanguage(QStringLiteral("DEU"));
        folder_ = std::make_unique<ProgramFolder>();
        folder_->writeMapFiles();
    }

    void cleanup() {
        window_.reset();
        folder_.reset();
        fake_.reset();
    }

    void rowsInOrder_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("German") << QString()
                                << QStringList{
                                       "Cheatliste", "Perk-Übersicht", "Pflanzen und Kräuter",
                                       "Rufliste",   "Rüstungsliste",  "Teleportsteine",
                                       "Zauberbuch"};
        QTest::newRow("pack without texts")
            << "[general]\nlanguage=English\n"
            << QStringList{"Armor list",      "Cheat list", "Perklist",         "Plant list",
                           "Reputation list", "Spellbook",  "Teleporter stones"};
    }

    void rowsInOrder() {
        QFETCH(QString, pack);
        QFETCH(QStringList, expected);
        if (!pack.isEmpty())
            folder_->writePack(QStringLiteral("en"), pack);
        start(pack.isEmpty() ? QString() : QStringLiteral("[general]\nlanguage=en\n"));
        frmExtras window;
        window.Form_Load();
        QCOMPARE(rows(window), expected);
        QCOMPARE(window.windowTitle(), QStringLiteral("Extras"));
        QCOMPARE(window.btnSelect->text(),
                 pack.isEmpty() ? QStringLiteral("A&uswählen") : QStringLiteral("Select"));
        QCOMPARE(window.btnAbort->text(),
                 pack.isEmpty() ? QStringLiteral("&Abbrechen") : QStringLiteral("Cancel"));
    }

    void documentsByType() {
        start();
        frmExtras window;
        window.Form_Load();
        window.btnSelect_Click(); // nothing selected: nothing happens
        QVERIFY(fake_->shell.calls.isEmpty());
        QVERIFY(fake_->programStarter.starts.isEmpty());

        choose(window, QStringLiteral("Cheatliste"));
        QCOMPARE(fake_->programStarter.commandLines(),
                 QStringList{QStringLiteral("mshta.exe ") +
                             quotedInFolder(QStringLiteral("EXTRAS/cheatlist.html"))});
        choose(window, QStringLiteral("Zauberbuch"));
        QCOMPARE(fake_->shell.files(),
                 QStringList{quotedInFolder(QStringLiteral("EXTRAS/spellbook.chm"))});
        QCOMPARE(fake_->shell.calls.first().verb, QStringLiteral("open"));
        QCOMPARE(fake_->shell.calls.first().workingFolder, folder_->path());
    }

    void packCopies_data() {
        QTest::addColumn<QByteArray>("packCopy"); // empty: none
        QTest::addColumn<QString>("expected");
        QTest::newRow("the pack's copy") << QByteArray("chm") << "LANG/en/plantlist.chm";
        QTest::newRow("no copy") << QByteArray() << "EXTRAS/plantlist.chm";
        QTest::newRow("empty copy") << QByteArray("0") << "EXTRAS/plantlist.chm";
    }

    void packCopies() {
        QFETCH(QByteArray, packCopy);
        QFETCH(QString, expected);
        folder_->writePack(QStringLiteral("en"), QStringLiteral("[general]\nlanguage=English\n"));
        if (packCopy == "0")
            folder_->writeBytes(QStringLiteral("LANG/en/plantlist.chm"), QByteArray());
        else if (!packCopy.isEmpty())
            folder_->writeBytes(QStringLiteral("LANG/en/plantlist.chm"), packCopy);
        start(QStringLiteral("[general]\nlanguage=en\n"));
        frmExtras window;
        window.Form_Load();
        choose(window, QStringLiteral("Plant list"));
        QCOMPARE(fake_->shell.files(), QStringList{quotedInFolder(expected)});
    }

    void otherExtrasFolder() {
        start(QStringLiteral("[folders]\nextras=Dokumente\n"));
        frmExtras window;
        window.Form_Load();
        choose(window, QStringLiteral("Teleportsteine"));
        QCOMPARE(fake_->shell.files(),
                 QStringList{quotedInFolder(QStringLiteral("Dokumente/teleporterstones.chm"))});
    }

    void doubleClickAndStayingOpen() {
        start();
        bool stillOpen = false;
        fake_->modalDialogs.onShow = [&](QDialog* dialog) {
            auto* window = static_cast<frmExtras*>(dialog);
            GridListItem first = window->glbExtras->Rows().at(0); // Cheatliste
            first.setSelected(true);
            window->glbExtras_DblClick();
            stillOpen = window->isVisible();
            QTest::keyClick(dialog, Qt::Key_Escape);
        };
        window_->mnuExtras_Click();
        QCOMPARE(fake_->modalDialogs.shown, QStringList{QStringLiteral("frmExtras")});
        QVERIFY(stillOpen);
        QCOMPARE(fake_->programStarter.starts.size(), 1);
    }
};

QTEST_MAIN(tst_frmExtras)
#include "tst_frmExtras.moc"
