// The yield by secant iteration: worked cases with every estimate, the
// shortcut, the rounding to hundredths and the faults with what survives them.
#include <gtest/gtest.h>

#include <vector>

#include "long_double.h"
#include "rente_test_hilfe.h"
#include "test_helpers.h"

namespace pv::test {
namespace {

struct Fall {
    const char* kurs;
    const char* kupon;
    Datum3 kauf, faellig;
    std::vector<double> schaetzungen; // every estimate, to six decimals; empty: no iteration
    const char* kaufpreis;
    const char* effektivzins;
};

class Effektivzins : public ::testing::TestWithParam<Fall> {};

TEST_P(Effektivzins, SchaetzungenUndErgebnis)
{
    const Fall& f = GetParam();
    WertPapierFall r;
    r.blatt.RenteNominalwert = wert("10000");
    r.blatt.RenteKaufkurs = wert(f.kurs);
    r.blatt.RenteNominalzins = wert(f.kupon);
    r.setzeDaten(f.kauf, f.faellig);
    std::vector<double> gesehen;
    r.blatt.beobachteSchaetzung = [&](double x) { gesehen.push_back(x); };

    r.blatt.BerechneRenteKaufpreis();
    r.blatt.BerechneRenteEffektivzins();

    ASSERT_EQ(gesehen.size(), f.schaetzungen.size());
    for (std::size_t i = 0; i < gesehen.size(); ++i)
        EXPECT_NEAR(gesehen[i], f.schaetzungen[i], 5e-7) << "estimate " << i + 1;
    EXPECT_EQ(utf8(r.blatt.R_Kaufpreis.text()), f.kaufpreis);
    EXPECT_EQ(utf8(r.blatt.R_Effektivzins.text()), f.effektivzins);
    EXPECT_TRUE(r.aufzeichnung.meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rechenbeispiele, Effektivzins,
    ::testing::Values(
        Fall{"100", "6", {5, 5, 2}, {5, 5, 2}, {}, "10000.00", "6.00"},
        Fall{"95", "5", {1, 1, 2}, {1, 1, 5}, {6.870549, 6.901325, 6.901842, 6.901842}, "9500.00", "6.90"},
        Fall{"95", "5", {15, 3, 2}, {1, 1, 5}, {6.993401, 7.028481, 7.029113, 7.029113}, "9500.00", "7.03"},
        Fall{"105", "5", {1, 1, 2}, {1, 1, 5}, {3.198257, 3.225098, 3.224706, 3.224706}, "10500.00", "3.22"},
        Fall{"80",
             "3",
             {1, 1, 2},
             {1, 1, 12},
             {5.465819, 5.658787, 5.675596, 5.675771, 5.675772},
             "8000.00",
             "5.68"},
        Fall{"95",
             "5",
             {1, 1, 2},
             {1, 7, 2},
             {15.3, 15.767268, 15.789423, 15.789474, 15.789474},
             "9500.00",
             "15.79"},
        Fall{"98.5",
             "4.25",
             {10, 6, 2},
             {30, 9, 12},
             {4.442083, 4.434100, 4.434419, 4.434419},
             "9850.00",
             "4.43"},
        Fall{"95",
             "5",
             {1, 1, 2},
             {2, 1, 2},
             {1805.3, 1895.267499, 1899.988175, 1899.999999, 1900.0, 1900.0},
             "9500.00",
             "1900.00"},
        Fall{"50",
             "0.01",
             {1, 1, 2},
             {1, 1, 3},
             {50.515, 75.515, 93.955006, 99.276961, 99.997470, 100.019916, 100.02, 100.02},
             "5000.00",
             "100.02"},
        // Shortcuts: at par, without coupon, without term, whatever the rest.
        Fall{"100", "6", {1, 1, 2}, {1, 1, 12}, {}, "10000.00", "6.00"},
        Fall{"80", "0", {1, 1, 2}, {1, 1, 12}, {}, "8000.00", "0.00"},
        Fall{"80", "5", {1, 1, 5}, {1, 1, 2}, {}, "8000.00", "5.00"},
        // Halves go to the even hundredth.
        Fall{"100", "6.125", {1, 1, 2}, {1, 1, 5}, {}, "10000.00", "6.12"},
        Fall{"100", "6.375", {1, 1, 2}, {1, 1, 5}, {}, "10000.00", "6.38"}));

TEST(Effektivzins, KnappUeberPariWirdIteriert)
{
    WertPapierFall r;
    r.blatt.RenteKaufkurs = wert("100.01");
    r.blatt.RenteNominalzins = wert("6");
    r.setzeDaten({1, 1, 2}, {1, 1, 5});
    int schritte = 0;
    r.blatt.beobachteSchaetzung = [&](double) { ++schritte; };
    r.blatt.BerechneRenteEffektivzins();
    EXPECT_GT(schritte, 0);
    EXPECT_EQ(utf8(r.blatt.R_Effektivzins.text()), "6.00"); // 5.996..., just below the coupon
}

TEST(Effektivzins, KursIstAmKuponGenauPari)
{
    for (std::uint16_t jahre : {0, 1, 10, 100})
        for (std::uint16_t tage : {0, 1, 180, 359})
            EXPECT_NEAR(WertPapierBlatt::BerechneRenteKurs(tage, jahre, 6.0, 6.0), 100.0, 1e-9)
                << jahre << " years " << tage << " days";
    // At no interest or below, the payments are worth par without discounting.
    EXPECT_EQ(WertPapierBlatt::BerechneRenteKurs(30, 3, 6.0, 0.0), 100.0);
    EXPECT_EQ(WertPapierBlatt::BerechneRenteKurs(30, 3, 6.0, -50.0), 100.0);
}

// A fault ends the iteration; the yield and its text stay as they were.
struct Fehlerfall {
    const char* name;
    const char* kurs;
    const char* kupon;
    Datum3 faellig; // bought 01.01.02
    const char* meldung;
};

class EffektivzinsFehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(EffektivzinsFehler, LaesstZinsUndTextStehen)
{
    const Fehlerfall& f = GetParam();
    WertPapierFall r;
    r.blatt.RenteEffektivzins = wert("4.5");
    r.blatt.R_Effektivzins.setText(u"4.50");
    r.blatt.RenteKaufkurs = wert(f.kurs);
    r.blatt.RenteNominalzins = wert(f.kupon);
    r.setzeDaten({1, 1, 2}, f.faellig);

    try {
        r.blatt.BerechneRenteEffektivzins();
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.meldungstext(), f.meldung);
    }
    EXPECT_EQ(r.blatt.RenteEffektivzins, wert("4.5"));
    EXPECT_EQ(utf8(r.blatt.R_Effektivzins.text()), "4.50");
}

INSTANTIATE_TEST_SUITE_P(
    Fehler, EffektivzinsFehler,
    ::testing::Values(
        // Both trial yields at or below 0 discount nothing: equal deviations.
        Fehlerfall{"ZweiNegativeSchaetzungen", "95", "-5", {1, 1, 5}, "Gleitkommadivision durch Null."},
        // c + 1 == c in double: two equal estimates, 0/0.
        Fehlerfall{"GleicheSchaetzungen", "95", "1e30", {1, 1, 5}, "Fehler bei Gleitkomma-Operation."},
        // A trial yield so small that 0.01 x + 1 rounds to 1: 0/0 in the quote.
        Fehlerfall{"WinzigeSchaetzung", "105", "1e-20", {1, 1, 5}, "Fehler bei Gleitkomma-Operation."},
        // A quote of 0 has no yield: the estimates run away until they overflow.
        Fehlerfall{"KursNullDreiJahre", "0", "6", {1, 1, 5}, "Überlauf bei Gleitkomma-Operation."},
        Fehlerfall{"KursNullEinTag", "0", "6", {2, 1, 2}, "Überlauf bei Gleitkomma-Operation."},
        Fehlerfall{"KursNullHundertJahre", "0", "6", {1, 1, 99}, "Überlauf bei Gleitkomma-Operation."},
        // Above the undiscounted sum of the payments no positive yield exists.
        Fehlerfall{"KeinPositiverZins", "130", "1.62", {1, 1, 14}, "Gleitkommadivision durch Null."},
        // Above par with a coupon of 1 or less the second start value is 0 or
        // below: the first step divides by (nearly) nothing.
        Fehlerfall{"KuponEinsUeberPari", "105", "1", {1, 1, 5}, "Gleitkommadivision durch Null."},
        Fehlerfall{"KuponEinsUeberPariLang", "105", "1", {1, 1, 52}, "Überlauf bei Gleitkomma-Operation."}),
    [](const ::testing::TestParamInfo<Fehlerfall>& tpi) { return tpi.param.name; });

TEST(Effektivzins, ZinsJenseitsDerGanzzahlrundungBleibtUngerundet)
{
    // Quote 0.01, coupon 0.01, one day: about 359964100 %.
    WertPapierFall r;
    r.blatt.R_Effektivzins.setText(u"4.50");
    r.blatt.RenteKaufkurs = wert("0.01");
    r.blatt.RenteNominalzins = wert("0.01");
    r.setzeDaten({1, 1, 2}, {2, 1, 2});
    try {
        r.blatt.BerechneRenteEffektivzins();
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Ungueltig);
    }
    EXPECT_NEAR(test::ld(r.blatt.RenteEffektivzins.wert()), 359964100.0L, 1000.0L);
    EXPECT_EQ(utf8(r.blatt.R_Effektivzins.text()), "4.50");
}

} // namespace
} // namespace pv::test
