// IniOps against two other readers on the same generated map data file:
// inih (C, no cache; its INIReader keeps a parsed map) and QSettings.
//
// QSettings is only a timing peer: it reads the file as UTF-8 rather than
// Windows-1252 and answers "x,y" values as string lists, so its answers are
// not the program's answers.

#include "IniFixture.h"
#include "support/Cp1252.h"
#include "support/IniDocument.h"
#include "support/IniOps.h"
#include "support/PrefixIndex.h"

#include <INIReader.h>
#include <benchmark/benchmark.h>
#include <ini.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <strings.h>
#include <thread>
#include <vector>

namespace {

// Set by main() to its own local before the benchmarks run. The BENCHMARK lines only register
// functions during static initialisation, when this is still null.
const IniFixture* fixture = nullptr;
std::unique_ptr<INIReader> parsedOnce;

// Each benchmark starts its own i at 0, so all readers get the same questions in the same order.
// After entry 4095 the index returns to 0. The list must not be empty.
const IniFixture::Lookup& lookupAt(std::size_t& i) {
    const auto& lookup = fixture->lookups[i];
    if (++i == fixture->lookups.size())
        i = 0;
    return lookup;
}

const IniFixture::Section& bigSection() {
    return fixture->sections[static_cast<std::size_t>(fixture->bigSection)];
}

const QByteArray& fileBytes() {
    static const QByteArray bytes = [] {
        QFile file(fixture->path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

// kAvgIterations divides by the iterations and so gives a hit rate: 3690 hits in 4096 lookups show
// as about 0.9. Similar rates between readers show that a fast one is not merely missing its keys.
void reportHits(benchmark::State& state, std::int64_t hits) {
    state.counters["hits"] =
        benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}

// inih handlers. A handler returning 0 ends the parse, as main() switches on
// ini_stop_on_first_error.

struct FirstMatch {
    const char* section;
    const char* key;
    // A copy, because inih hands out pointers into its line buffer, which later lines overwrite.
    std::string value;
    bool found = false;
};

// Takes the first line whose section and key both match, ignoring case, and ends the parse there;
// any other line lets it go on.
int firstMatch(void* user, const char* section, const char* name, const char* value) {
    auto* match = static_cast<FirstMatch*>(user);
    if (strcasecmp(section, match->section) != 0 || strcasecmp(name, match->key) != 0)
        return 1;
    match->value = value;
    match->found = true;
    return 0;
}

struct SectionKeys {
    const char* section;
    std::vector<std::string> keys;
};

// An empty keys list means the section has not been reached yet. The section must stand in one
// block: the next section's first key line ends the parse, and a second block of the same name
// would go unread. For the large section at index 150 this spares nearly half the sections.
int collectKeys(void* user, const char* section, const char* name, const char*) {
    auto* wanted = static_cast<SectionKeys*>(user);
    if (std::strcmp(section, wanted->section) == 0) {
        wanted->keys.emplace_back(name);
        return 1;
    }
    return wanted->keys.empty() ? 1 : 0; // past the section: nothing more to find
}

// Compares with the last name only, which is enough while each section is one block; a name
// returning later would be listed twice.
int collectSections(void* user, const char* section, const char*, const char*) {
    auto* names = static_cast<std::vector<std::string>*>(user);
    // inih only reports key lines, so a section shows as the first key of it.
    if (names->empty() || names->back() != section)
        names->emplace_back(section);
    return 1;
}

int ignoreAll(void*, const char*, const char*, const char*) {
    return 1;
}

// ReadIniValue: hot lookups of the fixed sequence.

void Value_IniOps(benchmark::State& state) {
    // The default that marks a miss. Fixture values are coordinates, stars and links, so none can
    // equal it.
    const QString missing = QStringLiteral("\x01");
    IniOps::ReadIniValue(fixture->path, fixture->lookups[0].section, fixture->lookups[0].key,
                         missing); // parse outside the timing
    std::size_t i = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        const auto& lookup = lookupAt(i);
        const QString value =
            IniOps::ReadIniValue(fixture->path, lookup.section, lookup.key, missing);
        hits += value != missing;
        benchmark::DoNotOptimize(value);
    }
    reportHits(state, hits);
}
BENCHMARK(Value_IniOps);

// Every call reads the file from the top. A hit ends at its line, a miss costs the whole file, and
// a hit in the second half must pass the 5000 keys of the large section, so the figure averages
// very unequal calls.
void Value_inih_parsePerCall(benchmark::State& state) {
    std::size_t i = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        const auto& lookup = lookupAt(i);
        FirstMatch match{lookup.sectionBytes.c_str(), lookup.keyBytes.c_str(), {}};
        // The return value is no use here: a match makes firstMatch return 0, which inih reports
        // as an error. match.found tells the outcome.
        ini_parse(fixture->nativePath.c_str(), firstMatch, &match);
        hits += match.found;
        benchmark::DoNotOptimize(match.value);
    }
    reportHits(state, hits);
}
BENCHMARK(Value_inih_parsePerCall)->Unit(benchmark::kMicrosecond);

void Value_INIReader_parsedOnce(benchmark::State& state) {
    const std::string missing = "\x01";
    std::size_t i = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        const auto& lookup = lookupAt(i);
        const std::string value = parsedOnce->Get(lookup.sectionBytes, lookup.keyBytes, missing);
        hits += value != missing;
        benchmark::DoNotOptimize(value);
    }
    reportHits(state, hits);
}
BENCHMARK(Value_INIReader_parsedOnce);

void Value_QSettings_once(benchmark::State& state) {
    QSettings settings(fixture->path, QSettings::IniFormat);
    settings.value(fixture->lookups[0].settingsKey);
    std::size_t i = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        const auto& lookup = lookupAt(i);
        const QVariant value = settings.value(lookup.settingsKey);
        // Without a default, value() returns an invalid QVariant for an absent key, so no marker
        // string is needed.
        hits += value.isValid();
        benchmark::DoNotOptimize(value);
    }
    reportHits(state, hits);
}
BENCHMARK(Value_QSettings_once);

