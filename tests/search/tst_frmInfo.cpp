#include "MainWindowFixture.h"
#include "TabOrder.h"

#include "controls/Twips.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"
#include "search/frmInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Program folder's descriptions, and a pack whose language name (English)
// differs from its id (en).
const QString kGermanInfo = QStringLiteral("[info]\nFuchs=Deutscher Fuchs\n");
// German name on the left, displayed name on the right. Tests with this pack ask for Fox, while
// descriptions and pictures are filed under Fuchs.
const QString kPackEntities = QStringLiteral("[entities]\nFuchs=Fox\nBär=Bear\n");

// A function and not a constant, because a QPixmap needs the running application. The way through
// QPixmap matches how the shown portrait is read, so both images have the same format when
// compared.
QImage defaultPortrait() {
    return QPixmap(QStringLiteral(":/default_portrait.png")).toImage();
}

} // namespace

// The information window on program folders built for each case.
class tst_frmInfo : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> f_;

    // Configures the pack en with the given language name and extra sections.
    void startWithPack(const QString& language, const QString& extra = QString()) {
        f_->folder().writePack(QStringLiteral("en"),
                               QStringLiteral("[general]\nlanguage=") + language + '\n' + extra);
        f_->start(QStringLiteral("[general]\nlanguage=en\n"));
    }

    std::unique_ptr<frmInfo> load(const QString& entity) {
        f_->window().INFO_BOX_ENTITY = entity;
        auto window = std::make_unique<frmInfo>(&f_->window());
        window->Form_Load();
        return window;
    }

    void writePicture(const QString& relative, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QDir().mkpath(QFileInfo(f_->folder().filePath(relative)).path());
        QVERIFY(image.save(f_->folder().filePath(relative)));
    }

