/*
 * Drives the about box through a fixture that provides a program folder, the main window and the
 * platform fakes. Language packs and fake screen values go in first, then start() takes the
 * settings text. After that the box is either built directly and filled by Form_Load, which lets a
 * test read its labels, or opened through miAbout_Click, where the fake's onShow handler looks at
 * it while it is open. Sounds and opened links are read back from the records the fakes keep.
 */
#include "MainWindowFixture.h"

#include "extras/AboutGlobals.h"
#include "extras/frmAbout.h"
#include "mapwindow/WebAddresses.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <memory>

class tst_frmAbout : public QObject {
    Q_OBJECT

private:
    // Made anew by init() and dropped by cleanup(), which QtTest calls around each test function
    // and each data row, so no settings, packs or recorded calls carry over.
    std::unique_ptr<MainWindowFixture> f_;

private Q_SLOTS:
    void init() { f_ = std::make_unique<MainWindowFixture>(); }

    void cleanup() { f_.reset(); }

    // Centred on the screen with its frame, not its bare window.
    void centredOnTheScreen() {
        // The area starts at y 30 and the frame is uneven, 20 above and 5 below. Centring the bare
        // window would put the framed one about 12 pixels too low, well outside the tolerance of
        // 1, which only allows for halving odd sizes.
        const QRect screen(0, 30, 1600, 1170);
        const QMargins frame(1, 20, 1, 5);
        f_->fake().screenMetrics.available = screen;
        f_->fake().screenMetrics.frame = frame;
        f_->start();
        int opened = 0;
        f_->fake().modalDialogs.onShow = [&](QDialog* box) {
            ++opened;
            // pos() is the corner of the frame while size() leaves the frame out, so the margins
            // are added to the size alone.
            const QRect outer(box->pos(), box->size().grownBy(frame));
            QVERIFY(qAbs(outer.center().x() - screen.center().x()) <= 1);
            QVERIFY(qAbs(outer.center().y() - screen.center().y()) <= 1);
        };
        f_->window().miAbout_Click();
        // A failed check inside the handler leaves only the handler, and a handler that is not
        // called checks nothing. The count proves that it ran once.
        QCOMPARE(opened, 1);
    }

    void captions_data() {
        QTest::addColumn<QString>("special");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("version");
        const QString title = QStringLiteral("Sarnholt 3 Interactive Map");
        // The blank after the title and after the version is there even when no edition follows,
        // so both expected texts end in one.
        QTest::newRow("no edition") << ""
                                    << "Über " + title + " "
                                    << "Version: 1.0.0 RC-27 ";
        QTest::newRow("lite") << "NoExtras=yes"
                              << "Über " + title + " Lite"
                              << "Version: 1.0.0 RC-27 Lite";
        // NoExtras=yes gives "Lite", as in the row above. NoLang=yes adds no second word, and the
        // text of LocalizedString comes last.
        QTest::newRow("both") << "NoExtras=yes\nNoLang=yes\nLocalizedString=Nord"
                              << "Über " + title + " Lite Nord"
                              << "Version: 1.0.0 RC-27 Lite Nord";
    }

    void captions() {
        QFETCH(QString, special);
        QFETCH(QString, caption);
        QFETCH(QString, version);
        f_->start(QStringLiteral("[special]\n") + special + QLatin1Char('\n'));
        frmAbout box(&f_->window());
        box.Form_Load();
        QCOMPARE(box.windowTitle(), caption);
        QCOMPARE(box.lblVersion->text(), version);
        QCOMPARE(box.lblTitle->text(), QStringLiteral("Sarnholt 3 Interactive Map"));
        QVERIFY(!box.lblCopyright->text().isEmpty());
        QVERIFY(!box.lblDisclaimer->text().isEmpty());
        QCOMPARE(box.lblEMailLabel->text(), QStringLiteral("eMail:"));
    }

    void packTexts_data() {
        QTest::addColumn<QString>("about");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("disclaimer");
        const QString title = QStringLiteral("Sarnholt 3 Interactive Map");
        // Only the word before the title comes from the pack. Without the section that word is
        // empty, but the blank after it stays, so the caption starts with a blank.
        QTest::newRow("pack texts") << "[frmAbout]\ncaption=About\ndisclaimer=Free to share.\n"
                                    << "About " + title << "Free to share.";
        QTest::newRow("no section") << ""
                                    << " " + title << "";
    }

