// The map views on generated data, each followed by the repaint it causes:
// the all-markers view of 81 markers (German and with a language pack of
// 20,000 entities), also with names as the data generator makes them and the
// markers spread over the whole map, the redraw after a resize of 54 markers
// with labels, and a 54-marker view after one section of 8,100 keys has been
// shown.
//
//   build/bench/bench_Views --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "app/ProgramWindows.h"
#include "controls/Twips.h"
#include "controls/ctlLocation.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"
#include "support/Cp1252.h"
#include "support/Language.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

namespace {

constexpr int kViewKeys = 81;
constexpr int kResizeKeys = 54;
constexpr int kHugeKeys = 8100;
constexpr int kPackEntities = 20000;

const QString kMulti81A = QStringLiteral("merchants");
const QString kMulti81B = QStringLiteral("teachers");
const QString kLabels54A = QStringLiteral("creatures");
const QString kLabels54B = QStringLiteral("hunters");
const QString kHuge = QStringLiteral("everything");
const QString kSpreadA = QStringLiteral("npc");
const QString kSpreadB = QStringLiteral("quest npcs");
const QString kHeader = QStringLiteral("&Halvenor: &Händler");

QString germanName(int serial) {
    static const char16_t* const words[] = {u"Händler", u"Jäger",   u"Wächter",
                                            u"Bär",     u"Söldner", u"Fährmann"};
    return QString::fromUtf16(words[serial % 6]) +
           QStringLiteral(" %1").arg(serial, 5, 10, QLatin1Char('0'));
}

QString englishName(int serial) {
    static const char* const words[] = {"Trader", "Hunter",    "Warden",
                                        "Bear",   "Mercenary", "Ferryman"};
    return QString::fromLatin1(words[serial % 6]) +
           QStringLiteral(" %1").arg(serial, 5, 10, QLatin1Char('0'));
}

// Names as the data generator makes them: a trade and a first name, a first
// name and an epithet, or a first name and a family name; German with its
// umlauts, and the pack's English for each.
struct Generated {
    QString german;
    QString english;
};

Generated generatedName(int serial) {
    static const std::pair<const char16_t*, const char16_t*> trades[] = {
        {u"Brunnenwirt", u"Innkeeper"},    {u"Holzfällerin", u"Woodcutter"},
        {u"Schreiberin", u"Scribe"},       {u"Steinmetz", u"Stonemason"},
        {u"Kräuterfrau", u"Herbwife"},     {u"Fährmann", u"Ferryman"},
        {u"Hauptmann", u"Captain"},        {u"Bettlerin", u"Beggar"},
        {u"Priesterin", u"Priestess"},     {u"Zimmermann", u"Carpenter"},
        {u"Waffenhändler", u"Arms dealer"}};
    static const std::pair<const char16_t*, const char16_t*> epithets[] = {
        {u"die Schweigsame", u"the Silent"}, {u"der Fromme", u"the Pious"},
        {u"der Hinkende", u"the Lame"},      {u"die Einäugige", u"the One-eyed"},
        {u"der Kahle", u"the Bald"},         {u"die Grimmige", u"the Grim"}};
    static const char16_t* const firstNames[] = {
        u"Oskar",   u"Engelbert", u"Lambert",  u"Cyprian", u"Adele",   u"Sintram",
        u"Helene",  u"Dietlind",  u"Wolfhart", u"Hilda",   u"Gundolf", u"Kreszenz",
        u"Rüdiger", u"Björn",     u"Solveig",  u"Mära",    u"Jörg"};
    static const char16_t* const familyNames[] = {u"Fichtenhain", u"Moosgrund",  u"Haselbach",
                                                  u"Erlenberg",   u"Steinbrück", u"Riedhain",
                                                  u"Tannenrode"};
    const QString first = QString::fromUtf16(firstNames[serial % 17]);
    switch (serial % 3) {
    case 0: {
        const auto& trade = trades[(serial / 3) % 11];
        return {QString::fromUtf16(trade.first) + QLatin1Char(' ') + first,
                QString::fromUtf16(trade.second) + QLatin1Char(' ') + first};
    }
    case 1: {
        const auto& epithet = epithets[(serial / 3) % 6];
        return {first + QLatin1Char(' ') + QString::fromUtf16(epithet.first),
                first + QLatin1Char(' ') + QString::fromUtf16(epithet.second)};
    }
    default: {
        const QString family = QString::fromUtf16(familyNames[(serial / 3) % 7]);
        return {first + QLatin1Char(' ') + family, first + QLatin1Char(' ') + family};
    }
    }
}

void writeText(const QString& path, QString text) {
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Cp1252::encode(text)) < 0)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// One section of keys with names from first on, spread over the picture; every
// ninth marked.
QString section(const QString& kind, int first, int count) {
    QString text = QLatin1Char('[') + kind + QStringLiteral("]\n");
    for (int k = 0; k < count; ++k) {
        const int serial = first + k;
        text += germanName(serial) + QStringLiteral("=%1,%2%3\n")
                                         .arg(40 + (serial * 97) % 940)
                                         .arg(40 + (serial * 59) % 690)
                                         .arg(k % 9 == 4 ? QStringLiteral(",*") : QString());
    }
    return text;
}

