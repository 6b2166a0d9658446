// The search over all maps on generated data: five region data files of 60
// sections x 81 keys, with a language pack that translates every name and
// brings its own description file. Building the cache, a names search that
// hits only the last record and find-again are the heaviest work of the
// program; the first search of a run does the first two inside one click.
// A second world of the same size links as the data generator's files do:
// most descriptions are links to other entries, a third of the coordinates
// links to other sections, and the pack's descriptions are longer texts.
//
//   build/bench/bench_Search --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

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

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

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
        writePlain();
        writeCommon();
    }

    // Descriptions: two in three link, to a family entry of their first
    // word and name or to an entity written long before; the others are
    // texts of the length of the generator's. Coordinates: every third key
    // after the first section links to the same key in another section.
    void writeLinked() {
        QString pack = packHead();
        QString info = QStringLiteral("[info]\n");
        QString translatedInfo = QStringLiteral("[info]\n");
        // The family entries, which no data file names.
        for (std::size_t w = 0; w < kWords.size(); ++w) {
            for (std::size_t n = 0; n < kNames.size(); ++n) {
                const QString family = QString::fromUtf16(kWords[w].first) + QLatin1Char(' ') +
                                       QString::fromUtf16(kNames[n]);
                info += family + QStringLiteral("=Ein ") + family + longGerman(int(w * 8 + n)) +
                        QLatin1Char('\n');
                translatedInfo += family + QStringLiteral("=A ") + family +
                                  longEnglish(int(w * 8 + n)) + QLatin1Char('\n');
            }
        }
        int serial = 0;
        for (int m = 0; m < kMaps; ++m) {
            QString data;
            std::vector<std::vector<std::pair<Entity, bool>>> grid; // entity, linked
            for (int s = 0; s < kSections; ++s) {
                const QString kind = QStringLiteral("kind %1").arg(s, 2, 10, QLatin1Char('0'));
                data += QLatin1Char('[') + kind + QStringLiteral("]\n");
                std::vector<std::pair<Entity, bool>> row;
                for (int k = 0; k < kKeys; ++k) {
                    const int t = s > 0 ? (s * 7 + k) % s : 0;
                    if (s > 0 && k % 3 == 1 && k % 40 != 39 &&
                        !grid[std::size_t(t)][std::size_t(k)].second) {
                        const Entity linked = grid[std::size_t(t)][std::size_t(k)].first;
                        // One in two with a blank after the "#".
                        data += linked.german +
                                (k % 2 ? QStringLiteral("=#,") : QStringLiteral("=#, ")) +
                                QStringLiteral("kind %1\n").arg(t, 2, 10, QLatin1Char('0'));
                        row.emplace_back(linked, true);
                        continue;
                    }
                    const Entity entity = placeEntity(serial++, k, data, pack);
                    const int kindOfText = serial % 3;
                    if (kindOfText == 0) {
                        const std::size_t word = std::size_t(serial - 1) % kWords.size();
                        const std::size_t name = std::size_t((serial - 1) / 12) % kNames.size();
                        const QString family = QString::fromUtf16(kWords[word].first) +
                                               QLatin1Char(' ') + QString::fromUtf16(kNames[name]);
                        info += entity.german + QStringLiteral("=#") + family + QLatin1Char('\n');
                        translatedInfo +=
                            entity.german + QStringLiteral("=#") + family + QLatin1Char('\n');
                    } else if (kindOfText == 1 && serial > 1000) {
                        // An entity with a text of its own: links are followed once.
                        const int target = serial - 1000 - (serial - 1000) % 3 + 1;
                        const QString earlier = makeEntity(target).german;
                        info += entity.german + QStringLiteral("=# ") + earlier + QLatin1Char('\n');
                        translatedInfo +=
                            entity.german + QStringLiteral("=# ") + earlier + QLatin1Char('\n');
                    } else {
                        info += entity.german + QStringLiteral("=") + entity.german +
                                longGerman(serial) + QLatin1Char('\n');
                        translatedInfo += entity.german + QStringLiteral("=") + entity.translated +
                                          longEnglish(serial) + QLatin1Char('\n');
                    }
                    row.emplace_back(entity, false);
                    last = entity;
                }
                grid.push_back(std::move(row));
            }
            writeText(QString::fromLatin1(kDataFiles[std::size_t(m)]) + QStringLiteral(".data"),
                      data);
            writePicture(QString::fromLatin1(kDataFiles[std::size_t(m)]) + QStringLiteral(".jpg"));
        }
        entities = serial;
        writeText(QStringLiteral("info.data"), info);
        writeText(QStringLiteral("LANG/English/info.data"), translatedInfo);
        writeText(QStringLiteral("LANG/English/English.lng"), pack);
        writeCommon();
    }

    Entity last; // the last record of the cache
    int entities = 0;