// Creating and destroying the QSettings object is timed here, which is the difference from
// Value_QSettings_once.
void Value_QSettings_perCall(benchmark::State& state) {
    std::size_t i = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        const auto& lookup = lookupAt(i);
        QSettings settings(fixture->path, QSettings::IniFormat);
        const QVariant value = settings.value(lookup.settingsKey);
        hits += value.isValid();
        benchmark::DoNotOptimize(value);
    }
    reportHits(state, hits);
}
BENCHMARK(Value_QSettings_perCall)->Unit(benchmark::kMicrosecond);

// ReadIniKeys of the large section.

void Keys_IniOps(benchmark::State& state) {
    const QString& section = bigSection().name;
    // Called once ahead so that the file is read before the timing. The list outlives the loop
    // because its size is reported, to be held against the 5000 keys written.
    QStringList keys = IniOps::ReadIniKeys(fixture->path, section);
    for (auto _ : state) {
        keys = IniOps::ReadIniKeys(fixture->path, section);
        benchmark::DoNotOptimize(keys);
    }
    state.counters["keys"] = static_cast<double>(keys.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Keys_IniOps)->Unit(benchmark::kMicrosecond);

void Keys_inih(benchmark::State& state) {
    std::size_t count = 0;
    for (auto _ : state) {
        // Must be new each round: with keys left over, collectKeys would take the file's first
        // section for the end of the wanted one and stop at once.
        SectionKeys wanted{bigSection().nameBytes.c_str(), {}};
        ini_parse(fixture->nativePath.c_str(), collectKeys, &wanted);
        count = wanted.keys.size();
        benchmark::DoNotOptimize(wanted.keys);
    }
    state.counters["keys"] = static_cast<double>(count);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Keys_inih)->Unit(benchmark::kMicrosecond);

void Keys_QSettings(benchmark::State& state) {
    QSettings settings(fixture->path, QSettings::IniFormat);
    // QSettings knows sections by their UTF-8 reading. This name is ASCII and stays unchanged; one
    // with an umlaut would not be found otherwise.
    const QString group = settingsName(bigSection().nameBytes);
    QStringList keys;
    for (auto _ : state) {
        // beginGroup() extends the current prefix, so without the endGroup() below the second
        // round would look for the group inside itself.
        settings.beginGroup(group);
        keys = settings.childKeys();
        settings.endGroup();
        benchmark::DoNotOptimize(keys);
    }
    state.counters["keys"] = static_cast<double>(keys.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Keys_QSettings)->Unit(benchmark::kMicrosecond);

// ReadIniSectionNames.

void Sections_IniOps(benchmark::State& state) {
    QStringList names = IniOps::ReadIniSectionNames(fixture->path);
    for (auto _ : state) {
        names = IniOps::ReadIniSectionNames(fixture->path);
        benchmark::DoNotOptimize(names);
    }
    state.counters["sections"] = static_cast<double>(names.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Sections_IniOps)->Unit(benchmark::kMicrosecond);

void Sections_inih(benchmark::State& state) {
    std::size_t count = 0;
    for (auto _ : state) {
        // New each round, as collectSections appends and would otherwise add the names again.
        std::vector<std::string> names;
        ini_parse(fixture->nativePath.c_str(), collectSections, &names);
        count = names.size();
        benchmark::DoNotOptimize(names);
    }
    // Each section has at least 70 keys, so a handler that sees only key lines misses none and the
    // count is 301.
    state.counters["sections"] = static_cast<double>(count);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Sections_inih)->Unit(benchmark::kMicrosecond);

void Sections_QSettings(benchmark::State& state) {
    QSettings settings(fixture->path, QSettings::IniFormat);
    QStringList names;
    for (auto _ : state) {
        names = settings.childGroups();
        benchmark::DoNotOptimize(names);
    }
    state.counters["sections"] = static_cast<double>(names.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Sections_QSettings)->Unit(benchmark::kMicrosecond);

// The first parse of the file, which every later lookup is spared.

void ColdParse_IniOps(benchmark::State& state) {
    const auto& lookup = fixture->lookups[0];
    for (auto _ : state) {
        state.PauseTiming();
        IniOps::resetForTests(); // freeing the old parse is not the cost shown
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            IniOps::ReadIniValue(fixture->path, lookup.section, lookup.key, QString()));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * fixture->fileSize);
}
BENCHMARK(ColdParse_IniOps)->Unit(benchmark::kMicrosecond);

// The constructor parses the file and fills the map; freeing the map at the end of each round is
// timed too.
void ColdParse_INIReader(benchmark::State& state) {
    for (auto _ : state) {
        INIReader reader(fixture->nativePath);
        benchmark::DoNotOptimize(reader.ParseError());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * fixture->fileSize);
}
BENCHMARK(ColdParse_INIReader)->Unit(benchmark::kMicrosecond);

// Stores nothing, so this is the cost of reading and splitting the lines alone. The gap to
// ColdParse_INIReader is mostly the price of the map.
void ColdParse_inih_scanOnly(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ini_parse(fixture->nativePath.c_str(), ignoreAll, nullptr));
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * fixture->fileSize);
}
BENCHMARK(ColdParse_inih_scanOnly)->Unit(benchmark::kMicrosecond);

// Writing: the text of the file encoded, the plan of a write, a write.

void Encode_Cp1252(benchmark::State& state) {
    const QString text = Cp1252::decode(fileBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(Cp1252::encode(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(Encode_Cp1252)->Unit(benchmark::kMicrosecond);

// Names and values as a pack's language file holds them: a few characters
// outside the code page ("?" in the file).
void EncodeShort_Cp1252(benchmark::State& state) {
    const QStringList texts = {QStringLiteral("language"), QString::fromUtf8("Français"),
                               QString::fromUtf8("Ölmühle"), QString::fromUtf8("Ωmega"),
                               QString::fromUtf8("Čeština (Česko)")};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Cp1252::encode(texts[qsizetype(i)]));
        i = (i + 1) % std::size_t(texts.size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EncodeShort_Cp1252);

void WritePlan_IniOps(benchmark::State& state) {
    const IniDocument document(fileBytes());
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& lookup = lookupAt(i);
        benchmark::DoNotOptimize(document.planWrite(lookup.section, lookup.key));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WritePlan_IniOps);

// Two values in turn into a copy of the data file: each write changes it.
void Write_IniOps(benchmark::State& state) {
    const QString copy = fixture->path + QStringLiteral(".copy");
    QFile::remove(copy);
    if (!QFile::copy(fixture->path, copy)) {
        state.SkipWithError("no copy of the file");
        return;
    }
    const auto& lookup = fixture->lookups[0];
    const QString values[2] = {QStringLiteral("1,2"), QStringLiteral("3,4")};
    int turn = 0;
    for (auto _ : state) {
        if (!IniOps::WriteIniValue(copy, lookup.section, lookup.key, values[turn])) {
            state.SkipWithError("write failed");
            break;
        }
        turn ^= 1;
    }
    state.SetItemsProcessed(state.iterations());
    IniOps::resetForTests();
    QFile::remove(copy);
}
BENCHMARK(Write_IniOps)->Unit(benchmark::kMicrosecond);

// The index a translation table builds over its keys, as small as a pack
// with a few entries and as large as a full one.
void PrefixIndex_Build(benchmark::State& state) {
    QStringList entries;
    for (const QString& key : bigSection().keys) {
        if (entries.size() == state.range(0))
            break;
        entries.append(key);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(PrefixIndex(entries));
    state.counters["entries"] = static_cast<double>(entries.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PrefixIndex_Build)->Arg(3)->Arg(300)->Arg(5000);

// Names that a key begins, and as many that none does.
void PrefixIndex_Lookup(benchmark::State& state) {
    QStringList entries;
    QStringList names;
    for (const QString& key : bigSection().keys) {
        if (entries.size() == state.range(0))
            break;
        entries.append(key);
        names.append(key + QStringLiteral(" 2"));
        names.append(QStringLiteral("x") + key);
    }
    const PrefixIndex index(entries);
    qsizetype i = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        hits += index.firstPrefixOf(names[i]) >= 0;
        if (++i == names.size())
            i = 0;
    }
    reportHits(state, hits);
}
BENCHMARK(PrefixIndex_Lookup)->Arg(300)->Arg(5000);

} // namespace

int main(int argc, char** argv) {
    // Removes the folder and the generated file on destruction, so it has to outlive the
    // benchmarks.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const IniFixture generated = IniFixture::generate(dir.path());
    fixture = &generated;
    // IniOps re-reads a file changed within the last two seconds at every
    // call, since its time stamps could hide a second change; the map data
    // files it serves are old, so let this one age first.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));

    // Debian's inih makes this a run-time switch; without it a handler's 0
    // is only counted as an error and the parse goes on to the end.
    ini_stop_on_first_error = true;
    parsedOnce = std::make_unique<INIReader>(generated.nativePath);

    // Counted from the fixture's own flags, not by asking a reader. Divided by the 4096 lookups it
    // is the rate to compare the hits counters with.
    std::int64_t hits = 0;
    for (const auto& lookup : generated.lookups)
        hits += lookup.hit;
    // Added before the run, as the context is printed at the head of the report. The key line
    // figures include commented entries, which the keys counter of Keys_inih does not.
    benchmark::AddCustomContext("ini_file",
                                QStringLiteral("%1 bytes, %2 sections, %3 key lines (%4 in \"%5\")")
                                    .arg(generated.fileSize)
                                    .arg(generated.sections.size())
                                    .arg(generated.keyLines)
                                    .arg(bigSection().keys.size() + bigSection().commentLines)
                                    .arg(bigSection().name)
                                    .toStdString());
    benchmark::AddCustomContext("lookups", QStringLiteral("%1, of which %2 hits")
                                               .arg(generated.lookups.size())
                                               .arg(hits)
                                               .toStdString());

    // Takes the library's own flags out of argv; anything left besides the program name is unknown
    // and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    parsedOnce.reset();
    return 0;
}
