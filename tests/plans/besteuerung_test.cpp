// Interest taxed as banks withhold it, the plan in calendar years with the
// interest credited on 31 December, and a withdrawal that rises: each case
// worked out by hand in the comments.
#include <gtest/gtest.h>

#include "besteuerung.h"
#include "csv.h"
#include "entnahmeplan.h"
#include "spar_auswertung.h"

namespace pv::test {
namespace {

struct Abzug {
    std::int64_t zinsen;
    int kirche;
    std::int64_t kest, soli, kist;
};

TEST(Abgeltungsteuer, EachPartInWholeCentsWithTheFractionsDropped)
{
    const Abzug faelle[] = {
        {10'000, 0, 2500, 137, 0},   // 25.00 + 1.375 -> 1.37: 26.37
        {10'000, 9, 2444, 134, 219}, // 100 / 4.09 = 24.449 -> 24.44; 1.344 -> 1.34; 2.199 -> 2.19: 27.97
        {10'000, 8, 2450, 134, 196}, // 100 / 4.08 = 24.509 -> 24.50; 1.3475 -> 1.34; 1.96
        {3, 0, 0, 0, 0},             // 0.0075 is no cent
        {0, 9, 0, 0, 0},
    };
    for (const Abzug& f : faelle) {
        const Steuerteile t = abgeltungsteuer(f.zinsen, f.kirche);
        EXPECT_EQ(t.kapitalertragsteuer, f.kest) << f.zinsen << " " << f.kirche;
        EXPECT_EQ(t.solidaritaetszuschlag, f.soli) << f.zinsen << " " << f.kirche;
        EXPECT_EQ(t.kirchensteuer, f.kist) << f.zinsen << " " << f.kirche;
    }
    EXPECT_EQ(abgeltungsteuer(10'000, 0).summe(), 2637);
    EXPECT_EQ(abgeltungsteuer(10'000, 9).summe(), 2797);
}

TEST(Abgeltungsteuer, OnlyWhatTheYearsAllowanceLeavesIsTaxed)
{
    Besteuerung b = Besteuerung::abgeltung(8000, 0);
    EXPECT_EQ(b.steuer(5000), 0);               // 30.00 of the allowance left
    EXPECT_EQ(b.steuer(10'000), 0 + 1750 + 96); // 70.00 taxed: 17.50 + 0.9625
    b.neuesJahr();
    EXPECT_EQ(b.steuer(10'000), 500 + 27); // 20.00 taxed: 5.00 + 0.275
}

SparPlanEingaben mitAbgeltung(const char16_t* beginn)
{
    SparPlanEingaben e;
    e.abgeltungsteuer = u"ja";
    e.sparerpauschbetrag = u"20";
    e.sparbeginn = beginn;
    return e;
}

TEST(Kalenderjahre, AJulyStartMakesTwoHalfYearsEachWithItsAllowance)
{
    // 1,000 Euro and 100 a month at 3 % for a year from July 2025.
    // 2025: balances 1100 ... 1600, sum 8100, interest 20.25; 0.25 above the
    //       allowance: 0.0625 -> 0.06 tax, Soli 0.0033 -> 0. Capital 1620.19.
    // 2026: balances 1720.19 ... 2220.19, sum 11821.14, interest 29.5529 ->
    //       29.55; 9.55 taxed: 2.3875 -> 2.38 and 0.1309 -> 0.13. Capital
    //       2220.19 + 29.55 - 2.51 = 2247.23.
    const SparAuswertung a = werteSparplanAus({u"1000", u"100", u"3", 1, 0}, {}, mitAbgeltung(u"07.2025"));
    ASSERT_EQ(a.meldung, "");
    EXPECT_EQ(csvText(a.jahresTabelle), "Jahr;Monate;Einzahlungen;Zinsen;Kapital;Steuern\n"
                                        "0;0;1000,00;0,00;1000,00;0,00\n"
                                        "2025;6;600,00;20,25;1620,19;0,06\n"
                                        "2026;6;600,00;29,55;2247,23;2,51\n"
                                        "Summe;12;2200,00;49,80;;2,57\n");
    const std::vector<std::string> zeilen = kennzahlenZeilen(a.kennzahlen);
    ASSERT_EQ(zeilen.size(), 10u);
    EXPECT_EQ(zeilen[2], "Steuern=2.57");
    EXPECT_EQ(zeilen[7], "Kapitalertragsteuer=2.44");
    EXPECT_EQ(zeilen[8], "Solidaritaetszuschlag=0.13");
    EXPECT_EQ(zeilen[9], "Kirchensteuer=0.00");
    // The plan's own years: one crediting of 49.50, 29.50 taxed: 7.37 + 0.40.
    const SparAuswertung p = werteSparplanAus({u"1000", u"100", u"3", 1, 0}, {}, mitAbgeltung(u""));
    EXPECT_EQ(csvText(p.jahresTabelle), "Jahr;Monate;Einzahlungen;Zinsen;Kapital;Steuern\n"
                                        "0;0;1000,00;0,00;1000,00;0,00\n"
                                        "1;12;1200,00;49,50;2241,73;7,77\n"
                                        "Summe;12;2200,00;49,50;;7,77\n");
}

TEST(Kalenderjahre, TheSteuersatzIsIgnoredAndChurchTaxNeedsTheWithholding)
{
    SparPlanEingaben e = mitAbgeltung(u"01.2025");
    e.steuersatz = u"50";
    e.kirchensteuer = u"9";
    e.sparerpauschbetrag = u"0";
    // 10,000 Euro at 1 % for a year: 100.00 interest, 27.97 withheld.
    const SparAuswertung a = werteSparplanAus({u"10000", u"0", u"1", 1, 0}, {}, e);
    ASSERT_EQ(a.meldung, "");
    EXPECT_EQ(a.kennzahlen.steuern, 2797);
    EXPECT_EQ(a.kennzahlen.kirchensteuer, 219);

    struct Falsch {
        const char16_t *abgeltung, *kirche;
        const char* grund;
    };
    const Falsch faelle[] = {
        {u"", u"9",
         "Die Kirchensteuer wird nur mit der Abgeltungsteuer berechnet: dort \u201Eja\u201C eintragen."},
        {u"ja", u"7", "Die Kirchensteuer betr\u00E4gt 8 oder 9 %."},
        {u"nein", u"", "Bei der Abgeltungsteuer steht \u201Eja\u201C oder nichts."},
    };
    for (const Falsch& f : faelle) {
        SparPlanEingaben g;
        g.abgeltungsteuer = f.abgeltung;
        g.kirchensteuer = f.kirche;
        EXPECT_EQ(werteSparplanAus({u"10000", u"0", u"1", 1, 0}, {}, g).meldung, f.grund);
    }
    SparPlanEingaben gross;
    gross.abgeltungsteuer = u" Ja ";
    gross.kirchensteuer = u"8 %";
    EXPECT_EQ(werteSparplanAus({u"10000", u"0", u"1", 1, 0}, {}, gross).meldung, "");
}

TEST(EntnahmeDynamik, TheWithdrawalRisesEveryTwelveMonthsIntoCalendarYears)
{
    // 30,000 without interest, 1,000 a month rising by 10 %: 12 x 1,000, then
    // 12 x 1,100 leave 4,800; 1,210 three times leaves 1,170, paid out in
    // month 28. From July 2035: 6,000 in 2035, 6,000 + 6,600 in 2036.
    Entnahmekonto k;
    k.kapital = 3'000'000;
    k.dynamik = {10, 0};
    k.beginn = Kalendermonat{7, 2035};
    const Entnahmeplan plan = entnimm(k, 100'000);
    EXPECT_EQ(plan.monate, 28);
    EXPECT_EQ(plan.letzteEntnahme, 117'000);
    EXPECT_EQ(csvText(entnahmeTabelle(plan)), "Jahr;Entnahmen;Zinsen;Steuern;Kapital\n"
                                              "2035;6000,00;0,00;0,00;24000,00\n"
                                              "2036;12600,00;0,00;0,00;11400,00\n"
                                              "2037;11400,00;0,00;0,00;0,00\n"
                                              "Summe;30000,00;0,00;0,00;\n");
    // Rising, it no longer counts as lasting for ever once a year holds its capital.
    k.zins = {12, 0};
    k.beginn.reset();
    EXPECT_FALSE(entnimm(k, 100'000).unbegrenzt);
}

TEST(EntnahmeDynamik, TheWithdrawalGoesOnInTheSavingsLastCalendarYear)
{
    // Saving ends in June 2026 with 2247.23: the withdrawal starts in July
    // 2026, so its first year is 2026, and the chart's years follow the saving's.
    SparPlanEingaben e = mitAbgeltung(u"07.2025");
    e.entnahme = u"500";
    e.entnahmezins = u"0";
    const SparAuswertung a = werteSparplanAus({u"1000", u"100", u"3", 1, 0}, {}, e);
    ASSERT_EQ(a.entnahmeMeldung, "");
    EXPECT_EQ(csvText(a.entnahmeTabelle), "Jahr;Entnahmen;Zinsen;Steuern;Kapital\n"
                                          "2026;2247,23;0,00;0,00;0,00\n"
                                          "Summe;2247,23;0,00;0,00;\n");
    EXPECT_EQ(a.jahre, (std::vector<std::string>{"0", "2025", "2026"}));
    EXPECT_EQ(a.entnahmeJahre, (std::vector<std::string>{"2026"}));
    EXPECT_EQ(a.entnahmeKapital, (std::vector<std::int64_t>{0}));
}

} // namespace
} // namespace pv::test
