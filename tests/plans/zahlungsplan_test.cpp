// The bond's payments: their present values at the yield the page found add
// up to the purchase quote, for each kind of term.
#include <cmath>

#include <gtest/gtest.h>

#include "csv.h"
#include "form_driver.h"
#include "zahlungsplan.h"

namespace pv::test {
namespace {

struct RentenFall {
    const char *kurs, *kupon, *tt1, *mm1, *jj1, *tt2, *mm2, *jj2;
    int tage, jahre;     // the remaining term
    const char* rendite; // as the page shows it
};

void gebeEin(FormDriver& d, const RentenFall& f)
{
    d.form().FormActivate();
    d.setze("R_Kaufkurs", f.kurs);
    d.setze("R_Nominalzins", f.kupon);
    for (const auto& [feld, text] : {std::pair{"R_tt1", f.tt1},
                                     {"R_mm1", f.mm1},
                                     {"R_jj1", f.jj1},
                                     {"R_tt2", f.tt2},
                                     {"R_mm2", f.mm2},
                                     {"R_jj2", f.jj2}})
        d.setze(feld, text);
}

class Barwerte : public ::testing::TestWithParam<RentenFall> {};

TEST_P(Barwerte, SumToTheQuoteAtTheUnroundedYield)
{
    const RentenFall f = GetParam();
    FormDriver d;
    double rendite = 0;
    d.form().Rente.beobachteSchaetzung = [&rendite](double x) { rendite = x; };
    gebeEin(d, f); // the emptied quote on the way may fault; the shown yield says the last run did not
    ASSERT_EQ(d.text("R_Effektivzins"), f.rendite);
    ASSERT_EQ(d.form().Rente.RenteRestlaufzeitTage, f.tage);
    ASSERT_EQ(d.form().Rente.RenteRestlaufzeitJahre, f.jahre);

    const Zahlungsplan p = berechneZahlungsplan(d.form().Rente, rendite);
    ASSERT_EQ(p.meldung, "");
    EXPECT_NEAR(p.summeBarwerte, std::stod(f.kurs), 1e-9);

    // The payments: the broken period's coupon (when there is one), the
    // annual coupons and the repayment, each on its day.
    const double kupon = std::stod(f.kupon);
    ASSERT_EQ(p.zahlungen.size(), static_cast<std::size_t>(f.jahre + 1 + (f.tage > 0 ? 1 : 0)));
    std::size_t i = 0;
    if (f.tage > 0) {
        EXPECT_EQ(p.zahlungen[0].tage, f.tage);
        EXPECT_NEAR(p.zahlungen[0].jeHundert, kupon * f.tage / 360, 1e-12);
        ++i;
    }
    for (int k = 1; k <= f.jahre; ++k, ++i) {
        EXPECT_EQ(p.zahlungen[i].tage, f.tage + 360 * k);
        EXPECT_EQ(p.zahlungen[i].jeHundert, kupon);
        EXPECT_LT(p.zahlungen[i].barwert, kupon);
    }
    EXPECT_EQ(p.zahlungen[i].bezeichnung, "R\u00FCckzahlung");
    EXPECT_EQ(p.zahlungen[i].tage, f.tage + 360 * f.jahre);
    EXPECT_EQ(p.zahlungen[i].jeHundert, 100);
    // For the nominal value of 10000: a hundred times the amount per 100, in cents.
    EXPECT_EQ(p.zahlungen[i].betrag, 1000000);

    // At the yield the page shows (rounded to hundredths) the sum is near the quote, not on it.
    const Zahlungsplan gezeigt = berechneZahlungsplan(d.form().Rente);
    ASSERT_EQ(gezeigt.meldung, "");
    EXPECT_EQ(gezeigt.rendite, std::stod(f.rendite));
    EXPECT_NEAR(gezeigt.summeBarwerte, std::stod(f.kurs), 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Barwerte,
    ::testing::Values(RentenFall{"95", "5", "01", "01", "02", "01", "01", "05", 0, 3, "6.90"},
                      RentenFall{"95", "5", "15", "03", "02", "01", "01", "05", 286, 2, "7.03"},
                      RentenFall{"105", "5", "01", "01", "02", "01", "01", "05", 0, 3, "3.22"},
                      RentenFall{"80", "3", "01", "01", "02", "01", "01", "12", 0, 10, "5.68"},
                      RentenFall{"95", "5", "01", "01", "02", "01", "07", "02", 180, 0, "15.79"},
                      RentenFall{"98.5", "4.25", "10", "06", "02", "30", "09", "12", 110, 10, "4.43"},
                      RentenFall{"95", "5", "01", "01", "02", "02", "01", "02", 1, 0, "1900.00"}));

TEST(Zahlungsplan, CsvWithFourDecimalsPerHundred)
{
    FormDriver d;
    gebeEin(d, {"95", "5", "15", "03", "02", "01", "01", "05", 286, 2, "7.03"});
    const std::string csv = csvText(zahlungsTabelle(berechneZahlungsplan(d.form().Rente)));
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1),
              "Zahlung;Tage;Betrag je 100;Betrag;Barwert je 100;Datum;Gutschrift\n");
    // 5 x 286 / 360 = 3.97222...; for 10000 nominal 397.22.
    EXPECT_NE(csv.find("\nKupon anteilig (286 Tage);286;3,9722;397,22;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nKupon 2;1006;5,0000;500,00;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nR\u00FCckzahlung;1006;100,0000;10000,00;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nSumme;;113,9722;11397,22;"), std::string::npos) << csv;
}

TEST(Zahlungsplan, NoTermLeavesTheRepaymentToday)
{
    FormDriver d;
    d.form().FormActivate(); // both dates today: nothing left but the repayment, worth par
    const Zahlungsplan p = berechneZahlungsplan(d.form().Rente);
    ASSERT_EQ(p.zahlungen.size(), 1u);
    EXPECT_EQ(p.zahlungen[0].tage, 0);
    EXPECT_EQ(p.summeBarwerte, 100);
}

TEST(Zahlungsplan, AYieldThatIsNoPlainNumber)
{
    FormDriver d;
    d.form().FormActivate();
    d.form().Rente.R_Effektivzins.setText(u" 1.0E+0037");
    const Zahlungsplan p = berechneZahlungsplan(d.form().Rente);
    EXPECT_EQ(
        p.meldung,
        "Der Effektivzins \u201E 1.0E+0037\u201C ist keine Zahl, mit der sich Barwerte rechnen lassen.");
    EXPECT_TRUE(p.zahlungen.empty());
}

} // namespace
} // namespace pv::test
