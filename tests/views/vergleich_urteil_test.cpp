// The comparison's verdict and the table it is shown with. The offers'
// rates, costs and remaining debts over the period were computed apart from
// the program (a cent schedule of its own with interest rounded half up,
// and the monthly internal rate by bisection in 50-digit decimals).
#include <gtest/gtest.h>

#include "edit.h"
#include "vergleich_urteil.h"

namespace pv::test {
namespace {

struct Fall {
    const char *summe, *zins, *rate;
    std::initializer_list<std::pair<const char*, const char*>> eingaben;
    const char* name = "";
};

// A: 4 % with Disagio and fee (10 years: 4,40 %, costs 75.416,73 €, debt
// 150.916,73 €); A2: the same but for the rate after the fixed period;
// B: 3,5 % without fees (3,56 %, 60.236,44 €, 140.236,44 €); C: A with
// 5.000 € special repayments (4,45 %, 65.179,36 €, 90.679,36 €); D: 3,8 %
// with 1 % Disagio and 15 years fixed (4,02 %, 63.432,39 €, 117.432,39 €).
const Fall A{
    "200000",
    "4.00",
    "1000.00",
    {{"Zinsbindung", "10"}, {"Anschlusszins", "5,5"}, {"Disagio", "2"}, {"Bearbeitungsgebuehr", "500"}}};
const Fall A2{
    "200000",
    "4.00",
    "1000.00",
    {{"Zinsbindung", "10"}, {"Anschlusszins", "6"}, {"Disagio", "2"}, {"Bearbeitungsgebuehr", "500"}}};
const Fall B{"200000", "3.50", "1000.00", {{"Zinsbindung", "10"}}};
const Fall C{"200000",
             "4.00",
             "1000.00",
             {{"Zinsbindung", "10"},
              {"Anschlusszins", "5,5"},
              {"Disagio", "2"},
              {"Bearbeitungsgebuehr", "500"},
              {"Sondertilgung", "5000"}}};
const Fall D{"200000", "3.80", "1200.00", {{"Zinsbindung", "15"}, {"Disagio", "1"}}};

Angebote angebote(std::initializer_list<Fall> faelle)
{
    Angebote a;
    for (const Fall& f : faelle) {
        KreditPlanEingaben e;
        for (const auto& [name, text] : f.eingaben)
            *kreditPlanFeld(e, name) = utf16(text);
        const char b =
            a.merken({utf16(f.summe), utf16(f.zins), utf16(f.rate), u"0.00", 10, 0}, u"2", e).buchstabe;
        EXPECT_NE(b, 0);
        if (*f.name)
            a.benennen(std::string(1, b), f.name);
    }
    return a;
}

TEST(Vergleichsurteil, NamesTheCheaperOfferByTheRateOverThePeriod)
{
    const Fall Bsparkasse{B.summe, B.zins, B.rate, B.eingaben, "Sparkasse"};
    struct {
        const char* name;
        Angebote angebote;
        std::u16string zeitraum;
        std::string urteil;
    } const faelle[] = {
        {"zwei", angebote({A, B}), u"",
         "\u00DCber 10 Jahre ist Angebot B g\u00FCnstiger: effektiv 3,56 % statt 4,40 %; Kosten 60.236,44 "
         "\u20AC "
         "und Restschuld 140.236,44 \u20AC gegen 75.416,73 \u20AC und 150.916,73 \u20AC."},
        {"benannt, 5 Jahre", angebote({A, Bsparkasse}), u"5",
         "\u00DCber 5 Jahre ist Angebot B \u201ESparkasse\u201C g\u00FCnstiger: effektiv 3,56 % statt 4,63 "
         "%; "
         "Kosten 32.722,45 \u20AC und Restschuld 172.722,45 \u20AC gegen 42.400,32 \u20AC und 177.900,32 "
         "\u20AC."},
        {"gleich", angebote({A, A2}), u"",
         "\u00DCber 10 Jahre sind Angebot A und Angebot B gleich g\u00FCnstig: effektiv je 4,40 %; Kosten "
         "75.416,73 \u20AC und Restschuld 150.916,73 \u20AC gegen 75.416,73 \u20AC und 150.916,73 \u20AC."},
        {"vier", angebote({A, B, C, D}), u"",
         "\u00DCber 10 Jahre ist Angebot B am g\u00FCnstigsten: effektiv 3,56 % statt 4,02 % bei Angebot D, "
         "dem "
         "n\u00E4chstbesten; Kosten 60.236,44 \u20AC und Restschuld 140.236,44 \u20AC gegen 63.432,39 \u20AC "
         "und "
         "117.432,39 \u20AC."},
        {"eines", angebote({A}), u"",
         "\u00DCber 10 Jahre kostet Angebot A effektiv 4,40 %: Kosten 75.416,73 \u20AC und Restschuld "
         "150.916,73 \u20AC; zum Vergleich fehlt ein zweites Angebot."},
        {"keines", Angebote{}, u"", "Es ist noch kein Angebot gemerkt."},
        {"falscher Zeitraum", angebote({A, B}), u"0",
         "Der Vergleichszeitraum muss eine ganze Zahl von 1 bis 100 sein, nicht \u201E0\u201C."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(vergleichsUrteil(berechneVergleich(f.angebote, f.zeitraum), f.angebote), f.urteil);
    }
}

TEST(Vergleichsurteil, OffersWithoutARateAreLeftOut)
{
    // B's plan cannot be computed: A alone is rated, and the sentence says so.
    Angebote a = angebote({A, {"200000", "4.00", "1000.00", {{"Auszahlung", "13.2025"}}}});
    EXPECT_EQ(
        vergleichsUrteil(berechneVergleich(a, u""), a),
        "\u00DCber 10 Jahre kostet Angebot A effektiv 4,40 %: Kosten 75.416,73 \u20AC und Restschuld "
        "150.916,73 \u20AC; die \u00FCbrigen Angebote lassen sich \u00FCber diesen Zeitraum nicht bewerten.");
    EXPECT_EQ(guenstigstesAngebot(berechneVergleich(a, u"")), std::optional<std::size_t>(0));
}

TEST(Vergleichsanzeige, TheRateOverThePeriodAndTheDifferencesToTheCheapest)
{
    const Angebote a = angebote({A, B, C, D});
    const Vergleich v = berechneVergleich(a, u"");
    const Vergleichsanzeige z = vergleichsAnzeige(v);
    EXPECT_EQ(z.tabelle.kopf, (std::vector<std::string>{"Angebot", "A", "B", "C", "D", "A \u2212 B",
                                                        "C \u2212 B", "D \u2212 B"}));
    ASSERT_EQ(z.tabelle.zeilen.size(), v.zeilen.size() + 1);
    ASSERT_EQ(z.bester.size(), z.tabelle.zeilen.size());
    for (std::size_t r = 0; r < z.tabelle.zeilen.size(); ++r) {
        const auto& zeile = z.tabelle.zeilen[r];
        const std::string& name = zeile[0].text;
        SCOPED_TRACE(name);
        // Only the effective rates are marked: lower is plainly better there.
        const bool rate = name == "Effektivzins" || name == "Effektivzins im Zeitraum";
        EXPECT_EQ(z.bester[r], (std::vector<bool>{false, rate, false, false}));
        for (std::size_t i : {0u, 2u, 3u}) {
            const Zelle& d = zeile[5 + (i == 0 ? 0 : i - 1)];
            if (!zeile[i + 1].istZahl() || !zeile[2].istZahl()) {
                EXPECT_FALSE(d.istZahl());
                continue;
            }
            // Differences on the finer scale of the two cells.
            EXPECT_EQ(d.stellen, std::max(zeile[i + 1].stellen, zeile[2].stellen));
        }
    }
    const auto& zins = z.tabelle.zeilen[8];
    EXPECT_EQ(zins[0].text, "Effektivzins im Zeitraum");
    EXPECT_EQ(zins[1].anzeige(), "4.40");
    EXPECT_EQ(zins[2].anzeige(), "3.56");
    EXPECT_EQ(zins[5].anzeige(), "0.84");    // A - B
    EXPECT_EQ(zins[6].anzeige(), "0.89");    // C - B
    EXPECT_EQ(zins[7].anzeige(), "0.46");    // D - B
    const auto& rest = z.tabelle.zeilen[11]; // Restschuld
    EXPECT_EQ(rest[0].text, "Restschuld");
    EXPECT_EQ(rest[6].anzeige(), "-49557.08"); // C's special repayments: 90.679,36 less 140.236,44
    // Without a rate over the period for any offer: no difference column.
    Angebote kaputt = angebote({{"200000", "4.00", "1000.00", {{"Auszahlung", "13.2025"}}}});
    EXPECT_EQ(vergleichsAnzeige(berechneVergleich(kaputt, u"")).tabelle.kopf.size(), 2u);
}

} // namespace
} // namespace pv::test
