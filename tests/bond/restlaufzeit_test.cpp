// The remaining term in 30-day months and 360-day years.
#include <gtest/gtest.h>

#include "rente_test_hilfe.h"

namespace pv::test {
namespace {

struct Laufzeitfall {
    Datum3 kauf, faellig;
    std::uint16_t jahre, tage;
};

class Restlaufzeit : public ::testing::TestWithParam<Laufzeitfall> {};

TEST_P(Restlaufzeit, ZaehltDreissigTageMonateUndDreihundertsechzigTageJahre)
{
    const Laufzeitfall& f = GetParam();
    WertPapierFall r;
    r.setzeDaten(f.kauf, f.faellig);
    EXPECT_EQ(r.blatt.RenteRestlaufzeitJahre, f.jahre);
    EXPECT_EQ(r.blatt.RenteRestlaufzeitTage, f.tage);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Restlaufzeit,
    ::testing::Values(Laufzeitfall{{5, 5, 2}, {5, 5, 2}, 0, 0}, Laufzeitfall{{1, 1, 2}, {1, 1, 5}, 3, 0},
                      Laufzeitfall{{15, 3, 2}, {1, 1, 5}, 2, 286}, Laufzeitfall{{28, 2, 2}, {1, 3, 2}, 0, 3},
                      Laufzeitfall{{10, 6, 2}, {30, 9, 12}, 10, 110},
                      Laufzeitfall{{30, 12, 98}, {1, 1, 99}, 0, 1},
                      // maturity before purchase: nothing left
                      Laufzeitfall{{1, 1, 99}, {1, 1, 2}, 0, 0}, Laufzeitfall{{1, 1, 5}, {1, 1, 2}, 0, 0},
                      // the longest term the fields admit
                      Laufzeitfall{{0, 0, 0}, {30, 12, 99}, 100, 30},
                      // 30 February is a day like any other
                      Laufzeitfall{{30, 2, 2}, {1, 3, 2}, 0, 1}));

TEST(RestlaufzeitImFormular, DatumsfelderBestimmenDieLaufzeit)
{
    FormDriver d; // 05.05.02 in both rows
    d.einfuegen("R_jj2", "12");
    d.einfuegen("R_mm2", "09");
    d.einfuegen("R_tt2", "30");
    d.einfuegen("R_tt1", "10");
    d.einfuegen("R_mm1", "06");
    EXPECT_EQ(d.form().Rente.RenteRestlaufzeitJahre, 10);
    EXPECT_EQ(d.form().Rente.RenteRestlaufzeitTage, 110);

    // Day and month 0 are accepted and counted as such.
    d.setze("R_tt1", "0");
    d.setze("R_mm1", "0");
    EXPECT_EQ(d.form().Rente.RenteKaufTag, 0);
    EXPECT_EQ(d.form().Rente.RenteKaufMonat, 0);
    EXPECT_EQ(d.form().Rente.RenteRestlaufzeitJahre, 10);
    EXPECT_EQ(d.form().Rente.RenteRestlaufzeitTage, 300); // 3900 days from 00.00.02 to 30.09.12
    EXPECT_TRUE(d.meldungen().empty());
}

TEST(RestlaufzeitImFormular, KeinJahrhundertfenster)
{
    FormDriver d;
    d.einfuegen("R_jj1", "99"); // 05.05.99 -> 05.05.02: lies in the past
    EXPECT_EQ(d.form().Rente.RenteRestlaufzeitJahre, 0);
    EXPECT_EQ(d.form().Rente.RenteRestlaufzeitTage, 0);
}

} // namespace
} // namespace pv::test
