// What the plans cost: a 1200-month repayment schedule with special
// repayments computed alone, and computed and shown in the plan window; and
// a 100-year savings plan in calendar years with the tax as banks withhold
// it, and a rising withdrawal plan after it, each computed alone; and
// a keystroke in the form with the plan window open against one without it
// (the open window follows the form once per turn of the event loop); and
// a 40-year loan with four offers in the plan window with its panel, and
// its PDF.
#include <chrono>
#include <ctime>
#include <thread>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTest>

#include "field_edit.h"
#include "main_window.h"
#include "plan_fenster.h"
#include "spar_auswertung.h"
#include "tilgungsplan.h"
#include "window_bench_support.h"

namespace {

using pv::bench::heute;
using pv::bench::Stumm;

// 119000 at 0.5 % a month, 595.70 a month (the interest is 595.00), 10 a
// year in June: 1196 months, near the plan's longest.
const pv::KreditDaten Lang{u"119000.00", u"6.00", u"595.70", u"0.00", 10, 0};
const pv::Sondertilgungen Sonder{u"10", u"6", u"", u""};

void PlanRechnen(benchmark::State& state)
{
    for (auto _ : state) {
        const pv::Tilgungsplan p = pv::berechneTilgungsplan(Lang, Sonder);
        benchmark::DoNotOptimize(p.monate.size());
    }
    state.counters["Monate"] = static_cast<double>(pv::berechneTilgungsplan(Lang, Sonder).monate.size());
}
BENCHMARK(PlanRechnen)->Unit(benchmark::kMicrosecond);

// 10000 and 200 a month at 4 % for 100 years from July, rising 2 % a year,
// taxed with church tax above 1000 a calendar year, in today's money.
pv::SparPlanEingaben kalenderjahre()
{
    pv::SparPlanEingaben e;
    e.dynamik = u"2";
    e.abgeltungsteuer = u"ja";
    e.kirchensteuer = u"9";
    e.sparerpauschbetrag = u"1000";
    e.inflation = u"2";
    e.sparbeginn = u"07.2025";
    return e;
}
const pv::SparDaten Hundert{u"10000", u"200", u"4", 100, 0};

void SparplanKalenderjahre(benchmark::State& state)
{
    const pv::SparPlanEingaben e = kalenderjahre();
    for (auto _ : state) {
        const pv::SparAuswertung a = pv::werteSparplanAus(Hundert, {}, e);
        benchmark::DoNotOptimize(a.kennzahlen.endkapital);
    }
    state.counters["Zeilen"] =
        static_cast<double>(pv::werteSparplanAus(Hundert, {}, e).sparTabelle.zeilen.size());
}
BENCHMARK(SparplanKalenderjahre)->Unit(benchmark::kMicrosecond);

// The same, then 1,000,000 drawn at 4 % with a withdrawal rising 3 % a
// year: how long 3000 a month lasts, and the largest first withdrawal that
// lasts 100 years (found by bisection, each step a run of 1200 months).
void EntnahmeSteigend(benchmark::State& state)
{
    pv::SparPlanEingaben e = kalenderjahre();
    e.entnahmekapital = u"1000000";
    e.entnahme = u"3000";
    e.entnahmeDynamik = u"3";
    e.entnahmedauer = u"100";
    for (auto _ : state) {
        const pv::SparAuswertung a = pv::werteSparplanAus(Hundert, {}, e);
        benchmark::DoNotOptimize(a.kennzahlen.entnahmeMoeglich);
    }
    state.counters["Jahre"] =
        static_cast<double>(pv::werteSparplanAus(Hundert, {}, e).entnahmeTabelle.zeilen.size());
}
BENCHMARK(EntnahmeSteigend)->Unit(benchmark::kMicrosecond);

void setze(pv::FieldEdit& e, const QString& text)
{
    e.setFocus();
    e.selectAll();
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClicks(&e, text);
}

void PlanRechnenUndZeigen(benchmark::State& state)
{
    Stumm stumm;
    pv::MainWindow w(heute, stumm);
    w.show();
    w.activate();
    setze(*w.field("K_Summe"), QStringLiteral("119000"));
    setze(*w.field("K_Tilgung"), QStringLiteral("0"));
    setze(*w.field("K_Rate"), QStringLiteral("595.70")); // typed, not taken over: the plan reads the text
    pv::PlanFenster& plan = w.planFenster();
    plan.eingabe("Sondertilgung")->setText(QStringLiteral("10"));
    plan.eingabe("SondertilgungMonat")->setText(QStringLiteral("6"));
    plan.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        plan.aktualisieren();
        plan.repaint(); // table, totals and chart drawn, not just scheduled
    }
    state.counters["Zeilen"] = plan.haupttabelle()->model()->rowCount();
}
BENCHMARK(PlanRechnenUndZeigen)->Unit(benchmark::kMillisecond);

