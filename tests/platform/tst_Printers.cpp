/*
 * Tests the printing classes by running real print jobs into PDF files in temporary folders and
 * reading the bytes back. SystemPrinters takes a callback that answers the save dialog with a
 * path, so a job runs without a user. The tests select the PDF entry at the end of the device
 * list, print a small widget built here, and compare the outcome, the error text and the file. Two
 * regular expressions pull page and picture sizes out of the raw PDF. Some tests change
 * process-wide state, namely environment variables or installed translators, and put it back
 * before they end.
 */
#include "platform/LoadedPrinters.h"
#include "platform/PrintPage.h"
#include "platform/QtTranslations.h"
#include "platform/SystemPrinters.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>
#include <QtTest>

using platform::Printers;
using platform::SystemPrinters;
using Outcome = platform::Printers::Outcome;

// Lets Outcome travel through Qt Test's data tables, where addColumn and QFETCH need a registered
// type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(platform::Printers::Outcome)

namespace {

// A small widget that shows a solid colour.
std::unique_ptr<QWidget> colouredWidget() {
    auto widget = std::make_unique<QWidget>();
    widget->resize(200, 100);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::darkRed);
    widget->setPalette(palette);
    return widget;
}

// The coloured widget with a 64 x 32 picture stretched over its left half,
// a name beside it and, hidden, a second picture.
std::unique_ptr<QWidget> mapWidget() {
    auto widget = colouredWidget();
    // Each label is a child of the widget, which deletes it, so the returned pointer is only
    // borrowed. setScaledContents makes the pixmap fill the label: the 64 x 32 picture is shown at
    // 100 x 100, so its own size and its size on screen differ, and a test can tell which one
    // reached the PDF.
    auto addPicture = [&widget](const QSize& size, const QRect& geometry) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        auto* label = new QLabel(widget.get());
        label->setScaledContents(true);
        label->setPixmap(QPixmap::fromImage(picture));
        label->setGeometry(geometry);
        return label;
    };
    addPicture(QSize(64, 32), QRect(0, 0, 100, 100));
    // hide() marks this label as explicitly hidden. The other labels are merely not shown yet,
    // because nothing ever shows their parent.
    addPicture(QSize(48, 48), QRect(100, 0, 100, 100))->hide();
    auto* name = new QLabel(QStringLiteral("Olaf"), widget.get());
    name->setGeometry(110, 40, 80, 20);
    return widget;
}

