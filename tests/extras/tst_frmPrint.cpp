/*
 * Checks the print dialog and the printout behind it. Most tests use the fake printers, which
 * record a job's device, orientation, document name and page picture; the two PDF tests install
 * the real SystemPrinters for a while and examine the file with poppler's tools. As a rule a test
 * prepares the program folder, calls start(), and then works the dialog's handlers directly, goes
 * through miPrint_Click, or calls PrintForm without any dialog.
 */
#include "MainWindowFixture.h"

#include "extras/frmPrint.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/RegionTable.h"
#include "mapwindow/frmMain.h"
#include "platform/SystemPrinters.h"
#include "platform/fakes/FakePlatform.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class tst_frmPrint : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> f_;

    QStringList listed(const frmPrint& window) const {
        QStringList names;
        for (int i = 0; i < window.cboPrinters->count(); ++i)
            names.append(window.cboPrinters->itemText(i));
        return names;
    }

    // Shows Halvenor's merchants (Olaf) on a blue 1024 x 768 map and prints
    // them on the real PDF printer, which writes pdf instead of asking where;
    // suggested gets the path it offered.
    void printMerchantsToPdf(const QString& pdf, QString* suggested) {
        // The callback stands in for the file dialog: it notes the path offered and answers with
        // the test's own, so no window waits for a user.
        platform::SystemPrinters printers([&](QWidget*, const QString& path) {
            *suggested = path;
            return pdf;
        });
        platform::Printers::install(&printers);
        // Made after printers, so it runs first when the function ends, on an early return from a
        // failed check too. The fake is back in place before the real object is destroyed.
        const auto backToTheFake =
            qScopeGuard([this] { platform::Printers::install(&f_->fake().printers); });

        // pdfHoldsTheTextsAndTheWholeMap() expects a picture of exactly this size in the PDF, so
        // the two have to change together.
        QImage map(1024, 768, QImage::Format_RGB32);
        map.fill(QColor(30, 90, 200)); // a blue map
        map.save(f_->folder().filePath(QStringLiteral("halvenor.jpg")));
        f_->folder().writeText(QStringLiteral("halvenor.data"),
                               QStringLiteral("[merchants]\nOlaf=500,380\n"));
        frmMain& w = f_->start();
        // The caption is passed as the menu has it; the printed header loses the "&" signs and
        // reads "Halvenor: Händler".
        w.ChangeMulti(w.MAP_HALVENOR, w.DATA_HALVENOR, QStringLiteral("merchants"),
                      QStringLiteral("&Halvenor: &Händler"), false);

        frmPrint window(&f_->window());
        window.Form_Load();
        const QStringList names = listed(window);
        QCOMPARE(names.last(), QStringLiteral("PDF"));
        // Taking the last entry works however many other printers are listed before it.
        window.cboPrinters->setCurrentIndex(int(names.size()) - 1);
        window.cboPrinters_Click();
        window.btnPrint_Click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // What a poppler tool writes; false when it is not installed.
    static bool runTool(const QString& program, const QStringList& arguments, QString* output) {
        QProcess tool;
        tool.start(program, arguments);
        if (!tool.waitForStarted())
            return false;
        // Waits at most 30 seconds. The exit code is not looked at, so the callers judge a run by
        // its output.
        tool.waitForFinished(30000);
        *output = QString::fromUtf8(tool.readAllStandardOutput());
        return true;
    }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<MainWindowFixture>();
        // Three known names in a known order; printers.current is a position in this list, counted
        // from 0.
        f_->fake().printers.names = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    }

    void cleanup() { f_.reset(); }

    void printersInCollectionOrder() {
        f_->start();
        // Points at C before the dialog loads, so the 0 expected below can only come from the
        // dialog choosing the first printer itself.
        f_->fake().printers.current = 2;
        frmPrint window(&f_->window());
        window.Form_Load();
        QCOMPARE(listed(window), (QStringList{"A", "B", "C"}));
        QCOMPARE(f_->fake().printers.current, 0); // the first one, not the default
        QVERIFY(window.rbQuerformat->isChecked());

        // Position 2 is C. The handler is then called by hand, as it is throughout these tests, to
        // pass the choice on.
        window.cboPrinters->setCurrentIndex(2);
        window.cboPrinters_Click();
        window.rbHochformat->setChecked(true);
        window.btnPrint_Click();
        QCOMPARE(f_->fake().printers.jobs.size(), 1);
        QCOMPARE(f_->fake().printers.jobs.first().device, QStringLiteral("C"));
        // 1 is portrait, the Hochformat button; 2, further down, is landscape.
        QCOMPARE(f_->fake().printers.jobs.first().orientation, 1);
        QCOMPARE(window.result(), int(QDialog::Accepted));

        frmPrint again(&f_->window()); // landscape again at the next opening
        again.Form_Load();
        QVERIFY(again.rbQuerformat->isChecked());
        again.btnPrint_Click();
        QCOMPARE(f_->fake().printers.jobs.last().orientation, 2);
    }

    void captions_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QStringList>("expected");
        // Three cases: no language set gives German, a pack without a [frmPrint] section gives
        // plain English captions, and a pack with one gives its own texts, "&" signs included.
        QTest::newRow("German") << QString()
                                << QStringList{"Karte Drucken", "Drucker:", "&Querformat",
                                               "&Hochformat",   "&Drucken", "&Abbrechen"};
        QTest::newRow("pack without texts")
            << "[general]\nlanguage=English\n"
            << QStringList{"Print", "Printers", "Landscape", "Portrait", "Print", "Cancel"};
        QTest::newRow("pack texts")
            << "[general]\nlanguage=English\n[frmPrint]\ncaption=Print map\nlabel=Printer:\n"
               "optionlandscape=&Landscape\noptionportrait=P&ortrait\nbuttonprint=&Print\n"
               "buttoncancel=&Cancel\n"
            << QStringList{"Print map", "Printer:", "&Landscape", "P&ortrait", "&Print", "&Cancel"};
    }

    void captions() {
        QFETCH(QString, pack);
        QFETCH(QStringList, expected);
        if (!pack.isEmpty())
            f_->folder().writePack(QStringLiteral("en"), pack);
        f_->start(pack.isEmpty() ? QString() : QStringLiteral("[general]\nlanguage=en\n"));
        frmPrint window(&f_->window());
        window.Form_Load();
        // The order must match the rows of captions_data(): title, printer label, landscape,
        // portrait, print, cancel.
        QCOMPARE((QStringList{window.windowTitle(), window.lblPrinters->text(),
                              window.rbQuerformat->text(), window.rbHochformat->text(),
                              window.btnPrint->text(), window.btnCancel->text()}),
                 expected);
    }

    void escapeClosesWithoutPrinting() {
        frmMain& w = f_->start();
        w.menuAction(QStringLiteral("miPrint"))->setEnabled(true);
        // The fake calls this while the dialog is shown, so the key press ends the dialog and
        // miPrint_Click can return.
        f_->fake().modalDialogs.onShow = [](QDialog* dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        };
        w.miPrint_Click();
        QCOMPARE(f_->fake().modalDialogs.shown, QStringList{QStringLiteral("frmPrint")});
        QVERIFY(f_->fake().printers.jobs.isEmpty());
    }

    void enterPrints() {
        frmMain& w = f_->start();
        f_->fake().modalDialogs.onShow = [](QDialog* dialog) {
            // Nothing is selected or focused first: Enter alone, right after opening, must print.
            QTest::keyClick(dialog, Qt::Key_Return);
        };
        w.miPrint_Click();
        QCOMPARE(f_->fake().printers.jobs.size(), 1);
    }

    void failureIsReported() {
        f_->start();
        // Makes the fake refuse the job with this reason, which the message must repeat next to
        // the quoted name of the chosen printer.
        f_->fake().printers.failWith = QStringLiteral("Drucker nicht bereit");
        frmPrint window(&f_->window());
        window.Form_Load();
        window.cboPrinters->setCurrentIndex(1);
        window.cboPrinters_Click();
        window.btnPrint_Click();
        QCOMPARE(f_->fake().messageBoxes.boxes.size(), 1);
        const auto& box = f_->fake().messageBoxes.last();
        QCOMPARE(box.icon, platform::MessageBoxes::Icon::Critical);
        QVERIFY(box.text.contains(QStringLiteral("\"B\"")));
        QVERIFY(box.text.contains(QStringLiteral("Drucker nicht bereit")));
        QVERIFY(window.result() != int(QDialog::Accepted)); // stays open for another try
    }

    // The map fills the printed client area: no band below it.
    void printoutIsAllMap() {
        QImage map(1024, 768, QImage::Format_RGB32);
        map.fill(QColor(30, 90, 200));
        map.save(f_->folder().filePath(QStringLiteral("halvenor.jpg")));
        frmMain& w = f_->start();
        w.ChangeMulti(w.MAP_HALVENOR, w.DATA_HALVENOR, QStringLiteral("merchants"),
                      QStringLiteral("&Halvenor: &Händler"), false);
        QVERIFY(w.PrintForm(nullptr) == platform::Printers::Outcome::Printed);
        const QImage page = f_->fake().printers.jobs.last().page;
        QCOMPARE(page.size(), w.centralWidget()->size());
        // Samples the middle and the very last row; a band left under the map would show in the
        // last one.
        for (const int y : {page.height() / 2, page.height() - 1}) {
            const QColor c = page.pixelColor(page.width() / 2, y);
            // The map's colour has blue 200 and red 30. The limits leave room for what JPEG
            // changes, and a grey, with its channels equal, cannot be above 150 and below 80 at
            // once.
            QVERIFY2(c.blue() > 150 && c.red() < 80, "the map, not the window's grey");
        }
    }

    // The printout is named after the region menu of the map shown, its
    // caption as it stands without "&", and the day.
    void namedAfterTheRegionShown_data() {
        QTest::addColumn<MenuTable::Map>("map");
        QTest::addColumn<bool>("pack");
        // Two rows for each region in the table, so a region added there is covered without
        // touching this test.
        for (const RegionTable::Region& region : RegionTable::regions()) {
            QTest::addRow("%s, German", region.stem) << region.map << false;
            QTest::addRow("%s, pack", region.stem) << region.map << true;
        }
    }

    void namedAfterTheRegionShown() {
        QFETCH(MenuTable::Map, map);
        QFETCH(bool, pack);
        // Dereferenced without a check, as the rows take their maps from the same table.
        const RegionTable::Region& region = *RegionTable::find(map);
        QString caption = QString::fromUtf8(region.menuCaption);
        if (pack) {
            // For a stem x the menu reads "Map &x", and the document is expected as "Map x", a
            // blank and the day in ISO form. The wording differs from the built-in caption, so the
            // name must come from the pack.
            caption = QStringLiteral("Map &") + QString::fromLatin1(region.stem);
            f_->folder().writePack(QStringLiteral("en"),
                                   QStringLiteral("[general]\nlanguage=English\n[menus]\n") +
                                       QString::fromLatin1(region.menu) + QLatin1Char('=') +
                                       caption + QLatin1Char('\n'));
        }
        frmMain& w = f_->start(pack ? QStringLiteral("[general]\nlanguage=en\n") : QString());
        // Shows a single NPC under the header "Olaf", so a document named after the header instead
        // of the region's menu would fail.
        w.ChangeMulti(w.picturePath(map), w.dataPath(map), QStringLiteral("NPC"),
                      QStringLiteral("Olaf"), false);
        QVERIFY(w.PrintForm(nullptr) == platform::Printers::Outcome::Printed);
        QCOMPARE(f_->fake().printers.jobs.last().documentName,
                 caption.remove(QLatin1Char('&')) + QLatin1Char(' ') +
                     QDate::currentDate().toString(Qt::ISODate));
    }

    void printsTheMapToAPdf() {
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("karte.pdf"));
        QString suggested;
        printMerchantsToPdf(pdf, &suggested);
        // A check that fails inside printMerchantsToPdf() ends only that function, so the test has
        // to stop itself here.
        if (QTest::currentTestFailed())
            return;
        // Named after the map shown and the day.
        QCOMPARE(QFileInfo(suggested).fileName(),
                 "Halvenor " + QDate::currentDate().toString(Qt::ISODate) + ".pdf");

        QProcess render;
        // With -singlefile the picture is named page.png without a page number, the name loaded
        // below. 30 dots an inch keep the page small enough to look at every pixel.
        render.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                      QStringLiteral("-singlefile"), pdf, out.filePath(QStringLiteral("page"))});
        if (!render.waitForStarted())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QVERIFY(render.waitForFinished(30000));
        const QImage page(out.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        QVERIFY(page.width() > page.height()); // landscape
        int blue = 0;
        int gold = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // The same limits as in printoutIsAllMap(), met by the map's blue of (30, 90,
                // 200).
                blue += (c.blue() > 150 && c.red() < 80) ? 1 : 0;
                gold += (c.red() > 200 && c.green() > 170 && c.blue() < 80) ? 1 : 0;
            }
        }
        // A quarter of the page is enough, which leaves room for margins and header but rules out
        // a map shrunk to a corner.
        QVERIFY2(blue > page.width() * page.height() / 4, "the map is on the page");
        // One gold pixel will do, as the header and the label cover little of a page this small.
        QVERIFY2(gold > 0, "the header and the label are on the page");
    }

    // The page is drawn for the printer: names and header as text, the map
    // as its own picture, rather than one picture of the screen.
    void pdfHoldsTheTextsAndTheWholeMap() {
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("karte.pdf"));
        QString suggested;
        printMerchantsToPdf(pdf, &suggested);
        if (QTest::currentTestFailed())
            return;

        QString text;
        QString images;
        // The "-" sends the text to standard output, where runTool() reads it as UTF-8; the
        // encoding asked for has to match or the "ä" checked below would be lost.
        if (!runTool(QStringLiteral("pdftotext"),
                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")},
                     &text) ||
            !runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, &images))
            QSKIP("pdftotext and pdfimages (poppler-utils) are not installed");
        // Found as text, the name must have been drawn as text: pdftotext gets nothing out of a
        // picture of the screen.
        QVERIFY2(text.contains(QStringLiteral("Olaf")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Halvenor: Händler")), qPrintable(text));

        // Below the list's two heading lines: page, number, type, width,
        // height and more, one line a picture.
        QStringList sizes;
        const QStringList lines = images.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines.mid(2)) {
            // The columns are padded with blanks; simplified() reduces each run to one, so that
            // the positions used below hold.
            const QStringList fields = line.simplified().split(QLatin1Char(' '));
            if (fields.size() > 4)
                sizes.append(fields.at(3) + QLatin1Char('x') + fields.at(4));
        }
        // Exactly one picture in its full size. A second picture, or a map scaled down before
        // printing, makes the lists differ.
        QCOMPARE(sizes, QStringList{QStringLiteral("1024x768")});
    }
};

QTEST_MAIN(tst_frmPrint)
#include "tst_frmPrint.moc"