// A section of 81 generated names, one marker in each cell of a 9 x 9 grid
// over the whole picture, edges included, so labels flip sides at both.
QString spreadSection(const QString& kind, int first) {
    QString text = QLatin1Char('[') + kind + QStringLiteral("]\n");
    for (int k = 0; k < kViewKeys; ++k) {
        const int serial = first + k;
        const int column = k % 9;
        const int row = k / 9;
        text +=
            generatedName(serial).german + QStringLiteral("=%1,%2%3\n")
                                               .arg(4 + column * 126 + (serial * 37) % 11)
                                               .arg(4 + row * 94 + (serial * 23) % 9)
                                               .arg(k % 9 == 4 ? QStringLiteral(",*") : QString());
    }
    return text;
}

// The program folder: Halvenor holds the sections of the views, the other
// maps one small section each; the English pack names 20,000 entities, among
// them, spread over the file, those of the views.
void writeProgramFolder(const QString& folder) {
    QString halvenor;
    halvenor += section(kMulti81A, 0, kViewKeys);
    halvenor += section(kMulti81B, kViewKeys, kViewKeys);
    halvenor += section(kLabels54A, 2 * kViewKeys, kResizeKeys);
    halvenor += section(kLabels54B, 2 * kViewKeys + kResizeKeys, kResizeKeys);
    halvenor += section(kHuge, 0, kHugeKeys);
    halvenor += spreadSection(kSpreadA, 0);
    halvenor += spreadSection(kSpreadB, kViewKeys);
    writeText(folder + QStringLiteral("/halvenor.data"), halvenor);
    for (const char* map : {"kelstrand", "durashi", "ulmarak", "ancestors"})
        writeText(folder + QLatin1Char('/') + QLatin1String(map) + QStringLiteral(".data"),
                  section(QStringLiteral("creatures"), 0, 10));
    writeText(folder + QStringLiteral("/info.data"), QStringLiteral("[info]\n"));

    QImage picture(1024, 768, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int y = 0; y < 768; y += 32) {
        for (int x = 0; x < 1024; x += 32)
            painter.fillRect(x, y, 32, 32, QColor(40 + (x * 7 + y) % 90, 110 + (y % 60), 70));
    }
    painter.end();
    for (const char* map : {"halvenor", "kelstrand", "durashi", "ulmarak", "ancestors"})
        picture.save(folder + QLatin1Char('/') + QLatin1String(map) + QStringLiteral(".jpg"));

    QString pack = QStringLiteral("[general]\nlanguage=English\n\n[entities]\n");
    // The views' names sit among the others, one every so many entries.
    const int viewNames = 2 * kViewKeys + 2 * kResizeKeys;
    const int stride = kPackEntities / viewNames;
    for (int i = 0; i < kPackEntities; ++i) {
        const int serial = i % stride == 0 && i / stride < viewNames ? i / stride : 10000 + i;
        pack += germanName(serial) + QLatin1Char('=') + englishName(serial) + QLatin1Char('\n');
        // The generated names of the spread views, spread as well.
        if (i % stride == 1 && i / stride < 2 * kViewKeys) {
            const Generated name = generatedName(i / stride);
            pack += name.german + QLatin1Char('=') + name.english + QLatin1Char('\n');
        }
    }
    writeText(folder + QStringLiteral("/LANG/English/English.lng"), pack);
    writeText(folder + QStringLiteral("/zorvat.ini"), QStringLiteral("[general]\nlanguage=\n"));
}

// Counts the paint events of the map picture, which every view repaints.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

QString programFolder;
frmMain* mainWindow = nullptr;
PaintCounter* counter = nullptr;

// Delivers the pending repaint, as the event loop would after a click.
void repaint() {
    QApplication::processEvents();
}

// Markers or name labels.
template <class Widgets> int visible(const Widgets& widgets) {
    return int(std::count_if(widgets.begin(), widgets.end(),
                             [](const QWidget* w) { return !w->isHidden(); }));
}

void setPack(bool pack) {
    if (pack) {
        gLanguage = QStringLiteral("English");
        gLangName = QStringLiteral("English");
        gLangFile = programFolder + QStringLiteral("/LANG/English/English.lng");
    } else {
        gLanguage = QStringLiteral("Deutsch");
        gLangName = QStringLiteral("Deutsch");
        gLangFile = QStringLiteral("*");
    }
    BuildTranslationTable();
}

void showView(frmMain& window, const QString& kind, bool noLabel = false) {
    window.ChangeMulti(window.MAP_HALVENOR, window.DATA_HALVENOR, kind, kHeader, noLabel);
}

