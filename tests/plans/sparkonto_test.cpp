// The savings plan kept as a bank account, against the ledger of
// sparkonto_referenz.h: every row, the key figures, the CSV columns.
#include <gtest/gtest.h>

#include "csv.h"
#include "edit.h"
#include "spar_auswertung.h"
#include "sparkonto_referenz.h"
#include "sparplan.h"

namespace pv::test {
namespace {

struct KontoFall {
    const char *start, *rate, *zins; // page texts
    int jahre, monate;
    // An empty text stands for a field left blank, not for zero: the first case writes "0" for
    // Dynamik where the second leaves it blank.
    const char *dynamik, *steuersatz, *pauschbetrag; // window texts ("" = not set)
    std::int64_t startC, rateC, zinsMilli, dynamikMilli, satzMilli,
        pauschC; // the same as the ledger takes them
};

// Only the three fields the ledger models are filled in. Every other input stays
// default-constructed.
SparPlanEingaben eingaben(const KontoFall& f)
{
    SparPlanEingaben e;
    e.dynamik = utf16(f.dynamik);
    e.steuersatz = utf16(f.steuersatz);
    e.sparerpauschbetrag = utf16(f.pauschbetrag);
    return e;
}

SparDaten daten(const KontoFall& f)
{
    // Years and months are narrowed to uint16_t, so case values must stay small. The cases here go
    // up to 99 years and 11 months.
    return {utf16(f.start), utf16(f.rate), utf16(f.zins), static_cast<std::uint16_t>(f.jahre),
            static_cast<std::uint16_t>(f.monate)};
}

class Bankkonto : public ::testing::TestWithParam<KontoFall> {};

TEST_P(Bankkonto, EveryRowAndFigureIsTheLedgers)
{
    const KontoFall f = GetParam();
    SparPlanEingaben e = eingaben(f);
    // With no input set, the result is the page's own plan and bankkonto is false (see
    // WithoutNewInputsThePlanIsThePages). Setting Dynamik to "0" forces the account path without
    // changing any amount.
    if (!e.irgendeineGesetzt())
        e.dynamik = u"0"; // Dynamik 0: the plain bank account
    const SparAuswertung a = werteSparplanAus(daten(f), {}, e);
    ASSERT_EQ(a.meldung, "");
    ASSERT_TRUE(a.bankkonto);
    const auto ref = refSparen(f.startC, f.rateC, f.zinsMilli, f.jahre, f.monate, f.dynamikMilli,
                               {f.satzMilli, f.pauschC});
    // The ledger holds row 0 for the start, one row for each full year, and one more for a short
    // last year. The plan's table must have the same count: 10 years and 0 months give 11 rows, 1
    // year and 6 months give 3.
    ASSERT_EQ(a.sparTabelle.zeilen.size(), ref.size());
    std::int64_t einzahlungen = 0, zinsen = 0, steuern = 0;
    for (std::size_t i = 0; i < ref.size(); ++i) {
        const auto& z = a.sparTabelle.zeilen[i];
        // Column 0 is the year label and is not compared. Taxes are not compared row by row here,
        // only through their sum below.
        EXPECT_EQ(z[1].wert, ref[i].einzahlungen) << "Jahr " << i;
        EXPECT_EQ(z[2].wert, ref[i].zinsen) << "Jahr " << i;
        EXPECT_EQ(z[3].wert, ref[i].kapital) << "Jahr " << i;
        einzahlungen += ref[i].einzahlungen;
        zinsen += ref[i].zinsen;
        steuern += ref[i].steuern;
    }
    const SparKennzahlen& k = a.kennzahlen;
    EXPECT_EQ(k.einzahlungen, einzahlungen);
    EXPECT_EQ(k.zinsen, zinsen);
    EXPECT_EQ(k.steuern, steuern);
    EXPECT_EQ(k.endkapital, ref.back().kapital);
    // Row 0 books the start capital as a deposit. So deposits plus interest minus tax must come to
    // the final capital exactly, with no cent lost to rounding between rows.
    EXPECT_EQ(*k.endkapital, einzahlungen + zinsen - steuern);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bankkonto,
    ::testing::Values(
        // Dynamik 0 and no tax: the plain bank account.
        KontoFall{"1000.00", "100.00", "5.00", 10, 0, "0", "", "", 100000, 10000, 5000, 0, 0, 0},
        KontoFall{"1000.00", "100.00", "5.00", 1, 6, "", "", "", 100000, 10000, 5000, 0, 0, 0},
        KontoFall{"0", "33.33", "3.125", 25, 11, "0", "", "", 0, 3333, 3125, 0, 0, 0},
        // A rising instalment, its short last year raised too.
        KontoFall{"500", "50", "4", 3, 5, "2,5 %", "", "", 50000, 5000, 4000, 2500, 0, 0},
        KontoFall{"0", "0.01", "1", 99, 11, "7", "", "", 0, 1, 1000, 7000, 0, 0},
        // Tax on all interest, and above an allowance used up each year.
        KontoFall{"10000", "200", "6", 10, 0, "", "26.375", "", 1000000, 20000, 6000, 0, 26375, 0},
        KontoFall{"50000", "0", "3", 4, 7, "", "26,375", "1.000 \u20AC", 5000000, 0, 3000, 0, 26375, 100000},
        KontoFall{"0", "1000", "0", 5, 0, "3", "25", "801", 0, 100000, 0, 3000, 25000, 80100}));

// 40,000 at 2.5 % accrues 40,000 x 2,500 x 12 / 1,200,000 = 1,000.00 in year 1. Tax is (1,000.00 -
// 801) x 25 % = 49.75, leaving 40,950.25. Year 2 earns 1,023.76 (1,023.756 rounded half up), and
// tax is (1,023.76 - 801) x 25 % = 55.69. The allowance applies in full again in year 2.
TEST(Bankkonto, AllowanceUsedUpInOneYearIsFreshTheNext)
{
    // 40,000 at 2.5 %: 1000.00 interest a year, 801 of it free of tax each year.
    SparPlanEingaben e;
    e.steuersatz = u"25";
    e.sparerpauschbetrag = u"801";
    const SparAuswertung a = werteSparplanAus({u"40000", u"0", u"2.5", 2, 0}, {}, e);
    ASSERT_EQ(a.meldung, "");
    // A Steuern column appears only because a tax rate is set. Its total 105.44 is 49.75 + 55.69,
    // while the Kapital total stays blank.
    EXPECT_EQ(csvText(a.sparTabelle), "Jahr;Einzahlungen;Zinsen;Kapital;Steuern\n"
                                      "0;40000,00;0,00;40000,00;0,00\n"
                                      "1;0,00;1000,00;40950,25;49,75\n"
                                      "2;0,00;1023,76;41918,32;55,69\n"
                                      "Summe;40000,00;2023,76;;105,44\n");
    // The yearly overview: the same rows, the months of each year apart.
    EXPECT_EQ(csvText(a.jahresTabelle), "Jahr;Monate;Einzahlungen;Zinsen;Kapital;Steuern\n"
                                        "0;0;40000,00;0,00;40000,00;0,00\n"
                                        "1;12;0,00;1000,00;40950,25;49,75\n"
                                        "2;12;0,00;1023,76;41918,32;55,69\n"
                                        "Summe;24;40000,00;2023,76;;105,44\n");
}

TEST(Bankkonto, WithoutNewInputsThePlanIsThePages)
{
    // Values given directly with no window input: the evaluation must yield exactly what
    // berechneSparplan yields for the same values.
    const SparWerte w{Real6(Extended(1000)), Real6(Extended(100)), Real6(Extended(5)), 1, 6};
    const SparAuswertung a = werteSparplanAus({u"1000", u"100", u"5", 1, 6}, w, {});
    EXPECT_FALSE(a.bankkonto);
    EXPECT_EQ(csvText(a.sparTabelle), csvText(sparTabelle(berechneSparplan(w))));
    // Figures that this path does not compute are listed with an empty value after "=", so the
    // line count stays fixed.
    EXPECT_EQ(kennzahlenZeilen(a.kennzahlen),
              (std::vector<std::string>{"Einzahlungen=2800.00", "Zinsen=148.31", "Steuern=0.00",
                                        "Endkapital=2948.31",
                                        "EndkapitalHeute=", "EntnahmeMonate=", "EntnahmeMoeglich=",
                                        "Kapitalertragsteuer=", "Solidaritaetszuschlag=", "Kirchensteuer="}));
}

TEST(Bankkonto, InflationAddsTodaysMoney)
{
    // 44 % a year is 20 % a half year exactly (1.44 = 1.2^2): after 6 months
    // 1200.00 is worth 1000.00 today, after a year 1200 / 1.44 = 833.33.
    SparPlanEingaben e;
    e.inflation = u"44";
    // The sparTabelle labels the short last year "2 (6 Monate)". The jahresTabelle puts 6 in its
    // Monate column instead, and its total row sums the months to 18.
    const SparAuswertung a = werteSparplanAus({u"1200", u"0", u"0", 1, 6}, {}, e);
    ASSERT_EQ(a.meldung, "");
    EXPECT_EQ(csvText(a.sparTabelle), "Jahr;Einzahlungen;Zinsen;Kapital;Kapital heute\n"
                                      "0;1200,00;0,00;1200,00;1200,00\n"
                                      "1;0,00;0,00;1200,00;833,33\n"
                                      "2 (6 Monate);0,00;0,00;1200,00;694,44\n"
                                      "Summe;1200,00;0,00;;\n");
    EXPECT_EQ(csvText(a.jahresTabelle), "Jahr;Monate;Einzahlungen;Zinsen;Kapital;Kapital heute\n"
                                        "0;0;1200,00;0,00;1200,00;1200,00\n"
                                        "1;12;0,00;0,00;1200,00;833,33\n"
                                        "2;6;0,00;0,00;1200,00;694,44\n"
                                        "Summe;18;1200,00;0,00;;\n");
    EXPECT_EQ(a.kennzahlen.endkapitalHeute, 69444);
    // Today's money in cents for each row. Year 2 is 1,200 / 1.2^3 = 694.44, because its 6 months
    // add one further factor of 1.2 to year 1's 1.44.
    EXPECT_EQ(a.kapitalHeute, (std::vector<std::int64_t>{120000, 83333, 69444}));
}

struct Schlecht {
    const char* name;
    std::u16string text;
    const char* meldung;
};

class Unbrauchbar : public ::testing::TestWithParam<Schlecht> {};

TEST_P(Unbrauchbar, GivesAGermanMessageAndNoRows)
{
    const Schlecht s = GetParam();
    SparPlanEingaben e;
    // sparPlanEingabe maps a field name to a member pointer inside an optional. It is dereferenced
    // here without a check, so every name in the cases must be known.
    e.*(*sparPlanEingabe(s.name)) = s.text;
    const SparAuswertung a = werteSparplanAus({u"1000", u"100", u"5", 100, 0}, {}, e);
    // Errors in the savings inputs go to meldung and errors in the withdrawal inputs go to
    // entnahmeMeldung. Concatenating them lets one expected text check either case, as long as
    // only one of them is set.
    EXPECT_EQ(a.meldung + a.entnahmeMeldung, s.meldung);
    // Only a failure of the savings plan itself clears the tables. A withdrawal error leaves the
    // rows in place.
    if (!a.meldung.empty()) {
        // Both exports write their headings and no row.
        EXPECT_TRUE(a.sparTabelle.zeilen.empty());
        EXPECT_TRUE(a.jahresTabelle.zeilen.empty());
        // The heading has only the five base columns. A failed input adds no column of its own.
        EXPECT_EQ(csvText(a.jahresTabelle), "Jahr;Monate;Einzahlungen;Zinsen;Kapital\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Unbrauchbar,
    ::testing::Values(
        Schlecht{"Dynamik", u"viel", "Die Dynamik \u201Eviel\u201C ist keine Zahl."},
        Schlecht{"Dynamik", u"-3", "Die Dynamik darf nicht negativ sein."},
        Schlecht{"Dynamik", std::u16string(1'000'000, u'9'), "Die Dynamik ist zu lang f\u00FCr eine Zahl."},
        // 50 % more each year: the capital, which holds every instalment, passes the limit first.
        Schlecht{"Dynamik", u"50",
                 "Das Kapital \u00FCbersteigt im Jahr 49 eine Billion Euro; so weit rechnet der "
                 "Plan nicht."},
        Schlecht{"Steuersatz", u"101", "Der Steuersatz darf h\u00F6chstens 100 % sein."},
        Schlecht{"Sparerpauschbetrag", u"1,2,3", "Der Sparerpauschbetrag \u201E1,2,3\u201C ist keine Zahl."},
        Schlecht{"Sparerpauschbetrag", u"0,125",
                 "Der Sparerpauschbetrag \u201E0,125\u201C hat mehr als zwei "
                 "Nachkommastellen: Betr\u00E4ge gelten auf den Cent."},
        Schlecht{"Inflation", u"1e3", "Die Inflation \u201E1e3\u201C ist keine Zahl."},
        Schlecht{"Entnahme", u"0", "Die Entnahme muss gr\u00F6\u00DFer als 0 sein."},
        Schlecht{"Entnahmedauer", u"2,5 Jahre",
                 "Die Entnahmedauer muss eine ganze Zahl von 1 bis 100 sein, nicht "
                 "\u201E2,5 Jahre\u201C."},
        Schlecht{"Entnahmedauer", u"101",
                 "Die Entnahmedauer muss eine ganze Zahl von 1 bis 100 sein, nicht "
                 "\u201E101\u201C."},
        Schlecht{"Entnahmedauer", std::u16string(1'000'000, u'1'),
                 "Die Entnahmedauer ist zu lang f\u00FCr eine Zahl."},
        Schlecht{"Entnahme", u"5 %", "Die Entnahme \u201E5 %\u201C ist kein Betrag in Euro."},
        Schlecht{"Entnahme", u"-100", "Die Entnahme darf nicht negativ sein."},
        Schlecht{"Entnahmezins", u"3,1234567",
                 "Der Entnahmezins \u201E3,1234567\u201C hat mehr als 6 "
                 "Nachkommastellen."},
        Schlecht{"Entnahmekapital", u"9999999999999",
                 "Das Entnahmekapital ist gr\u00F6\u00DFer, als der Plan "
                 "rechnet (eine Billion Euro)."}));

TEST(Bankkonto, GrowthBeyondWhatThePlanCarriesIsAMessage)
{
    SparPlanEingaben e;
    e.dynamik = u"0";
    // At 99 % with no instalment, the capital nearly doubles every year and passes one trillion
    // Euro in year 31. The check stops there instead of running to year 100.
    const SparAuswertung a = werteSparplanAus({u"1000", u"0", u"99", 100, 0}, {}, e);
    EXPECT_EQ(a.meldung,
              "Das Kapital \u00FCbersteigt im Jahr 31 eine Billion Euro; so weit rechnet der Plan nicht.");
}

TEST(SparPlanFelder, EveryNameReachesItsOwnInput)
{
    // Each of the 12 names must write exactly one member. If two names shared a member, the count
    // below would not be 1.
    ASSERT_EQ(sparPlanFelder().size(), 12u);
    for (const SparPlanFeld& f : sparPlanFelder()) {
        SparPlanEingaben e;
        e.*(*sparPlanEingabe(f.name)) = u"1";
        EXPECT_TRUE(e.irgendeineGesetzt()) << f.name;
        int gesetzt = 0;
        for (const SparPlanFeld& g : sparPlanFelder())
            gesetzt += !(e.*g.eingabe).empty();
        EXPECT_EQ(gesetzt, 1) << f.name;
    }
    // An unknown name gives an empty optional.
    EXPECT_FALSE(sparPlanEingabe("Sondertilgung"));
    EXPECT_FALSE(SparPlanEingaben{}.irgendeineGesetzt());
}

} // namespace
} // namespace pv::test
