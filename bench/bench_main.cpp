// The one entry point of the benchmark program; each bench_*.cpp only registers.
#include <benchmark/benchmark.h>

#ifdef ZORV_BENCH_QT
#include <QApplication>
#include <cstdlib>
#endif

int main(int argc, char** argv) {
#ifdef ZORV_BENCH_QT
    // The Qt canvas benchmark paints offscreen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