// A file that can't be opened gives an empty array, so the callers' checks on its content fail
// instead of needing a separate error path.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page's width and height from the first MediaBox of a PDF.
QSizeF mediaBox(const QByteArray& pdf) {
    // Matches only a box whose origin is 0 0. "/MediaBox [0 0 595 842]" gives 595 by 842; without
    // a match the result is an empty size, which the caller tests for.
    static const QRegularExpression box(
        QStringLiteral("/MediaBox \\[\\s*0 0 ([\\d.]+) ([\\d.]+)\\s*\\]"));
    // Latin-1 turns each byte into exactly one character, so the binary streams in the PDF can't
    // upset the search.
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

// The pixel sizes of the pictures a PDF holds, from their dictionaries.
QList<QSize> imageSizes(const QByteArray& pdf) {
    // Width and Height must follow the subtype directly and in this order. "/Subtype /Image /Width
    // 64 /Height 32" yields QSize(64, 32).
    static const QRegularExpression image(
        QStringLiteral("/Subtype /Image\\s*/Width (\\d+)\\s*/Height (\\d+)"));
    QList<QSize> sizes;
    for (const QRegularExpressionMatch& match : image.globalMatch(QString::fromLatin1(pdf)))
        sizes.append(QSize(match.captured(1).toInt(), match.captured(2).toInt()));
    return sizes;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row.
class tst_Printers : public QObject {
    Q_OBJECT

private slots:
    void deviceNamesEndWithPdf();
    void moduleBringsThePrinters();
    void withoutModuleNothingPrints();
    void currentIndexIgnoresOutOfRange();
    void orientationIgnoresUnknownValues();
    void fitCentred_data();
    void fitCentred();
    void renderIntoPdf();
    void renderWithoutWidgetFails();
    void pageDrawnForThePrinter();
    void printToPdf_data();
    void printToPdf();
    void pdfFileSuggestedInTheDocumentsFolder();
    void qtDialogsSpeakTheUsersLanguage();
};

void tst_Printers::deviceNamesEndWithPdf() {
    // The other tests rely on this order: they reach the PDF entry as size - 1. With two system
    // printers that is index 2, with none it is index 0.
    const QStringList names = SystemPrinters().deviceNames();
    QCOMPARE(names, QPrinterInfo::availablePrinterNames() << "PDF");
}

void tst_Printers::moduleBringsThePrinters() {
    platform::LoadedPrinters printers(QStringLiteral(ZORVAT_PRINT_MODULE));
    QVERIFY2(printers.loaded(), qPrintable(printers.loadError()));
    QCOMPARE(printers.deviceNames(), QPrinterInfo::availablePrinterNames() << "PDF");
    // Set on the wrapper and read from the object it loaded, which shows that the call is passed
    // on.
    printers.setOrientation(Printers::kLandscape);
    QCOMPARE(printers.loaded()->orientation(), Printers::kLandscape);
}

void tst_Printers::withoutModuleNothingPrints() {
    platform::LoadedPrinters printers(QStringLiteral("/no/such/folder/zorvat-print"));
    QVERIFY(!printers.loaded());
    QVERIFY(!printers.loadError().isEmpty());
    QVERIFY(printers.deviceNames().isEmpty());
    // With no module the device list is empty, yet index 0 and the orientation can still be set
    // and read back, so callers need no special case before they print.
    printers.setCurrentIndex(0);
    QCOMPARE(printers.currentIndex(), 0);
    printers.setOrientation(Printers::kLandscape);
    QCOMPARE(printers.orientation(), Printers::kLandscape);
    const auto widget = colouredWidget();
    QString error;
    QCOMPARE(printers.printWidget(widget.get(), QStringLiteral("Karte"), &error), Outcome::Failed);
    // The reason why loading failed has to show up again in the error of the print job.
    QVERIFY(error.contains(printers.loadError()));
}

void tst_Printers::currentIndexIgnoresOutOfRange() {
    SystemPrinters printers;
    const int last = int(printers.deviceNames().size()) - 1;
    QCOMPARE(printers.currentIndex(), 0);
    printers.setCurrentIndex(last);
    QCOMPARE(printers.currentIndex(), last);
    // One past the end and one before the start are both ignored: the index stays at the last
    // entry and is not clamped or reset.
    printers.setCurrentIndex(last + 1);
    printers.setCurrentIndex(-1);
    QCOMPARE(printers.currentIndex(), last);
}

void tst_Printers::orientationIgnoresUnknownValues() {
    SystemPrinters printers;
    QCOMPARE(printers.orientation(), Printers::kPortrait);
    printers.setOrientation(Printers::kLandscape);
    QCOMPARE(printers.orientation(), Printers::kLandscape);
    // 0 and 3 are tried while landscape is set, so a fall back to the initial portrait would be
    // noticed.
    printers.setOrientation(0);
    printers.setOrientation(3);
    QCOMPARE(printers.orientation(), Printers::kLandscape);
    printers.setOrientation(Printers::kPortrait);
    QCOMPARE(printers.orientation(), Printers::kPortrait);
}

void tst_Printers::fitCentred_data() {
    QTest::addColumn<QSizeF>("content");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QRectF>("placed");

    // The smaller of the two ratios decides: min(100/200, 400/100) = 0.5 makes 100 x 50, and the
    // spare height puts it at y = (400 - 50) / 2 = 175.
    QTest::newRow("wide on tall") << QSizeF(200, 100) << QRectF(0, 0, 100, 400)
                                  << QRectF(0, 175, 100, 50);
    QTest::newRow("tall on wide") << QSizeF(100, 200) << QRectF(0, 0, 400, 100)
                                  << QRectF(175, 0, 50, 100);
    // Content may grow as well: min(300/10, 200/10) = 20 gives 200 x 200, centred at x = (300 -
    // 200) / 2 = 50.
    QTest::newRow("enlarged") << QSizeF(10, 10) << QRectF(0, 0, 300, 200)
                              << QRectF(50, 0, 200, 200);
    // The area's own origin counts: 2 x 1 grows by 20 to 40 x 20, and y is 20 + (40 - 20) / 2 =
    // 30.
    QTest::newRow("offset area") << QSizeF(2, 1) << QRectF(10, 20, 40, 40)
                                 << QRectF(10, 30, 40, 20);
    // A width of zero has no usable ratio; the expected answer is a null rectangle.
    QTest::newRow("empty content") << QSizeF(0, 50) << QRectF(0, 0, 100, 100) << QRectF();
}

void tst_Printers::fitCentred() {
    QFETCH(QSizeF, content);
    QFETCH(QRectF, area);
    QFETCH(QRectF, placed);
    QCOMPARE(platform::fitCentred(content, area), placed);
}

void tst_Printers::renderIntoPdf() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.pdf");
    const auto widget = mapWidget();
    {
        // The block ends the writer's life before the file is read, so that the PDF is complete on
        // disk by then.
        QPdfWriter writer(path);
        QString error;
        QVERIFY2(platform::renderWidgetToPage(widget.get(), &writer, &error), qPrintable(error));
    }
    const QByteArray pdf = readAll(path);
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(pdf.contains("/Image")); // the widget's picture went in as a picture
}

void tst_Printers::renderWithoutWidgetFails() {
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("page.pdf"));
    QString error;
    QVERIFY(!platform::renderWidgetToPage(nullptr, &writer, &error));
    QVERIFY(!error.isEmpty());
}

