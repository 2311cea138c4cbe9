// The repayment schedule in whole cents: each month's interest rounded
// halves up from the exact rate, the smaller last instalment, special
// repayments and the limits of the plan.
#include <gtest/gtest.h>

#include "betrag.h"
#include "csv.h"
#include "form_driver.h"
#include "tilgungsplan.h"

namespace pv::test {
namespace {

KreditDaten kredit(const char* summe, const char* zins, const char* rate)
{
    return {utf16(summe), utf16(zins), utf16(rate), u"0.00", 0, 0};
}

Sondertilgungen sonder(const char* betrag, const char* monat = "", const char* von = "", const char* bis = "")
{
    return {utf16(betrag), utf16(monat), utf16(von), utf16(bis)};
}

// "Monat;Rate;Zinsen;Tilgung;Sondertilgung;Restschuld" of one month.
std::string zeile(const Tilgungsmonat& m)
{
    return std::to_string(m.monat) + ";" + centText(m.rate) + ";" + centText(m.zinsen) + ";" +
           centText(m.tilgung) + ";" + centText(m.sondertilgung) + ";" + centText(m.restschuld);
}

// Every row and the totals add up to the cent.
void pruefeSummen(const Tilgungsplan& p)
{
    std::int64_t saldo = p.kreditsumme, raten = 0, zinsen = 0, tilgung = 0, sonder = 0;
    for (const Tilgungsmonat& m : p.monate) {
        EXPECT_EQ(m.rate, m.zinsen + m.tilgung) << zeile(m);
        saldo -= m.tilgung + m.sondertilgung;
        EXPECT_EQ(m.restschuld, saldo) << zeile(m);
        raten += m.rate;
        zinsen += m.zinsen;
        tilgung += m.tilgung;
        sonder += m.sondertilgung;
    }
    EXPECT_EQ(saldo, 0);
    EXPECT_EQ(p.summe.raten, raten);
    EXPECT_EQ(p.summe.zinsen, zinsen);
    EXPECT_EQ(p.summe.tilgung + p.summe.sondertilgungen, p.kreditsumme);
    EXPECT_EQ(p.summe.sondertilgungen, sonder);
    std::int64_t jahresraten = 0;
    for (const Tilgungsjahr& j : p.jahre)
        jahresraten += j.raten;
    EXPECT_EQ(jahresraten, raten);
}

struct PlanFall {
    const char* name;
    KreditDaten kredit;
    Sondertilgungen sonder;
    std::vector<std::string> monate; // every month, as the export writes it (with points)
};

class Tilgung : public ::testing::TestWithParam<PlanFall> {};

TEST_P(Tilgung, MonthByMonthInCents)
{
    const Tilgungsplan p = berechneTilgungsplan(GetParam().kredit, GetParam().sonder);
    ASSERT_EQ(p.meldung, "");
    std::vector<std::string> monate;
    for (const Tilgungsmonat& m : p.monate)
        monate.push_back(zeile(m));
    EXPECT_EQ(monate, GetParam().monate);
    pruefeSummen(p);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Tilgung,
    ::testing::Values(
        // No interest: the instalments just add up; the last one is what is left.
        PlanFall{"ohne_zins",
                 kredit("1000.00", "0", "300.00"),
                 {},
                 {"1;300.00;0.00;300.00;0.00;700.00", "2;300.00;0.00;300.00;0.00;400.00",
                  "3;300.00;0.00;300.00;0.00;100.00", "4;100.00;0.00;100.00;0.00;0.00"}},
        // 1 % a month; the last instalment pays the balance and its interest.
        PlanFall{"letzte_rate_kleiner",
                 kredit("1000.00", "12.00", "400"),
                 {},
                 {"1;400.00;10.00;390.00;0.00;610.00", "2;400.00;6.10;393.90;0.00;216.10",
                  "3;218.26;2.16;216.10;0.00;0.00"}},
        // Half a cent of interest rounds up, as a bank rounds (to even it would be 0.00).
        PlanFall{"halber_cent",
                 kredit("1.00", "6", "0.50"),
                 {},
                 {"1;0.50;0.01;0.49;0.00;0.51", "2;0.50;0.00;0.50;0.00;0.01", "3;0.01;0.00;0.01;0.00;0.00"}},
        // The instalment only pays the interest: the special repayment alone
        // repays, and never more than is still owed.
        PlanFall{"rate_gleich_zinsen",
                 kredit("1200.00", "12", "12.00"),
                 sonder("5000", "3"),
                 {"1;12.00;12.00;0.00;0.00;1200.00", "2;12.00;12.00;0.00;0.00;1200.00",
                  "3;12.00;12.00;0.00;1200.00;0.00"}},
        // A decimal comma in the special repayment, a rate with three decimals
        // kept exact (1000 x 6.125 / 1200 = 5.104166...).
        PlanFall{"sondertilgung_komma",
                 kredit("1000", "6.125", "500"),
                 sonder("100,5", "1", "1", "1"),
                 {"1;500.00;5.10;494.90;100.50;404.60", "2;406.67;2.07;404.60;0.00;0.00"}}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST(Tilgung, SpecialRepaymentInEveryMonthOfTheYear)
{
    // 12000 at no interest, 1000 a month, 500 extra once in month m of the
    // first year: eleven full instalments and a last one of 500. In December
    // the last instalment already clears the loan, so nothing extra is paid.
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const auto p = berechneTilgungsplan(kredit("12000", "0", "1000"),
                                            sonder("500", std::to_string(m).c_str(), "1", "1"));
        ASSERT_EQ(p.meldung, "");
        ASSERT_EQ(p.monate.size(), 12u);
        for (const Tilgungsmonat& monat : p.monate)
            EXPECT_EQ(monat.sondertilgung, monat.monat == m && m < 12 ? 50000 : 0) << zeile(monat);
        EXPECT_EQ(p.monate.back().rate, m < 12 ? 50000 : 100000);
        pruefeSummen(p);
    }
}

TEST(Tilgung, SpecialRepaymentsYearsFromTo)
{
    // From an independent decimal reference: 5000 each March of years 2 to 5.
    const auto p = berechneTilgungsplan(kredit("100000.00", "6.00", "666.67"), sonder("5000", "3", "2", "5"));
    ASSERT_EQ(p.meldung, "");
    EXPECT_EQ(p.monate.size(), 196u);
    EXPECT_EQ(zeile(p.monate[119]), "120;666.67;211.03;455.64;0.00;41751.33");
    EXPECT_EQ(zeile(p.monate.back()), "196;207.50;1.03;206.47;0.00;0.00");
    EXPECT_EQ(p.summe.raten, 13020815);
    EXPECT_EQ(p.summe.zinsen, 5020815);
    EXPECT_EQ(p.summe.sondertilgungen, 2000000);
    std::vector<int> mitSonder;
    for (const Tilgungsmonat& m : p.monate)
        if (m.sondertilgung > 0)
            mitSonder.push_back(m.monat);
    EXPECT_EQ(mitSonder, (std::vector<int>{15, 27, 39, 51}));
    pruefeSummen(p);

    const Tabelle jahre = jahresTabelle(p);
    ASSERT_EQ(jahre.zeilen.size(), 17u);
    EXPECT_EQ(jahre.zeilen[1][4].anzeige(), "5000.00");
    EXPECT_EQ(jahre.summe[1].anzeige(), "130208.15");

    // The same amount as people write it: never 5,00 \u20AC.
    for (const char* betrag : {"5.000", "5.000,00", "5000,00", "5000.00", "5 000 \u20AC", " EUR 5.000 "}) {
        const auto q =
            berechneTilgungsplan(kredit("100000.00", "6.00", "666.67"), sonder(betrag, "3", "2", "5"));
        EXPECT_EQ(q.meldung, "") << betrag;
        EXPECT_EQ(q.summe.sondertilgungen, 2000000) << betrag;
        EXPECT_EQ(q.monate.size(), 196u) << betrag;
    }
}

TEST(Tilgung, HundredYearsAtMost)
{
    const auto genau = berechneTilgungsplan(kredit("1200.00", "0", "1"), Sondertilgungen{});
    EXPECT_EQ(genau.meldung, "");
    EXPECT_EQ(genau.monate.size(), 1200u);
    EXPECT_EQ(genau.jahre.size(), 100u);

    for (const auto& k :
         {kredit("1200.01", "0", "1"), kredit("100000", "6", "500.01"), kredit("1200", "12", "12")}) {
        const auto p = berechneTilgungsplan(k, Sondertilgungen{});
        EXPECT_EQ(p.meldung,
                  "Mit dieser Monatsrate ist der Kredit auch in 100 Jahren (1200 Monaten) nicht getilgt.");
        EXPECT_TRUE(p.monate.empty());
        EXPECT_TRUE(p.jahre.empty());
    }
}

TEST(Tilgung, ClearMessagesAndNoRows)
{
    struct Fall {
        KreditDaten kredit;
        Sondertilgungen sonder;
        const char* meldung;
    };
    const Fall faelle[] = {
        {kredit(" 2.5E+0037", "6", "1"),
         {},
         "Die Kreditsumme \u201E 2.5E+0037\u201C ist keine Zahl, mit der sich ein Tilgungsplan rechnen "
         "l\u00E4sst."},
        {kredit("1000", "6%", "100"),
         {},
         "Der Nominalzins \u201E6%\u201C ist keine Zahl, mit der sich ein Tilgungsplan rechnen l\u00E4sst."},
        {kredit("1000", "6", "1.2.3"),
         {},
         "Die Monatsrate \u201E1.2.3\u201C ist keine Zahl, mit der sich ein Tilgungsplan rechnen "
         "l\u00E4sst."},
        {kredit("", "6", "100"), {}, "Die Kreditsumme muss gr\u00F6\u00DFer als 0 sein."},
        {kredit("0.004", "6", "100"), {}, "Die Kreditsumme muss gr\u00F6\u00DFer als 0 sein."},
        {kredit("-100", "6", "100"), {}, "Die Kreditsumme muss gr\u00F6\u00DFer als 0 sein."},
        {kredit("1000", "-1", "100"), {}, "Der Nominalzins darf nicht negativ sein."},
        {kredit("1000", "0", ""), {}, "Die Monatsrate muss gr\u00F6\u00DFer als 0 sein."},
        {kredit("100000", "6", "499.99"),
         {},
         "Die Monatsrate von 499,99 \u20AC deckt nicht die Zinsen des ersten Monats (500,00 \u20AC)."},
        {kredit("1000", "6", "100"), sonder("1e3"), "Die Sondertilgung \u201E1e3\u201C ist keine Zahl."},
        {kredit("1000", "6", "100"), sonder("-5"), "Die Sondertilgung darf nicht negativ sein."},
        {kredit("1000", "6", "100"), sonder("5", "13"),
         "Der Monat der Sondertilgung muss eine ganze Zahl von 1 bis 12 sein, nicht \u201E13\u201C."},
        {kredit("1000", "6", "100"), sonder("5", "5,5"),
         "Der Monat der Sondertilgung muss eine ganze Zahl von 1 bis 12 sein, nicht \u201E5,5\u201C."},
        {kredit("1000", "6", "100"), sonder("5", "1", "0"),
         "Das erste Jahr der Sondertilgung muss eine ganze Zahl von 1 bis 100 sein, nicht \u201E0\u201C."},
        {kredit("1000", "6", "100"), sonder("5", "1", "1", "x"),
         "Das letzte Jahr der Sondertilgung muss eine ganze Zahl von 1 bis 100 sein, nicht \u201Ex\u201C."},
        {kredit("1000", "6", "100"), sonder("1.000,005"),
         "Die Sondertilgung \u201E1.000,005\u201C hat mehr als zwei Nachkommastellen: Betr\u00E4ge gelten "
         "auf den "
         "Cent."},
        {kredit("1000", "6", "100"), sonder("5 %"),
         "Die Sondertilgung \u201E5 %\u201C ist kein Betrag in Euro."},
        {kredit("1000", "6", "100"), sonder("5", "1", "3", "2"),
         "Das letzte Jahr der Sondertilgung liegt vor dem ersten."},
    };
    for (const Fall& f : faelle) {
        const auto p = berechneTilgungsplan(f.kredit, f.sonder);
        EXPECT_EQ(p.meldung, f.meldung);
        EXPECT_TRUE(p.monate.empty());
        EXPECT_TRUE(monatsTabelle(p).summe.empty());
    }
    // Without an amount (blanks are none) the other special repayment inputs are not looked at.
    EXPECT_EQ(berechneTilgungsplan(kredit("1000", "6", "100"), sonder("", "99", "x", "y")).meldung, "");
    EXPECT_EQ(berechneTilgungsplan(kredit("1000", "6", "100"), sonder("  ", "99", "x", "y")).meldung, "");
}

TEST(Tilgung, FromTheFormWithTheRemainingDebtMarked)
{
    FormDriver d;
    d.form().FormActivate();
    // 10 years: the plan, rounding every month, ends one cent above the
    // closed formula's 72686.23 (an independent decimal reference gives
    // 72686.24 as well).
    auto p = berechneTilgungsplan(kreditDaten(d.form().Kredit), Sondertilgungen{});
    ASSERT_EQ(p.meldung, "");
    EXPECT_EQ(p.monate.size(), 278u);
    EXPECT_EQ(p.markierterMonat, 120);
    EXPECT_EQ(p.restschuldNachLaufzeit, 7268624);
    EXPECT_EQ(p.formularRestschuld, 7268623);
    EXPECT_EQ(p.summe.zinsen, 8530007);

    d.setze("K_Jahre", "0");
    p = berechneTilgungsplan(kreditDaten(d.form().Kredit), Sondertilgungen{});
    EXPECT_EQ(p.markierterMonat, 0);
    EXPECT_EQ(p.restschuldNachLaufzeit, 10000000);
    EXPECT_EQ(p.formularRestschuld, 10000000);

    d.setze("K_Jahre", "30");
    p = berechneTilgungsplan(kreditDaten(d.form().Kredit), Sondertilgungen{});
    EXPECT_EQ(p.restschuldNachLaufzeit, 0);
    EXPECT_EQ(p.formularRestschuld, 0);
}

TEST(Tilgung, CsvOfTheMonths)
{
    const auto p = berechneTilgungsplan(kredit("1000.00", "12.00", "400"), Sondertilgungen{});
    EXPECT_EQ(csvText(monatsTabelle(p)), "Monat;Rate;Zinsen;Tilgung;Sondertilgung;Restschuld\n"
                                         "1;400,00;10,00;390,00;0,00;610,00\n"
                                         "2;400,00;6,10;393,90;0,00;216,10\n"
                                         "3;218,26;2,16;216,10;0,00;0,00\n"
                                         "Summe;1018,26;18,26;1000,00;0,00;\n");
}

} // namespace
} // namespace pv::test
