// Saving and opening a calculation: four offers stored, every plan input
// set. Saving: gathered from the window, written whole and flushed to the
// disk. Opening: read, checked, brought back into the form, the plan inputs
// and the offers, and the plan window's plan and the offers' comparison
// computed again from what came back (the recomputation the user waits for).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "angebots_leiste.h"
#include "main_window.h"
#include "plan_eingaben.h"
#include "plan_fenster.h"
#include "window_bench_support.h"

namespace {

using pv::bench::heute;
using pv::bench::Stumm;

// A plan input for each name, as a user might type them.
QString eingabeFuer(std::string_view name)
{
    if (name == "Auszahlung" || name == "Sparbeginn")
        return QStringLiteral("04.2026");
    if (name == "Abgeltungsteuer")
        return QStringLiteral("ja");
    if (name == "Kirchensteuer")
        return QStringLiteral("9");
    if (name == "SondertilgungMonat")
        return QStringLiteral("6");
    if (name == "SondertilgungBis" || name == "Zinsbindung" || name == "Vergleichszeitraum")
        return QStringLiteral("10");
    return QStringLiteral("2");
}

// The window with four offers (the rate from 3 % to 4.5 %) and every input set.
void fuelle(pv::MainWindow& w)
{
    w.show();
    w.activate();
    pv::PlanFenster& plan = w.planFenster();
    for (const pv::PlanEingabe& e : pv::planEingabeFelder())
        plan.eingabe(e.name)->setText(eingabeFuer(e.name));
    for (const char* zins : {"3", "3.5", "4", "4.5"}) {
        w.form().tippeErsetzend(*w.form().feld("K_Zins"), pv::utf16(zins));
        (void)plan.angebotMerken();
    }
    QCoreApplication::processEvents();
}

std::string datei(const char* name)
{
    return (QDir::tempPath() + QStringLiteral("/pennaventa-bench-") + QString::fromUtf8(name)).toStdString();
}

void Speichern(benchmark::State& state)
{
    Stumm stumm;
    pv::MainWindow w(heute, stumm);
    fuelle(w);
    const std::string pfad = datei("speichern.pennaventa");
    for (auto _ : state)
        if (!w.speichern(pfad))
            state.SkipWithError("not saved");
    state.counters["Bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(pfad)).size());
    QFile::remove(QString::fromStdString(pfad));
}
BENCHMARK(Speichern)->Unit(benchmark::kMillisecond);

void Oeffnen(benchmark::State& state)
{
    Stumm stumm;
    const std::string pfad = datei("oeffnen.pennaventa");
    {
        pv::MainWindow vorher(heute, stumm);
        fuelle(vorher);
        if (!vorher.speichern(pfad))
            state.SkipWithError("not saved");
    }
    pv::MainWindow w(heute, stumm);
    w.show();
    w.activate();
    pv::PlanFenster& plan = w.planFenster();
    for (auto _ : state) {
        if (!w.oeffnen(pfad))
            state.SkipWithError("not opened");
        plan.aktualisieren();
        benchmark::DoNotOptimize(plan.angebotsLeiste()->vergleich().tabelle.zeilen.size());
    }
    state.counters["Angebote"] = static_cast<double>(plan.angebotsLeiste()->angebote().liste().size());
    QFile::remove(QString::fromStdString(pfad));
}
BENCHMARK(Oeffnen)->Unit(benchmark::kMillisecond);

} // namespace
