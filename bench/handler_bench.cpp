// What one keystroke costs from the key to the last result written, for the
// handlers of every page: at everyday inputs and at the dearest inputs a
// user can reach by typing or pasting.
//
// Each iteration is two keystrokes into the same field (its last character
// erased, then typed again), so both run the field's whole change handler;
// "je_Taste" is the time of one. Take-overs (Enter in a field that works both
// ways) alternate between two values so that every Enter changes a result.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "form_driver.h"

namespace {

using pv::FormDriver;
using Eingaben = std::vector<std::pair<const char*, const char*>>;

void jeTaste(benchmark::State& state, int tasten)
{
    state.counters["je_Taste"] = benchmark::Counter(tasten, benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
}

// A form after the start-up reset with the given texts pasted in, in order.
void vorbereite(FormDriver& d, const Eingaben& eingaben)
{
    for (const auto& [feld, text] : eingaben)
        d.einfuegen(feld, text);
    d.meldungen();
}

// Backspace and the same character again, so the text ends as it began.
void Tastendruck(benchmark::State& state, const char* feld, Eingaben eingaben)
{
    FormDriver d;
    vorbereite(d, eingaben);
    const std::string text = d.text(feld);
    const std::string letztes = text.empty() ? "0" : text.substr(text.size() - 1);
    for (auto _ : state) {
        d.tippe(feld, "\b");
        d.tippe(feld, letztes);
    }
    jeTaste(state, 2);
    state.counters["Meldungen"] = static_cast<double>(d.meldungen().size());
}

// Enter in a field that works both ways, its text alternating between two values.
void Uebernahme(benchmark::State& state, const char* feld, const char* a, const char* b, Eingaben eingaben)
{
    FormDriver d;
    vorbereite(d, eingaben);
    bool wechsel = false;
    for (auto _ : state) {
        d.einfuegen(feld, (wechsel = !wechsel) ? a : b);
        d.enter(feld);
    }
    jeTaste(state, 1);
    state.counters["Meldungen"] = static_cast<double>(d.meldungen().size());
}

// A page change: the savings page re-reads its starting capital.
void Seitenwechsel(benchmark::State& state, Eingaben eingaben)
{
    FormDriver d;
    vorbereite(d, eingaben);
    for (auto _ : state)
        d.seitenwechsel();
    jeTaste(state, 1);
}

// Everyday inputs of each page.
const Eingaben Kredit{};
const Eingaben Sparen{
    {"S_Startkapital", "1000"}, {"S_Rate", "100"}, {"S_Zins", "3"}, {"S_Jahre", "10"}, {"S_Monate", "6"}};
const Eingaben Rente{{"R_jj2", "12"}, {"R_mm2", "11"}, {"R_Kaufkurs", "98.5"}, {"R_Nominalzins", "5.5"}};

// The dearest reachable inputs. A pasted "-1" is 65535 as a 16-bit whole
// number: the term's power then takes 65535 multiplications (twice on
// "Sparen", with an interest rate small enough that nothing overflows).
const Eingaben KreditLangeLaufzeit{{"K_Jahre", "-1"}, {"K_Monate", "11"}, {"K_Zins", "0.001"}};
const Eingaben SparenLangeLaufzeit{{"S_Startkapital", "1000"},
                                   {"S_Rate", "100"},
                                   {"S_Zins", "0.001"},
                                   {"S_Jahre", "-1"},
                                   {"S_Monate", "-1"}};
// A hundred-year bond bought far below par: the yield iteration takes its longest real course.
const Eingaben RenteHundertJahre{{"R_tt1", "01"},        {"R_mm1", "01"},          {"R_jj1", "00"},
                                 {"R_tt2", "30"},        {"R_mm2", "12"},          {"R_jj2", "99"},
                                 {"R_Kaufkurs", "0.01"}, {"R_Nominalzins", "0.01"}};

} // namespace

// clang-format off
BENCHMARK_CAPTURE(Tastendruck, K_Summe, "K_Summe", Kredit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, K_Zins, "K_Zins", Kredit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, K_Tilgung, "K_Tilgung", Kredit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, K_Jahre, "K_Jahre", Kredit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, K_Monate, "K_Monate", Kredit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Uebernahme, K_Rate, "K_Rate", "700.00", "666.67", Kredit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, S_Startkapital, "S_Startkapital", Sparen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, S_Rate, "S_Rate", Sparen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, S_Zins, "S_Zins", Sparen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, S_Jahre, "S_Jahre", Sparen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, S_Monate, "S_Monate", Sparen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Uebernahme, S_Endkapital, "S_Endkapital", "20000", "25000", Sparen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, R_Nominalwert, "R_Nominalwert", Rente)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, R_Kaufkurs, "R_Kaufkurs", Rente)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, R_tt1, "R_tt1", Rente)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, R_mm2, "R_mm2", Rente)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, R_jj2, "R_jj2", Rente)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, R_Nominalzins, "R_Nominalzins", Rente)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Uebernahme, R_Kaufpreis, "R_Kaufpreis", "9000.00", "9500.00", Rente)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Seitenwechsel, Sparen, Sparen)->Unit(benchmark::kMicrosecond);

// The worst cases.
BENCHMARK_CAPTURE(Tastendruck, Schlimmst_K_Summe_65535_Monate, "K_Summe", KreditLangeLaufzeit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, Schlimmst_S_Zins_65535_Jahre, "S_Zins", SparenLangeLaufzeit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Uebernahme, Schlimmst_S_Endkapital_65535_Jahre, "S_Endkapital", "20000", "25000", SparenLangeLaufzeit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Seitenwechsel, Schlimmst_65535_Jahre, SparenLangeLaufzeit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tastendruck, Schlimmst_R_Nominalzins_100_Jahre, "R_Nominalzins", RenteHundertJahre)->Unit(benchmark::kMicrosecond);
// A month beyond 12 is clamped: the write of "12" runs the whole handler nested, then it runs on.
BENCHMARK_CAPTURE(Uebernahme, Schlimmst_R_mm2_begrenzt, "R_mm2", "13", "99", RenteHundertJahre)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Uebernahme, Schlimmst_R_Kaufpreis_100_Jahre, "R_Kaufpreis", "9000.00", "9500.00", RenteHundertJahre)->Unit(benchmark::kMicrosecond);
// clang-format on

BENCHMARK_MAIN();