private:
    static QString packHead() {
        return QStringLiteral("[general]\nlanguage=English\n\n[entities]\n"
                              "Halvenor=Halvenor\nKelstrand=Kelstrand\nDurashi=Durashi\n"
                              "Ul Marak=Ul Marak\nTempel von=Temple of\n");
    }

    // About as long as the generator's descriptions, with a line break.
    static QString longGerman(int serial) {
        return QStringLiteral(" lebt seit %1 Jahren in einer Höhle nördlich des Flusses und "
                              "handelt mit Fellen, Kräutern und Erz.\\nGefährlich, wenn man "
                              "ihn reizt; sonst freundlich zu Fremden.")
            .arg(serial % 90 + 10);
    }
    static QString longEnglish(int serial) {
        return QStringLiteral(" has lived for %1 years in a cave north of the river, trading "
                              "in furs, herbs and ore.\\nDangerous when provoked; otherwise "
                              "friendly to strangers.")
            .arg(serial % 90 + 10);
    }

    void writeCommon() {
        writeText(QStringLiteral("zorvat.ini"), QStringLiteral("[general]\nlanguage=English\n"));
    }

    void writePlain() {
        QString pack = packHead();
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
                    const Entity entity = placeEntity(serial++, k, data, pack);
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
    }

    static Entity makeEntity(int serial) {
        const auto& word = kWords[std::size_t(serial) % kWords.size()];
        const QString name = QString::fromUtf16(kNames[std::size_t(serial / 12) % kNames.size()]);
        const QString number = QStringLiteral(" %1").arg(serial, 5, 10, QLatin1Char('0'));
        return {QString::fromUtf16(word.first) + QLatin1Char(' ') + name + number,
                QString::fromUtf16(word.second) + QLatin1Char(' ') + name + number};
    }

    // The next entity with a position, its name translated in the pack;
    // every fortieth key is starred.
    static Entity placeEntity(int serial, int key, QString& data, QString& pack) {
        const Entity entity = makeEntity(serial);
        const QString star = key % 40 == 39 ? QStringLiteral("*") : QString();
        data += star + entity.german +
                QStringLiteral("=%1,%2\n")
                    .arg(((serial + 1) * 37) % 1024)
                    .arg(((serial + 1) * 53) % 768);
        pack += entity.german + QLatin1Char('=') + entity.translated + QLatin1Char('\n');
        return entity;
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

// With --benchmark_repetitions, the fastest run beside the median: the
// machine may be loaded.
double smallest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// One program folder with its main window, and the language state its
// start-up left, so that a benchmark can run on either world.
struct World {
    frmMain* window = nullptr;
    const SearchFixture* fixture = nullptr;
    QString iniFile, langName, language, langPath, langFile;

    void keep() {
        iniFile = gIniFile;
        langName = gLangName;
        language = gLanguage;
        langPath = gLangPath;
        langFile = gLangFile;
    }
};

World plainWorld;
World linkedWorld;
World* worldInUse = nullptr;

void useWorld(World& world) {
    if (worldInUse == &world)
        return;
    worldInUse = &world;
    mainWindow = world.window;
    fixture = world.fixture;
    gIniFile = world.iniFile;
    gLangName = world.langName;
    gLanguage = world.language;
    gLangPath = world.langPath;
    gLangFile = world.langFile;
    BuildTranslationTable();
    EmptyFinder();
}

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
    useWorld(plainWorld);
    for (auto _ : state)
        buildCache();
    state.counters["records"] = double(Finder.size() - 1);
}
BENCHMARK(CacheEntities_FiveMaps)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

