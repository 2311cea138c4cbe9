// Page "Rente" driven as a user drives it: keys, pastes, Enter and clicks
// through the real handlers, with the faults they report.
#include <gtest/gtest.h>

#include "rente_test_hilfe.h"
#include "test_helpers.h"

namespace pv::test {
namespace {

// Bought 01.01.02, due 01.01.05: three years. Set while the quote is 100,
// so no intermediate state iterates.
void dreiJahre(FormDriver& d)
{
    d.einfuegen("R_tt1", "01");
    d.einfuegen("R_mm1", "01");
    d.einfuegen("R_tt2", "01");
    d.einfuegen("R_mm2", "01");
    d.einfuegen("R_jj2", "05");
}

TEST(RenteFelder, JedeAenderungRechnetNurWasVonIhrAbhaengt)
{
    FormDriver d;
    d.setze("R_Kaufkurs", "95"); // no term yet: no iteration
    dreiJahre(d);
    EXPECT_EQ(d.text("R_Kaufpreis"), "9500.00");
    EXPECT_EQ(d.text("R_Effektivzins"), "7.94"); // 7.937997... for coupon 6

    d.setze("R_Nominalwert", "20000"); // only the price
    EXPECT_EQ(d.text("R_Kaufpreis"), "19000.00");
    EXPECT_EQ(d.text("R_Effektivzins"), "7.94");

    d.setze("R_Nominalzins", "5"); // only the yield
    EXPECT_EQ(d.text("R_Kaufpreis"), "19000.00");
    EXPECT_EQ(d.text("R_Effektivzins"), "6.90");
    EXPECT_TRUE(d.meldungen().empty());
}

TEST(RenteFelder, GeleerterKursMitLaufzeitMeldetEinmalUeberlauf)
{
    FormDriver d;
    d.setze("R_Kaufkurs", "95"); // no term yet: no iteration
    dreiJahre(d);
    ASSERT_EQ(d.text("R_Effektivzins"), "7.94");
    ASSERT_TRUE(d.meldungen().empty());

    d.leere("R_Kaufkurs");
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ueberlauf});
    EXPECT_EQ(d.form().Rente.RenteKaufkurs, Real6());
    EXPECT_EQ(d.text("R_Kaufpreis"), "0.00");
    EXPECT_EQ(d.text("R_Effektivzins"), "7.94");
}

TEST(RenteFelder, KommaWirdPunktUndZweiterPunktWirdVerworfen)
{
    FormDriver d;
    d.leere("R_Nominalwert");
    d.tippe("R_Nominalwert", "12,5.3,x");
    EXPECT_EQ(d.text("R_Nominalwert"), "12.53");
    EXPECT_EQ(d.text("R_Kaufpreis"), "12.53");
    d.leere("R_tt1");
    d.tippe("R_tt1", "a-1.");
    EXPECT_EQ(d.text("R_tt1"), "1"); // not normalised to "01"
}

TEST(RenteFelder, EingefuegteZahlJenseitsDesSpeicherformatsAendertNichts)
{
    FormDriver d;
    d.einfuegen("R_Kaufkurs", "1e39");
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ueberlauf});
    EXPECT_EQ(d.text("R_Kaufkurs"), "1e39");
    EXPECT_EQ(d.form().Rente.RenteKaufkurs, wert("100"));
    EXPECT_EQ(d.text("R_Kaufpreis"), "10000.00");

    d.einfuegen("R_Nominalwert", "1e5000"); // beyond even the extended range
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ueberlauf});
    EXPECT_EQ(d.form().Rente.RenteNominalwert, wert("10000"));
}

TEST(RenteFelder, NominalwertGrosserPreisNurImTextGekuerzt)
{
    FormDriver d;
    d.setze("R_Kaufkurs", "150");
    d.setze("R_Nominalwert", "9999999999");
    // A cut into the integer digits would show a price ten times too small.
    EXPECT_EQ(d.text("R_Kaufpreis"), "14999999998");
    EXPECT_EQ(d.form().Rente.RenteKaufpreis, wert("14999999998.5"));
}