// A 40-year loan (300000 at 3 %, 1.3 % repayment: 479 months) with four
// offers stored (special repayments of none to 3000 a year), the plan shown
// the 40 years themselves.
pv::PlanFenster& vierzigJahreMitVierAngeboten(pv::MainWindow& w, benchmark::State& state)
{
    w.show();
    w.activate();
    setze(*w.field("K_Summe"), QStringLiteral("300000"));
    setze(*w.field("K_Zins"), QStringLiteral("3"));
    setze(*w.field("K_Tilgung"), QStringLiteral("1.3"));
    w.zeigePlan();
    pv::PlanFenster& plan = w.planFenster();
    plan.eingabe("Zinsbindung")->setText(QStringLiteral("15"));
    for (const char* sonder : {"", "1000", "2000", "3000"}) {
        plan.eingabe("Sondertilgung")->setText(QString::fromLatin1(sonder));
        plan.aktualisieren();
        if (!plan.angebotMerken())
            state.SkipWithError("offer refused");
    }
    plan.eingabe("Sondertilgung")->clear();
    plan.aktualisieren();
    QCoreApplication::processEvents();
    return plan;
}

// That plan in the plan window with its panel beside the tables: the plan
// followed and drawn (tables, key figures, chart) at the size it opens at;
// and the window opened from closed. Aim: under 20 ms.
void PlanFensterVierzigJahre(benchmark::State& state)
{
    Stumm stumm;
    pv::MainWindow w(heute, stumm);
    pv::PlanFenster& plan = vierzigJahreMitVierAngeboten(w, state);
    const bool oeffnen = state.range(0) != 0;
    for (auto _ : state) {
        if (oeffnen) {
            plan.close();
            plan.vormerken();
            w.zeigePlan();
        } else {
            plan.aktualisieren();
        }
        plan.repaint(); // tables, panel and chart drawn, not just scheduled
    }
    state.counters["Zeilen"] = plan.haupttabelle()->model()->rowCount();
    state.counters["Angebote"] = static_cast<double>(plan.vergleich().angebote.size());
}
BENCHMARK(PlanFensterVierzigJahre)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// That plan's PDF with the four offers' comparison, as "Als PDF drucken…"
// writes it: laid out, its tables broken well across pages, drawn and
// written through the checked writer. Aim: under 1 s.
void PdfVierzigJahre(benchmark::State& state)
{
    Stumm stumm;
    pv::MainWindow w(heute, stumm);
    pv::PlanFenster& plan = vierzigJahreMitVierAngeboten(w, state);
    const QString datei = QDir::tempPath() + QStringLiteral("/pennaventa-bench-plan.pdf");
    for (auto _ : state)
        if (!plan.druckeNachPdf(datei, pv::Datum{2026, 5, 5}))
            state.SkipWithError("PDF not written");
    state.counters["Bytes"] = static_cast<double>(QFileInfo(datei).size());
    QFile::remove(datei);
}
BENCHMARK(PdfVierzigJahre)->Unit(benchmark::kMillisecond);

// One digit typed and taken back in the amount, with and without the plan
// window open. Without a pause (arg 2 = 0) the time is what the user feels
// per key: the open plan waits for the pause. With a pause after each key
// (arg 2 = 1; compare the CPU column, the wall time holds the pause) the
// plan follows after every key, and its drawing is in the CPU time.
void Tippen(benchmark::State& state)
{
    Stumm stumm;
    pv::MainWindow w(heute, stumm);
    w.show();
    w.activate();
    if (state.range(0) != 0) {
        w.zeigePlan();
        w.activateWindow();
    }
    pv::FieldEdit& summe = *w.field("K_Summe");
    summe.setFocus();
    QCoreApplication::processEvents();
    const bool pause = state.range(1) != 0;
    auto nach = [pause] {
        if (pause)
            QTest::qWait(pv::PlanFenster::Ruhezeit + 10);
        else
            QCoreApplication::processEvents();
    };
    for (auto _ : state) {
        QTest::keyClick(&summe, Qt::Key_5);
        nach();
        QTest::keyClick(&summe, Qt::Key_Backspace);
        nach();
    }
}
BENCHMARK(Tippen)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"PlanFensterOffen", "Pause"})
    ->Unit(benchmark::kMicrosecond);

double prozessSekunden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One key typed into "Kreditsumme" with the loan plan open, split in its two
// costs: the key itself, until the form has answered (wall time), and the
// plan's deferred redraw after the pause, until its widgets are painted
// (CPU time, the pause itself left out). Digits typed and taken back in turn
// keep the amount between two values, so every redraw has the same work.
void TasteBisPlanGezeichnet(benchmark::State& state)
{
    Stumm stumm;
    pv::MainWindow w(heute, stumm);
    w.show();
    w.activate();
    w.zeigePlan();
    w.activateWindow();
    pv::FieldEdit& summe = *w.field("K_Summe");
    summe.setFocus();
    QCoreApplication::processEvents();
    double taste = 0, zeichnen = 0;
    long tasten = 0;
    bool zurueck = false;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        QTest::keyClick(&summe, zurueck ? Qt::Key_Backspace : Qt::Key_5);
        const auto t1 = std::chrono::steady_clock::now();
        zurueck = !zurueck;
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(pv::PlanFenster::Ruhezeit + 5));
        state.ResumeTiming();
        const double c0 = prozessSekunden();
        QCoreApplication::processEvents(); // the plan's timer: computed, widgets updated
        QCoreApplication::processEvents(); // the paint events that follow
        const double c1 = prozessSekunden();
        taste += std::chrono::duration<double>(t1 - t0).count();
        zeichnen += c1 - c0;
        ++tasten;
    }
    state.counters["Taste_ms"] = 1000 * taste / static_cast<double>(tasten);
    state.counters["Neuzeichnen_CPU_ms"] = 1000 * zeichnen / static_cast<double>(tasten);
}
BENCHMARK(TasteBisPlanGezeichnet)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
