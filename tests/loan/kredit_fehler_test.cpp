// Arithmetic faults on the loan page: the message, the step at which the
// handler stopped, and what survives it. Each case prepares a state, then
// makes one more move; every field the move is not expected to change must
// keep its text.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "kredit_schritte.h"
#include "long_double.h"
#include "parse.h"
#include "test_helpers.h"

namespace pv::test {
namespace {

const char* const Felder[] = {"K_Summe",  "K_Zins",         "K_Effektivzins",  "K_Tilgung",
                              "K_Rate",   "K_Gesamt_Jahre", "K_Gesamt_Monate", "K_Jahre",
                              "K_Monate", "K_Restschuld"};

struct Fehlerfall {
    std::string name;
    std::vector<Schritt> vorher;
    std::vector<Schritt> zug;
    std::vector<std::string> meldungen;
    std::map<std::string, std::string> geaendert; // every other field keeps its text
    std::function<void(const KreditBlatt&)> modell = {};
};

void PrintTo(const Fehlerfall& f, std::ostream* os)
{
    *os << f.name;
}

long double wert(const Real6& r)
{
    return test::ld(r.wert());
}

class KreditFehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(KreditFehler, MeldetUndLaesstDenZustandStehen)
{
    const Fehlerfall& fall = GetParam();
    FormDriver d;
    spiele(d, fall.vorher);
    d.meldungen();
    std::map<std::string, std::string> vorher;
    for (const char* f : Felder)
        vorher[f] = d.text(f);