// A printer page gets the widget drawn at its own resolution: a stretched
// picture at its own size (a hidden one not at all) and the text as text,
// not one picture of the widget.
void tst_Printers::pageDrawnForThePrinter() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.pdf");
    // The callback holds path by reference, so path must be declared before printers and outlive
    // it.
    SystemPrinters printers([&](QWidget*, const QString&) { return path; });
    printers.setCurrentIndex(int(printers.deviceNames().size()) - 1);
    const auto widget = mapWidget();
    QString error;
    QCOMPARE(printers.printWidget(widget.get(), QStringLiteral("Karte"), &error), Outcome::Printed);
    const QByteArray pdf = readAll(path);
    // Exactly one picture is expected. A 100 x 100 entry would mean the stretched size was used, a
    // 48 x 48 one that the hidden label was drawn, and 200 x 100 that the whole widget went in as
    // an image.
    QCOMPARE(imageSizes(pdf), QList<QSize>{QSize(64, 32)});
    QVERIFY2(pdf.contains("/FontFile2"), "the name went in as text, in its font");
}

void tst_Printers::printToPdf_data() {
    QTest::addColumn<QString>("chosen"); // what the save dialog answers; "@" is a fresh folder
    QTest::addColumn<int>("orientation");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("portrait") << "@/map.pdf" << Printers::kPortrait << Outcome::Printed;
    QTest::newRow("landscape") << "@/map.pdf" << Printers::kLandscape << Outcome::Printed;
    QTest::newRow("cancelled") << "" << Printers::kPortrait << Outcome::Cancelled;
    QTest::newRow("unwritable") << "@/no/such/folder/map.pdf" << Printers::kPortrait
                                << Outcome::Failed;
}

