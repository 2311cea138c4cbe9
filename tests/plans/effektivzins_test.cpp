// The effective rate with fees and the rate behind a quoted instalment.
// Each solver's answer is checked against the defining equation evaluated
// here on its own: every payment discounted with powl term by term (the
// solver uses exp and log1p), and the answer must lie where that sum
// crosses the payout, within 1e-10 percent.
#include <gtest/gtest.h>

#include <cmath>

#include "edit.h"
#include "effektivzins.h"
#include "tilgungsplan.h"
#include "zins_aus_rate.h"

namespace pv::test {
namespace {

long double barwert(long double prozent, const std::vector<Rueckzahlung>& zahlungen)
{
    long double s = 0;
    for (const Rueckzahlung& z : zahlungen)
        s += z.betrag / powl(1 + prozent / 100, z.jahre);
    return s;
}

// The root of sum - payout lies within 1e-10 % of x.
void pruefeWurzel(long double x, std::int64_t auszahlung, const std::vector<Rueckzahlung>& zahlungen)
{
    EXPECT_GT(barwert(x - 1e-10L, zahlungen), auszahlung) << static_cast<double>(x);
    EXPECT_LT(barwert(x + 1e-10L, zahlungen), auszahlung) << static_cast<double>(x);
}

KreditDaten kredit(const char* summe, const char* zins, const char* rate)
{
    return {utf16(summe), utf16(zins), utf16(rate), u"0.00", 0, 0};
}

TEST(Effektivzins, EuropeanDirectiveExampleOneRepayment)
{
    // 1,000 lent, 1,200 repaid once after 546 days of a 365-day year.
    const std::vector<Rueckzahlung> z{{120000, 546.0L / 365}};
    const auto x = loeseEffektivzins(100000, z);
    ASSERT_TRUE(x);
    pruefeWurzel(*x, 100000, z);
    EXPECT_EQ(effektivzinsGerundet(*x), 1296);
}

TEST(Effektivzins, ExactMonthlyInterestGivesTheCompoundedNominalRate)
{
    // Interest only, 1 % a month on 1200.00 (exactly 12.00), the debt at the
    // end: worth exactly 1200 at 1.01^12 - 1 a year, for any term.
    for (int monate : {1, 12, 120, 1200}) {
        std::vector<Rueckzahlung> z;
        for (int k = 1; k <= monate; ++k)
            z.push_back({k == monate ? 121200 : 1200, k / 12.0L});
        const auto x = loeseEffektivzins(120000, z);
        ASSERT_TRUE(x);
        EXPECT_NEAR(static_cast<double>(*x), static_cast<double>((powl(1.01L, 12) - 1) * 100), 1e-10)
            << monate;
    }
}

TEST(Effektivzins, ConsumerLoanWithFeeAndDisagio)
{
    // 6,000 at 9 % over 24 months: the annuity 274.11, the last instalment
    // the remainder; 120 fee and 2 % Disagio leave 5,760 paid out.
    KreditPlanEingaben e;
    e.bearbeitungsgebuehr = u"120";
    e.disagio = u"2";
    const KreditDaten k = kredit("6000", "9", "274.11");
    const Tilgungsplan plan = berechneTilgungsplan(k, e);
    ASSERT_EQ(plan.meldung, "");
    EXPECT_EQ(plan.monate.size(), 24u);
    EXPECT_EQ(plan.auszahlungsbetrag(), 576000);
    const Effektivzins ez = berechneEffektivzins(k, e);
    ASSERT_TRUE(ez.hundertstel) << ez.meldung;
    EXPECT_EQ(*ez.hundertstel, 1391);
    std::vector<Rueckzahlung> z;
    for (const Tilgungsmonat& m : plan.monate)
        z.push_back({m.rate, m.monat / 12.0L});
    pruefeWurzel(ez.genau, 576000, z);
}

TEST(Effektivzins, WithoutFeesTheNominalRateCompoundedMonthly)
{
    // The plan's cent-rounded interest moves the exact root by far less than
    // a hundredth: shown, it is (1 + z/1200)^12 - 1.
    struct F {
        const char* summe;
        const char* zins;
        const char* rate;
    };
    for (const F& f : {F{"100000", "6", "666.67"}, F{"250000", "3.85", "1200"}, F{"10000", "12", "500"},
                       F{"5000", "0.5", "100"}, F{"300000", "4.125", "1500"}, F{"20000", "19.9", "800"}}) {
        SCOPED_TRACE(f.zins);
        const Effektivzins e = berechneEffektivzins(kredit(f.summe, f.zins, f.rate), {});
        ASSERT_TRUE(e.hundertstel) << e.meldung;
        const long double z = std::strtold(f.zins, nullptr);
        const long double erwartet = (powl(1 + z / 1200, 12) - 1) * 100;
        EXPECT_EQ(*e.hundertstel, static_cast<std::int64_t>(floorl(erwartet * 100 + 0.5L)));
        EXPECT_NEAR(static_cast<double>(e.genau), static_cast<double>(erwartet), 1e-4);
    }
    // No interest and no fees: exactly 0.
    const Effektivzins null = berechneEffektivzins(kredit("1000", "0", "100"), {});
    EXPECT_EQ(null.hundertstel, 0);
}

TEST(Effektivzins, NoRateWithoutAPayoutOrWithoutInstalments)
{
    KreditPlanEingaben e;
    e.disagio = u"100";
    EXPECT_EQ(berechneEffektivzins(kredit("1000", "5", "100"), e).meldung,
              "Kein Effektivzins: Disagio und Bearbeitungsgeb\u00FChr lassen keinen Auszahlungsbetrag: es "
              "bliebe 0,00 \u20AC von 1.000,00 \u20AC.");
    e = {};
    e.bearbeitungsgebuehr = u"2000";
    EXPECT_FALSE(berechneEffektivzins(kredit("1000", "5", "100"), e).hundertstel);
    EXPECT_EQ(berechneEffektivzins(kredit("1000", "12", "10"), {}).meldung,
              "Kein Effektivzins: Mit dieser Monatsrate ist der Kredit auch in 100 Jahren (1200 Monaten) "
              "nicht getilgt.");
    EXPECT_FALSE(loeseEffektivzins(0, {{100, 1}}));
    EXPECT_FALSE(loeseEffektivzins(100, {}));
    EXPECT_FALSE(loeseEffektivzins(100, {{100, 0}}));
    // Extremes end with a bracketed answer, never a runaway.
    for (const auto& [auszahlung, zahlung] : {std::pair<std::int64_t, std::int64_t>{1, 4'000'000'000'000'000},
                                              {4'000'000'000'000'000, 1},
                                              {100, 101},
                                              {101, 100}}) {
        const std::vector<Rueckzahlung> z{{zahlung, 1.0L / 12}, {zahlung, 2.0L / 12}};
        const auto x = loeseEffektivzins(auszahlung, z);
        ASSERT_TRUE(x);
        EXPECT_TRUE(std::isfinite(static_cast<double>(*x)));
        EXPECT_GE(*x, -100);
    }
}

// Fees that leave next to nothing paid out: the solver's bound is no rate.
// What it found above 1,000 % is "nicht sinnvoll", with the reason, and no
// figure at all.
TEST(Effektivzins, UeberTausendProzentNichtSinnvoll)
{
    struct Fall {
        const char16_t* disagio;
        const char16_t* gebuehr;
    };
    for (const Fall f : {Fall{u"99,99", u""}, Fall{u"", u"299.999,99"}, Fall{u"99", u""}}) {
        KreditPlanEingaben e;
        e.disagio = f.disagio;
        e.bearbeitungsgebuehr = f.gebuehr;
        const Effektivzins z = berechneEffektivzins(kredit("300000", "4", "1500"), e);
        EXPECT_FALSE(z.hundertstel) << *z.hundertstel;
        EXPECT_EQ(z.meldung.rfind("nicht sinnvoll: \u00FCber 1.000 % \u2013 der Auszahlungsbetrag von ", 0),
                  0u)
            << z.meldung;
    }
    // Just below the line it is a rate, however steep.
    KreditPlanEingaben e;
    e.disagio = u"50";
    const Effektivzins steil = berechneEffektivzins(kredit("300000", "4", "1500"), e);
    ASSERT_TRUE(steil.hundertstel) << steil.meldung;
    EXPECT_LT(*steil.hundertstel, 100000);
}

// A fee larger than the loan left a negative payout and a full schedule.
TEST(Effektivzins, KeinPlanOhneAuszahlung)
{
    for (const char16_t* gebuehr : {u"300.000", u"400.000"}) {
        KreditPlanEingaben e;
        e.bearbeitungsgebuehr = gebuehr;
        const Tilgungsplan plan = berechneTilgungsverlauf(kredit("300000", "4", "1500"), e);
        EXPECT_TRUE(plan.monate.empty());
        EXPECT_EQ(
            plan.meldung.rfind("Disagio und Bearbeitungsgeb\u00FChr lassen keinen Auszahlungsbetrag: es "
                               "bliebe ",
                               0),
            0u)
            << plan.meldung;
    }
    KreditPlanEingaben e;
    e.bearbeitungsgebuehr = u"400.000";
    EXPECT_EQ(
        berechneTilgungsverlauf(kredit("300000", "4", "1500"), e).meldung,
        "Disagio und Bearbeitungsgeb\u00FChr lassen keinen Auszahlungsbetrag: es bliebe -100.000,00 \u20AC "
        "von 300.000,00 \u20AC.");
}

// The annuity formula evaluated here with powl.
long double annuitaet(long double z, int n, long double rate)
{
    if (z == 0)
        return rate * n;
    const long double q = 1 + z / 1200;
    return rate * (1 - powl(q, -n)) / (q - 1);
}

TEST(ZinsAusRate, TheRateAtWhichTheInstalmentPaysTheLoan)
{
    struct F {
        std::int64_t summe, rate;
        int monate;
        const char* zins;
        const char* tilgung;
    };
    // The texts from a bisection in 60-digit decimal arithmetic, done apart
    // (274.11 is the 9 % annuity rounded up to the cent: a trace above 9).
    for (const F& f : {F{1000000, 45000, 24, "7.501", "46.50"}, F{600000, 27411, 24, "9.001", "45.82"},
                       F{10000000, 59955, 360, "6.000", "1.19"}, F{120000, 10000, 12, "0.000", "100.00"},
                       F{100000, 100000, 1, "0.000", "1200.00"}, F{100000, 100000, 2, "741.641", "458.36"}}) {
        SCOPED_TRACE(f.zins);
        const ZinsAusRate r = berechneZinsAusRate(f.summe, f.rate, f.monate);
        ASSERT_TRUE(r.tausendstel) << r.meldung;
        EXPECT_EQ(r.zinsText(), f.zins);
        EXPECT_EQ(r.tilgungText(), f.tilgung);
        if (r.genau > 0) {
            EXPECT_GT(annuitaet(r.genau - 1e-10L, f.monate, f.rate), f.summe);
            EXPECT_LT(annuitaet(r.genau + 1e-10L, f.monate, f.rate), f.summe);
        }
    }
}

TEST(ZinsAusRate, MessagesInsteadOfARate)
{
    EXPECT_EQ(
        berechneZinsAusRate(100000, 400, 24).meldung,
        "Kein Zins aus der Rate: 24 Raten von 4,00 \u20AC zahlen die Kreditsumme nicht zur\u00FCck (das "
        "verlangte einen negativen Zins).");
    EXPECT_EQ(
        berechneZinsAusRate(100000, 100001, 24).meldung,
        "Kein Zins aus der Rate: eine Rate von 1.000,01 \u20AC ist gr\u00F6\u00DFer als die Kreditsumme.");
    KreditPlanEingaben e;
    e.rateVorgabe = u"450";
    EXPECT_EQ(berechneZinsAusRate(kredit("10000", "5", "100"), e).meldung, ""); // one input alone: nothing
    EXPECT_FALSE(berechneZinsAusRate(kredit("10000", "5", "100"), e).tausendstel);
    e.laufzeitVorgabe = u"1201";
    EXPECT_EQ(berechneZinsAusRate(kredit("10000", "5", "100"), e).meldung,
              "Die vorgegebene Laufzeit muss eine ganze Zahl von 1 bis 1200 sein, nicht \u201E1201\u201C.");
    e.laufzeitVorgabe = u"24 Monate";
    EXPECT_EQ(berechneZinsAusRate(kredit("10000", "5", "100"), e).zinsText(), "7.501");
    e.rateVorgabe = std::u16string(1'000'000, u'9');
    EXPECT_FALSE(berechneZinsAusRate(kredit("10000", "5", "100"), e).meldung.empty());
}

} // namespace
} // namespace pv::test
