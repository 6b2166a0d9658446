#include "MainWindowFixture.h"

#include "controls/WindowPlacement.h"
#include "mapwindow/frmMain.h"
#include "platform/MessageBoxes.h"
#include "platform/fakes/FakePlatform.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

QImage imageOf(const QIcon& icon) {
    return icon.pixmap(QSize(32, 32)).toImage();
}

QImage programIcon() {
    return imageOf(QIcon(QStringLiteral(":/zorvat.png")));
}

// What the window manager is told: the window's own icon and owner.
QImage shownIcon(const QWidget* window) {
    return window->windowHandle() ? imageOf(window->windowHandle()->icon()) : QImage();
}

const QWindow* ownerOf(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
}

// The main window's command that opens the window of that name.
void open(frmMain& main, const QString& form) {
    if (form == QLatin1String("frmFind"))
        main.miFind_Click();
    else if (form == QLatin1String("frmInfo"))
        main.btnInfo_Click();
    else if (form == QLatin1String("frmPerks"))
        main.menuAction(QStringLiteral("miHalvenorPerks"))->trigger();
    else if (form == QLatin1String("frmLang"))
        main.mnuLanguage_Click();
    else if (form == QLatin1String("frmExtras"))
        main.mnuExtras_Click();
    else if (form == QLatin1String("frmPrint"))
        main.miPrint_Click();
    else if (form == QLatin1String("frmAbout"))
        main.miAbout_Click();
    else
        QFAIL(qPrintable(form));
}

} // namespace

// Every window of the program is the main window's own, so that the window
// manager keeps it above the main window and minimises the two together, and
// every window shows the program's icon.
class tst_Windows : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> f_;

    // The main window after its first paint, which gives the program its icon.
    void startPainted() {
        frmMain& main = f_->start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.imgMap->repaint();
        QTRY_VERIFY(!main.windowIcon().isNull());
    }

private Q_SLOTS:
    void init() { f_ = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f_.reset(); }

    void mainWindow() {
        startPainted();
        const frmMain& main = f_->window();
        QCOMPARE(shownIcon(&main), programIcon());
        QCOMPARE(ownerOf(&main), nullptr);
    }

    void dialogs_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("onScreen");
        for (const char* form :
             {"frmFind", "frmInfo", "frmPerks", "frmLang", "frmExtras", "frmPrint"})
            QTest::newRow(form) << QString::fromLatin1(form) << false;
        QTest::newRow("frmAbout") << QStringLiteral("frmAbout") << true;
    }

    void dialogs() {
        QFETCH(QString, form);
        QFETCH(bool, onScreen);
        startPainted();
        frmMain& main = f_->window();
        int shown = 0;
        f_->fake().modalDialogs.onShow = [&](QDialog* dialog) {
            ++shown;
            QCOMPARE(dialog->objectName(), form);
            QVERIFY(dialog->isWindow());
            QCOMPARE(dialog->parentWidget(), &main);
            QCOMPARE(ownerOf(dialog), main.windowHandle());
            QCOMPARE(shownIcon(dialog), programIcon());
            // The frame stays as designed.
            QCOMPARE(dialog->windowType(), onScreen ? Qt::Dialog : Qt::Tool);
            QVERIFY(!(dialog->windowFlags() &
                      (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
            const QPoint centre = onScreen ? f_->fake().screenMetrics.available.center()
                                           : WindowPlacement::outerRect(&main).center();
            QVERIFY((WindowPlacement::outerRect(dialog).center() - centre).manhattanLength() <= 2);
        };
        open(main, form);
        QCOMPARE(shown, 1);
        // Closed, the window is gone; the main window keeps none of it.
        QVERIFY(main.findChildren<QDialog*>().isEmpty());
    }

    // The chooser opens before the main window has first been painted; it
    // takes the icon when the main window gives it to the program.
    void startUpLanguageChooser() {
        f_->fake().registry.setLanguage(QStringLiteral("ENU"));
        int shown = 0;
        f_->fake().modalDialogs.onShow = [&](QDialog* chooser) {
            ++shown;
            frmMain& main = f_->window();
            QCOMPARE(chooser->objectName(), QStringLiteral("frmLang"));
            QCOMPARE(chooser->parentWidget(), &main);
            QCOMPARE(ownerOf(chooser), main.windowHandle());
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            main.imgMap->repaint();
            QTRY_COMPARE(shownIcon(chooser), programIcon());
        };
        f_->start();
        QCOMPARE(shown, 1);
    }

    // Qt's own message boxes, owned by the main window.
    void messageBoxes() {
        startPainted();
        frmMain& main = f_->window();
        QImage icon;
        const QWindow* owner = nullptr;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            closer.stop();
            icon = shownIcon(box);
            owner = ownerOf(box);
            box->done(QMessageBox::Ok);
        });
        closer.start();
        platform::QtMessageBoxes().show(&main, platform::MessageBoxes::Icon::Information,
                                        QStringLiteral("Zorvat"), QStringLiteral("Text"));
        QCOMPARE(icon, programIcon());
        QCOMPARE(owner, main.windowHandle());
    }
};

QTEST_MAIN(tst_Windows)
#include "tst_Windows.moc"