// Two views of one kind's size taking turns, each with its repaint; checks
// that every one showed all its markers and labels and was painted.
void alternateViews(benchmark::State& state, frmMain& window, const QString& a, const QString& b,
                    int markers) {
    showView(window, b);
    repaint();
    bool second = false;
    int shown = 0;
    int labels = 0;
    const int paintsBefore = counter->paints;
    for (auto _ : state) {
        showView(window, second ? b : a);
        repaint();
        second = !second;
        shown = visible(window.DOT);
        labels = visible(window.lblDOT);
        if (shown != markers || labels != markers) {
            state.SkipWithError("the view did not show all its markers and labels");
            break;
        }
    }
    if (counter->paints - paintsBefore < int(state.iterations()))
        state.SkipWithError("not every view was painted");
    state.counters["markers"] = shown;
}

double smallest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void AllMarkersView81_Goal8msMedian(benchmark::State& state) {
    const bool pack = state.range(0) != 0;
    setPack(pack);
    alternateViews(state, *mainWindow, kMulti81A, kMulti81B, kViewKeys);
    // The names of the view shown last, in the language in effect.
    const QString first = mainWindow->DOT.at(0)->Desc();
    const bool translated = first == englishName(0) || first == englishName(kViewKeys);
    const bool german = first == germanName(0) || first == germanName(kViewKeys);
    if (pack ? !translated : !german)
        state.SkipWithError("the names are not in the language in effect");
    setPack(false);
}
BENCHMARK(AllMarkersView81_Goal8msMedian)
    ->ArgName("pack")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

// The same views with the names the data generator makes and the markers
// over the whole map, every label shown.
void AllMarkersView81_SpreadGeneratedNames_Goal8msMedian(benchmark::State& state) {
    const bool pack = state.range(0) != 0;
    setPack(pack);
    alternateViews(state, *mainWindow, kSpreadA, kSpreadB, kViewKeys);
    const QString first = mainWindow->DOT.at(0)->Desc();
    const bool translated =
        first == generatedName(0).english || first == generatedName(kViewKeys).english;
    const bool german =
        first == generatedName(0).german || first == generatedName(kViewKeys).german;
    if (pack ? !translated : !german)
        state.SkipWithError("the names are not in the language in effect");
    setPack(false);
}
BENCHMARK(AllMarkersView81_SpreadGeneratedNames_Goal8msMedian)
    ->ArgName("pack")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

// The window alternates between two sizes; each resize lays the window out
// and draws the 54 markers with their labels anew from the data file.
void ResizeRedraw54Labels_Goal16ms(benchmark::State& state) {
    frmMain& window = *mainWindow;
    window.resize(1024, 700);
    showView(window, kLabels54A);
    repaint();
    bool smaller = false;
    const int paintsBefore = counter->paints;
    for (auto _ : state) {
        smaller = !smaller;
        window.resize(smaller ? QSize(1000, 680) : QSize(1024, 700));
        repaint();
        if (Twips::width(window.imgMap) != window.outerWidthTwips() - 90 ||
            visible(window.lblDOT) != kResizeKeys) {
            state.SkipWithError("the resize did not redraw the view");
            break;
        }
    }
    if (counter->paints - paintsBefore < int(state.iterations()))
        state.SkipWithError("not every redraw was painted");
    window.resize(1024, 700);
}
BENCHMARK(ResizeRedraw54Labels_Goal16ms)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

// A 54-marker view in a window that has shown 8,100 keys once (huge:1) and in
// one that has not (huge:0). Goal: both cost the same.
void View54AfterHugeView_GoalAsWithout(benchmark::State& state) {
    const bool huge = state.range(0) != 0;
    ProgramWindows windows;
    frmMain window(programFolder, windows);
    if (!window.Form_Initialize()) {
        state.SkipWithError("the program folder did not start");
        return;
    }
    window.resize(1024, 700);
    PaintCounter paints(window.imgMap);
    PaintCounter* const mainCounter = counter;
    counter = &paints;
    if (huge) {
        showView(window, kHuge);
        repaint();
    }
    // The slots the huge view needed, before later views clear them.
    const qsizetype hugeSlots = window.DOT.size();
    state.counters["slots"] = double(hugeSlots);
    alternateViews(state, window, kLabels54A, kLabels54B, kResizeKeys);
    counter = mainCounter;
    if (huge && hugeSlots < kHugeKeys)
        state.SkipWithError("the huge view did not show its keys");
}
BENCHMARK(View54AfterHugeView_GoalAsWithout)
    ->ArgName("huge")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::FakePlatform fake;
    fake.registry.setLanguage(QStringLiteral("DEU"));

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    programFolder = dir.path();
    writeProgramFolder(programFolder);
    // IniOps compares a file changed within the last two seconds byte for
    // byte at every call; the program's files are old, so let these age.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));

    int status = 0;
    {
        ProgramWindows windows;
        frmMain window(programFolder, windows);
        if (!window.Form_Initialize()) {
            std::fprintf(stderr, "the program folder did not start\n");
            return 1;
        }
        window.resize(1024, 700);
        repaint();
        PaintCounter paints(window.imgMap);
        mainWindow = &window;
        counter = &paints;

        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            status = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        mainWindow = nullptr;
        counter = nullptr;
    }
    return status;
}
