// The longest a handler of page "Rente" can take: the yield iteration run
// to its fault (a quote of 0 has no yield), twice when a date is clamped,
// and the iteration bound itself.
#include <benchmark/benchmark.h>

#include <string>

#include "hauptfenster.h"
#include "sekante.h"

namespace {

using namespace pv;

class Stumm : public FaultReporter {
public:
    void melde(const Fault&) override { ++meldungen; }
    long meldungen = 0;
};

// A window whose bond is bought 00.00.00 and due on the given day, at a
// quote of 0 and the given coupon.
struct Fenster {
    Stumm stumm;
    THauptFenster form{[] { return Datum{2002, 1, 1}; }, stumm};

    Fenster(const char16_t* tt, const char16_t* mm, const char16_t* jj, const char16_t* kupon)
    {
        form.FormActivate();
        WertPapierBlatt& r = form.Rente;
        for (Edit* e : {&r.R_tt1, &r.R_mm1, &r.R_jj1})
            form.textGeaendert(*e, u"00");
        form.textGeaendert(r.R_tt2, tt);
        form.textGeaendert(r.R_mm2, mm);
        form.textGeaendert(r.R_jj2, jj);
        form.textGeaendert(r.R_Nominalzins, kupon);
        form.textGeaendert(r.R_Kaufkurs, u"0");
        stumm.meldungen = 0;
    }
};

void zaehle(benchmark::State& state, long schritte, long meldungen)
{
    state.counters["Schritte"] =
        benchmark::Counter(static_cast<double>(schritte), benchmark::Counter::kAvgIterations);
    state.counters["Meldungen"] =
        benchmark::Counter(static_cast<double>(meldungen), benchmark::Counter::kAvgIterations);
}

// One coupon keystroke at quote 0: the estimates run away until a double
// overflows. One year and a tiny coupon take the most steps (about 1500),
// a hundred years the most work per step.
void KuponBeiKursNull(benchmark::State& state, const char16_t* tt, const char16_t* mm, const char16_t* jj)
{
    Fenster f(tt, mm, jj, u"1e-13");
    Edit& kupon = f.form.Rente.R_Nominalzins;
    long schritte = 0;
    f.form.Rente.beobachteSchaetzung = [&](double) { ++schritte; };
    bool wechsel = false;
    for (auto _ : state) {
        // Same value, different text: every change runs the whole iteration.
        f.form.textGeaendert(kupon, (wechsel = !wechsel) ? u"1E-13" : u"1e-13");
    }
    zaehle(state, schritte, f.stumm.meldungen);
}
BENCHMARK_CAPTURE(KuponBeiKursNull, EinTag, u"01", u"00", u"00")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KuponBeiKursNull, EinJahrEinTag, u"01", u"00", u"01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KuponBeiKursNull, ZweiJahre, u"00", u"00", u"02")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KuponBeiKursNull, ZehnJahre, u"00", u"00", u"10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KuponBeiKursNull, HundertJahre, u"30", u"12", u"99")->Unit(benchmark::kMillisecond);

// A day typed beyond 30 at quote 0: clamped, so the iteration runs to its
// fault twice (nested in the write of "30", then again).
void BegrenzterTagBeiKursNull(benchmark::State& state)
{
    Fenster f(u"01", u"00", u"01", u"1e-13");
    Edit& tag = f.form.Rente.R_tt2;
    long schritte = 0;
    f.form.Rente.beobachteSchaetzung = [&](double) { ++schritte; };
    for (auto _ : state)
        f.form.textGeaendert(tag, u"31");
    zaehle(state, schritte, f.stumm.meldungen);
}
BENCHMARK(BegrenzterTagBeiKursNull)->Unit(benchmark::kMillisecond);

// The bound: an iteration that never settles, each step as costly as the
// dearest real one (both deviations at a 100-year term), stopped after
// MaxSekantenSchritte steps. A clamped date would run this twice.
void Schrittgrenze(benchmark::State& state)
{
    Fenster f(u"30", u"12", u"99", u"6");
    WertPapierBlatt& rente = f.form.Rente;
    long aufrufe = 0;
    auto wandernd = [&](double x) {
        benchmark::DoNotOptimize(rente.BerechneRenteKursabweichung(6.0 + static_cast<double>(aufrufe % 7)));
        const double ziel = (aufrufe++ / 2) % 2 == 0 ? 0.0 : 1.0;
        return zuDouble(Extended::ausDouble(x) - Extended::ausDouble(ziel));
    };
    for (auto _ : state) {
        try {
            sekantenNullstelle(wandernd, 5.0, 6.0, {});
        } catch (const Fault&) {
        }
    }
    state.counters["Schritte"] =
        benchmark::Counter(static_cast<double>(aufrufe) / 2, benchmark::Counter::kAvgIterations);
}
BENCHMARK(Schrittgrenze)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
