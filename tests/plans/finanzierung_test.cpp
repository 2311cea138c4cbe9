// The repayment plan with a fixed-rate period and its follow-up, a payout
// month and fees, checked row by row against a reference written the way a
// bank clerk works it out by hand: rates as fractions, each month's interest
// by quotient and remainder (half a cent and more goes up), the follow-up
// instalment likewise, and the calendar as a month and a year counter. It
// shares no code with the plan. Also that the window's inputs are read as
// Germans write them.
#include <gtest/gtest.h>

#include <optional>

#include "csv.h"
#include "edit.h"
#include "kredit_plan_eingaben.h"
#include "tilgungsplan.h"

namespace pv::test {
namespace {

struct Bruch {
    long long zaehler, nenner; // percent p.a.
};

long long prozentVon(long long cents, Bruch p, long long teiler)
{
    const __int128 z = static_cast<__int128>(cents) * p.zaehler;
    const __int128 n = static_cast<__int128>(p.nenner) * teiler;
    long long q = static_cast<long long>(z / n);
    if (2 * (z % n) >= n)
        ++q;
    return q;
}

struct Referenz {
    long long summe;
    Bruch zins;
    long long rate;
    int bindungJahre = 0;
    std::optional<Bruch> anschlusszins, anschlusstilgung;
    long long sonder = 0;
    int sonderMonat = 12, sonderVon = 0, sonderBis = 1 << 30;
    std::optional<std::pair<int, int>> auszahlung; // month, year
};

// "Monat;Rate;Zinsen;Tilgung;Sondertilgung;Restschuld[;Datum]" for every month.
// The follow-up instalment goes to `anschlussrate` (0 when paid off by then).
std::vector<std::string> referenzZeilen(const Referenz& r, bool& getilgt, long long& anschlussrate)
{
    anschlussrate = r.bindungJahre > 0 ? 0 : -1;
    std::vector<std::string> zeilen;
    long long saldo = r.summe, rate = r.rate;
    Bruch zins = r.zins;
    int monatImJahr = r.auszahlung ? r.auszahlung->first : 0, jahr = r.auszahlung ? r.auszahlung->second : 1;
    auto eur = [](long long c) { return centText(c); };
    for (int k = 1; k <= 1200 && saldo > 0; ++k) {
        // the calendar (or the plan's own months and years) one step on
        if (++monatImJahr > 12) {
            monatImJahr = 1;
            ++jahr;
        }
        if (r.bindungJahre > 0 && k == r.bindungJahre * 12 + 1) {
            if (r.anschlusszins)
                zins = *r.anschlusszins;
            if (r.anschlusstilgung) {
                const Bruch s{zins.zaehler * r.anschlusstilgung->nenner +
                                  r.anschlusstilgung->zaehler * zins.nenner,
                              zins.nenner * r.anschlusstilgung->nenner};
                rate = prozentVon(saldo, s, 1200);
            }
            anschlussrate = rate;
        }
        const long long zinsen = prozentVon(saldo, zins, 1200);
        std::string z = std::to_string(k) + ";";
        long long bezahlt = rate, tilgung = 0, sonder = 0;
        if (saldo + zinsen <= rate) {
            bezahlt = saldo + zinsen;
            tilgung = saldo;
            saldo = 0;
        } else {
            tilgung = rate - zinsen;
            saldo -= tilgung;
            if (monatImJahr == r.sonderMonat && jahr >= r.sonderVon && jahr <= r.sonderBis)
                sonder = std::min(r.sonder, saldo);
            saldo -= sonder;
        }
        z += eur(bezahlt) + ";" + eur(zinsen) + ";" + eur(tilgung) + ";" + eur(sonder) + ";" + eur(saldo);
        if (r.auszahlung)
            z += std::string(";01.") + (monatImJahr < 10 ? "0" : "") + std::to_string(monatImJahr) + "." +
                 std::to_string(jahr); // due on the first of the month
        zeilen.push_back(z);
    }
    getilgt = saldo == 0;
    return zeilen;
}

std::vector<std::string> planZeilen(const Tilgungsplan& p)
{
    std::vector<std::string> zeilen;
    for (const auto& z : monatsTabelle(p).zeilen) {
        std::string s;
        for (std::size_t i = 0; i < z.size(); ++i)
            s += (i ? ";" : "") + z[i].anzeige();
        zeilen.push_back(s);
    }
    return zeilen;
}

KreditDaten kredit(const char* summe, const char* zins, const char* rate)
{
    return {utf16(summe), utf16(zins), utf16(rate), u"0.00", 10, 0};
}

KreditPlanEingaben eingaben(std::initializer_list<std::pair<const char*, const char*>> werte)
{
    KreditPlanEingaben e;
    for (const auto& [name, text] : werte)
        *kreditPlanFeld(e, name) = utf16(text);
    return e;
}

struct Fall {
    const char* name;
    KreditDaten kredit;
    KreditPlanEingaben eingaben;
    Referenz referenz;
    long long anschlussrate; // -1: none; 0: paid off within the fixed period; 1: one follows
};

class Finanzierung : public ::testing::TestWithParam<Fall> {};

TEST_P(Finanzierung, EveryMonthAsTheReferenceWorksItOut)
{
    const Fall& f = GetParam();
    const Tilgungsplan p = berechneTilgungsplan(f.kredit, f.eingaben);
    ASSERT_EQ(p.meldung, "");
    bool getilgt = false;
    long long anschlussrate = 0;
    EXPECT_EQ(planZeilen(p), referenzZeilen(f.referenz, getilgt, anschlussrate));
    EXPECT_TRUE(getilgt);
    EXPECT_EQ(p.anschlussrate.value_or(-1), anschlussrate);
    EXPECT_EQ(std::min<long long>(p.anschlussrate.value_or(-1), 1), f.anschlussrate);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Finanzierung,
    ::testing::Values(
        // 10 years at 4 %, then 7 % with 3 % repayment: a new instalment of
        // the balance x 10 % / 12.
        Fall{
            "anschluss_mit_tilgung", kredit("200000", "4", "1000"),
            eingaben({{"Zinsbindung", "10"}, {"Anschlusszins", "7"}, {"Anschlusstilgung", "3"}}),
            Referenz{20000000, {4, 1}, 100000, 10, Bruch{7, 1}, Bruch{3, 1}, 0, 12, 0, 1 << 30, std::nullopt},
            1},
        // The follow-up rate alone: the instalment stays and now repays less.
        Fall{"anschluss_nur_zins", kredit("50000", "2.5", "500"),
             eingaben({{"Zinsbindung", "5"}, {"Anschlusszins", "5,25"}}),
             Referenz{
                 5000000, {25, 10}, 50000, 5, Bruch{525, 100}, std::nullopt, 0, 12, 0, 1 << 30, std::nullopt},
             1},
        // Repayment alone, at the page's rate; a rate of three decimals.
        Fall{
            "anschluss_tilgung_ohne_zins", kredit("80000", "3.125", "400"),
            eingaben({{"Zinsbindung", "15 Jahre"}, {"Anschlusstilgung", "4 %"}}),
            Referenz{
                8000000, {3125, 1000}, 40000, 15, std::nullopt, Bruch{4, 1}, 0, 12, 0, 1 << 30, std::nullopt},
            1},
        // Paid off inside the fixed period: unchanged, follow-up instalment 0.
        Fall{"getilgt_in_bindung", kredit("10000", "5", "1000"),
             eingaben({{"Zinsbindung", "10"}, {"Anschlusszins", "9"}, {"Anschlusstilgung", "1"}}),
             Referenz{1000000, {5, 1}, 100000, 10, Bruch{9, 1}, Bruch{1, 1}, 0, 12, 0, 1 << 30, std::nullopt},
             0},
        // Paid off exactly in the fixed period's last month.
        Fall{"getilgt_am_ende_der_bindung", kredit("1200", "0", "100"),
             eingaben({{"Zinsbindung", "1"}, {"Anschlusszins", "9"}, {"Anschlusstilgung", "1"}}),
             Referenz{120000, {0, 1}, 10000, 1, Bruch{9, 1}, Bruch{1, 1}, 0, 12, 0, 1 << 30, std::nullopt},
             0},
        // A payout month: calendar dates, special repayments in calendar
        // March of 2027 to 2029 (the plan's years 2 to 4 would differ).
        Fall{"auszahlung_und_sondertilgung", kredit("30000", "6", "600"),
             eingaben({{"Auszahlung", "11.2025"},
                       {"Sondertilgung", "2000"},
                       {"SondertilgungMonat", "3"},
                       {"SondertilgungVon", "2027"},
                       {"SondertilgungBis", "2029"}}),
             Referenz{3000000,
                      {6, 1},
                      60000,
                      0,
                      std::nullopt,
                      std::nullopt,
                      200000,
                      3,
                      2027,
                      2029,
                      std::pair{11, 2025}},
             -1},
        // The same years typed as plan years: year 1 is 2025, the year of
        // the first instalment (12.2025), so years 3 to 5 are 2027 to 2029.
        Fall{"auszahlung_und_planjahre", kredit("30000", "6", "600"),
             eingaben({{"Auszahlung", "11.2025"},
                       {"Sondertilgung", "2000"},
                       {"SondertilgungMonat", "3"},
                       {"SondertilgungVon", "3"},
                       {"SondertilgungBis", "5"}}),
             Referenz{3000000,
                      {6, 1},
                      60000,
                      0,
                      std::nullopt,
                      std::nullopt,
                      200000,
                      3,
                      2027,
                      2029,
                      std::pair{11, 2025}},
             -1},
        // Plan year 2 with a payout in December: the first instalment falls
        // in January 2026, so year 2 is 2027 and 2026 has none.
        Fall{"auszahlung_im_dezember", kredit("30000", "6", "600"),
             eingaben({{"Auszahlung", "12.2025"},
                       {"Sondertilgung", "2000"},
                       {"SondertilgungMonat", "3"},
                       {"SondertilgungVon", "2"}}),
             Referenz{3000000,
                      {6, 1},
                      60000,
                      0,
                      std::nullopt,
                      std::nullopt,
                      200000,
                      3,
                      2027,
                      1 << 30,
                      std::pair{12, 2025}},
             -1},
        // Everything at once, the fees included (they change no row).
        Fall{"alles", kredit("150000", "3.8", "725"),
             eingaben({{"Zinsbindung", "12"},
                       {"Anschlusszins", "6.5"},
                       {"Anschlusstilgung", "2,5"},
                       {"Auszahlung", "1.2026"},
                       {"Sondertilgung", "5000"},
                       {"SondertilgungMonat", "12"},
                       {"Bearbeitungsgebuehr", "1.500,00"},
                       {"Disagio", "1,5"}}),
             Referenz{15000000,
                      {38, 10},
                      72500,
                      12,
                      Bruch{65, 10},
                      Bruch{25, 10},
                      500000,
                      12,
                      0,
                      1 << 30,
                      std::pair{1, 2026}},
             1}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

// The follow-up instalment of the last case, worked out once by hand from
// its reference: the balance after 144 months x 9 % / 12.
TEST(Finanzierung, FollowUpInstalmentIsTheBalanceTimesBothRates)
{
    const Tilgungsplan p = berechneTilgungsplan(
        kredit("150000", "3.8", "725"),
        eingaben({{"Zinsbindung", "12"}, {"Anschlusszins", "6.5"}, {"Anschlusstilgung", "2,5"}}));
    ASSERT_EQ(p.meldung, "");
    const long long saldo = p.monate[143].restschuld;
    EXPECT_EQ(p.anschlussrate, prozentVon(saldo, {9, 1}, 1200));
    EXPECT_EQ(p.monate[144].rate, *p.anschlussrate);
    EXPECT_EQ(p.monate[143].rate, 72500);
}

TEST(Finanzierung, FeesAreWithheldFromThePayout)
{
    struct F {
        const char* summe;
        const char* gebuehr;
        const char* disagio;
        long long disagioCents, auszahlung;
    };
    for (const F& f : {F{"6000", "120", "2", 12000, 576000}, F{"1000.01", "", "1,5", 1500, 98501},
                       F{"333.33", "0", "0.005", 2, 33331}, // 1.666665 cents, up
                       F{"1000", "900", "9,99", 9990, 10}}) {
        SCOPED_TRACE(f.summe);
        const auto p =
            berechneTilgungsplan(kredit(f.summe, "0", "100"),
                                 eingaben({{"Bearbeitungsgebuehr", f.gebuehr}, {"Disagio", f.disagio}}));
        ASSERT_EQ(p.meldung, "");
        EXPECT_EQ(p.disagio, f.disagioCents);
        EXPECT_EQ(p.auszahlungsbetrag(), f.auszahlung);
    }
}

// Fees that take the whole loan or more leave nothing to pay out: no plan,
// and the reason, as for a Disagio above 100 %.
TEST(Finanzierung, NoPlanWithoutAPayout)
{
    struct F {
        const char* gebuehr;
        const char* disagio;
        const char* meldung;
    };
    for (const F& f :
         {F{"900", "20",
            "Disagio und Bearbeitungsgeb\u00FChr lassen keinen Auszahlungsbetrag: es bliebe -100,00 \u20AC "
            "von 1.000,00 \u20AC."},
          F{"", "100",
            "Disagio und Bearbeitungsgeb\u00FChr lassen keinen Auszahlungsbetrag: es bliebe 0,00 \u20AC von "
            "1.000,00 \u20AC."},
          F{"1000", "", nullptr}, F{"1.100", "", nullptr},
          F{"", "100,5", "Das Disagio darf h\u00F6chstens 100 % betragen."}}) {
        SCOPED_TRACE(f.gebuehr);
        const auto p =
            berechneTilgungsplan(kredit("1000", "0", "100"),
                                 eingaben({{"Bearbeitungsgebuehr", f.gebuehr}, {"Disagio", f.disagio}}));
        EXPECT_TRUE(p.monate.empty());
        if (f.meldung)
            EXPECT_EQ(p.meldung, f.meldung);
        else
            EXPECT_NE(p.meldung.find("lassen keinen Auszahlungsbetrag"), std::string::npos) << p.meldung;
    }
}

TEST(Finanzierung, PayoutMonthDatesTheRowsAndGroupsCalendarYears)
{
    const auto p =
        berechneTilgungsplan(kredit("1000.00", "12.00", "400"), eingaben({{"Auszahlung", "11.2025"}}));
    EXPECT_EQ(csvText(monatsTabelle(p)), "Monat;Rate;Zinsen;Tilgung;Sondertilgung;Restschuld;Datum\n"
                                         "1;400,00;10,00;390,00;0,00;610,00;01.12.2025\n"
                                         "2;400,00;6,10;393,90;0,00;216,10;01.01.2026\n"
                                         "3;218,26;2,16;216,10;0,00;0,00;01.02.2026\n"
                                         "Summe;1018,26;18,26;1000,00;0,00;;\n");
    EXPECT_EQ(csvText(jahresTabelle(p)), "Jahr;Raten;Zinsen;Tilgung;Sondertilgungen;Restschuld\n"
                                         "2025;400,00;10,00;390,00;0,00;610,00\n"
                                         "2026;618,26;8,26;610,00;0,00;0,00\n"
                                         "Summe;1018,26;18,26;1000,00;0,00;\n");
    // Without one, the plan's own years and no date column, as before.
    const auto ohne = berechneTilgungsplan(kredit("1000.00", "12.00", "400"), KreditPlanEingaben{});
    EXPECT_EQ(monatsTabelle(ohne).kopf.size(), 6u);
    EXPECT_EQ(jahresTabelle(ohne).zeilen[0][0].anzeige(), "1");
}

TEST(Finanzierung, EmptyInputsLeaveThePlanAsItWas)
{
    // Every input set to blanks only or to nothing: the same rows as the
    // plan with its special repayments alone.
    const KreditDaten k = kredit("100000.00", "6.00", "666.67");
    const Sondertilgungen sonder{u"5000", u"3", u"2", u"5"};
    KreditPlanEingaben e;
    e.sonder = sonder;
    for (const KreditPlanFeld& f : kreditPlanFelder())
        if (f.name.substr(0, 13) != "Sondertilgung")
            f.feld(e) = u"  ";
    const auto a = berechneTilgungsplan(k, sonder), b = berechneTilgungsplan(k, e);
    EXPECT_EQ(b.meldung, "");
    EXPECT_EQ(csvText(monatsTabelle(a)), csvText(monatsTabelle(b)));
    EXPECT_EQ(csvText(jahresTabelle(a)), csvText(jahresTabelle(b)));
    EXPECT_FALSE(b.anschlussrate.has_value());
    EXPECT_EQ(b.auszahlungsbetrag(), b.kreditsumme);
}

TEST(Finanzierung, NamesOfTheInputs)
{
    KreditPlanEingaben e;
    for (const char* name :
         {"Sondertilgung", "SondertilgungMonat", "SondertilgungVon", "SondertilgungBis", "Zinsbindung",
          "Anschlusszins", "Anschlusstilgung", "Auszahlung", "Bearbeitungsgebuehr", "Disagio",
          "Vergleichszeitraum", "RateVorgabe", "LaufzeitVorgabe"}) {
        std::u16string* feld = kreditPlanFeld(e, name);
        ASSERT_NE(feld, nullptr) << name;
        *feld = utf16(name);
    }
    EXPECT_EQ(e.sonder.bis, u"SondertilgungBis");
    EXPECT_EQ(e.zinsbindung, u"Zinsbindung");
    EXPECT_EQ(e.bearbeitungsgebuehr, u"Bearbeitungsgebuehr");
    EXPECT_EQ(e.laufzeitVorgabe, u"LaufzeitVorgabe");
    EXPECT_EQ(kreditPlanFeld(e, "zinsbindung"), nullptr);
    EXPECT_EQ(kreditPlanFeld(e, ""), nullptr);
}

TEST(Finanzierung, BadInputGivesAGermanMessageAndNoRows)
{
    const std::string lang(1'000'000, '7');
    struct F {
        std::string name, text, meldung;
    };
    const F faelle[] = {
        {"Zinsbindung", "0", "Die Zinsbindung muss eine ganze Zahl von 1 bis 99 sein, nicht \u201E0\u201C."},
        {"Zinsbindung", "100",
         "Die Zinsbindung muss eine ganze Zahl von 1 bis 99 sein, nicht \u201E100\u201C."},
        {"Zinsbindung", "-5",
         "Die Zinsbindung muss eine ganze Zahl von 1 bis 99 sein, nicht \u201E-5\u201C."},
        {"Zinsbindung", "2,5",
         "Die Zinsbindung muss eine ganze Zahl von 1 bis 99 sein, nicht \u201E2,5\u201C."},
        {"Zinsbindung", lang,
         "Die Zinsbindung muss eine ganze Zahl von 1 bis 99 sein, nicht \u201E" + std::string(40, '7') +
             "\u2026\u201C."},
        {"Zinsbindung", "zehn",
         "Die Zinsbindung muss eine ganze Zahl von 1 bis 99 sein, nicht \u201Ezehn\u201C."},
        {"Auszahlung", "13.2025",
         "Die Auszahlung \u201E13.2025\u201C: der Monat muss zwischen 1 und 12 liegen."},
        {"Auszahlung", "00.2025",
         "Die Auszahlung \u201E00.2025\u201C: der Monat muss zwischen 1 und 12 liegen."},
        {"Auszahlung", "01.0000",
         "Die Auszahlung \u201E01.0000\u201C: das Jahr muss zwischen 1900 und 2199 liegen."},
        {"Auszahlung", "1.25",
         "Die Auszahlung muss ein Monat in der Form MM.JJJJ sein (zum Beispiel 03.2049), nicht "
         "\u201E1.25\u201C."},
        {"Auszahlung", lang,
         "Die Auszahlung muss ein Monat in der Form MM.JJJJ sein (zum Beispiel 03.2049), nicht \u201E" +
             std::string(40, '7') + "\u2026\u201C."},
        {"Bearbeitungsgebuehr", "-1", "Die Bearbeitungsgeb\u00FChr darf nicht negativ sein."},
        {"Bearbeitungsgebuehr", "1,2345",
         "Die Bearbeitungsgeb\u00FChr \u201E1,2345\u201C hat mehr als zwei Nachkommastellen: Betr\u00E4ge "
         "gelten auf den Cent."},
        {"Bearbeitungsgebuehr", "1.23.4", "Die Bearbeitungsgeb\u00FChr \u201E1.23.4\u201C ist keine Zahl."},
        {"Bearbeitungsgebuehr", lang,
         "Die Bearbeitungsgeb\u00FChr \u201E" + std::string(40, '7') + "\u2026\u201C ist zu gro\u00DF."},
        {"Disagio", "101", "Das Disagio darf h\u00F6chstens 100 % betragen."},
        {"Disagio", "abc", "Das Disagio \u201Eabc\u201C ist keine Zahl."},
    };
    for (const F& f : faelle) {
        SCOPED_TRACE(f.name + " " + f.text.substr(0, 20));
        KreditPlanEingaben e;
        *kreditPlanFeld(e, f.name) = utf16(f.text);
        const auto p = berechneTilgungsplan(kredit("10000", "5", "500"), e);
        EXPECT_EQ(p.meldung, f.meldung);
        EXPECT_TRUE(p.monate.empty());
    }
    // The follow-up's inputs count only with a fixed period; calendar years
    // for the special repayments only with a payout month, and beside the
    // plan years, never between them.
    EXPECT_EQ(berechneTilgungsplan(kredit("10000", "5", "500"), eingaben({{"Anschlusszins", "x"}})).meldung,
              "");
    EXPECT_EQ(berechneTilgungsplan(kredit("10000", "5", "500"),
                                   eingaben({{"Zinsbindung", "1"}, {"Anschlusszins", "-1"}}))
                  .meldung,
              "Der Anschlusszins darf nicht negativ sein.");
    EXPECT_EQ(
        berechneTilgungsplan(kredit("10000", "5", "500"),
                             eingaben({{"Sondertilgung", "100"}, {"SondertilgungVon", "2025"}}))
            .meldung,
        "Das erste Jahr der Sondertilgung muss eine ganze Zahl von 1 bis 100 sein, nicht \u201E2025\u201C.");
    EXPECT_EQ(berechneTilgungsplan(kredit("10000", "5", "500"), eingaben({{"Auszahlung", "05.2025"},
                                                                          {"Sondertilgung", "100"},
                                                                          {"SondertilgungBis", "101"}}))
                  .meldung,
              "Das letzte Jahr der Sondertilgung muss ein Planjahr von 1 bis 100 oder ein Kalenderjahr von "
              "1000 bis "
              "9999 sein, nicht \u201E101\u201C.");
}

TEST(Finanzierung, FollowUpThatNeverRepaysEndsWithAMessage)
{
    // Anschlusstilgung 0: the instalment is the interest; a follow-up rate
    // far above the old instalment: the debt would grow. Both stop at once.
    for (const auto& e : {eingaben({{"Zinsbindung", "2"}, {"Anschlusstilgung", "0"}}),
                          eingaben({{"Zinsbindung", "2"}, {"Anschlusszins", "9999"}})}) {
        const auto verlauf = berechneTilgungsverlauf(kredit("10000", "5", "100"), e);
        EXPECT_FALSE(verlauf.getilgt);
        EXPECT_EQ(verlauf.monate.size(), 24u);
        EXPECT_NE(verlauf.meldung.find("deckt nicht mehr als die Zinsen"), std::string::npos)
            << verlauf.meldung;
        const auto plan = berechneTilgungsplan(kredit("10000", "5", "100"), e);
        EXPECT_EQ(plan.meldung, verlauf.meldung);
        EXPECT_TRUE(plan.monate.empty());
    }
    // With special repayments an instalment of just the interest still ends.
    const auto p = berechneTilgungsplan(
        kredit("10000", "5", "100"),
        eingaben({{"Zinsbindung", "2"}, {"Anschlusstilgung", "0"}, {"Sondertilgung", "2000"}}));
    EXPECT_EQ(p.meldung, "");
}

TEST(Finanzierung, InputsAreReadAsGermansWriteThem)
{
    // Through the plan: the fee as withheld from the payout, the fixed
    // period as its months, the comparison period's message.
    struct F {
        const char* text;
        long long cents; // -1: refused with a message
    };
    for (const F& f :
         {F{"5.000", 500000}, F{"1.234,56 \u20AC", 123456}, F{"1234.56", 123456}, F{"EUR 250.000", 25000000},
          F{" 7 ", 700}, F{"274,1", 27410}, F{"5 Euro", 500}, F{"1.000.000,00", 100000000}, F{"   ", 0},
          F{"1.00.0", -1}, F{"1,5,0", -1}, F{"5,-", -1}, F{"\u20AC", -1}, F{",", -1}, F{"1e3", -1},
          F{"--5", -1}, F{"5,500", 550000}, F{"3 %", -1}}) {
        SCOPED_TRACE(f.text);
        const auto p = berechneTilgungsplan(kredit("3000000", "5", "20000"),
                                            eingaben({{"Bearbeitungsgebuehr", f.text}}));
        if (f.cents < 0) {
            EXPECT_NE(p.meldung.find("Die Bearbeitungsgeb\u00FChr"), std::string::npos) << p.meldung;
            EXPECT_TRUE(p.monate.empty());
        } else {
            EXPECT_EQ(p.meldung, "");
            EXPECT_EQ(p.bearbeitungsgebuehr, f.cents);
        }
    }
    EXPECT_EQ(
        berechneTilgungsplan(kredit("10000", "5", "500"), eingaben({{"Zinsbindung", "3 Jahre"}})).zinsbindung,
        36);
    EXPECT_EQ(berechneTilgungsplan(kredit("10000", "5", "500"), eingaben({{"Disagio", "2,5 %"}})).disagio,
              25000);
    EXPECT_EQ(
        berechneTilgungsplan(kredit("10000", "5", "500"), eingaben({{"Zinsbindung", "3 Monate"}})).meldung,
        "Die Zinsbindung muss eine ganze Zahl von 1 bis 99 sein, nicht \u201E3 Monate\u201C.");
}

} // namespace
} // namespace pv::test
