// The search over all maps on generated data: five region data files of 60
// sections x 81 keys, with a language pack that translates every name and
// brings its own description file. Building the cache, a names search that
// hits only the last record and find-again are the heaviest work of the
// program; the first search of a run does the first two inside one click.
//
//   build/bench/bench_Search --benchmark_min_time=0.5

#include "app/ProgramWindows.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"
#include "search/Finder.h"
#include "search/frmFind.h"
#include "support/Cp1252.h"
#include "support/IniOps.h"
#include "support/Language.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

constexpr int kMaps = 5;
constexpr int kSections = 60;
constexpr int kKeys = 81;

const std::array<const char*, 5> kDataFiles = {"halvenor", "kelstrand", "durashi", "ulmarak",
                                               "ancestors"};

// German first words and the pack's words for them.
const std::array<std::pair<const char16_t*, const char16_t*>, 12> kWords = {{
    {u"Händler", u"Trader"},
    {u"Jäger", u"Hunter"},
    {u"Wächter", u"Warden"},
    {u"Schmied", u"Smith"},
    {u"Bär", u"Bear"},
    {u"Wolf", u"Wolfie"},
    {u"Höhlenbewohner", u"Cave dweller"},
    {u"Kräuterfrau", u"Herbwife"},
    {u"Söldner", u"Mercenary"},
    {u"Fährmann", u"Ferryman"},
    {u"Großmeister", u"Grandmaster"},
    {u"Lehrling", u"Apprentice"},
}};

const std::array<const char16_t*, 8> kNames = {u"Gorm", u"Ilse", u"Brandt", u"Öde",
                                               u"Ulf",  u"Mära", u"Kurt",   u"Zenzi"};

struct Entity {
    QString german;
    QString translated;
};

// Everything the program folder holds, written once.
class SearchFixture {
public:
    explicit SearchFixture(const QString& folder) : folder_(folder) {}

    void write() {
        QString pack = QStringLiteral("[general]\nlanguage=English\n\n[entities]\n"
                                      "Halvenor=Halvenor\nKelstrand=Kelstrand\nDurashi=Durashi\n"
                                      "Ul Marak=Ul Marak\nTempel von=Temple of\n");
        QString info = QStringLiteral("[info]\n");
        QString translatedInfo = QStringLiteral("[info]\n");
        int serial = 0;
        for (int m = 0; m < kMaps; ++m) {
            QString data;
            for (int s = 0; s < kSections; ++s) {
                const QString kind = QStringLiteral("kind %1").arg(s, 2, 10, QLatin1Char('0'));
                data += QLatin1Char('[') + kind + QStringLiteral("]\n");
                for (int k = 0; k < kKeys; ++k) {
                    // Every ninth key of a section after the first links to
                    // the same entity in the section before it.
                    if (s > 0 && k % 9 == 4) {
                        const Entity& linked = previous_.at(k);
                        data += linked.german +
                                QStringLiteral("=#,kind %1\n").arg(s - 1, 2, 10, QLatin1Char('0'));
                        current_.append(linked);
                        continue;
                    }
                    const Entity entity = makeEntity(serial++);
                    const QString star = k % 40 == 39 ? QStringLiteral("*") : QString();
                    data += star + entity.german +
                            QStringLiteral("=%1,%2\n")
                                .arg((serial * 37) % 1024)
                                .arg((serial * 53) % 768);
                    pack +=
                        entity.german + QLatin1Char('=') + entity.translated + QLatin1Char('\n');
                    // Every seventh description links to the one before it.
                    const QString before = makeEntity(serial - 2).german;
                    if (serial % 7 == 0 && serial > 1) {
                        info += entity.german + QStringLiteral("=#") + before + QLatin1Char('\n');
                        translatedInfo +=
                            entity.german + QStringLiteral("=#") + before + QLatin1Char('\n');
                    } else {
                        info += entity.german + QStringLiteral("=Lebt in einer Höhle bei ") +
                                before + QStringLiteral(".\\nGefährlich.\n");
                        translatedInfo += entity.german + QStringLiteral("=Lives in a cave by ") +
                                          entity.translated + QStringLiteral(".\\nDangerous.\n");
                    }
                    current_.append(entity);
                    last = entity;
                }
                previous_ = current_;
                current_.clear();
            }
            writeText(QString::fromLatin1(kDataFiles[std::size_t(m)]) + QStringLiteral(".data"),
                      data);
            writePicture(QString::fromLatin1(kDataFiles[std::size_t(m)]) + QStringLiteral(".jpg"));
        }
        entities = serial;
        writeText(QStringLiteral("info.data"), info);
        writeText(QStringLiteral("LANG/English/info.data"), translatedInfo);
        writeText(QStringLiteral("LANG/English/English.lng"), pack);
        writeText(QStringLiteral("zorvat.ini"), QStringLiteral("[general]\nlanguage=English\n"));
    }

    Entity last; // the last record of the cache
    int entities = 0;

private:
    static Entity makeEntity(int serial) {
        const auto& word = kWords[std::size_t(serial) % kWords.size()];
        const QString name = QString::fromUtf16(kNames[std::size_t(serial / 12) % kNames.size()]);
        const QString number = QStringLiteral(" %1").arg(serial, 5, 10, QLatin1Char('0'));
        return {QString::fromUtf16(word.first) + QLatin1Char(' ') + name + number,
                QString::fromUtf16(word.second) + QLatin1Char(' ') + name + number};
    }

