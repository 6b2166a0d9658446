// Start-up to the first paint of the main window, as a whole process on the
// offscreen platform, against a bare main window that loads and paints one
// 1024 x 768 JPEG. Goal: the program takes at most 1.3 times the bare window.
//
//   build/bench/bench_StartUp --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "FirstPaintProbe.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kTimeoutMs = 30000;

// Milliseconds until the program ended by itself after its first paint; a
// negative number when it did not.
double runToFirstPaint(const QString& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QString::fromLatin1(FirstPaintProbe::kVariable), QStringLiteral("1"));
    // A German system: the program opens no language chooser at start.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    const bool ended = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const bool painted = process.readAllStandardOutput().contains("painted");
    return ended && painted ? elapsed : -1;
}

double smallest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void StartUpToFirstPaint_Goal1_3xBareWindow(benchmark::State& state) {
    const QString program = QStringLiteral(ZORVAT_PROGRAM);
    const QString bare = QStringLiteral(ZORVAT_BARE_WINDOW);
    const QStringList picture{QStringLiteral(ZORVAT_PICTURE)};
    double programTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const double bareMs = runToFirstPaint(bare, picture);
        const double programMs = runToFirstPaint(program, {});
        if (bareMs < 0 || programMs < 0) {
            state.SkipWithError("a process did not end after its first paint");
            return;
        }
        bareTotal += bareMs;
        programTotal += programMs;
        state.SetIterationTime(programMs / 1000);
    }
    const double runs = double(state.iterations());
    state.counters["program_ms"] = programTotal / runs;
    state.counters["bare_ms"] = bareTotal / runs;
    state.counters["ratio"] = programTotal / bareTotal;
}
BENCHMARK(StartUpToFirstPaint_Goal1_3xBareWindow)
    ->UseManualTime()
    ->Iterations(5)
    ->ComputeStatistics("min", smallest)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