// A names search with the pack in effect whose only hit is the last record:
// the walk of the first search of a run, and a later one.
void NamesSearch_PackLastRecord(benchmark::State& state) {
    useWorld(plainWorld);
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
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

void DescriptionsSearch_LastRecord(benchmark::State& state) {
    useWorld(plainWorld);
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
BENCHMARK(DescriptionsSearch_LastRecord)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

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
    useWorld(plainWorld);
    firstSearch(state, true);
}
BENCHMARK(FirstSearch_BigWorld_FilesParsedInside_Goal50ms)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

void FirstSearch_BigWorld_FilesParsedBefore(benchmark::State& state) {
    useWorld(plainWorld);
    firstSearch(state, false);
}
BENCHMARK(FirstSearch_BigWorld_FilesParsedBefore)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

// Goal: at most 5 ms for F3 after a search, from the first record to the
// last: the whole cache walked, the hit shown.
void FindAgain_BigWorld_Goal5ms(benchmark::State& state) {
    useWorld(plainWorld);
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
BENCHMARK(FindAgain_BigWorld_Goal5ms)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

// The same first search on the world linked as the generator's files are:
// description links, coordinate links to other sections, the pack's own
// longer descriptions.
void FirstSearch_LinkedWorld_FilesParsedInside_Goal50ms(benchmark::State& state) {
    useWorld(linkedWorld);
    firstSearch(state, true);
    // Every description link followed, every coordinate link resolved.
    qsizetype linkedInfo = 0;
    qsizetype placed = 0;
    for (const FinderEntry& r : std::as_const(Finder)) {
        linkedInfo += r.Info.startsWith(QLatin1Char('#'));
        placed += r.X != 0 || r.Y != 0;
    }
    state.counters["records"] = double(Finder.size() - 1);
    if (linkedInfo != 0 || placed < Finder.size() - 10)
        state.SkipWithError("a link was not followed");
}
BENCHMARK(FirstSearch_LinkedWorld_FilesParsedInside_Goal50ms)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

void CacheEntities_LinkedWorld(benchmark::State& state) {
    useWorld(linkedWorld);
    for (auto _ : state)
        buildCache();
    state.counters["records"] = double(Finder.size() - 1);
}
BENCHMARK(CacheEntities_LinkedWorld)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::FakePlatform fake;
    fake.registry.setLanguage(QStringLiteral("DEU"));

    QTemporaryDir dir;
    QTemporaryDir linkedDir;
    if (!dir.isValid() || !linkedDir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    SearchFixture generated(dir.path());
    generated.write();
    SearchFixture linked(linkedDir.path());
    linked.writeLinked();
    // IniOps compares a file changed within the last two seconds byte for
    // byte at every call; the program's files are old, so let these age.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));

    ProgramWindows windows;
    frmMain linkedWindow(linkedDir.path(), windows);
    if (!linkedWindow.Form_Initialize() || GermanInEffect()) {
        std::fprintf(stderr, "the linked program folder did not start with the pack\n");
        return 1;
    }
    linkedWorld.window = &linkedWindow;
    linkedWorld.fixture = &linked;
    linkedWorld.keep();

    frmMain window(dir.path(), windows);
    if (!window.Form_Initialize() || GermanInEffect()) {
        std::fprintf(stderr, "the program folder did not start with the pack\n");
        return 1;
    }
    plainWorld.window = &window;
    plainWorld.fixture = &generated;
    plainWorld.keep();
    worldInUse = &plainWorld;
    mainWindow = &window;
    fixture = &generated;

    benchmark::AddCustomContext(
        "data", QStringLiteral("%1 maps x %2 sections x %3 keys, %4 entities in the pack")
                    .arg(kMaps)
                    .arg(kSections)
                    .arg(kKeys)
                    .arg(generated.entities)
                    .toStdString());
    benchmark::AddCustomContext("linked", QStringLiteral("the same size, %1 entities in the pack")
                                              .arg(linked.entities)
                                              .toStdString());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mainWindow = nullptr;
    worldInUse = nullptr;
    return 0;
}