    spiele(d, fall.zug);
    EXPECT_EQ(d.meldungen(), fall.meldungen);
    for (const char* f : Felder) {
        const auto neu = fall.geaendert.find(f);
        EXPECT_EQ(d.text(f), neu == fall.geaendert.end() ? vorher[f] : neu->second) << f;
    }
    if (fall.modell)
        fall.modell(d.form().Kredit);
}

const std::vector<Fehlerfall> Fehler = {
    // The instalment's cents no longer fit 32 bits: the unrounded value stays.
    {"RateZuGrossZumRunden",
     {setze("K_Summe", "322122547")},
     {tippe("K_Summe", "2")},
     {Ungueltig},
     {{"K_Summe", "3221225472"}},
     [](const KreditBlatt& k) {
         EXPECT_EQ(wert(k.Kreditsumme), 3221225472.0L);
         EXPECT_NEAR(wert(k.KreditRate), 21474836.48L, 5e-5L); // 40 bits at 2^24
     }},
    {"SummeAusRateZuGrossZumRunden",
     {setze("K_Rate", "99999999")},
     {enter("K_Rate")},
     {Ungueltig},
     {},
     [](const KreditBlatt& k) {
         EXPECT_EQ(wert(k.Kreditsumme), 14999999850.0L);
         EXPECT_EQ(wert(k.KreditRate), 99999999.0L);
     }},
    {"EffektivzinsZuGrossZumRunden",
     {setze("K_Zins", "213")},
     {tippe("K_Zins", "9")},
     {Ungueltig},
     {{"K_Zins", "2139"}},
     [](const KreditBlatt& k) {
         EXPECT_EQ(wert(k.KreditZins), 2139.0L);
         EXPECT_NEAR(wert(k.KreditRate), 17916.67L, 1e-6L); // the instalment of 213 percent
     }},
    {"Zins2200", {setze("K_Zins", "220")}, {tippe("K_Zins", "0")}, {Ungueltig}, {{"K_Zins", "2200"}}},
    // Pasted, so that the debt still shows the start value it keeps.
    {"Zins2000RestschuldUeberlaeuft",
     {},
     {einfuegen("K_Zins", "2000")},
     {Ueberlauf},
     {{"K_Zins", "2000"},
      {"K_Effektivzins", "12930681.9"},
      {"K_Rate", "166833.33"},
      {"K_Gesamt_Jahre", "0"},
      {"K_Gesamt_Monate", "8"}}},
    // The debt is long repaid, but the store comes before the clamp to 0.
    {"Zins100Nach99Jahren",
     {setze("K_Zins", "100"), setze("K_Jahre", "9")},
     {tippe("K_Jahre", "9")},
     {Ueberlauf},
     {{"K_Jahre", "99"}}},
    {"Zins1195Nach10Jahren",
     {setze("K_Zins", "1195"), setze("K_Jahre", "1")},
     {tippe("K_Jahre", "0")},
     {Ueberlauf},
     {{"K_Jahre", "10"}},
     [](const KreditBlatt& k) { EXPECT_EQ(k.KreditJahre, 10); }},
    {"Zins306Nach30Jahren",
     {setze("K_Zins", "306"), setze("K_Jahre", "3")},
     {tippe("K_Jahre", "0")},
     {Ueberlauf},
     {{"K_Jahre", "30"}}},
    {"Zins83Komma06Nach99Jahren11Monaten",
     {setze("K_Zins", "83.06"), setze("K_Jahre", "99"), setze("K_Monate", "1")},
     {tippe("K_Monate", "1")},
     {Ueberlauf},
     {{"K_Monate", "11"}}},
    // q^n leaves the double range inside the power.
    {"Zins99999Nach14Jahren",
     {setze("K_Jahre", "1"), setze("K_Zins", "99999")},
     {tippe("K_Jahre", "4")},
     {Ueberlauf},
     {{"K_Jahre", "14"}}},
    // Only pasted text reaches these.
    {"SummeJenseitsDesExtendedBereichs",
     {},
     {einfuegen("K_Summe", "1e5000")},
     {Ueberlauf},
     {{"K_Summe", "1e5000"}},
     [](const KreditBlatt& k) { EXPECT_EQ(wert(k.Kreditsumme), 100000.0L); }},
    {"SummeJenseitsDesSpeicherformats",
     {},
     {einfuegen("K_Summe", "1e39")},
     {Ueberlauf},
     {{"K_Summe", "1e39"}},
     [](const KreditBlatt& k) { EXPECT_EQ(wert(k.Kreditsumme), 100000.0L); }},
    {"BestaetigteRateJenseitsDesSpeicherformats",
     {},
     {einfuegen("K_Rate", "1e39"), klicke("K_Rate")},
     {Ueberlauf},
     {{"K_Rate", "1e39"}},
     [](const KreditBlatt& k) { EXPECT_NEAR(wert(k.KreditRate), 666.67L, 1e-6L); }},
    {"LaufzeitUeber31Bit",
     {einfuegen("K_Zins", "1e-9")},
     {einfuegen("K_Tilgung", "1e-9")},
     {Ungueltig},
     {{"K_Tilgung", "1e-9"}, {"K_Rate", "0.00"}}},
    // The stored q is exactly 1 below about 1.1e-9: 0 / 0 in the debt. The
    // term is 600 months in theory; 1 + rate/1200 rounded to extended makes
    // it a little more.
    {"RestschuldTeiltNullDurchNull",
     {},
     {einfuegen("K_Zins", "1e-9")},
     {Ungueltig},
     {{"K_Zins", "1e-9"},
      {"K_Effektivzins", "0.00"},
      {"K_Rate", "166.67"},
      {"K_Gesamt_Jahre", "50"},
      {"K_Gesamt_Monate", "1"}}},
    // Below about 6.5e-17 even the extended 1 + rate/1200 is 1: ln 1 = 0.
    {"LaufzeitTeiltDurchNull",
     {},
     {einfuegen("K_Zins", "1e-17")},
     {DurchNull},
     {{"K_Zins", "1e-17"}, {"K_Effektivzins", "0.00"}, {"K_Rate", "166.67"}}},
};

INSTANTIATE_TEST_SUITE_P(Kredit, KreditFehler, ::testing::ValuesIn(Fehler),
                         [](const auto& tpi) { return tpi.param.name; });

// A fault in K_SummeChange, run by the write of the amount, ends only that
// handler: the confirmation goes on with the term and the remaining debt.
TEST(KreditKaskade, FehlerImGeschachteltenHandlerBeendetNurDiesen)
{
    FormDriver d;
    d.setze("K_Jahre", "99");
    d.setze("K_Zins", "100");
    d.meldungen();
    d.setze("K_Rate", "400");
    d.enter("K_Rate");
    // Twice the overflow of the debt: nested in the amount's change, then
    // once more in the confirmation itself.
    EXPECT_EQ(d.meldungen(), (std::vector<std::string>{Ueberlauf, Ueberlauf}));
    EXPECT_EQ(d.text("K_Summe"), "4705.88");
    EXPECT_EQ(d.text("K_Rate"), "400.00");
}

} // namespace
} // namespace pv::test