private Q_SLOTS:
    void init() { f_ = std::make_unique<MainWindowFixture>(); }

    void cleanup() { f_.reset(); }

    void design() {
        f_->start();
        frmInfo window(&f_->window());
        QCOMPARE(window.objectName(), QStringLiteral("frmInfo"));
        QCOMPARE(window.size(), Twips::toPixels(0, 0, 6780, 5040).size());
        QCOMPARE(window.txtInfo->geometry(), Twips::toPixels(1800, 480, 4815, 3855));
        QCOMPARE(window.btnClose->geometry(), Twips::toPixels(2880, 4560, 1335, 375));
        QVERIFY(window.txtInfo->isReadOnly());
        QCOMPARE(window.txtInfo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(window.txtInfo->palette().color(QPalette::Base),
                 window.palette().color(QPalette::Button));
        QVERIFY(!(window.txtInfo->focusPolicy() & Qt::TabFocus));
        QVERIFY(window.btnClose->isDefault());
        QVERIFY(window.imgBackup->isHidden());
        QCOMPARE(
            tabOrder(window, {window.lblName, window.picPortrait, window.txtInfo, window.btnClose}),
            QStringList({"lblName", "picPortrait", "txtInfo", "btnClose"}));
    }

    void germanDescription_data() {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("entity");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");

        // The window title is trimmed, but lblName shows the entity with its blanks, as passed in.
        QTest::newRow("blanks around the name") << "Wolf=Grauer Jäger"
                                                << " Wolf "
                                                << "Wolf"
                                                << "Grauer Jäger";
        // The file holds a backslash followed by n; the window turns the two characters into one
        // line break.
        QTest::newRow("\\n breaks the line") << "Wolf=Line1\\nLine2"
                                             << "Wolf"
                                             << "Wolf"
                                             << "Line1\nLine2";
        // Only the small n counts, so here the characters stay as they are.
        QTest::newRow("\\N does not") << "Wolf=Line1\\NLine2"
                                      << "Wolf"
                                      << "Wolf"
                                      << "Line1\\NLine2";
        // A value that starts with # names another entry, whose text is shown instead. Title and
        // label stay with the entity asked for.
        QTest::newRow("link") << "Hund=#Wolf\nWolf=Grauer Jäger"
                              << "Hund"
                              << "Hund"
                              << "Grauer Jäger";
        QTest::newRow("link target trimmed") << "Hund=#  Wolf\nWolf=Grauer Jäger"
                                             << "Hund"
                                             << "Hund"
                                             << "Grauer Jäger";
        // Only one link is followed. Hund leads to Wolf, and Wolf's own "#Bär" appears as plain
        // text, so entries that point at each other cannot cause an endless search.
        QTest::newRow("link to a link shows its text") << "Hund=#Wolf\nWolf=#Bär\nBär=Brauner Bär"
                                                       << "Hund"
                                                       << "Hund"
                                                       << "#Bär";
        // A link to a name without an entry gives an empty text, not the link itself.
        QTest::newRow("link without target") << "Hund=#Luchs"
                                             << "Hund"
                                             << "Hund"
                                             << "";
        QTest::newRow("no entry") << "Wolf=Grauer Jäger"
                                  << "Luchs"
                                  << "Luchs"
                                  << "";
    }

    void germanDescription() {
        QFETCH(QString, info);
        QFETCH(QString, entity);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        f_->folder().writeText(QStringLiteral("info.data"), QStringLiteral("[info]\n") + info);
        f_->start();
        const auto window = load(entity);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->lblName->text(), entity);
        QCOMPARE(window->txtInfo->toPlainText(), text);
    }

    void portrait_data() {
        QTest::addColumn<QString>("index"); // empty: no pic.ini
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("folderName"); // of the program folder; empty: any

        QTest::newRow("subfolder") << "[pics]\nWolf=animals\\wolf.jpg" << true << "";
        // Section, key and path all differ in letter case from what is looked for or stored, and
        // the line has blanks around the key. The file on disk is animals/wolf.jpg.
        QTest::newRow("letter case as on Windows")
            << "[PICS]\n wolf = Animals\\WOLF.JPG" << true << "";
        QTest::newRow("no index") << "" << false << "";
        QTest::newRow("no line") << "[pics]\nBär=animals\\wolf.jpg" << false << "";
        QTest::newRow("empty value") << "[pics]\nWolf=" << false << "";
        QTest::newRow("missing file") << "[pics]\nWolf=animals\\luchs.jpg" << false << "";
        // The file exists but holds text, which tests a failed decoding apart from a missing file.
        QTest::newRow("not a picture") << "[pics]\nWolf=notes.jpg" << false << "";
        // Where a backslash is an ordinary character in file names, this one belongs to the
        // folder's name. Only those in the index value may become separators.
        QTest::newRow("program folder with a backslash")
            << "[pics]\nWolf=animals\\wolf.jpg" << true << "a\\b";
    }

    void portrait() {
        QFETCH(QString, index);
        QFETCH(bool, found);
        QFETCH(QString, folderName);
        if (!folderName.isEmpty()) {
            f_.reset(); // its platform fakes go before the new ones come
            f_ = std::make_unique<MainWindowFixture>(folderName);
        }
        // A configured pictures folder, to see that it is the one read.
        f_->folder().writeConfig(QStringLiteral("[folders]\npics=Bilder\n"));
        writePicture(QStringLiteral("Bilder/animals/wolf.jpg"), QSize(40, 30));
        f_->folder().writeText(QStringLiteral("Bilder/notes.jpg"), QStringLiteral("no picture"));
        if (!index.isEmpty())
            f_->folder().writeText(QStringLiteral("Bilder/pic.ini"), index);
        f_->start();
        const auto window = load(QStringLiteral(" Wolf "));
        const QImage shown = window->picPortrait->pixmap().toImage();
        if (found) {
            QCOMPARE(shown.size(), QSize(40, 30));
            QVERIFY(qAbs(shown.pixelColor(20, 15).green() - QColor(Qt::darkGreen).green()) < 8);
        } else {
            QCOMPARE(shown, defaultPortrait());
        }
        // Shown as it is, from the top-left corner.
        QVERIFY(!window->picPortrait->hasScaledContents());
        QCOMPARE(window->picPortrait->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    void packDescription_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("translated"); // null: no translated file
        QTest::addColumn<QString>("text");

        // The translated file also uses the German name as its key; only the text is in the other
        // language.
        QTest::newRow("translated file, German key") << "English"
                                                     << "[info]\nFuchs=A red fox"
                                                     << "A red fox";
        QTest::newRow("link by German name") << "English"
                                             << "[info]\nFuchs=#Bär\nBär=A brown bear"
                                             << "A brown bear";
        // Once the blank is trimmed, the link says Bear, which the pack's entities lead back to
        // the key Bär.
        QTest::newRow("link by shown name") << "English"
                                            << "[info]\nFuchs=# Bear\nBär=A brown bear"
                                            << "A brown bear";
        // With a null value no file is written, with "" an empty one. Both fall back to the German
        // description in the program folder.
        QTest::newRow("no translated file") << "English" << QString() << "Deutscher Fuchs";
        QTest::newRow("empty translated file") << "English"
                                               << ""
                                               << "Deutscher Fuchs";
        // LANG/../outside/info.data is written and does exist, in a folder beside LANG. The German
        // text is expected all the same, so a language name that leads out of LANG is not
        // followed.
        QTest::newRow("language name leads outside") << "../outside"
                                                     << "[info]\nFuchs=outside"
                                                     << "Deutscher Fuchs";
    }

    void packDescription() {
        QFETCH(QString, language);
        QFETCH(QString, translated);
        QFETCH(QString, text);
        f_->folder().writeText(QStringLiteral("info.data"), kGermanInfo);
        if (!translated.isNull())
            f_->folder().writeText(QStringLiteral("LANG/%1/info.data").arg(language), translated);
        f_->folder().writeText(QStringLiteral("PICS/pic.ini"),
                               QStringLiteral("[pics]\nFuchs=fox.png"));
        writePicture(QStringLiteral("PICS/fox.png"), QSize(30, 20));
        startWithPack(language, kPackEntities);

        const auto window = load(QStringLiteral(" Fox "));
        QCOMPARE(window->windowTitle(), QStringLiteral("Fox"));
        QCOMPARE(window->txtInfo->toPlainText(), text);
        // The one index is keyed by the German name.
        QCOMPARE(window->picPortrait->pixmap().size(), QSize(30, 20));
    }

    void closeCaption_data() {
        QTest::addColumn<QString>("pack"); // null: German in effect
        QTest::addColumn<QString>("caption");

        QTest::newRow("German") << QString() << "&Schließen";
        // Empty but not null, so closeCaption() does configure a pack, and the English default
        // shows.
        QTest::newRow("pack without the key") << ""
                                              << "Close";
        QTest::newRow("pack with the key") << "[frmInfo]\nbuttonclose=&Shut"
                                           << "&Shut";
    }

    void closeCaption() {
        QFETCH(QString, pack);
        QFETCH(QString, caption);
        if (pack.isNull())
            f_->start();
        else
            startWithPack(QStringLiteral("English"), pack);
        QCOMPARE(load(QStringLiteral("Wolf"))->btnClose->text(), caption);
    }

    void showForIsModalAndLoadsAnew() {
        f_->folder().writeText(QStringLiteral("info.data"), QStringLiteral("[info]\nWolf=Erster"));
        f_->start();
        f_->window().INFO_BOX_ENTITY = QStringLiteral("Wolf");
        QStringList texts;
        f_->fake().modalDialogs.onShow = [&](QDialog* dialog) {
            // The main window's own, so that it stays above the main window.
            QCOMPARE(dialog->parentWidget(), &f_->window());
            texts.append(
                dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtInfo"))->toPlainText());
            // Placed before it is shown, so up to the frame, which is known
            // only afterwards.
            const QPoint offset =
                dialog->frameGeometry().center() - f_->window().frameGeometry().center();
            QVERIFY(qAbs(offset.x()) <= dialog->frameGeometry().width() - dialog->width());
            QVERIFY(qAbs(offset.y()) <= dialog->frameGeometry().height() - dialog->height());
        };
        frmInfo::showFor(&f_->window());
        f_->folder().writeText(QStringLiteral("info.data"),
                               QStringLiteral("[info]\nWolf=Zweiter Text"));
        frmInfo::showFor(&f_->window());
        QCOMPARE(f_->fake().modalDialogs.shown, QStringList({"frmInfo", "frmInfo"}));
        QCOMPARE(texts, QStringList({"Erster", "Zweiter Text"}));
    }

    void keysClose_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("inText"); // the description box has the focus

        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
        // A text box may take Enter for itself, so closing is tested from inside the description
        // as well.
        QTest::newRow("Enter in the description") << int(Qt::Key_Return) << true;
        QTest::newRow("Esc in the description") << int(Qt::Key_Escape) << true;
    }

    void keysClose() {
        QFETCH(int, key);
        QFETCH(bool, inText);
        f_->start();
        bool closed = false;
        f_->fake().modalDialogs.onShow = [&](QDialog* dialog) {
            auto* window = static_cast<frmInfo*>(dialog);
            QWidget* target = inText ? static_cast<QWidget*>(window->txtInfo) : window->picPortrait;
            QTest::keyClick(target, Qt::Key(key));
            closed = !dialog->isVisible();
        };
        frmInfo::showFor(&f_->window());
        QVERIFY(closed);
    }

    void closeButtonCloses() {
        f_->start();
        f_->fake().modalDialogs.onShow = [](QDialog* dialog) {
            QTest::mouseClick(static_cast<frmInfo*>(dialog)->btnClose, Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        };
        frmInfo::showFor(&f_->window());
        QCOMPARE(f_->fake().modalDialogs.shown, QStringList({"frmInfo"}));
    }
};

QTEST_MAIN(tst_frmInfo)
#include "tst_frmInfo.moc"
