// What building and showing the window costs, on the offscreen platform:
// every widget from the pages' tables, the first show and the first
// activation with its reset. The first window of a process also registers
// the fonts; that one-off cost is in scripts/measure-startup.sh.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main_window.h"

namespace {

class Stumm : public pv::FaultReporter {
public:
    void melde(const pv::Fault&) override {}
};

pv::Datum heute()
{
    return {2002, 5, 5};
}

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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
