// The key figures as the player prints them, and the offers compared. The
// period figures are checked against sums taken here over the plan's own
// rows (which the row tests check against their reference), the totals
// against Kreditsumme + Gesamtzinsen.
#include <algorithm>

#include <gtest/gtest.h>

#include "angebote.h"
#include "csv.h"
#include "edit.h"
#include "kennzahlen.h"
#include "vergleich.h"

namespace pv::test {
namespace {

KreditDaten kredit(const char* summe, const char* zins, const char* rate, std::uint16_t jahre = 10)
{
    return {utf16(summe), utf16(zins), utf16(rate), u"0.00", jahre, 0};
}

KreditPlanEingaben eingaben(std::initializer_list<std::pair<const char*, const char*>> werte)
{
    KreditPlanEingaben e;
    for (const auto& [name, text] : werte)
        *kreditPlanFeld(e, name) = utf16(text);
    return e;
}

TEST(Kennzahlen, EveryFigureInItsOrder)
{
    const auto e = eingaben({{"Zinsbindung", "2"},
                             {"Anschlusszins", "12"},
                             {"Anschlusstilgung", "30"},
                             {"Auszahlung", "12.2025"},
                             {"Bearbeitungsgebuehr", "120"},
                             {"Disagio", "2"},
                             {"RateVorgabe", "274,11"},
                             {"LaufzeitVorgabe", "24"}});
    const KreditDaten k = kredit("6000", "9", "274.11");
    const Kennzahlen z = berechneKennzahlen(k, e);
    EXPECT_EQ(z.meldung, "");
    // Independently: the plan's rows summed here.
    const Tilgungsplan p = berechneTilgungsplan(k, e);
    std::int64_t zinsen = 0, tilgung = 0;
    for (const Tilgungsmonat& m : p.monate)
        if (m.monat <= 24) {
            zinsen += m.zinsen;
            tilgung += m.tilgung + m.sondertilgung;
        }
    EXPECT_EQ(z.zinsenImZeitraum, zinsen);
    EXPECT_EQ(tilgung, 600000); // the 24 instalments pay it all
    EXPECT_EQ(*z.summeAllerZahlungen, 600000 + *z.gesamtzinsen);
    EXPECT_EQ(kennzahlenText(z), "Auszahlungsbetrag=5760.00\n"
                                 "Anschlussrate=0.00\n"
                                 "Zeitraum=24\n"
                                 "ZinsenImZeitraum=" +
                                     centText(zinsen) +
                                     "\n"
                                     "TilgungImZeitraum=6000.00\n"
                                     "RestschuldNachZeitraum=0.00\n"
                                     "Gesamtzinsen=" +
                                     centText(zinsen) +
                                     "\n"
                                     "SummeAllerZahlungen=" +
                                     centText(600000 + zinsen) +
                                     "\n"
                                     "Laufzeit=24\n"
                                     "SchuldenfreiIm=12.2027\n"
                                     "Effektivzins=13.91\n"
                                     "ZinsAusRate=9.001\n"
                                     "RateAusLaufzeit=\n"
                                     "Schlussrate=\n"
                                     "KostenImZeitraum=" +
                                     centText(zinsen + 24000) +
                                     "\n"
                                     "Gesamtkosten=" +
                                     centText(zinsen + 24000) +
                                     "\n"
                                     "ZinsersparnisSondertilgung=\n"
                                     "ErsteRateIm=01.2026\n"
                                     "LetzteRateIm=12.2027\n"
                                     "EffektivzinsImZeitraum=13.91\n");
}

TEST(Kennzahlen, PeriodOfThePageWithoutAFixedPeriod)
{
    const KreditDaten k = kredit("100000.00", "6.00", "666.67", 10);
    const Kennzahlen z = berechneKennzahlen(k, {});
    const Tilgungsplan p = berechneTilgungsplan(k, Sondertilgungen{});
    EXPECT_EQ(z.zeitraum, 120);
    EXPECT_EQ(z.restschuldNachZeitraum, p.monate[119].restschuld);
    EXPECT_EQ(*z.tilgungImZeitraum, 10000000 - p.monate[119].restschuld);
    EXPECT_EQ(z.laufzeit, 278);
    EXPECT_FALSE(z.anschlussrate);
    EXPECT_FALSE(z.schuldenfreiIm);
    EXPECT_EQ(z.effektivzins, 617);
    const auto werte = kennzahlenWerte(z);
    EXPECT_EQ(werte[1], (std::pair<std::string, std::string>{"Anschlussrate", ""}));
    EXPECT_EQ(werte[9], (std::pair<std::string, std::string>{"SchuldenfreiIm", ""}));
    EXPECT_EQ(werte[11], (std::pair<std::string, std::string>{"ZinsAusRate", ""}));
    // Period 0: nothing paid yet.
    const Kennzahlen null = berechneKennzahlen(kredit("1000", "6", "100", 0), {});
    EXPECT_EQ(null.zinsenImZeitraum, 0);
    EXPECT_EQ(null.restschuldNachZeitraum, 100000);
}

TEST(Kennzahlen, DebtNotPaidKeepsThePeriodFiguresOnly)
{
    // The instalment pays the interest alone: 1200 months and no end.
    const Kennzahlen z = berechneKennzahlen(kredit("1200", "12", "12", 5), {});
    EXPECT_NE(z.meldung, "");
    EXPECT_EQ(z.zinsenImZeitraum, 60 * 1200);
    EXPECT_EQ(z.restschuldNachZeitraum, 120000);
    EXPECT_FALSE(z.laufzeit);
    EXPECT_FALSE(z.gesamtzinsen);
    EXPECT_FALSE(z.summeAllerZahlungen);
    EXPECT_FALSE(z.effektivzins);
    // A follow-up that never repays: the fixed period's figures stand.
    const Kennzahlen f = berechneKennzahlen(kredit("10000", "5", "100"),
                                            eingaben({{"Zinsbindung", "2"}, {"Anschlusstilgung", "0"}}));
    EXPECT_EQ(f.zeitraum, 24);
    EXPECT_TRUE(f.restschuldNachZeitraum);
    EXPECT_FALSE(f.laufzeit);
    EXPECT_TRUE(f.effektivzins); // the contract as agreed still ends
    // Bad input: no figure of the plan, the message instead.
    const Kennzahlen b =
        berechneKennzahlen(kredit("10000", "5", "100"), eingaben({{"Auszahlung", "13.2025"}}));
    EXPECT_EQ(b.meldung, "Die Auszahlung \u201E13.2025\u201C: der Monat muss zwischen 1 und 12 liegen.");
    EXPECT_EQ(kennzahlenText(b),
              "Auszahlungsbetrag=\nAnschlussrate=\nZeitraum=\nZinsenImZeitraum=\n"
              "TilgungImZeitraum=\nRestschuldNachZeitraum=\nGesamtzinsen=\n"
              "SummeAllerZahlungen=\nLaufzeit=\nSchuldenfreiIm=\nEffektivzins=\nZinsAusRate=\n"
              "RateAusLaufzeit=\nSchlussrate=\nKostenImZeitraum=\nGesamtkosten=\n"
              "ZinsersparnisSondertilgung=\nErsteRateIm=\nLetzteRateIm=\nEffektivzinsImZeitraum=\n");
}

// The costs, the saving, the instalments' months and the rate over the
// period. The expected values come from a reference written apart from the
// program (its own cent schedule with interest rounded half up and its own
// monthly internal rate by bisection in 50-digit decimals, (1 + i)^12 - 1).
struct KostenFall {
    const char* name;
    KreditDaten kredit;
    std::initializer_list<std::pair<const char*, const char*>> eingaben;
    const char *kostenImZeitraum, *gesamtkosten, *ersparnis, *erste, *letzte, *effektivImZeitraum;
};

TEST(Kennzahlen, CostsSavingAndTheRateOverThePeriod)
{
    const KostenFall faelle[] = {
        // No fixed period: the page's 10 years; no fees, so the period's
        // rate is the nominal one compounded, 6.1678 %.
        {"ohne Zinsbindung",
         kredit("100000", "6.00", "666.67", 10),
         {},
         "52686.64",
         "85300.07",
         "",
         "1",
         "278",
         "6.17"},
        // Fees and Disagio count in the costs and lower the payout; the
        // follow-up rate of 5.5 % lies beyond the period.
        {"Disagio und Gebuehr",
         kredit("200000", "4.00", "1000.00"),
         {{"Zinsbindung", "10"}, {"Anschlusszins", "5,5"}, {"Disagio", "2"}, {"Bearbeitungsgebuehr", "500"}},
         "75416.73",
         "181820.25",
         "",
         "1",
         "378",
         "4.40"},
        {"mit Sondertilgung",
         kredit("200000", "4.00", "1000.00"),
         {{"Zinsbindung", "10"},
          {"Anschlusszins", "5,5"},
          {"Disagio", "2"},
          {"Bearbeitungsgebuehr", "500"},
          {"Sondertilgung", "5000"}},
         "65179.36",
         "83012.34",
         "98807.91",
         "1",
         "199",
         "4.45"},
        // A fixed period beyond the term: the period is the whole plan.
        {"Zinsbindung laenger als die Laufzeit",
         kredit("50000", "3.00", "1000.00"),
         {{"Zinsbindung", "30"}},
         "3479.64",
         "3479.64",
         "",
         "1",
         "54",
         "3.04"},
        // A payout month: calendar months, the special repayment in June.
        {"mit Auszahlungsmonat",
         kredit("150000", "3.50", "800.00"),
         {{"Zinsbindung", "15"},
          {"Auszahlung", "05.2024"},
          {"Sondertilgung", "3000"},
          {"SondertilgungMonat", "6"}},
         "43324.03",
         "43338.21",
         "24099.46",
         "06.2024",
         "07.2039",
         "3.56"},
    };
    for (const KostenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Kennzahlen z = berechneKennzahlen(f.kredit, eingaben(f.eingaben));
        std::vector<std::pair<std::string, std::string>> neu;
        for (const auto& w : kennzahlenWerte(z))
            if (neu.size() > 0 || w.first == "KostenImZeitraum")
                neu.push_back(w);
        EXPECT_EQ(neu, (std::vector<std::pair<std::string, std::string>>{
                           {"KostenImZeitraum", f.kostenImZeitraum},
                           {"Gesamtkosten", f.gesamtkosten},
                           {"ZinsersparnisSondertilgung", f.ersparnis},
                           {"ErsteRateIm", f.erste},
                           {"LetzteRateIm", f.letzte},
                           {"EffektivzinsImZeitraum", f.effektivImZeitraum},
                       }));
    }
}

TEST(Kennzahlen, TheRateOverThePeriodNeedsItsEnd)
{
    // The instalment pays the interest alone: over 5 years the rate is the
    // nominal one compounded; the costs of the whole term are unknown.
    const Kennzahlen z = berechneKennzahlen(kredit("1200", "12", "12", 5), {});
    EXPECT_EQ(z.effektivzinsImZeitraum, 1268); // 1.01^12 - 1
    EXPECT_EQ(z.kostenImZeitraum, 60 * 1200);
    EXPECT_FALSE(z.gesamtkosten);
    EXPECT_EQ(z.letzteRateIm, "");
    EXPECT_EQ(z.ersteRateIm, "1");
    // A special repayment that the plan never reaches saves nothing, and says so.
    const Kennzahlen spaet = berechneKennzahlen(
        kredit("10000", "5", "1000"), eingaben({{"Sondertilgung", "500"}, {"SondertilgungVon", "5"}}));
    EXPECT_FALSE(spaet.zinsersparnisSondertilgung);
    EXPECT_EQ(spaet.zinsersparnisMeldung, "keine Sondertilgung im Plan");
    // A period of 0 months: nothing paid, no rate.
    const Kennzahlen null = berechneKennzahlen(kredit("1000", "6", "100", 0), {});
    EXPECT_FALSE(null.effektivzinsImZeitraum);
    EXPECT_EQ(null.kostenImZeitraum, 0);
}

TEST(Angebote, LettersStayAndTheFifthIsRefused)
{
    Angebote a;
    const KreditDaten k = kredit("1000", "5", "100");
    // Each offer its own repayment: an equal one would be refused.
    int tilgung = 1;
    const auto naechste = [&tilgung] { return utf16(std::to_string(++tilgung)); };
    for (char erwartet : {'A', 'B', 'C', 'D'})
        EXPECT_EQ(a.merken(k, naechste(), {}).buchstabe, erwartet);
    const auto fuenftes = a.merken(k, naechste(), {});
    EXPECT_EQ(fuenftes.buchstabe, 0);
    EXPECT_EQ(fuenftes.meldung,
              "Es lassen sich h\u00F6chstens vier Angebote (A bis D) merken; entfernen Sie zuerst eines.");
    EXPECT_EQ(a.entfernen("B"), "");
    EXPECT_EQ(a.entfernen("B"), "Es gibt kein Angebot \u201EB\u201C.");
    EXPECT_EQ(a.entfernen(std::string(1'000'000, 'x')),
              "Es gibt kein Angebot \u201E" + std::string(40, 'x') + "\u2026\u201C."); // quoted short
    EXPECT_EQ(a.merken(k, naechste(), {}).buchstabe, 'B');
    EXPECT_EQ(a.entfernen("A"), "");
    EXPECT_EQ(a.entfernen("C"), "");
    std::string briefe;
    for (const Angebot& x : a.liste())
        briefe += x.buchstabe;
    EXPECT_EQ(briefe, "BD");
    EXPECT_EQ(a.merken(k, naechste(), {}).buchstabe, 'A');
}

TEST(Vergleich, OffersOverTheShortestFixedPeriod)
{
    Angebote a;
    a.merken(kredit("200000", "3.5", "1000"), u"2.5",
             eingaben({{"Zinsbindung", "10"}, {"Bearbeitungsgebuehr", "500"}, {"Auszahlung", "01.2026"}}));
    a.merken(kredit("200000", "3.2", "1050"), u"3.1",
             eingaben({{"Zinsbindung", "15"}, {"Disagio", "1"}, {"Auszahlung", "01.2026"}}));
    a.merken(kredit("200000", "3.9", "900", 20), u"1.5", eingaben({{"Auszahlung", "01.2026"}}));
    const Vergleich v = berechneVergleich(a, u"");
    EXPECT_EQ(v.meldung, "");
    EXPECT_EQ(v.zeitraum, 120);
    // Each offer's figures are its own key figures over that period.
    for (std::size_t i = 0; i < 3; ++i) {
        const Angebot& x = a.liste()[i];
        KreditDaten k = x.kredit;
        KreditPlanEingaben e = x.eingaben;
        e.zinsbindung = u"";
        k.jahre = 10;
        const Kennzahlen z = berechneKennzahlen(k, e); // no fixed period: the page's 10 years
        EXPECT_EQ(v.zeilen[8].werte[i].wert, *z.zinsenImZeitraum);
        EXPECT_EQ(v.zeilen[9].werte[i].wert, *z.tilgungImZeitraum);
        EXPECT_EQ(v.zeilen[10].werte[i].wert, *z.restschuldNachZeitraum);
        EXPECT_EQ(v.zeilen[11].werte[i].wert, *z.zinsenImZeitraum + v.zeilen[5].werte[i].wert);
        EXPECT_EQ(v.zeilen[7].werte[i].wert, *z.effektivzins);
        EXPECT_EQ(v.salden[i].front(), 20000000);
        EXPECT_EQ(v.salden[i][120], *z.restschuldNachZeitraum);
        EXPECT_EQ(v.kosten[i].effektivzins, z.effektivzinsImZeitraum);
        EXPECT_EQ(v.kosten[i].kosten, z.kostenImZeitraum);
        EXPECT_EQ(v.kosten[i].restschuld, z.restschuldNachZeitraum);
    }
    const std::string csv = csvText(vergleichsTabelle(v));
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find("Zinsbindung"))),
              "Angebot;A;B;C\n"
              "Kreditsumme;200000,00;200000,00;200000,00\n"
              "Sollzins;3,50;3,20;3,90\n"
              "Anf\u00E4ngliche Tilgung;2,50;3,10;1,50\n"
              "Monatsrate;1000,00;1050,00;900,00\n"
              "Zinsbindung;10;15;");
    std::vector<std::string> namen;
    for (const auto& z : v.zeilen)
        namen.push_back(z.name);
    EXPECT_EQ(namen,
              (std::vector<std::string>{"Kreditsumme", "Sollzins", "Anf\u00E4ngliche Tilgung", "Monatsrate",
                                        "Zinsbindung", "Kosten", "Auszahlungsbetrag", "Effektivzins",
                                        "Zinsen", "Tilgung", "Restschuld", "Aufwand", "Schuldenfrei"}));
    // Marks only where lower is plainly better: the effective rates, not
    // the nominal rate, the fees or the end, which other terms may outweigh.
    for (std::size_t z = 0; z < v.zeilen.size(); ++z) {
        const std::vector<std::optional<std::int64_t>> zins{
            v.zeilen[7].werte[0].wert, v.zeilen[7].werte[1].wert, v.zeilen[7].werte[2].wert};
        const auto best = std::min_element(zins.begin(), zins.end()) - zins.begin();
        std::vector<bool> erwartet(3, false);
        if (z == 7)
            erwartet[static_cast<std::size_t>(best)] = true;
        EXPECT_EQ(v.zeilen[z].bester, erwartet) << v.zeilen[z].name;
    }
    EXPECT_EQ(v.zeilen[12].werte[0].text.size(), 7u); // MM.JJJJ
    // The rate over the period, its own row for the window, marked alike.
    ASSERT_EQ(v.zeitraumZins.werte.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(v.zeitraumZins.werte[i].wert, *v.kosten[i].effektivzins);

    // A set comparison period wins; a bad one is refused.
    EXPECT_EQ(berechneVergleich(a, u"5").zeitraum, 60);
    EXPECT_EQ(berechneVergleich(a, u"0").meldung,
              "Der Vergleichszeitraum muss eine ganze Zahl von 1 bis 100 sein, nicht \u201E0\u201C.");
    EXPECT_EQ(berechneVergleich(Angebote{}, u"").meldung, "Es ist noch kein Angebot gemerkt.");
}

TEST(Vergleich, WithoutFixedPeriodsTheShortestPagePeriod)
{
    Angebote a;
    a.merken(kredit("10000", "5", "500", 3), u"55", {});
    a.merken(kredit("10000", "5", "500", 1), u"55", {});
    const Vergleich v = berechneVergleich(a, u"");
    EXPECT_EQ(v.zeitraum, 12);
    EXPECT_EQ(v.zeilen[12].werte[0].anzeige(), v.zeilen[12].werte[1].anzeige()); // months, equal: no mark
    EXPECT_EQ(v.zeilen[12].bester, (std::vector<bool>{false, false}));
    EXPECT_EQ(v.zeilen[4].werte[0].anzeige(), "");
}

} // namespace
} // namespace pv::test