void tst_Printers::printToPdf() {
    QFETCH(QString, chosen);
    QFETCH(int, orientation);
    QFETCH(Outcome, outcome);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // "@/map.pdf" becomes a path in this row's own folder, while the empty answer contains no "@"
    // and stays empty, which stands for a cancelled dialog.
    const QString path = chosen.replace(QLatin1Char('@'), dir.path());
    int asked = 0;
    SystemPrinters printers([&](QWidget*, const QString&) {
        ++asked;
        return path;
    });
    printers.setCurrentIndex(int(printers.deviceNames().size()) - 1);
    printers.setOrientation(orientation);
    const auto widget = colouredWidget();

    // The expected warning must be announced before printing. Qt Test also fails the row if the
    // warning never comes.
    if (outcome == Outcome::Failed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QPainter::begin"));
    QString error;
    QCOMPARE(printers.printWidget(widget.get(), QStringLiteral("Karte"), &error), outcome);
    // The dialog is asked once in every row, also when the job is cancelled or fails.
    QCOMPARE(asked, 1);
    switch (outcome) {
    // The braces keep page local to this case; without them the later labels would jump past its
    // initialisation, which C++ forbids.
    case Outcome::Printed: {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QSizeF page = mediaBox(readAll(path));
        QVERIFY(!page.isEmpty());
        // Compares two truths: a page wider than it is high must go with landscape, and any other
        // with portrait.
        QCOMPARE(page.width() > page.height(), orientation == Printers::kLandscape);
        break;
    }
    case Outcome::Cancelled:
        // A cancelled job leaves no file behind in the folder.
        QVERIFY(QDir(dir.path()).isEmpty());
        break;
    case Outcome::Failed:
        QVERIFY(error.contains("\"PDF\""));
        break;
    }
}

void tst_Printers::pdfFileSuggestedInTheDocumentsFolder() {
    // A home of its own, with a documents folder.
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // QStandardPaths derives the documents folder from HOME and from a user-dirs.dirs file in the
    // configuration folder. Both variables are redirected, or the user's own settings could decide
    // the result.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());

    QStringList suggested;
    SystemPrinters printers([&](QWidget*, const QString& path) {
        suggested.append(path);
        // The empty answer cancels the job, so only the suggested path is recorded and nothing is
        // written.
        return QString();
    });
    printers.setCurrentIndex(int(printers.deviceNames().size()) - 1);
    const auto widget = colouredWidget();
    const Outcome outcome = printers.printWidget(widget.get(), "Halvenor 2024-05-01", nullptr);
    // With the documents folder gone, the second job must suggest the home folder itself. rmdir
    // works here because the folder is still empty.
    QDir(home.path()).rmdir(QStringLiteral("Documents"));
    printers.printWidget(widget.get(), "Halvenor 2024-05-01", nullptr);
    // The environment is restored before the comparisons, since a failing QCOMPARE leaves the
    // function at once and later tests would inherit the temporary home.
    qputenv("HOME", savedHome);
    // A null array means the variable was not set at all, so it is removed again instead of being
    // set to an empty value.
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);

    QCOMPARE(outcome, Outcome::Cancelled);
    QCOMPARE(suggested, QStringList({home.filePath("Documents/Halvenor 2024-05-01.pdf"),
                                     home.filePath("Halvenor 2024-05-01.pdf")}));
}

// Qt's own dialogs and buttons follow the user's locale, as the system's did.
void tst_Printers::qtDialogsSpeakTheUsersLanguage() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    QTranslator* translator = platform::installQtTranslations(QLocale(QLocale::German));
    QVERIFY(translator);

    QMessageBox box(QMessageBox::Critical, "Fehler", "Text", QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QFileDialog dialog;
    // Only Qt's own dialog has child widgets such as the label looked up below; a native one would
    // offer nothing to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(lookIn);
    QCOMPARE(lookIn->text(), QStringLiteral("Suchen in:"));
    QCOMPARE(SystemPrinters::pdfDialogTitle(), QStringLiteral("In PDF-Datei drucken"));

    QCoreApplication::removeTranslator(translator);
    delete translator;
    // The title is looked up on each call, so it returns to the source text once the translator is
    // gone.
    QCOMPARE(SystemPrinters::pdfDialogTitle(), QStringLiteral("Print to File (PDF)"));
    // The C locale needs no catalogue, so the result here is null and not a failure to load.
    QVERIFY(!platform::installQtTranslations(QLocale::c()));
}

// The generated main() creates the application object before any test runs; widgets can't be built
// without it.
QTEST_MAIN(tst_Printers)
#include "tst_Printers.moc"
