// The loan page from the user's side: what each field shows after typing,
// confirming an instalment or clicking, starting from the start values.
#include <gtest/gtest.h>

#include "kredit_schritte.h"
#include "test_helpers.h"

namespace pv::test {
namespace {

// Each case from the table below runs as its own test, with a Fall as its parameter.
class KreditBeispiel : public ::testing::TestWithParam<Fall> {};

// Plays one row of the table from the start state, then reads each named field's text and the
// messages reported on the way.
TEST_P(KreditBeispiel, ZeigtDieErwartetenTexte)
{
    const Fall& fall = GetParam();
    // A fresh driver per case, so every row starts from the page's start values and nothing
    // carries over from an earlier case.
    FormDriver d;
    // The steps run in their listed order, and later steps see the cascade of the earlier ones. In
    // NaechsteRechnungUeberschreibtGetippteRate, a backspace in K_Summe turns "100000.00" into
    // "100000.0", which recomputes the instalment over the typed 700.
    spiele(d, fall.schritte);
    // Only the fields a case names are checked, and the others may show anything. Texts are read
    // after the last step, so their order in the case does not matter. The field name is streamed
    // so a failure says which edit differs.
    for (const auto& [feld, text] : fall.texte)
        EXPECT_EQ(d.text(feld), text) << feld;
    // The whole list is compared in order. Fall.meldungen defaults to empty, so a row that gives
    // no fourth member asserts that no message at all was reported.
    EXPECT_EQ(d.meldungen(), fall.meldungen);
}

// In the start row, 100000 at 6 percent interest plus 2 percent repayment gives 100000 * 8 / 1200
// = 666.67 a month, and (1 + 0.06/12)^12 - 1 gives 6.17 percent effective. Confirming 500 inverts
// this to 500 * 1200 / 8 = 75000.00, and clicking the shown 666.67 gives 100000.50. With no
// repayment the term shows "inf.". Month inputs above 11 are written back as 11.
const std::vector<Fall> Beispiele = {
    {"Startwerte",
     {},
     {{"K_Summe", "100000.00"},
      {"K_Zins", "6.00"},
      {"K_Effektivzins", "6.17"},
      {"K_Tilgung", "2.00"},
      {"K_Rate", "666.67"},
      {"K_Gesamt_Jahre", "23"},
      {"K_Gesamt_Monate", "2"},
      {"K_Jahre", "10"},
      {"K_Monate", "0"},
      {"K_Restschuld", "72686.23"}}},
    {"Zins8Tilgung1",
     {setze("K_Zins", "8"), setze("K_Tilgung", "1")},
     {{"K_Effektivzins", "8.30"},
      {"K_Rate", "750.00"},
      {"K_Gesamt_Jahre", "27"},
      {"K_Gesamt_Monate", "7"},
      {"K_Restschuld", "84754.50"}}},
    {"KomaWirdPunkt",
     {setze("K_Zins", "8,5")},
     {{"K_Zins", "8.5"}, {"K_Effektivzins", "8.84"}, {"K_Rate", "875.00"}}},
    {"Zins0",
     {setze("K_Zins", "0")},
     {{"K_Effektivzins", "0.00"},
      {"K_Rate", "166.67"},
      {"K_Gesamt_Jahre", "50"},
      {"K_Gesamt_Monate", "0"},
      {"K_Restschuld", "79999.60"}}},
    {"ZinsLeer",
     {leere("K_Zins")},
     {{"K_Zins", ""},
      {"K_Effektivzins", "0.00"},
      {"K_Rate", "166.67"},
      {"K_Gesamt_Jahre", "50"},
      {"K_Gesamt_Monate", "0"},
      {"K_Restschuld", "79999.60"}}},
    {"ZinsMitPunktAmEnde",
     {setze("K_Zins", "5.")},
     {{"K_Effektivzins", "5.12"},
      {"K_Rate", "583.33"},
      {"K_Gesamt_Jahre", "25"},
      {"K_Gesamt_Monate", "2"},
      {"K_Restschuld", "74120.14"}}},
    {"ZinsOhneFuehrendeZiffer",
     {setze("K_Zins", ".5")},
     {{"K_Effektivzins", "0.50"},
      {"K_Rate", "208.33"},
      {"K_Gesamt_Jahre", "44"},
      {"K_Gesamt_Monate", "8"},
      {"K_Restschuld", "79496.35"}}},
    {"Tilgung0",
     {setze("K_Tilgung", "0")},
     {{"K_Rate", "500.00"},
      {"K_Gesamt_Jahre", "inf."},
      {"K_Gesamt_Monate", "inf."},
      {"K_Restschuld", "100000.00"}}},
    {"Tilgung0UndZins0",
     {setze("K_Tilgung", "0"), setze("K_Zins", "0")},
     {{"K_Rate", "0.00"},
      {"K_Gesamt_Jahre", "inf."},
      {"K_Gesamt_Monate", "inf."},
      {"K_Restschuld", "100000.00"}}},
    {"OhneZinsUndTilgungGibtDieRateKeineSumme",
     {setze("K_Tilgung", "0"), setze("K_Zins", "0"), setze("K_Rate", "500"), enter("K_Rate")},
     {{"K_Summe", "0.00"}, {"K_Rate", "0.00"}, {"K_Gesamt_Jahre", "inf."}, {"K_Restschuld", "0.00"}}},
    {"SummeGeleert",
     {leere("K_Summe")},
     {{"K_Rate", "0.00"}, {"K_Restschuld", "0.00"}, {"K_Gesamt_Jahre", "23"}, {"K_Gesamt_Monate", "2"}}},
    {"KlickInDieRateBeimStart",
     {klicke("K_Rate")},
     {{"K_Summe", "100000.50"},
      {"K_Rate", "666.67"},
      {"K_Restschuld", "72687.14"},
      {"K_Gesamt_Jahre", "23"},
      {"K_Gesamt_Monate", "2"}}},
    {"Rate500MitEnter",
     {setze("K_Rate", "500"), enter("K_Rate")},
     {{"K_Summe", "75000.00"},
      {"K_Rate", "500.00"},
      {"K_Restschuld", "54515.08"},
      {"K_Gesamt_Jahre", "23"},
      {"K_Gesamt_Monate", "2"}}},
    {"Rate500ZweimalBestaetigt",
     {setze("K_Rate", "500"), enter("K_Rate"), setze("K_Rate", "500"), enter("K_Rate")},
     {{"K_Summe", "75000.00"}, {"K_Rate", "500"}, {"K_Restschuld", "54515.08"}}},
    {"RateMitDreiDezimalen",
     {setze("K_Rate", "666.666"), klicke("K_Rate")},
     {{"K_Summe", "99999.90"}, {"K_Rate", "666.67"}, {"K_Restschuld", "72686.05"}}},
    {"GetippteRateRechnetNichts",
     {setze("K_Rate", "700")},
     {{"K_Rate", "700"}, {"K_Summe", "100000.00"}, {"K_Restschuld", "72686.23"}}},
    {"GetippteRateBleibtAusserHalbDesModells",
     {setze("K_Rate", "700"), setze("K_Jahre", "5")},
     {{"K_Rate", "700"}, {"K_Restschuld", "88371.43"}}},
    {"NaechsteRechnungUeberschreibtGetippteRate",
     {setze("K_Rate", "700"), rueck("K_Summe")},
     {{"K_Summe", "100000.0"}, {"K_Rate", "666.67"}}},
    {"JahreUeberDieLaufzeit", {setze("K_Jahre", "30")}, {{"K_Restschuld", "0.00"}}},
    {"Jahre23", {setze("K_Jahre", "23")}, {{"K_Restschuld", "1289.45"}}},
    {"Jahre23Monate1", {setze("K_Jahre", "23"), setze("K_Monate", "1")}, {{"K_Restschuld", "629.23"}}},
    {"GanzeLaufzeit", {setze("K_Jahre", "23"), setze("K_Monate", "2")}, {{"K_Restschuld", "0.00"}}},
    {"OhneZeitraum", {setze("K_Jahre", "0"), setze("K_Monate", "0")}, {{"K_Restschuld", "100000.00"}}},
    {"Monate12", {setze("K_Monate", "12")}, {{"K_Monate", "11"}, {"K_Restschuld", "69265.95"}}},
    {"Monate55", {setze("K_Monate", "55")}, {{"K_Monate", "11"}, {"K_Restschuld", "69265.95"}}},
    {"MonateMinusEinsEingefuegt",
     {einfuegen("K_Monate", "-1")},
     {{"K_Monate", "11"}, {"K_Restschuld", "69265.95"}}},
    {"Zins100",
     {setze("K_Zins", "100")},
     {{"K_Effektivzins", "161.30"},
      {"K_Rate", "8500.00"},
      {"K_Gesamt_Jahre", "4"},
      {"K_Gesamt_Monate", "2"},
      {"K_Restschuld", "0.00"}}},
    {"SummeMitExponentEingefuegt",
     {einfuegen("K_Summe", "1e5")},
     {{"K_Summe", "1e5"}, {"K_Rate", "666.67"}, {"K_Restschuld", "72686.23"}}},
    {"ZweiterPunktVerworfen", {setze("K_Summe", "1.5.2")}, {{"K_Summe", "1.52"}, {"K_Rate", "0.01"}}},
    {"BuchstabenUndVorzeichenVerworfen",
     {setze("K_Jahre", "a-1+e 2")},
     {{"K_Jahre", "12"}, {"K_Restschuld", "64974.27"}}},

    // Cut to the field's ten characters: the last decimal goes. At these
    // rates the remaining debt after ten years leaves the storable range.
    {"Summe1500000000", {setze("K_Summe", "1500000000")}, {{"K_Rate", "10000000.0"}}},
    {"Summe3221225471", {setze("K_Summe", "3221225471")}, {{"K_Rate", "21474836.4"}}},
    {"Zins1932", {setze("K_Zins", "1932")}, {{"K_Effektivzins", "9992674.52"}}, {Ueberlauf}},
    {"Zins1933", {setze("K_Zins", "1933")}, {{"K_Effektivzins", "10031028.3"}}, {Ueberlauf}},
    {"Zins2138", {setze("K_Zins", "2138")}, {{"K_Effektivzins", "21461447.5"}}, {Ueberlauf}},

    // Tiny rates: about 8.3 million months, shown in full, not wrapped at
    // 65536 months.
    {"LaufzeitUeber65535Monate",
     {setze("K_Zins", ".0001"), setze("K_Tilgung", ".0001")},
     {{"K_Gesamt_Jahre", "693147"}, {"K_Gesamt_Monate", "3"}}},
    // A negative amount with a negative rate, both pasted, gives a negative
    // count of months (-400): shown as it is, not wrapped into 5428 years.
    {"NegativeLaufzeit",
     {einfuegen("K_Zins", "-5"), einfuegen("K_Summe", "-100000")},
     {{"K_Rate", "250.00"}, {"K_Gesamt_Jahre", "-33"}, {"K_Gesamt_Monate", "-4"}, {"K_Restschuld", "0.00"}}},

    // Where the remaining debt just does not overflow yet.
    {"Zins1194Nach10Jahren", {setze("K_Zins", "1194")}, {{"K_Restschuld", "0.00"}}},
    {"Zins83Komma05Nach99Jahren11Monaten",
     {setze("K_Zins", "83.05"), setze("K_Jahre", "99"), setze("K_Monate", "11")},
     {{"K_Restschuld", "0.00"}}},
};

// The case name becomes the test's name, so each must be unique and use only letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Kredit, KreditBeispiel, ::testing::ValuesIn(Beispiele),
                         [](const auto& tpi) { return tpi.param.name; });

} // namespace
} // namespace pv::test