// Dates: the upper bounds and their nested second run.

struct Grenze {
    const char* feld;
    const char* getippt;
    const char* text;
    std::uint16_t WertPapierBlatt::*wert;
};

class RenteDatumsgrenze : public ::testing::TestWithParam<Grenze> {};

TEST_P(RenteDatumsgrenze, ZuGrossWirdZumHoechstwert)
{
    const Grenze& g = GetParam();
    FormDriver d;
    d.leere(g.feld);
    d.tippe(g.feld, g.getippt);
    EXPECT_EQ(d.text(g.feld), g.text);
    EXPECT_EQ(std::to_string(d.form().Rente.*g.wert), g.text);
    EXPECT_TRUE(d.meldungen().empty());
}

INSTANTIATE_TEST_SUITE_P(Felder, RenteDatumsgrenze,
                         ::testing::Values(Grenze{"R_tt1", "31", "30", &WertPapierBlatt::RenteKaufTag},
                                           Grenze{"R_tt2", "99", "30", &WertPapierBlatt::RenteFaelligTag},
                                           Grenze{"R_mm1", "13", "12", &WertPapierBlatt::RenteKaufMonat},
                                           Grenze{"R_mm2", "45", "12", &WertPapierBlatt::RenteFaelligMonat},
                                           Grenze{"R_jj1", "99", "99", &WertPapierBlatt::RenteKaufJahr}));

TEST(RenteDatum, EingefuegtesMinusEinsWirdZumHoechstwert)
{
    FormDriver d;
    d.einfuegen("R_jj2", "-1"); // 65535 in 16 bits
    EXPECT_EQ(d.text("R_jj2"), "99");
    EXPECT_EQ(d.form().Rente.RenteFaelligJahr, 99);
    EXPECT_EQ(d.form().Rente.RenteRestlaufzeitJahre, 97);
    d.einfuegen("R_mm1", "$F"); // hexadecimal 15
    EXPECT_EQ(d.text("R_mm1"), "12");
}

TEST(RenteDatum, FehlerNachDerBegrenzungWirdZweimalGemeldet)
{
    FormDriver d;
    d.einfuegen("R_Kaufkurs", "0"); // dates still equal: the yield stays the coupon
    ASSERT_TRUE(d.meldungen().empty());
    d.leere("R_tt2");
    d.tippe("R_tt2", "3"); // 03.05.02 lies before the purchase: no term
    ASSERT_TRUE(d.meldungen().empty());

    d.tippe("R_tt2", "1"); // 31 -> 30: a 25-day term at quote 0 has no yield
    EXPECT_EQ(d.meldungen(), (std::vector<std::string>{Ueberlauf, Ueberlauf}));
    EXPECT_EQ(d.text("R_tt2"), "30");
    EXPECT_EQ(d.form().Rente.RenteFaelligTag, 30);
    EXPECT_EQ(d.form().Rente.RenteRestlaufzeitTage, 25);
    EXPECT_EQ(d.text("R_Effektivzins"), "6.00");
}

TEST(RenteDatum, FaelligkeitVorDemKaufGibtDenKupon)
{
    FormDriver d;
    d.setze("R_Kaufkurs", "80");
    dreiJahre(d);
    ASSERT_NE(d.text("R_Effektivzins"), "6.00");
    d.setze("R_jj2", "01");
    EXPECT_EQ(d.form().Rente.RenteRestlaufzeitJahre, 0);
    EXPECT_EQ(d.text("R_Effektivzins"), "6.00");
}

// The price: typed, then taken over by Enter or a click.

TEST(RentePreis, OhneEnterOderKlickZaehltDerGetipptePreisNicht)
{
    FormDriver d;
    d.setze("R_Kaufpreis", "1234");
    EXPECT_EQ(d.form().Rente.RenteKaufpreis, wert("10000"));
    EXPECT_EQ(d.text("R_Nominalwert"), "10000.00");
    d.tippe("R_Kaufpreis", "x"); // another key does not take it over either
    EXPECT_EQ(d.form().Rente.RenteKaufpreis, wert("10000"));

    d.setze("R_Kaufkurs", "95"); // the computed price overwrites the typed one
    EXPECT_EQ(d.text("R_Kaufpreis"), "9500.00");
}

