// The loan's offers as the window shows them, the figures of the plan
// window, and what "Übernehmen" types into the form. Rates behind an
// instalment are checked against a bisection of the annuity written here
// in doubles, its own way.
#include <algorithm>

#include <gtest/gtest.h>

#include <cmath>

#include "angebot_pruefung.h"
#include "betrag.h"
#include "csv.h"
#include "effektivzins.h"
#include "form_driver.h"
#include "kredit_angebote.h"
#include "plan_ansicht.h"

namespace pv::test {
namespace {

struct Angebotsfenster : ::testing::Test {
    Angebotsfenster() { d.form().FormActivate(); }
    PlanAnsicht ansicht() { return planAnsicht(d.form(), Blatt::Kredit, eingaben); }
    FormDriver d;
    PlanEingaben eingaben;
};

// The nominal rate at which `rate` a month repays `summe` in `n` months.
double annuitaetenZins(double summe, double rate, int n)
{
    double lo = 0, hi = 1000;
    for (int i = 0; i < 200; ++i) {
        const double z = (lo + hi) / 2, q = 1 + z / 1200;
        const double wert = rate * (1 - std::pow(q, -n)) / (q - 1);
        (wert > summe ? lo : hi) = z;
    }
    return (lo + hi) / 2;
}

TEST_F(Angebotsfenster, KeyFiguresInTheirOrderAndTheEffectiveRateLabelledApart)
{
    const PlanAnsicht ohne = ansicht();
    EXPECT_TRUE(ohne.eingaben.empty());
    const char* namen[] = {"Auszahlungsbetrag",
                           "Anschlussrate",
                           "Zeitraum",
                           "ZinsenImZeitraum",
                           "TilgungImZeitraum",
                           "RestschuldNachZeitraum",
                           "Gesamtzinsen",
                           "SummeAllerZahlungen",
                           "Laufzeit",
                           "SchuldenfreiIm",
                           "Effektivzins",
                           "ZinsAusRate",
                           "RateAusLaufzeit",
                           "Schlussrate",
                           "KostenImZeitraum",
                           "Gesamtkosten",
                           "ZinsersparnisSondertilgung",
                           "ErsteRateIm",
                           "LetzteRateIm",
                           "EffektivzinsImZeitraum"};
    ASSERT_EQ(ohne.kennzahlen.size(), std::size(namen));
    for (std::size_t i = 0; i < std::size(namen); ++i)
        EXPECT_EQ(ohne.kennzahlen[i].first, namen[i]);
    // 6 % a month compounded: (1.005)^12 - 1 = 6.1678 %.
    EXPECT_EQ(ohne.kennzahlen[10].second, "6.17");
    // The panel starts with the figures people look for, the rates' assumptions in the tooltip.
    const std::string& w = ohne.kennzahlenInWorten;
    EXPECT_EQ(utf8(d.form().Kredit.K_Rate.text()), "666.67");
    EXPECT_EQ(w.substr(0, w.find('\n')), "Monatsrate: 666,67 \u20AC");
    EXPECT_NE(w.find(": 6,17 % (nicht der Effektivzins der Seite)"), std::string::npos) << w;
    EXPECT_LT(w.find("Effektivzins im Zeitraum"), w.find("Restschuld nach dem Zeitraum"));
    EXPECT_LT(w.find("Zinsersparnis durch Sondertilgungen: keine Sondertilgung im Plan"),
              w.find("Auszahlungsbetrag"));
    EXPECT_NE(ohne.kennzahlenTipp.find("l\u00E4sst Sondertilgungen weg"), std::string::npos);

    auto& k = eingaben.kredit;
    k.zinsbindung = u"10";
    k.anschlusszins = u"7";
    k.auszahlung = u"03.2025";
    k.disagio = u"2";
    k.rateVorgabe = u"5";
    k.laufzeitVorgabe = u"12";
    const PlanAnsicht a = ansicht();
    EXPECT_EQ(a.eingaben,
              "Zinsbindung 10 Jahre\nAnschlusszins 7,00 % p.a.\nAuszahlung im Monat 03.2025\nDisagio 2,00 %\n"
              "Vorgegebene Rate 5,00 \u20AC\nVorgegebene Laufzeit 12 Monate");
    EXPECT_EQ(a.kennzahlen[0].second, "98000.00");
    EXPECT_NE(a.kennzahlenInWorten.find(std::string(EffektivzinsBeschriftung) + ": "), std::string::npos);
    EXPECT_NE(a.kennzahlenInWorten.find("nicht der Effektivzins der Seite"), std::string::npos);
    EXPECT_NE(a.kennzahlenInWorten.find("Restschuld am Ende der Zinsbindung: "), std::string::npos);
    // 12 x 5 Euro do not repay 100000 Euro: the reason instead of a rate.
    EXPECT_EQ(a.kennzahlen[11].second, "");
    EXPECT_NE(a.kennzahlenInWorten.find("Kein Zins aus der Rate"), std::string::npos) << a.kennzahlenInWorten;
    EXPECT_FALSE(a.moeglich.uebernehmen);
    EXPECT_TRUE(a.moeglich.angebote);

    // A bad input: the plan's message, no figure of the plan, no crash.
    k.zinsbindung = std::u16string(100'000, u'9');
    const PlanAnsicht b = ansicht();
    EXPECT_FALSE(b.meldung.empty());
    EXPECT_LT(b.meldung.size(), 200u);
    EXPECT_EQ(b.kennzahlen[0].second, "");
}

TEST_F(Angebotsfenster, UebernahmeFitsTheFieldsAndKeepsTheRepaymentToTheRateWritten)
{
    struct F {
        const char* summe;
        const char* rate;
        int monate;
        int stellen; // of the rate written into K_Zins (five characters)
    } faelle[] = {{"10000", "450", 24, 3}, {"1000", "100", 12, 2}, {"6000", "274.11", 24, 3}};
    for (const F& f : faelle) {
        SCOPED_TRACE(f.summe);
        d.setze("K_Summe", f.summe);
        eingaben.kredit.rateVorgabe = utf16(f.rate);
        eingaben.kredit.laufzeitVorgabe = utf16(std::to_string(f.monate));
        const Ergebnis<Uebernahme> u = zinsUebernahme(d.form().Kredit, eingaben.kredit);
        ASSERT_TRUE(u) << u.grund();
        const double z = annuitaetenZins(std::stod(f.summe), std::stod(f.rate), f.monate);
        char erwartet[32];
        std::snprintf(erwartet, sizeof erwartet, "%.*f", f.stellen, z);
        EXPECT_EQ(u->zins, erwartet);
        EXPECT_LE(u->zins.size(), 5u);
        char tilgung[32];
        std::snprintf(tilgung, sizeof tilgung, "%.2f",
                      std::stod(f.rate) * 1200 / std::stod(f.summe) - std::stod(u->zins));
        EXPECT_EQ(u->tilgung, tilgung);
    }
    // An instalment without a term quotes nothing.
    eingaben.kredit.laufzeitVorgabe.clear();
    EXPECT_FALSE(zinsUebernahme(d.form().Kredit, eingaben.kredit));
}

TEST_F(Angebotsfenster, ATermAloneKeepsAmountAndRateAndTypesTheRepaymentOfItsInstalment)
{
    // 10,000 Euro at the form's 6 % over 36 months: the annuity 304.2194
    // gives 304.22; the repayment for it is 304.22 x 1200 / 10000 - 6 = 30.5064.
    d.setze("K_Summe", "10000");
    eingaben.kredit.laufzeitVorgabe = u"36";
    const Ergebnis<Uebernahme> u = zinsUebernahme(d.form().Kredit, eingaben.kredit);
    ASSERT_TRUE(u) << u.grund();
    EXPECT_EQ(u->zins, "6.00");
    EXPECT_EQ(u->tilgung, "30.51");
    const PlanAnsicht a = ansicht();
    EXPECT_TRUE(a.moeglich.uebernehmen);
    const auto wert = [&a](const std::string& name) {
        for (const auto& [n, w] : a.kennzahlen)
            if (n == name)
                return w;
        return std::string("fehlt");
    };
    EXPECT_EQ(wert("RateAusLaufzeit"), "304.22");
    EXPECT_EQ(wert("Schlussrate"), "304.18");
    EXPECT_EQ(wert("Laufzeit"), "36");
    EXPECT_NE(a.kennzahlenInWorten.find("Letzte Rate: 304,18 \u20AC"), std::string::npos);
}

// An offer needs the page's loan as the page computed it: every input
// filled, and no fault shown (its instalment would be the one of before).
TEST_F(Angebotsfenster, NoOfferFromAnEmptyFieldOrAFault)
{
    EXPECT_TRUE(angebotMoeglich(d.form())) << angebotMoeglich(d.form()).grund();
    d.leere("K_Zins");
    EXPECT_EQ(angebotMoeglich(d.form()).grund(),
              "Kein Angebot gemerkt: das Feld \u201ENominalzins\u201C ist leer.");
    d.tippe("K_Zins", "6");
    EXPECT_TRUE(angebotMoeglich(d.form()));

    const std::string rate = d.text("K_Rate");
    d.setze("K_Zins", "1932"); // beyond what the page computes: a fault, and the old instalment stays
    ASSERT_FALSE(d.meldungen().empty());
    const Ergebnis<void> fehler = angebotMoeglich(d.form());
    EXPECT_FALSE(fehler);
    EXPECT_EQ(
        fehler.grund().rfind("Kein Angebot gemerkt: das Feld \u201ENominalzins\u201C zeigt einen Fehler", 0),
        0u)
        << fehler.grund();
    d.setze("K_Zins", "6"); // corrected: computed again
    EXPECT_TRUE(angebotMoeglich(d.form())) << angebotMoeglich(d.form()).grund();
}

// Fees that leave next to nothing paid out: the effective rate is no figure,
// and the window says why.
TEST_F(Angebotsfenster, EffectiveRateAboveAThousandPercentIsNotSensible)
{
    d.setze("K_Summe", "300000");
    eingaben.kredit.disagio = u"99,99";
    const PlanAnsicht a = ansicht();
    ASSERT_EQ(a.kennzahlen[10].first, "Effektivzins");
    EXPECT_EQ(a.kennzahlen[10].second, "");
    EXPECT_NE(a.kennzahlenInWorten.find("nicht sinnvoll: \u00FCber 1.000 %"), std::string::npos)
        << a.kennzahlenInWorten;

    // Stored as an offer: its comparison CSV leaves the rate empty, not the
    // solver's bound.
    Angebote angebote;
    ASSERT_EQ(alsAngebotMerken(angebote, d.form().Kredit, eingaben.kredit).grund(), "");
    const Ergebnis<std::string> csv = vergleichCsv(vergleichAnsicht(angebote, u"5"));
    ASSERT_TRUE(csv) << csv.grund();
    EXPECT_NE(csv->find("\nEffektivzins;\n"), std::string::npos) << *csv;
}

TEST_F(Angebotsfenster, ComparisonMarksTheBestAndDrawsEveryBalance)
{
    Angebote angebote;
    EXPECT_EQ(vergleichAnsicht(angebote, u"").meldung, "Es ist noch kein Angebot gemerkt.");
    d.setze("K_Summe", "120000");
    d.setze("K_Zins", "4");
    eingaben.kredit.zinsbindung = u"5";
    EXPECT_EQ(alsAngebotMerken(angebote, d.form().Kredit, eingaben.kredit).grund(), "");
    d.setze("K_Zins", "3");
    EXPECT_EQ(alsAngebotMerken(angebote, d.form().Kredit, eingaben.kredit).grund(), "");
    const VergleichAnsicht v = vergleichAnsicht(angebote, u"");
    ASSERT_EQ(v.meldung, "");
    EXPECT_EQ(v.angebote, (std::vector<char>{'A', 'B'}));
    // Over the fixed-rate period of five years, in words.
    EXPECT_EQ(v.kopf, "Verglichen \u00FCber 60 Monate (5 Jahre).");
    EXPECT_EQ(vergleichAnsicht(angebote, u"13").kopf, "Verglichen \u00FCber 156 Monate (13 Jahre).");
    // B, the cheaper, is the base of the difference column.
    EXPECT_EQ(v.tabelle.kopf, (std::vector<std::string>{"Angebot", "A", "B", "A \u2212 B"}));
    EXPECT_EQ(v.urteil.rfind("\u00DCber 5 Jahre ist Angebot B g\u00FCnstiger: effektiv ", 0), 0u) << v.urteil;
    // A period that is no whole number of years from 1 to 100 writes no file.
    for (const char16_t* zeitraum : {u"0", u"-3", u"1.000", u"2,5", u"101", u"x"}) {
        const Ergebnis<std::string> csv = vergleichCsv(vergleichAnsicht(angebote, zeitraum));
        EXPECT_FALSE(csv) << utf8(zeitraum);
        EXPECT_EQ(csv.grund().rfind("Der Vergleichszeitraum muss eine ganze Zahl von 1 bis 100 sein", 0), 0u)
            << csv.grund();
    }
    EXPECT_EQ(vergleichCsv(vergleichAnsicht(Angebote(), u"")).grund(), "Es ist noch kein Angebot gemerkt.");
    ASSERT_TRUE(vergleichCsv(v)) << vergleichCsv(v).grund();
    EXPECT_EQ((*vergleichCsv(v)).substr(0, 27), std::string(Utf8Bom) + "Angebot;A;B\nKreditsumme;");
    // Only the effective rates are marked; the lower interest and expense
    // of B are not, as a lower nominal rate or repayment may come with them.
    for (std::size_t r = 0; r < v.tabelle.zeilen.size(); ++r) {
        const std::string& name = v.tabelle.zeilen[r][0].text;
        const bool rate = name == "Effektivzins" || name == "Effektivzins im Zeitraum";
        EXPECT_EQ(v.bester[r], (std::vector<bool>{false, rate})) << name;
    }
    ASSERT_EQ(v.linien.size(), 2u);
    EXPECT_EQ(v.linien[0].name, "Angebot A");
    EXPECT_EQ(v.linien[0].werte.front(), 120000.0);
    EXPECT_EQ(v.linien[0].werte.size(), v.jahre.size());
    EXPECT_EQ(v.linien[0].werte.back(), 0.0); // paid off at the end
    EXPECT_GE(v.hoechstwert, 120000.0);
    for (const char* zins : {"5", "6"}) {
        d.setze("K_Zins", zins);
        EXPECT_TRUE(alsAngebotMerken(angebote, d.form().Kredit, eingaben.kredit)) << zins;
    }
    d.setze("K_Zins", "7");
    EXPECT_EQ(alsAngebotMerken(angebote, d.form().Kredit, eingaben.kredit).grund(),
              "Es lassen sich h\u00F6chstens vier Angebote (A bis D) merken; entfernen Sie zuerst eines.");
}

TEST_F(Angebotsfenster, StoredOffersAreConfirmedAndShownByTheirNames)
{
    Angebote angebote;
    d.setze("K_Summe", "120000");
    const Ergebnis<char> a = alsAngebotMerken(angebote, d.form().Kredit, eingaben.kredit);
    ASSERT_TRUE(a) << a.grund();
    EXPECT_EQ(angebotGemerkt(*a), "Angebot A gemerkt");
    // Pressed again with nothing changed: refused, nothing stored.
    EXPECT_EQ(alsAngebotMerken(angebote, d.form().Kredit, eingaben.kredit).grund(),
              "Kein Angebot gemerkt: Angebot A hat dieselben Angaben.");
    d.setze("K_Zins", "3");
    ASSERT_EQ(alsAngebotMerken(angebote, d.form().Kredit, eingaben.kredit).wertOder(0), 'B');
    ASSERT_EQ(angebote.benennen("B", "Sparkasse"), "");

    const VergleichAnsicht v = vergleichAnsicht(angebote, u"");
    EXPECT_EQ(v.auswahl, (std::vector<std::string>{"A", "B \u2013 Sparkasse"}));
    EXPECT_EQ(v.spalten, (std::vector<std::string>{"Angebot", "A", "B\nSparkasse", "A \u2212 B"}));
    ASSERT_EQ(v.linien.size(), 2u);
    EXPECT_EQ(v.linien[1].name, "Angebot B \u201ESparkasse\u201C");
    // The file keeps its letters: other programs read its head row.
    ASSERT_TRUE(vergleichCsv(v));
    EXPECT_EQ((*vergleichCsv(v)).substr(0, 15), std::string(Utf8Bom) + "Angebot;A;B\n");
}

TEST_F(Angebotsfenster, ComparisonPrintsOnAPageOfItsOwnWithTheBestInBold)
{
    Angebote angebote;
    EXPECT_EQ(vergleichHtml(vergleichAnsicht(angebote, u"")), ""); // nothing to print
    eingaben.kredit.zinsbindung = u"10";
    alsAngebotMerken(angebote, d.form().Kredit, eingaben.kredit);
    d.setze("K_Zins", "5");
    alsAngebotMerken(angebote, d.form().Kredit, eingaben.kredit);
    const VergleichAnsicht v = vergleichAnsicht(angebote, u"");
    const std::string h = vergleichHtml(v);
    EXPECT_EQ(h.rfind("<h2 style=\"page-break-before:always\">Vergleich der Angebote</h2>", 0), 0u) << h;
    EXPECT_NE(h.find("<th>Angebot</th><th>A</th><th>B</th>"), std::string::npos) << h;
    std::size_t marks = 0, bold = 0;
    for (const auto& zeile : v.bester)
        marks += static_cast<std::size_t>(std::count(zeile.begin(), zeile.end(), true));
    for (std::size_t i = h.find("<b>"); i != std::string::npos; i = h.find("<b>", i + 1))
        ++bold;
    EXPECT_GT(marks, 0u);
    EXPECT_EQ(bold, marks); // every best value, nothing else
    EXPECT_EQ(static_cast<std::size_t>(std::count(h.begin(), h.end(), '\n')), 0u);
}

TEST_F(Angebotsfenster, TheEndOfTheFixedPeriodIsMarkedInTheMonthsAndTheChart)
{
    // 200.000 € at 4 % and 1.000 € a month; the debt after ten years
    // (150.916,73 €) from the reference of the key-figure tests.
    d.setze("K_Summe", "200000");
    d.setze("K_Zins", "4");
    d.setze("K_Tilgung", "2");
    struct {
        const char16_t *zinsbindung, *auszahlung;
        int zeile;
        std::string text;
        std::optional<std::size_t> jahr; // the chart's category
    } const faelle[] = {
        {u"10", u"", 119, "Ende der Zinsbindung (Monat 120): Restschuld 150.916,73 \u20AC", 9},
        {u"10", u"05.2024", 119, "Ende der Zinsbindung (05.2034): Restschuld 150.916,73 \u20AC", 10},
        {u"", u"", -1, "", std::nullopt},   // no fixed period
        {u"40", u"", -1, "", std::nullopt}, // paid off before it ends
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(utf8(f.zinsbindung) + " " + utf8(f.auszahlung));
        eingaben.kredit.zinsbindung = f.zinsbindung;
        eingaben.kredit.auszahlung = f.auszahlung;
        const PlanAnsicht a = ansicht();
        ASSERT_EQ(a.meldung, "");
        EXPECT_EQ(a.haupt.zinsbindungsEnde, f.zeile);
        EXPECT_EQ(a.haupt.zinsbindungsText, f.text);
        ASSERT_EQ(a.diagramm.marke.has_value(), f.jahr.has_value());
        if (!f.jahr)
            continue;
        EXPECT_EQ(a.diagramm.marke->kategorie, *f.jahr);
        EXPECT_EQ(a.diagramm.marke->wert, 150916.73);
        EXPECT_EQ(a.diagramm.marke->text, "Zinsbindung: 150.916,73 \u20AC");
        // The marked row is the month whose balance the text names.
        EXPECT_EQ(a.haupt.tabelle.zeilen[119][5].wert, 15091673);
    }
}

} // namespace
} // namespace pv::test
