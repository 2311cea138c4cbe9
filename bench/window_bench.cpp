// What building and showing the window costs, on the offscreen platform:
// every widget from the pages' tables, the first show and the first
// activation with its reset. The first window of a process also registers
// the fonts; that one-off cost is in scripts/measure-startup.sh.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main_window.h"
#include "window_bench_support.h"

namespace {

using pv::bench::heute;
using pv::bench::Stumm;

void FensterZeigen(benchmark::State& state)
{
    Stumm stumm;
    for (auto _ : state) {
        pv::MainWindow w(heute, stumm);
        w.show();
        w.activateWindow();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.form().Kredit.K_Summe.text());
    }
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond);

void FensterBauen(benchmark::State& state)
{
    Stumm stumm;
    for (auto _ : state) {
        pv::MainWindow w(heute, stumm);
        benchmark::DoNotOptimize(&w);
    }
}
BENCHMARK(FensterBauen)->Unit(benchmark::kMillisecond);

} // namespace
