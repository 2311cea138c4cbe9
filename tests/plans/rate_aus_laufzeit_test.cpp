// A loan quoted by its term: the annuity rounded half up, and a schedule
// whose last instalment settles the rest. The expected values were worked
// out with exact fractions, month by month.
#include <gtest/gtest.h>

#include "kennzahlen.h"
#include "rate_aus_laufzeit.h"
#include "tilgungsplan.h"

namespace pv::test {
namespace {

struct Annuitaet {
    std::int64_t summe;
    Dezimal zins;
    int monate;
    std::int64_t rate;
};

TEST(RateAusLaufzeit, TheAnnuityRoundedHalfUp)
{
    const Annuitaet faelle[] = {
        {1'000'000, {6, 0}, 36, 30'422},    // 304.2194
        {500'000, {99, 1}, 24, 23'049},     // 230.4939
        {2'500'000, {499, 2}, 60, 47'167},  // 471.6663
        {1'000'000, {0, 0}, 36, 27'778},    // 277.7778 without interest
        {1, {0, 0}, 2, 1},                  // half a cent: up
        {1'000'000, {12, 0}, 1, 1'010'000}, // one month: amount and its interest
        {1'000'000, {1, 3}, 1200, 834},     // 8.3375
    };
    for (const Annuitaet& f : faelle) {
        const auto r = rateAusLaufzeit(f.summe, f.zins, f.monate);
        ASSERT_TRUE(r) << r.grund();
        EXPECT_EQ(*r, f.rate) << f.summe << " " << f.monate;
    }
    EXPECT_FALSE(rateAusLaufzeit(0, {6, 0}, 36));
    EXPECT_FALSE(rateAusLaufzeit(1'000'000, {6, 0}, 0));
}

KreditPlanEingaben laufzeit(const char16_t* monate)
{
    KreditPlanEingaben e;
    e.laufzeitVorgabe = monate;
    return e;
}

TEST(RateAusLaufzeit, TheLastOfThirtySixInstalmentsSettlesTheRest)
{
    // 10,000 Euro at 6 %: 35 instalments of 304.22 leave 302.67, whose
    // interest 1.51 makes the last one 304.18. The page's own instalment
    // (666.67) does not count for a loan quoted by its term.
    const KreditDaten k{u"10000.00", u"6.00", u"666.67", u"0", 0, 0};
    const Tilgungsplan p = berechneTilgungsplan(k, laufzeit(u"36 Monate"));
    ASSERT_EQ(p.meldung, "");
    ASSERT_EQ(p.monate.size(), 36u);
    EXPECT_EQ(p.monate[34].rate, 30'422);
    EXPECT_EQ(p.monate[34].restschuld, 30'267);
    EXPECT_EQ(p.monate[35].rate, 30'418);
    EXPECT_EQ(p.monate[35].zinsen, 151);
    EXPECT_EQ(p.monate[35].restschuld, 0);
    EXPECT_EQ(p.summe.zinsen, 95'188);
    const Kennzahlen z = berechneKennzahlen(k, laufzeit(u"36"));
    EXPECT_EQ(z.rateAusLaufzeit, 30'422);
    EXPECT_EQ(z.schlussrate, 30'418);
    EXPECT_EQ(z.laufzeit, 36);

    // 5,000 at 9.9 % over 24: 230.49 rounded down, so the last one is larger: 230.60.
    const Tilgungsplan q = berechneTilgungsplan({u"5000", u"9.9", u"100", u"0", 0, 0}, laufzeit(u"24"));
    ASSERT_EQ(q.monate.size(), 24u);
    EXPECT_EQ(q.monate.back().rate, 23'060);
}

TEST(RateAusLaufzeit, WithAQuotedInstalmentTheTermQuotesARateInstead)
{
    KreditPlanEingaben e = laufzeit(u"24");
    e.rateVorgabe = u"274,11";
    const KreditDaten k{u"6000", u"9", u"274.11", u"0", 0, 0};
    EXPECT_FALSE(berechneTilgungsplan(k, e).rateAusLaufzeit);
    EXPECT_FALSE(berechneKennzahlen(k, e).schlussrate);
    EXPECT_EQ(berechneTilgungsplan(k, laufzeit(u"zwei Jahre")).meldung.empty(), false);
}

} // namespace
} // namespace pv::test