    void packTexts() {
        QFETCH(QString, about);
        QFETCH(QString, caption);
        QFETCH(QString, disclaimer);
        f_->folder().writePack(QStringLiteral("en"),
                               QStringLiteral("[general]\nlanguage=English\n") + about);
        // NoExtras=yes is set on purpose: the edition must show in the version line and stay out
        // of the caption.
        f_->start(QStringLiteral("[general]\nlanguage=en\n[special]\nNoExtras=yes\n"));
        frmAbout box(&f_->window());
        box.Form_Load();
        QCOMPARE(box.windowTitle(), caption); // no "Über", no edition
        QCOMPARE(box.lblDisclaimer->text(), disclaimer);
        QCOMPARE(box.lblVersion->text(), QStringLiteral("Version: 1.0.0 RC-27 Lite"));
        // With a pack in use, a text it lacks comes out empty here and does not fall back to the
        // German "eMail:".
        QCOMPARE(box.lblEMailLabel->text(), QString());
    }

    void sound_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("plays");
        // An empty value counts as yes, and the next row shows that case and surrounding blanks do
        // not matter.
        QTest::newRow("default") << "" << true;
        QTest::newRow("YES with blanks") << " YES " << true;
        QTest::newRow("no") << "no" << false;
        QTest::newRow("0") << "0" << false;
    }

    void sound() {
        QFETCH(QString, value);
        QFETCH(bool, plays);
        f_->start(QStringLiteral("[special]\nPlayMusic=") + value + QLatin1Char('\n'));
        f_->fake().modalDialogs.onShow = [&](QDialog* dialog) {
            // Has to be read while the box is open, because the sound must have stopped by the
            // time miAbout_Click returns.
            QCOMPARE(f_->fake().soundPlayer.playing(), plays);
            QTest::keyClick(dialog, Qt::Key_Escape);
        };
        f_->window().miAbout_Click();
        QCOMPARE(f_->fake().modalDialogs.shown, QStringList{QStringLiteral("frmAbout")});
        QVERIFY(!f_->fake().soundPlayer.playing());
        if (plays) {
            QCOMPARE(f_->fake().soundPlayer.played,
                     QStringList{f_->folder().path() + QStringLiteral("/zorvat.wav")});
            // One stop for one start: closing the box ends the sound exactly once.
            QCOMPARE(f_->fake().soundPlayer.stopCount, 1);
        } else {
            QVERIFY(f_->fake().soundPlayer.played.isEmpty());
            QCOMPARE(f_->fake().soundPlayer.stopCount, 0); // no sound call at all
        }
    }

    void linksBlueAndUnderlinedBeforeTheFirstTick() {
        f_->start();
        frmAbout box(&f_->window());
        box.Form_Load();
        // Looked at right after Form_Load, with no call to tmrLink_Timer, so the look cannot come
        // from the timer.
        for (const QLabel* link : {box.lblEMail, box.lblWebSite}) {
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY(link->font().underline());
        }
    }

    void links() {
        f_->start();
        frmAbout box(&f_->window());
        box.Form_Load();
        box.show();
        QTest::mouseClick(box.lblEMail, Qt::LeftButton);
        QTest::mouseClick(box.lblWebSite, Qt::LeftButton);
        // The list holds both links in the order clicked, so each label opened its own target and
        // nothing else was opened.
        QCOMPARE(f_->fake().shell.files(),
                 (QStringList{QStringLiteral("mailto:") + WebAddresses::kMakerEMail,
                              WebAddresses::kMakerWebSite}));
        QCOMPARE(f_->fake().shell.calls.first().verb, QString());
        QCOMPARE(f_->fake().shell.calls.first().workingFolder, QString());
        // The tick is run by hand so the test need not wait for the timer; the underline must
        // survive it.
        box.tmrLink_Timer();
        QVERIFY(box.lblEMail->font().underline());
        box.close();
    }
};

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