TEST(RentePreis, EnterLeitetDenNominalwertAbUndRechnetDenPreisNeu)
{
    FormDriver d;
    d.setze("R_Kaufkurs", "95");
    d.setze("R_Kaufpreis", "1000");
    d.enter("R_Kaufpreis");
    EXPECT_EQ(d.text("R_Nominalwert"), "1052.63");
    EXPECT_EQ(d.form().Rente.RenteNominalwert, wert("1052.63"));
    EXPECT_EQ(d.text("R_Kaufpreis"), "1000.00");
    EXPECT_EQ(d.form().Rente.RenteKaufpreis,
              Real6(wert("95") * wert("1052.63") * Extended::Hundertstel)); // 999.9985
    EXPECT_TRUE(d.meldungen().empty());
}

TEST(RentePreis, UnveraenderterNominalwertLaesstDenPreisWieGetippt)
{
    FormDriver d;
    d.setze("R_Kaufkurs", "95");
    d.setze("R_Kaufpreis", "9500");
    d.enter("R_Kaufpreis");
    EXPECT_EQ(d.text("R_Nominalwert"), "10000.00");
    EXPECT_EQ(d.text("R_Kaufpreis"), "9500");
    EXPECT_EQ(d.form().Rente.RenteKaufpreis, wert("9500"));
    EXPECT_EQ(d.form().Rente.RenteNominalwert, wert("10000"));
}

TEST(RentePreis, AufZehnZeichenGekuerzterNominalwertKostetEinenCent)
{
    FormDriver d;
    d.setze("R_Kaufkurs", "50");
    d.setze("R_Kaufpreis", "6172839.46");
    d.enter("R_Kaufpreis");
    EXPECT_EQ(d.text("R_Nominalwert"), "12345678.9");
    EXPECT_EQ(d.form().Rente.RenteNominalwert, wert("12345678.9"));
    EXPECT_EQ(d.text("R_Kaufpreis"), "6172839.45");
}

TEST(RentePreis, KlickOhneTippenKannDenNominalwertAendern)
{
    FormDriver d;
    d.setze("R_Nominalwert", "10000.01");
    d.setze("R_Kaufkurs", "33.33");
    ASSERT_EQ(d.text("R_Kaufpreis"), "3333.00");
    d.klicke("R_Kaufpreis");
    EXPECT_EQ(d.text("R_Nominalwert"), "10000.00");
    EXPECT_EQ(d.text("R_Kaufpreis"), "3333.00");
}

TEST(RentePreis, BeiKursNullWirdDerPreisZumNominalwert)
{
    FormDriver d;
    d.leere("R_Kaufkurs"); // dates equal: no term, no fault
    ASSERT_EQ(d.text("R_Kaufpreis"), "0.00");
    d.setze("R_Kaufpreis", "1234.565");
    d.enter("R_Kaufpreis");
    EXPECT_EQ(d.text("R_Nominalwert"), "1234.56"); // rounded to cents, the half to even
    EXPECT_EQ(d.text("R_Kaufpreis"), "0.00");
    EXPECT_TRUE(d.meldungen().empty());
}

TEST(RentePreis, ZuGrosserNominalwertMeldetUndSchreibtNichts)
{
    FormDriver d;
    d.setze("R_Kaufpreis", "30000000");
    d.enter("R_Kaufpreis");
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ungueltig});
    EXPECT_EQ(d.form().Rente.RenteKaufpreis, wert("30000000"));
    EXPECT_EQ(d.form().Rente.RenteNominalwert, wert("30000000")); // the unrounded quotient
    EXPECT_EQ(d.text("R_Nominalwert"), "10000.00");
    EXPECT_EQ(d.text("R_Kaufpreis"), "30000000");
}

} // namespace
} // namespace pv::test