    void writeText(const QString& relative, QString text) {
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        const QString path = folder_ + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Cp1252::encode(text)) < 0)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }

    void writePicture(const QString& relative) {
        QImage picture(1024, 768, QImage::Format_RGB32);
        picture.fill(QColor(60, 110, 70));
        picture.save(folder_ + QLatin1Char('/') + relative);
    }

    QString folder_;
    QList<Entity> previous_;
    QList<Entity> current_;
};

frmMain* mainWindow = nullptr;
const SearchFixture* fixture = nullptr;

void buildCache() {
    EmptyFinder();
    frmFind window(mainWindow);
    for (const auto& [data, map] :
         {std::pair{&mainWindow->DATA_HALVENOR, &mainWindow->MAP_HALVENOR},
          std::pair{&mainWindow->DATA_KELSTRAND, &mainWindow->MAP_KELSTRAND},
          std::pair{&mainWindow->DATA_DURASHI, &mainWindow->MAP_DURASHI},
          std::pair{&mainWindow->DATA_ULMARAK, &mainWindow->MAP_ULMARAK},
          std::pair{&mainWindow->DATA_ancestors, &mainWindow->MAP_ancestors}})
        window.CacheEntities(*data, *map);
    gFinderBuilt = true;
}

void CacheEntities_FiveMaps(benchmark::State& state) {
    for (auto _ : state)
        buildCache();
    state.counters["records"] = double(Finder.size() - 1);
}
BENCHMARK(CacheEntities_FiveMaps)->Unit(benchmark::kMillisecond);

// A names search with the pack in effect whose only hit is the last record:
// the walk of the first search of a run, and a later one.
void NamesSearch_PackLastRecord(benchmark::State& state) {
    buildCache();
    const QList<FinderEntry> built = Finder;
    const bool first = state.range(0) != 0;
    const QString text = fixture->last.translated.toUpper();
    int hit = -1;
    for (auto _ : state) {
        if (first) {
            // A new run: nothing kept from an earlier walk.
            state.PauseTiming();
            EmptyFinder();
            Finder = built;
            gFinderBuilt = true;
            state.ResumeTiming();
        }
        hit = FindEntity(0, text, 0);
        benchmark::DoNotOptimize(hit);
    }
    if (hit != Finder.size() - 1)
        state.SkipWithError("the search did not hit the last record");
}
BENCHMARK(NamesSearch_PackLastRecord)
    ->ArgName("first")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

void DescriptionsSearch_LastRecord(benchmark::State& state) {
    buildCache();
    // The last record's own text; a linked description may share it.
    const QString text = Finder.last().Info.toUpper();
    int hit = -1;
    for (auto _ : state) {
        hit = FindEntity(0, text, 1);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = hit;
    if (hit < Finder.size() - 10)
        state.SkipWithError("the search hit too early");
}
BENCHMARK(DescriptionsSearch_LastRecord)->Unit(benchmark::kMillisecond);

// The first search of a run, as the click runs it: the cache, the walk and
// the display of the hit. With coldFiles the INI files are parsed anew too,
// as none of the data files has been read before it in a run that starts
// with a search.
void firstSearch(benchmark::State& state, bool coldFiles) {
    for (auto _ : state) {
        state.PauseTiming();
        EmptyFinder();
        if (coldFiles)
            IniOps::resetForTests();
        state.ResumeTiming();
        frmFind window(mainWindow);
        window.Form_Load();
        window.txtFind->setText(fixture->last.translated);
        window.btnFind_Click();
    }
    if (gFindPos != Finder.size() - 1 || gLastView.Item != fixture->last.translated)
        state.SkipWithError("the search did not show the last record");
}

// Goal: at most 50 ms for the first search on the big world, the files
// parsed inside it.
void FirstSearch_BigWorld_FilesParsedInside_Goal50ms(benchmark::State& state) {
    firstSearch(state, true);
}
BENCHMARK(FirstSearch_BigWorld_FilesParsedInside_Goal50ms)->Unit(benchmark::kMillisecond);

void FirstSearch_BigWorld_FilesParsedBefore(benchmark::State& state) {
    firstSearch(state, false);
}
BENCHMARK(FirstSearch_BigWorld_FilesParsedBefore)->Unit(benchmark::kMillisecond);

// Goal: at most 5 ms for F3 after a search, from the first record to the
// last: the whole cache walked, the hit shown.
void FindAgain_BigWorld_Goal5ms(benchmark::State& state) {
    buildCache();
    gFindText = fixture->last.translated;
    gFindMode = 0;
    FindEntity(0, gFindText, 0); // the search before it
    for (auto _ : state) {
        gFindPos = 0;
        mainWindow->miFindAgain_Click();
    }
    if (gFindPos != Finder.size() - 1 || gLastView.Item != fixture->last.translated)
        state.SkipWithError("find-again did not show the last record");
}
BENCHMARK(FindAgain_BigWorld_Goal5ms)->Unit(benchmark::kMillisecond);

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
    SearchFixture generated(dir.path());
    generated.write();
    fixture = &generated;
    // IniOps compares a file changed within the last two seconds byte for
    // byte at every call; the program's files are old, so let these age.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));

    ProgramWindows windows;
    frmMain window(dir.path(), windows);
    if (!window.Form_Initialize() || GermanInEffect()) {
        std::fprintf(stderr, "the program folder did not start with the pack\n");
        return 1;
    }
    mainWindow = &window;

    benchmark::AddCustomContext(
        "data", QStringLiteral("%1 maps x %2 sections x %3 keys, %4 entities in the pack")
                    .arg(kMaps)
                    .arg(kSections)
                    .arg(kKeys)
                    .arg(generated.entities)
                    .toStdString());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mainWindow = nullptr;
    return 0;
}
