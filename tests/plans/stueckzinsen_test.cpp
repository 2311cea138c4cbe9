// A bond bought between coupon dates: the accrued interest actual/actual,
// the settlement, the next coupon and each payment's date with the full
// coupon on it. The days were counted on a calendar.
#include <gtest/gtest.h>

#include "csv.h"
#include "form_driver.h"
#include "stueckzinsen.h"
#include "zahlungsplan.h"

namespace pv::test {
namespace {

// The table checks the actual/actual count: the days from the last coupon date before the purchase
// up to the purchase, over all days of the coupon period holding it, so a 29 February inside the
// period makes it 366. The coupon dates come from the maturity's day and month.
TEST(Stueckzinsen, ActualDaysOverTheActualCouponPeriod)
{
    struct Fall {
        Kalendertag kauf, faellig;
        Dezimal kupon;
        int tage, periode;
        // The accrued interest in cents on the 1'000'000 passed at 150, rounded from the exact
        // value: 214.2077 gives 21'421.
        std::int64_t cents;
        const char* naechster;
    } faelle[] = {
        // 01.09.2023 to 15.03.2024: 30+31+30+31+31+29+14 = 196 days of a
        // period of 366 (29.02.2024 in it): 10,000 x 4 % x 196/366 = 214.2077.
        {{15, 3, 2024}, {1, 9, 2030}, {4, 0}, 196, 366, 21'421, "01.09.2024"},
        // 01.01.2002 to 15.03.2002: 31+28+14 = 73 of 365: 500 x 73/365 = 100.00.
        {{15, 3, 2002}, {1, 1, 2005}, {5, 0}, 73, 365, 10'000, "01.01.2003"},
        // On the coupon date nothing has accrued.
        {{1, 9, 2024}, {1, 9, 2030}, {4, 0}, 0, 365, 0, "01.09.2025"},
        // Coupons on 29 February: 28.02.2023 in a common year, 29.02.2024 next.
        {{1, 12, 2023}, {29, 2, 2028}, {3, 0}, 276, 366, 22'623, "29.02.2024"},
    };
    for (const Fall& f : faelle) {
        // A false result carries its reason in grund(), so a refused case shows why.
        const auto a = berechneAbrechnung(f.kauf, f.faellig, 1'000'000, f.kupon);
        ASSERT_TRUE(a) << a.grund();
        EXPECT_EQ(a->tage, f.tage) << f.kauf.text();
        EXPECT_EQ(a->periode, f.periode) << f.kauf.text();
        EXPECT_EQ(a->stueckzinsen, f.cents) << f.kauf.text();
        EXPECT_EQ(a->naechsterKupon.text(), f.naechster);
    }
    // An impossible date is refused, and the reason names it; it is not moved into March.
    EXPECT_EQ(berechneAbrechnung({30, 2, 2024}, {1, 9, 2030}, 1'000'000, {4, 0}).grund(),
              "Das Kaufdatum 30.02.2024 gibt es nicht; es gibt keine St\u00FCckzinsen.");
    // A purchase on the maturity date gives no result, because no coupon period is left.
    EXPECT_FALSE(berechneAbrechnung({1, 9, 2030}, {1, 9, 2030}, 1'000'000, {4, 0}));
}

TEST(Stueckzinsen, EachPaymentWithItsDateAndTheFullCoupon)
{
    FormDriver d;
    d.form().FormActivate();
    // The day, month and two-digit year of the purchase (15.03.24) and of the maturity (01.09.26).
    // It is the same purchase and coupon as the first table case, so 214.21 comes back here.
    for (const auto& [feld, text] : {std::pair{"R_Kaufkurs", "98"},
                                     {"R_Nominalzins", "4"},
                                     {"R_tt1", "15"},
                                     {"R_mm1", "03"},
                                     {"R_jj1", "24"},
                                     {"R_tt2", "01"},
                                     {"R_mm2", "09"},
                                     {"R_jj2", "26"}})
        d.setze(feld, text);
    const Zahlungsplan plan = berechneZahlungsplan(d.form().Rente);
    ASSERT_EQ(plan.meldung, "");
    // The settlement is only set because the purchase falls between coupon dates.
    ASSERT_TRUE(plan.abrechnung);
    // 9,800 + 214.21 accrued since 01.09.2023.
    EXPECT_EQ(rentenKennzahlen(plan),
              (std::vector<std::pair<std::string, std::string>>{{"Stueckzinsen", "214.21"},
                                                                {"Abrechnungsbetrag", "10014.21"},
                                                                {"NaechsterKupon", "01.09.2024"}}));
    // The four payments are the broken-period coupon, coupon 1, a last coupon and the repayment,
    // which shares that coupon's day.
    ASSERT_EQ(plan.zahlungen.size(), 4u);
    const std::string csv = csvText(zahlungsTabelle(plan));
    // The page counts 360-day years, so the broken period is 4 x 166/360 = 1.8444 per 100, or
    // 184.44 on 10,000. The credit on 01.09.2024 (186) is still the full 400.00.
    EXPECT_NE(csv.find("Kupon anteilig (166 Tage);166;1,8444;184,44;"), std::string::npos) << csv;
    EXPECT_NE(csv.find(";01.09.2024;400,00\n"), std::string::npos) << csv;
    // Each further coupon lies 360 days after the one before: 166 + 360 = 526, and 886 for the
    // last.
    EXPECT_NE(csv.find("Kupon 1;526;"), std::string::npos) << csv;
    EXPECT_NE(csv.find(";01.09.2025;400,00\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find(";01.09.2026;400,00\nR\u00FCckzahlung;886;"), std::string::npos) << csv;
    EXPECT_NE(csv.find(";01.09.2026;10000,00\nSumme;"), std::string::npos) << csv;
    // The credits add up to three coupons of 400 plus 10,000 repaid, which is 11,200.
    EXPECT_NE(csv.find(";;11200,00\n"), std::string::npos) << csv;
}

} // namespace
} // namespace pv::test
