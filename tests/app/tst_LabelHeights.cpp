#include "MainWindowFixture.h"

#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

const QString kSample = QStringLiteral(ZORVAT_SAMPLE_DIR);

// The run's scale: twips per pixel as the screen gives them, so that the
// fonts and the boxes are measured on the same screen.
double twipsPerPixel() {
    return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

// A control that shows text of its own; pictures and empty labels show none.
bool showsText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return !label->text().isEmpty() && label->pixmap().isNull();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return !button->text().isEmpty();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return !frame->title().isEmpty();
    return false;
}

// The height the text needs: one line of the font from the top of its
// ascent to the bottom of its descent (the leading only parts lines), with
// the label's own margins; a wrapping label needs all its lines.
int neededHeight(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap())
            return label->heightForWidth(label->width());
        const QMargins margins = label->contentsMargins();
        return int(std::ceil(QFontMetricsF(label->font()).height())) + margins.top() +
               margins.bottom() + 2 * label->margin();
    }
    return int(std::ceil(QFontMetricsF(control->font()).height()));
}

QString describe(const QWidget* control) {
    const QRect box = control->geometry();
    return QStringLiteral("%1 (%2 at %3, %4 in %5 x %6, %7 px high of %8)")
        .arg(control->objectName(), control->metaObject()->className())
        .arg(box.x())
        .arg(box.y())
        .arg(control->parentWidget()->width())
        .arg(control->parentWidget()->height())
        .arg(control->height())
        .arg(neededHeight(control));
}

// Every shown text control of the window that is lower than its text; in a
// designed window also each one that its parent cuts off or that covers a
// control standing below it.
QStringList faults(const QWidget* window, bool designed) {
    QStringList found;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        if (control->isHidden() || !showsText(control))
            continue;
        if (control->height() < neededHeight(control))
            found << QStringLiteral("too low: ") + describe(control);
        if (!designed)
            continue;
        if (!control->parentWidget()->rect().contains(control->geometry()))
            found << QStringLiteral("cut off by its parent: ") + describe(control);
        const QRect box = control->geometry();
        for (const QObject* object : control->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(object);
            if (!other || other == control || other->isWindow() || other->isHidden())
                continue;
            const QRect below = other->geometry();
            const bool shared = below.left() <= box.right() && box.left() <= below.right();
            if (shared && below.top() > box.top() && below.top() <= box.bottom())
                found << QStringLiteral("covers %1: ").arg(other->objectName()) + describe(control);
        }
    }
    return found;
}

} // namespace

// The fonts here are taller than the design font: every text of every window,
// in every language of the sample, still shows in full at the run's scale.
// The CTest entries run it at scale 1, at scale 2 and on an unscaled 192 dpi
// screen.
class tst_LabelHeights : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> f_;

    void copySample() {
        const QString root = f_->folder().path();
        QDirIterator it(kSample, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = root + QLatin1Char('/') + QDir(kSample).relativeFilePath(from);
            QDir().mkpath(QFileInfo(to).path());
            QFile::remove(to);
            QVERIFY2(QFile::copy(from, to), qPrintable(to));
            QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    void trigger(const char* name) {
        QAction* action = f_->window().menuAction(QString::fromLatin1(name));
        QVERIFY2(action && action->isEnabled(), name);
        action->trigger();
    }

private Q_SLOTS:
    void initTestCase() {
        const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
        if (!scale.isEmpty())
            QCOMPARE(qApp->devicePixelRatio(), scale.toDouble());
        qInfo("device pixel ratio %g, %g twips per pixel", qApp->devicePixelRatio(),
              twipsPerPixel());
    }

    void init() {
        f_ = std::make_unique<MainWindowFixture>();
        f_->fake().screenMetrics.x = f_->fake().screenMetrics.y = twipsPerPixel();
        f_->fake().printers.names = {QStringLiteral("Drucker")};
        copySample();
    }

    void cleanup() { f_.reset(); }

    void everyWindow_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("window");
        const QStringList windows = {"frmMain", "frmInfo",   "frmFind",  "frmPerks",
                                     "frmLang", "frmExtras", "frmPrint", "frmAbout"};
        for (const QString pack : {"", "English", "Français"}) {
            for (const QString& window : windows) {
                const QString language = pack.isEmpty() ? QStringLiteral("Deutsch") : pack;
                QTest::addRow("%s %s", qPrintable(window), qPrintable(language)) << pack << window;
            }
        }
    }

    void everyWindow() {
        QFETCH(QString, pack);
        QFETCH(QString, window);
        if (!pack.isEmpty()) {
            QFile::remove(f_->folder().filePath(QStringLiteral("zorvat.ini")));
            f_->start(QStringLiteral("[general]\nlanguage=") + pack + QLatin1Char('\n'));
        } else {
            f_->start();
        }
        frmMain& w = f_->window();

        // A view with every name label shown, the header, and a chosen entity.
        trigger("miHalvenorHunters");
        QVERIFY(!w.lblDOT.isEmpty() && !w.lblDOT.first()->isHidden());
        QVERIFY(!w.lblMultiInfo->isHidden());

        if (window == QLatin1String("frmMain")) {
            // The map's labels stand over the map, over each other and, by
            // design, partly beyond the window's edge: only their heights.
            QStringList found = faults(&w, false);
            trigger("miHalvenorNPCs");
            w.cboItems->setCurrentIndex(1);
            w.cboItems_Click();
            QVERIFY(!w.lblCaption->isHidden());
            found << faults(&w, false);
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
            return;
        }

        QStringList found;
        int opened = 0;
        f_->fake().modalDialogs.onShow = [&](QDialog* dialog) {
            if (dialog->objectName() != window)
                return;
            ++opened;
            found << faults(dialog, true);
        };
        if (window == QLatin1String("frmInfo"))
            w.InfoMulti(w.lblDOT.first()->text());
        else if (window == QLatin1String("frmFind"))
            trigger("miFind");
        else if (window == QLatin1String("frmPerks"))
            trigger("miHalvenorPerks");
        else if (window == QLatin1String("frmLang"))
            trigger("mnuLanguage");
        else if (window == QLatin1String("frmExtras"))
            trigger("mnuExtras");
        else if (window == QLatin1String("frmPrint"))
            trigger("miPrint");
        else if (window == QLatin1String("frmAbout"))
            trigger("miAbout");
        QCOMPARE(opened, 1);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(tst_LabelHeights)
#include "tst_LabelHeights.moc"
