// What a fully used loan plan costs without the window: a 1200-month plan
// with every input of the plan window set, its key figures (the plan runs
// again for the period, and once more at the page's rate for the effective
// rate and its solver), and the comparison of four such offers.
#include <benchmark/benchmark.h>

#include "angebote.h"
#include "kennzahlen.h"
#include "tilgungsplan.h"
#include "vergleich.h"

namespace {

// 119000 at 6 %, 595.70 a month (the interest is 595.00): near the longest
// plan; 15 years fixed, then 7 % with 0.1 % repayment, a payout month, a
// special repayment each June, both fees, and an instalment to solve for.
const pv::KreditDaten Lang{u"119000.00", u"6.00", u"595.70", u"0.00", 10, 0};

pv::KreditPlanEingaben alleEingaben()
{
    pv::KreditPlanEingaben e;
    e.sonder = {u"10", u"6", u"", u""};
    e.zinsbindung = u"15";
    e.anschlusszins = u"7";
    e.anschlusstilgung = u"0,1";
    e.auszahlung = u"03.2026";
    e.bearbeitungsgebuehr = u"1.500";
    e.disagio = u"2,5";
    e.rateVorgabe = u"595,70";
    e.laufzeitVorgabe = u"1196";
    return e;
}

void PlanMitAllenEingaben(benchmark::State& state)
{
    const pv::KreditPlanEingaben e = alleEingaben();
    for (auto _ : state) {
        const pv::Tilgungsplan p = pv::berechneTilgungsplan(Lang, e);
        const pv::Kennzahlen k = pv::berechneKennzahlen(Lang, e);
        benchmark::DoNotOptimize(p.monate.size());
        benchmark::DoNotOptimize(k.effektivzins);
    }
    state.counters["Monate"] = static_cast<double>(pv::berechneTilgungsplan(Lang, e).monate.size());
}
BENCHMARK(PlanMitAllenEingaben)->Unit(benchmark::kMillisecond);

void VergleichVierAngebote(benchmark::State& state)
{
    pv::Angebote angebote;
    const pv::KreditPlanEingaben e = alleEingaben();
    for (const char16_t* zins : {u"6.00", u"5.90", u"5.80", u"5.70"}) {
        pv::KreditDaten k = Lang;
        k.zins = zins;
        angebote.merken(k, u"0.01", e);
    }
    for (auto _ : state) {
        const pv::Vergleich v = pv::berechneVergleich(angebote, u"");
        benchmark::DoNotOptimize(v.zeilen.size());
    }
}
BENCHMARK(VergleichVierAngebote)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
