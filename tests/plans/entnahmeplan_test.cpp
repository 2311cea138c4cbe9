// The withdrawal plan against the ledger of sparkonto_referenz.h: how long a
// withdrawal lasts, and the largest one that lasts a given number of years
// (checked by its definition: it is paid in full, one cent more is not).
#include <gtest/gtest.h>

#include "csv.h"
#include "entnahmeplan.h"
#include "spar_auswertung.h"
#include "sparkonto_referenz.h"

namespace pv::test {
namespace {

struct EntnahmeFall {
    std::int64_t kapital;
    std::int64_t zinsMilli; // thousandths of a percent
    std::int64_t satzMilli, pausch;
    int jahre; // Entnahmedauer
};

Entnahmekonto konto(const EntnahmeFall& f)
{
    Entnahmekonto k;
    k.kapital = f.kapital;
    k.zins = {f.zinsMilli, 3};
    if (f.satzMilli > 0)
        k.steuer = Besteuerung({f.satzMilli, 3}, f.pausch);
    return k;
}

// Paid in full for `jahre` years: W in months 1 to n-1 with the capital above
// it, and at least W when the account is closed in month n.
bool reichtVoll(const EntnahmeFall& f, std::int64_t w)
{
    const int n = 12 * f.jahre;
    const RefEntnahme r = refEntnehmen(f.kapital, w, f.zinsMilli, {f.satzMilli, f.pausch}, n, n);
    if (static_cast<int>(r.zahlungen.size()) != n)
        return false;
    for (int i = 0; i + 1 < n; ++i)
        if (r.zahlungen[static_cast<std::size_t>(i)] != w)
            return false;
    return r.zahlungen.back() >= w;
}

class Dauer : public ::testing::TestWithParam<EntnahmeFall> {};

TEST_P(Dauer, TheLargestWithdrawalLastsAndOneCentMoreDoesNot)
{
    const EntnahmeFall f = GetParam();
    const auto w = moeglicheEntnahme(konto(f), f.jahre);
    ASSERT_TRUE(w);
    EXPECT_TRUE(reichtVoll(f, *w)) << *w;
    EXPECT_FALSE(reichtVoll(f, *w + 1)) << *w;

    // Its plan empties the capital to 0.00 in its last month, year by year as the ledger has it.
    const Entnahmeplan plan = entnahmeFuerDauer(konto(f), f.jahre);
    const int n = 12 * f.jahre;
    const RefEntnahme r = refEntnehmen(f.kapital, *w, f.zinsMilli, {f.satzMilli, f.pausch}, n, n);
    ASSERT_EQ(plan.jahre.size(), r.jahre.size());
    for (std::size_t i = 0; i < r.jahre.size(); ++i) {
        EXPECT_EQ(plan.jahre[i].entnahmen, r.jahre[i].einzahlungen) << "Jahr " << i + 1;
        EXPECT_EQ(plan.jahre[i].zinsen, r.jahre[i].zinsen) << "Jahr " << i + 1;
        EXPECT_EQ(plan.jahre[i].steuern, r.jahre[i].steuern) << "Jahr " << i + 1;
        EXPECT_EQ(plan.jahre[i].kapital, r.jahre[i].kapital) << "Jahr " << i + 1;
    }
    EXPECT_EQ(plan.jahre.back().kapital, 0);
    EXPECT_EQ(plan.monate, n);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Dauer,
                         ::testing::Values(EntnahmeFall{1'000'000, 0, 0, 0, 1},
                                           EntnahmeFall{25'000'000, 4000, 0, 0, 25},
                                           EntnahmeFall{12'345'678, 3125, 26375, 100'000, 20},
                                           EntnahmeFall{100, 5000, 0, 0, 2},
                                           EntnahmeFall{50'000'000, 12000, 26375, 0, 100}));

TEST(Entnahme, TenThousandAtNoInterestForOneYear)
{
    // Eleven withdrawals of 833.33, the twelfth 833.37.
    const Entnahmeplan plan = entnahmeFuerDauer(konto({1'000'000, 0, 0, 0, 1}), 1);
    EXPECT_EQ(plan.entnahme, 83333);
    EXPECT_EQ(plan.letzteEntnahme, 83337);
    EXPECT_EQ(csvText(entnahmeTabelle(plan)), "Jahr;Entnahmen;Zinsen;Steuern;Kapital\n"
                                              "1;10000,00;0,00;0,00;0,00\n"
                                              "Summe;10000,00;0,00;0,00;\n");
}

struct LaufFall {
    std::int64_t kapital, entnahme, zinsMilli, satzMilli, pausch;
};

class Lauf : public ::testing::TestWithParam<LaufFall> {};

TEST_P(Lauf, LastsAsLongAsTheLedgerPays)
{
    const LaufFall f = GetParam();
    const EntnahmeFall e{f.kapital, f.zinsMilli, f.satzMilli, f.pausch, 1};
    const Entnahmeplan plan = entnimm(konto(e), f.entnahme);
    const RefEntnahme r = refEntnehmen(f.kapital, f.entnahme, f.zinsMilli, {f.satzMilli, f.pausch}, 1200);
    ASSERT_TRUE(plan.monate);
    EXPECT_EQ(*plan.monate, static_cast<int>(r.zahlungen.size()));
    EXPECT_EQ(plan.letzteEntnahme, r.zahlungen.back());
    EXPECT_LE(plan.letzteEntnahme, f.entnahme + plan.jahre.back().zinsen);
    ASSERT_EQ(plan.jahre.size(), r.jahre.size());
    for (std::size_t i = 0; i < r.jahre.size(); ++i) {
        EXPECT_EQ(plan.jahre[i].entnahmen, r.jahre[i].einzahlungen) << "Jahr " << i + 1;
        EXPECT_EQ(plan.jahre[i].zinsen, r.jahre[i].zinsen) << "Jahr " << i + 1;
        EXPECT_EQ(plan.jahre[i].kapital, r.jahre[i].kapital) << "Jahr " << i + 1;
    }
    EXPECT_EQ(plan.jahre.back().kapital, 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Lauf,
                         ::testing::Values(LaufFall{1'000'000, 83'333, 0, 0, 0},  // 12 full + 4 cents
                                           LaufFall{1'000'000, 100'000, 0, 0, 0}, // exactly 10 months
                                           LaufFall{20'000'000, 150'000, 5000, 0, 0},
                                           LaufFall{20'000'000, 150'000, 5000, 26375, 100'000},
                                           LaufFall{50, 100, 3000, 0, 0})); // closed at once

TEST(Entnahme, InterestAlonePaysItForever)
{
    // 120,000 at 5 %: about 5,900 a year after the withdrawals; 400 a month
    // leaves the capital growing. 500 a month would not.
    EXPECT_FALSE(entnimm(konto({12'000'000, 5000, 0, 0, 1}), 50'000).unbegrenzt);
    const Entnahmeplan plan = entnimm(konto({12'000'000, 5000, 0, 0, 1}), 40'000);
    EXPECT_TRUE(plan.unbegrenzt);
    EXPECT_FALSE(plan.monate);
    EXPECT_EQ(plan.jahre.size(), 100u);
    EXPECT_GE(plan.jahre.back().kapital, 12'000'000);
}

TEST(Entnahme, KennzahlenAndTableFromTheWindowsInputs)
{
    SparPlanEingaben e;
    e.entnahmekapital = u"10.000 \u20AC";
    e.entnahmezins = u"0";
    e.entnahmedauer = u"1";
    SparAuswertung a = werteSparplanAus({u"0", u"0", u"5", 0, 0}, {}, e);
    EXPECT_EQ(a.entnahmeMeldung, "");
    EXPECT_EQ(kennzahlenZeilen(a.kennzahlen),
              (std::vector<std::string>{"Einzahlungen=0.00", "Zinsen=0.00", "Steuern=0.00", "Endkapital=0.00",
                                        "EndkapitalHeute=", "EntnahmeMonate=", "EntnahmeMoeglich=833.33",
                                        "Kapitalertragsteuer=", "Solidaritaetszuschlag=", "Kirchensteuer="}));
    EXPECT_EQ(csvText(a.entnahmeTabelle), "Jahr;Entnahmen;Zinsen;Steuern;Kapital\n"
                                          "1;10000,00;0,00;0,00;0,00\n"
                                          "Summe;10000,00;0,00;0,00;\n");

    // With a withdrawal the table is its plan; the possible one is still named.
    e.entnahme = u"2.500";
    a = werteSparplanAus({u"0", u"0", u"5", 0, 0}, {}, e);
    EXPECT_EQ(kennzahlenZeilen(a.kennzahlen)[5], "EntnahmeMonate=4");
    EXPECT_EQ(kennzahlenZeilen(a.kennzahlen)[6], "EntnahmeMoeglich=833.33");
    EXPECT_EQ(a.entnahmeErgebnis,
              "Eine Entnahme von 2.500,00 \u20AC im Monat reicht 4 Monate (die "
              "letzte Entnahme: 2.500,00 \u20AC). F\u00FCr 1 Jahr reicht das Kapital f\u00FCr "
              "833,33 \u20AC im Monat (die letzte Entnahme: 833,37 \u20AC).");

    // Without Entnahmekapital the savings plan's final capital is drawn.
    e = {};
    e.entnahme = u"100000";
    a = werteSparplanAus({u"1000", u"0", u"0", 1, 0}, {}, e);
    EXPECT_EQ(kennzahlenZeilen(a.kennzahlen)[5], "EntnahmeMonate=1");
    EXPECT_EQ(csvText(a.entnahmeTabelle), "Jahr;Entnahmen;Zinsen;Steuern;Kapital\n"
                                          "1;1000,00;0,00;0,00;0,00\n"
                                          "Summe;1000,00;0,00;0,00;\n");
}

} // namespace
} // namespace pv::test
