// What the plan window shows, as values: titles, headings, the marked row,
// the totals in words, the message in place of a plan, the chart's series
// and which buttons make sense.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "betrag.h"
#include "csv.h"
#include "deutsche_zahlen.h"
#include "form_driver.h"
#include "plan_ansicht.h"

namespace pv::test {
namespace {

using Paare = std::vector<std::pair<std::string, std::string>>;

// Each test gets a fresh form whose pages have computed their defaults, plus blank window inputs;
// ansicht builds a page's view from both, so a test changes fields through d or inputs through
// eingaben and then calls ansicht again.
struct Plan : ::testing::Test {
    Plan() { d.form().FormActivate(); }
    PlanAnsicht ansicht(Blatt b) { return planAnsicht(d.form(), b, eingaben); }
    FormDriver d;
    PlanEingaben eingaben;
};

TEST_F(Plan, TitlesFollowThePageAndInfoShowsTheLoan)
{
    const struct {
        Blatt blatt;
        Blatt gezeigt;
        const char* titel;
    } faelle[] = {{Blatt::Kredit, Blatt::Kredit, "Tilgungsplan"},
                  {Blatt::Sparen, Blatt::Sparen, "Sparplan"},
                  {Blatt::Rente, Blatt::Rente, "Zahlungsplan"},
                  {Blatt::Info, Blatt::Kredit, "Tilgungsplan"}};
    // The Info page has no plan of its own, so the window falls back to the loan's repayment plan
    // and its title.
    for (const auto& f : faelle) {
        const PlanAnsicht a = ansicht(f.blatt);
        EXPECT_EQ(a.blatt, f.gezeigt);
        EXPECT_EQ(a.titel, f.titel);
        EXPECT_EQ(a.fensterTitel, std::string(f.titel) + " \u2013 Pennaventa 2.0");
        // Only the loan plan carries a yearly table in the view; the savings and bond plans leave
        // it empty.
        EXPECT_EQ(a.jahre.has_value(), f.gezeigt == Blatt::Kredit);
    }
}

TEST_F(Plan, LoanMarksTheMonthOfNachLaufzeitAndNamesItsBalance)
{
    d.setze("K_Jahre", "3");
    // 3 years and 4 months mark month 3 x 12 + 4 = 40, which is row index 39 of the monthly table.
    d.setze("K_Monate", "4");
    const PlanAnsicht a = ansicht(Blatt::Kredit);
    EXPECT_EQ(a.kopf, "Kreditsumme 100.000,00 \u20AC, Nominalzins 6,00 % p.a., Monatsrate 666,67 \u20AC");
    ASSERT_EQ(a.haupt.markiert, 39); // month 40, counted from 0
    const auto& zeile = a.haupt.tabelle.zeilen[39];
    EXPECT_EQ(zeile.front().anzeige(), "40");
    EXPECT_EQ(zeile.back().lesbar(), "92.640,05");
    // The plan's balance in the marked row and the page's field differ by one cent here, so the
    // totals must name both and the difference instead of showing only one.
    EXPECT_EQ(utf8(d.form().Kredit.K_Restschuld.text()), "92640.04");
    EXPECT_NE(a.summen.find(
                  "\nRestschuld nach 3 Jahren und 4 Monaten (Monat 40, markiert): 92.640,05 \u20AC. "
                  "Die Seite \u201EKredit\u201C zeigt 92.640,04 \u20AC; Differenz zur Seite: 0,01 \u20AC."),
              std::string::npos)
        << a.summen;
    // 278 months is 23 x 12 + 2, the same term the loan page shows as 23 years and 2 months.
    EXPECT_NE(a.summen.find("Laufzeit 278 Monate (23 Jahre und 2 Monate)."), std::string::npos) << a.summen;
    EXPECT_FALSE(a.hinweis.empty());
    EXPECT_TRUE(a.moeglich.exportieren);
    // With no window input set, the inputs-in-words text stays empty rather than listing defaults.
    EXPECT_TRUE(a.eingaben.empty()); // no special repayment set
}

// The difference to the page's balance in Euro, written as every amount of
// the plan window is; the plan's own balance as the marked row shows it.
std::string differenz(const PlanAnsicht& a, FormDriver& d)
{
    // The balance is the last column of the marked row, held as an integer in cents (92.640,05 is
    // 9264005).
    const std::int64_t plan = a.haupt.tabelle.zeilen[static_cast<std::size_t>(a.haupt.markiert)].back().wert;
    // The page's text is parsed and rounded to two places as the same integer scale, so 92640.04
    // becomes 9264004 and the difference is 1, written by euroText as 0,01 €.
    const std::int64_t seite = gerundet(*einfacheZahl(d.form().Kredit.K_Restschuld.text()), 2);
    return "; Differenz zur Seite: " + euroText(plan - seite) + ".";
}

TEST_F(Plan, DifferenceToThePageOnlyWhileNoSpecialRepaymentHasBeenPaid)
{
    d.setze("K_Jahre", "3");
    // With 0 extra months the marked row is month 36, the end of year 3.
    d.setze("K_Monate", "0");
    const struct {
        const char16_t *betrag, *von;
        bool vergleichbar;
    } faelle[] = {{u"", u"", true},       // none
                  {u"5000", u"", false},  // from December of year 1
                  {u"5000", u"3", false}, // December of year 3 is month 36, the marked one
                  {u"5000", u"4", true}}; // only after the marked month
    // A special repayment is paid in December of its year, so only one whose first year is after
    // year 3 leaves months 1 to 36 unchanged and keeps the page's balance comparable.
    for (const auto& f : faelle) {
        eingaben.kredit.sonder.betrag = f.betrag;
        eingaben.kredit.sonder.von = f.von;
        const PlanAnsicht a = ansicht(Blatt::Kredit);
        ASSERT_TRUE(a.meldung.empty()) << a.meldung;
        const std::string nachLaufzeit = "Restschuld nach 3 Jahren (Monat 36, markiert): ";
        EXPECT_NE(a.summen.find(nachLaufzeit), std::string::npos) << a.summen;
        EXPECT_EQ(a.summen.find("Differenz zur Seite: ") != std::string::npos, f.vergleichbar) << a.summen;
        const std::string erwartet = f.vergleichbar
                                         ? differenz(a, d)
                                         : "rechnet ohne Sondertilgungen; ihre Restschuld von " +
                                               formularBetrag(d.form().Kredit.K_Restschuld.text()) +
                                               " ist daher nicht mit dem Plan vergleichbar.";
        // When not comparable, the totals name the page's balance in the form's amount format and
        // say why, instead of a difference.
        EXPECT_NE(a.summen.find(erwartet), std::string::npos) << a.summen;
        // Every amount is written in Euro, never as a count of cents.
        EXPECT_EQ(a.summen.find("Cent"), std::string::npos) << a.summen;
    }
}

TEST_F(Plan, OneYearAndOneMonthAreSingular)
{
    d.setze("K_Jahre", "1");
    d.setze("K_Monate", "1");
    const PlanAnsicht a = ansicht(Blatt::Kredit);
    EXPECT_NE(a.summen.find("Restschuld nach 1 Jahr und 1 Monat (Monat 13, markiert): "), std::string::npos)
        << a.summen;
    d.setze("S_Jahre", "1");
    d.setze("S_Monate", "1");
    // The savings head uses the same singular forms for a term of one year and one month.
    EXPECT_NE(ansicht(Blatt::Sparen).kopf.find(", Laufzeit 1 Jahr und 1 Monat"), std::string::npos);
}

TEST_F(Plan, LoanChartStacksSpecialRepaymentsAsASeriesOfTheirOwn)
{
    eingaben.kredit.sonder.betrag = u"5000";
    // With no start year set, the special repayment of 5000 runs from year 1 to year 3, as the
    // inputs text below confirms.
    eingaben.kredit.sonder.bis = u"3";
    const PlanAnsicht a = ansicht(Blatt::Kredit);
    ASSERT_TRUE(a.jahre);
    const Tabelle& jahre = a.jahre->tabelle;
    const Diagramm& g = a.diagramm;
    // One chart category for each row of the yearly table.
    ASSERT_EQ(g.kategorien.size(), jahre.zeilen.size());
    // Bottom up: Tilgung, Sondertilgungen above it, Zinsen on top; each in its own colour.
    ASSERT_EQ(g.balken.size(), 3u);
    EXPECT_EQ(g.balken[0].name, "Tilgung");
    EXPECT_EQ(g.balken[1].name, "Sondertilgungen");
    EXPECT_EQ(g.balken[2].name, "Zinsen");
    EXPECT_NE(g.balken[0].farbe, g.balken[1].farbe);
    EXPECT_NE(g.balken[1].farbe, g.balken[2].farbe);
    ASSERT_EQ(g.linien.size(), 1u);
    EXPECT_EQ(g.linien[0].name, "Restschuld");
    for (std::size_t i = 0; i < jahre.zeilen.size(); ++i) {
        const auto& z = jahre.zeilen[i]; // Jahr;Raten;Zinsen;Tilgung;Sondertilgungen;Restschuld
        EXPECT_EQ(g.kategorien[i], z[0].anzeige());
        // The table's columns are cents; each series is its column divided by 100, so bars and
        // line show Euro.
        EXPECT_DOUBLE_EQ(g.balken[0].werte[i], static_cast<double>(z[3].wert) / 100) << i;
        EXPECT_DOUBLE_EQ(g.balken[1].werte[i], static_cast<double>(z[4].wert) / 100) << i;
        EXPECT_DOUBLE_EQ(g.balken[2].werte[i], static_cast<double>(z[2].wert) / 100) << i;
        EXPECT_DOUBLE_EQ(g.linien[0].werte[i], static_cast<double>(z[5].wert) / 100) << i;
    }
    // The regular repayment does not drop in year 4, when the special ones have ended.
    EXPECT_DOUBLE_EQ(g.balken[1].werte[2], 5000);
    EXPECT_DOUBLE_EQ(g.balken[1].werte[3], 0);
    EXPECT_GT(g.balken[0].werte[3], g.balken[0].werte[2]);
    EXPECT_EQ(a.eingaben, "Sondertilgung 5.000,00 \u20AC je Jahr im Monat 12, von Jahr 1 bis Jahr 3");

    // Without special repayments the legend has no empty entry for them.
    eingaben.kredit.sonder = {};
    // Reset to no special repayment, the chart drops that series entirely, leaving Tilgung and
    // Zinsen.
    const Diagramm ohne = ansicht(Blatt::Kredit).diagramm;
    ASSERT_EQ(ohne.balken.size(), 2u);
    EXPECT_EQ(ohne.balken[1].name, "Zinsen");
}

TEST_F(Plan, InputsInWordsAreInTheirNormalFormNeverAsTyped)
{
    const struct {
        const char16_t* betrag;
        const char* text;
    } faelle[] = {
        {u"2.500", "Sondertilgung 2.500,00 \u20AC je Jahr im Monat 3, von Jahr 2 bis Jahr 7"},
        {u"2500 Euro", "Sondertilgung 2.500,00 \u20AC je Jahr im Monat 3, von Jahr 2 bis Jahr 7"},
        {u"2500,5", "Sondertilgung 2.500,50 \u20AC je Jahr im Monat 3, von Jahr 2 bis Jahr 7"},
        // No amount: as typed, beside the plan's message why it has none.
        {u"viel", "Sondertilgung viel je Jahr im Monat 3, von Jahr 2 bis Jahr 7"},
    };
    for (const auto& f : faelle) {
        // In brace order the fields give month 3 and years 2 to 7, which every expected text
        // repeats.
        eingaben.kredit.sonder = {f.betrag, u"3", u"2", u"7"};
        EXPECT_EQ(ansicht(Blatt::Kredit).eingaben, f.text);
    }
    eingaben.kredit.sonder = {};
    eingaben.kredit.anschlusszins = u"4,5";
    eingaben.kredit.disagio = u"2.125 %";
    eingaben.kredit.bearbeitungsgebuehr = u"1.500";
    EXPECT_EQ(ansicht(Blatt::Kredit).eingaben,
              "Anschlusszins 4,50 % p.a.\nBearbeitungsgeb\u00FChr 1.500,00 \u20AC\nDisagio 2,125 %");
}

TEST_F(Plan, AMessageTakesThePlacesOfTotalsAndButtons)
{
    // Both an amount that is no number and a negative amount stop the plan.
    for (const char* falsch : {"abc", "-5"}) {
        eingaben.kredit.sonder.betrag = utf16(falsch);
        const PlanAnsicht a = ansicht(Blatt::Kredit);
        EXPECT_FALSE(a.meldung.empty()) << falsch;
        // The message replaces the whole plan: no rows, totals or hint, and every export and print
        // button is off.
        EXPECT_TRUE(a.haupt.tabelle.zeilen.empty()) << falsch;
        EXPECT_TRUE(a.summen.empty()) << falsch;
        EXPECT_TRUE(a.hinweis.empty()) << falsch;
        EXPECT_FALSE(a.moeglich.exportieren) << falsch;
        EXPECT_FALSE(a.moeglich.drucken) << falsch;
        EXPECT_FALSE(a.moeglich.jahreExportieren) << falsch;
        // The chart says why it is empty instead of showing an empty box.
        EXPECT_TRUE(a.diagramm.leer()) << falsch;
        // The chart shows the same message as the window, not a text of its own.
        EXPECT_EQ(a.diagramm.meldung, a.meldung) << falsch;
    }
}

// No axes around nothing: a savings plan with a message, or with nothing in
// it, shows the plan's message (or why there is nothing) in the chart's place.
TEST_F(Plan, AnEmptySavingsChartShowsThePlansMessage)
{
    const struct {
        const char* fall;
        const char* startkapital;
        const char* rate;
        const char* dynamik;
        bool meldung;
    } faelle[] = {
        {"Dynamik keine Zahl", "1000", "100", "abc", true},
        {"nichts gespart", "0", "0", "", false},
    };
    // A failing Dynamik gives the plan's message; a plan with nothing saved has no message but
    // still no chart, and says so instead.
    for (const auto& f : faelle) {
        d.setze("S_Startkapital", f.startkapital);
        d.setze("S_Rate", f.rate);
        eingaben.sparen.dynamik = utf16(f.dynamik);
        const PlanAnsicht a = ansicht(Blatt::Sparen);
        EXPECT_TRUE(a.diagramm.leer()) << f.fall;
        EXPECT_TRUE(a.diagramm.balken.empty()) << f.fall;
        EXPECT_EQ(a.meldung.empty(), !f.meldung) << f.fall;
        EXPECT_EQ(a.diagramm.meldung,
                  f.meldung ? a.meldung : std::string("F\u00FCr diesen Plan gibt es nichts zu zeichnen."))
            << f.fall;
    }
    eingaben.sparen.dynamik.clear();
    d.setze("S_Startkapital", "1000");
    // Dynamik cleared and a start capital of 1000 give something to draw again, though the rate
    // stays 0 from the last case.
    EXPECT_FALSE(ansicht(Blatt::Sparen).diagramm.leer());
}

TEST_F(Plan, SavingsTotalsAndChartAddUp)
{
    d.setze("S_Startkapital", "1000");
    d.setze("S_Rate", "100");
    d.setze("S_Zins", "3");
    d.setze("S_Jahre", "2");
    d.setze("S_Monate", "6");
    const PlanAnsicht a = ansicht(Blatt::Sparen);
    EXPECT_EQ(a.kopf, "Startkapital 1.000,00 \u20AC, Monatsrate 100,00 \u20AC, Jahreszins 3,00 % p.a., "
                      "Laufzeit 2 Jahre und 6 Monate");
    ASSERT_TRUE(a.meldung.empty()) << a.meldung;
    const std::string endkapital = utf8(d.form().Sparen.S_Endkapital.text());
    // Deposits over 30 months: 1000 start capital plus 30 x 100 = 4000.
    EXPECT_NE(a.summen.find("Summe: Einzahlungen 4.000,00 \u20AC, "), std::string::npos) << a.summen;
    EXPECT_NE(a.summen.find(", Endkapital " + formularBetrag(utf16(endkapital)) + "."), std::string::npos)
        << a.summen;
    // The last bar: every deposit below, all interest above: the final capital.
    const Diagramm& g = a.diagramm;
    ASSERT_EQ(g.balken.size(), 2u);
    ASSERT_FALSE(g.leer());
    EXPECT_DOUBLE_EQ(g.balken[0].werte.back(), 4000);
    // The last year's deposit bar plus its interest bar, scaled to cents, equals the page's final
    // capital in cents.
    EXPECT_EQ(skaliert(g.balken[0].werte.back() + g.balken[1].werte.back(), 2),
              gerundet(*einfacheZahl(d.form().Sparen.S_Endkapital.text()), 2));
    // The first category is year 0, holding the start capital before any month runs.
    EXPECT_EQ(g.kategorien.front(), "0");
    // Empty positions mean the years are drawn as evenly spaced categories, unlike the bond
    // chart's time axis.
    EXPECT_TRUE(g.positionen.empty()); // years side by side
    // Without an input of the window: the page's plan in figures, no withdrawal plan.
    EXPECT_EQ(a.kennzahlen,
              (Paare{{"Einzahlungen", "4000.00"},
                     {"Zinsen", centText(gerundet(*einfacheZahl(utf16(endkapital)), 2) - 400000)},
                     {"Steuern", "0.00"},
                     {"Endkapital", endkapital},
                     {"EndkapitalHeute", ""},
                     {"EntnahmeMonate", ""},
                     {"EntnahmeMoeglich", ""},
                     {"Kapitalertragsteuer", ""},
                     {"Solidaritaetszuschlag", ""},
                     {"Kirchensteuer", ""}}));
    EXPECT_FALSE(a.neben);
    EXPECT_TRUE(a.eingaben.empty());
    // With no withdrawal input there is no side plan, so its export fails rather than writing an
    // empty file.
    EXPECT_FALSE(nebenCsv(a));
}

// The savings plan with the window's inputs, against figures worked out by
// hand below, year by year as a bank books them.
struct Sparkonto : Plan {
    // Every test of this fixture saves from 1000 plus 100 a month at 6 % for exactly two years, so
    // the hand-worked figures in the tests hold.
    Sparkonto()
    {
        d.setze("S_Startkapital", "1000");
        d.setze("S_Rate", "100");
        d.setze("S_Zins", "6");
        d.setze("S_Jahre", "2");
        d.setze("S_Monate", "0");
    }
};

TEST_F(Sparkonto, DynamikTaxAndTodaysMoneyInTableChartAndKeyFigures)
{
    eingaben.sparen.dynamik = u"10";
    eingaben.sparen.steuersatz = u"25 %";
    eingaben.sparen.sparerpauschbetrag = u"50";
    eingaben.sparen.inflation = u"2";
    const PlanAnsicht a = ansicht(Blatt::Sparen);
    ASSERT_EQ(a.meldung, "");
    // Year 1: 1000 x 6 % + 100 x 0.5 % x (12 + 11 + ... + 1) = 60 + 39 = 99.00 interest,
    //   tax (99 - 50) x 25 % = 12.25, capital 1000 + 1200 + 99 - 12.25 = 2286.75.
    // Year 2, instalment 110: 2286.75 x 6 % + 110 x 0.5 % x 78 = 137.205 + 42.90 = 180.11,
    //   tax (180.11 - 50) x 25 % = 32.5275 = 32.53, capital 3754.33;
    //   today 3754.33 / 1.02^2 = 3608.5448... = 3608.54.
    // Every file a spreadsheet opens starts with the byte-order mark.
    EXPECT_EQ(planCsv(a), std::string(Utf8Bom) + "Jahr;Einzahlungen;Zinsen;Kapital;Steuern;Kapital heute\n"
                                                 "0;1000,00;0,00;1000,00;0,00;1000,00\n"
                                                 "1;1200,00;99,00;2286,75;12,25;2241,91\n"
                                                 "2;1320,00;180,11;3754,33;32,53;3608,54\n"
                                                 "Summe;3520,00;279,11;;44,78;\n");
    // Key figures use a point and no grouping, the form's own number format, unlike the German
    // text of the CSV.
    EXPECT_EQ(a.kennzahlen, (Paare{{"Einzahlungen", "3520.00"},
                                   {"Zinsen", "279.11"},
                                   {"Steuern", "44.78"},
                                   {"Endkapital", "3754.33"},
                                   {"EndkapitalHeute", "3608.54"},
                                   {"EntnahmeMonate", ""},
                                   {"EntnahmeMoeglich", ""},
                                   {"Kapitalertragsteuer", ""},
                                   {"Solidaritaetszuschlag", ""},
                                   {"Kirchensteuer", ""}}));
    // Each bar as high as the capital, today's part below.
    EXPECT_EQ(a.diagramm.balken.at(0).name, "Kapital heute");
    EXPECT_EQ(a.diagramm.kategorien, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_DOUBLE_EQ(a.diagramm.balken.at(0).werte.back(), 3608.54);
    // The second bar is the rest up to the capital, 3754.33 - 3608.54 = 145.79, so the stack
    // reaches the nominal capital.
    EXPECT_NEAR(a.diagramm.balken.at(0).werte.back() + a.diagramm.balken.at(1).werte.back(), 3754.33, 1e-9);
    EXPECT_NE(a.hinweis.find("wie eine Bank"), std::string::npos) << a.hinweis;
    EXPECT_EQ(
        a.eingaben,
        "Dynamik 10,00 % p.a., Steuersatz 25,00 %, Sparerpauschbetrag 50,00 \u20AC je Jahr, Inflation 2,00 % "
        "p.a.");
    EXPECT_FALSE(a.neben);
}

TEST_F(Sparkonto, WithoutInflationTheChartIsTheCapital)
{
    eingaben.sparen.dynamik = u"0";
    const PlanAnsicht a = ansicht(Blatt::Sparen);
    EXPECT_EQ(a.diagramm.balken.at(0).name, "Kapital");
    EXPECT_EQ(a.diagramm.balken.size(), 1u);
    // 1000 + 1200 + 99.00, then 2299 x 6 % + 39 = 176.94: 3675.94.
    EXPECT_DOUBLE_EQ(a.diagramm.balken.at(0).werte.back(), 3675.94);
    // Without tax or inflation the header ends at Kapital: no Steuern and no Kapital heute column.
    EXPECT_EQ(planCsv(a).substr(0, planCsv(a).find('\n')),
              std::string(Utf8Bom) + "Jahr;Einzahlungen;Zinsen;Kapital");
}

TEST_F(Sparkonto, WithdrawalPlanBesideTheSavings)
{
    struct Fall {
        const char *kapital, *entnahme, *zins, *dauer;
        const char *monate, *moeglich; // the key figures
        const char* csv;               // the withdrawal export; "" for none
    } faelle[] = {
        // 10,000 at 0 % for a year: eleven times 833.33, then the 833.37 left.
        {"10000", "", "0", "1", "", "833.33",
         "Jahr;Entnahmen;Zinsen;Steuern;Kapital\n1;10000,00;0,00;0,00;0,00\n"
         "Summe;10000,00;0,00;0,00;\n"},
        // 3000 a month from 10,000 at 0 %: three full months and 1000 in the fourth.
        {"10000", "3000", "0", "", "4", "",
         "Jahr;Entnahmen;Zinsen;Steuern;Kapital\n1;10000,00;0,00;0,00;0,00\n"
         "Summe;10000,00;0,00;0,00;\n"},
        // 1200 a year at 0 % from 2400: two years, the second ending at 0.00.
        {"2400", "100", "0", "", "24", "",
         "Jahr;Entnahmen;Zinsen;Steuern;Kapital\n1;1200,00;0,00;0,00;1200,00\n"
         "2;1200,00;0,00;0,00;0,00\nSumme;2400,00;0,00;0,00;\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.entnahme) + "/" + f.dauer);
        // Reset so no input of the previous case carries over; the savings plan itself comes from
        // the fixture's form fields.
        eingaben.sparen = {};
        eingaben.sparen.entnahmekapital = utf16(f.kapital);
        eingaben.sparen.entnahme = utf16(f.entnahme);
        eingaben.sparen.entnahmezins = utf16(f.zins);
        eingaben.sparen.entnahmedauer = utf16(f.dauer);
        const PlanAnsicht a = ansicht(Blatt::Sparen);
        ASSERT_EQ(a.meldung, "");
        ASSERT_TRUE(a.neben);
        EXPECT_EQ(a.neben->titel, "Entnahmeplan");
        EXPECT_EQ(a.neben->meldung, "");
        EXPECT_FALSE(a.neben->ergebnis.empty());
        // Index 5 is the number of withdrawal months, set when an amount is given, and index 6 the
        // possible monthly withdrawal, set when a duration is given: 10000 / 12 = 833.33 or 2400 /
        // 100 = 24 months.
        EXPECT_EQ(a.kennzahlen.at(5), (std::pair<std::string, std::string>{"EntnahmeMonate", f.monate}));
        EXPECT_EQ(a.kennzahlen.at(6), (std::pair<std::string, std::string>{"EntnahmeMoeglich", f.moeglich}));
        EXPECT_TRUE(a.moeglich.nebenExportieren);
        // wertOder turns a failed export into the text none, so the mismatch shows which case
        // failed.
        EXPECT_EQ(nebenCsv(a).wertOder("none"), std::string(Utf8Bom) + f.csv);
    }
}

TEST_F(Sparkonto, OneChartShowsTheSavingAndTheRisingWithdrawalAfterIt)
{
    // The 3675.94 saved, drawn at 0 %: 12 x 100, 12 x 110 leave 1155.94;
    // nine times 121 and the 66.94 left in month 34.
    eingaben.sparen.entnahme = u"100";
    eingaben.sparen.entnahmezins = u"0";
    eingaben.sparen.entnahmeDynamik = u"10";
    const PlanAnsicht a = ansicht(Blatt::Sparen);
    ASSERT_EQ(a.meldung, "");
    EXPECT_EQ(a.kennzahlen.at(5), (std::pair<std::string, std::string>{"EntnahmeMonate", "34"}));
    // Years 0 to 2 are saving, 3 to 5 the withdrawal that follows it in the same chart.
    EXPECT_EQ(a.diagramm.kategorien, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    ASSERT_EQ(a.diagramm.balken.size(), 2u);
    EXPECT_EQ(a.diagramm.balken[0].werte, (std::vector<double>{1000, 2299, 3675.94, 0, 0, 0}));
    EXPECT_EQ(a.diagramm.balken[1].name, "Kapital in der Entnahme");
    // Each series is zero outside its phase: 3675.94 - 1200 = 2475.94 after year 3, less 1320
    // leaves 1155.94, and year 5 ends at 0.
    EXPECT_EQ(a.diagramm.balken[1].werte, (std::vector<double>{0, 0, 0, 2475.94, 1155.94, 0}));
    EXPECT_EQ(a.eingaben,
              "Entnahme 100,00 \u20AC im Monat, Entnahmezins 0,00 % p.a., Entnahmedynamik 10,00 % p.a.");
}

TEST_F(Sparkonto, InterestAlonePayingTheWithdrawalLastsForeverAndShowsAHundredYears)
{
    eingaben.sparen.entnahmekapital = u"120.000";
    eingaben.sparen.entnahme = u"500";
    eingaben.sparen.entnahmezins = u"6";
    const PlanAnsicht a = ansicht(Blatt::Sparen);
    ASSERT_TRUE(a.neben);
    // 120000 at 6 % earns 0.5 % a month, 600, more than the 500 drawn, so the capital never runs
    // out and the term is unbegrenzt.
    EXPECT_EQ(a.kennzahlen.at(5).second, "unbegrenzt");
    // An endless plan is cut at 100 yearly rows.
    EXPECT_EQ(a.neben->tabelle.tabelle.zeilen.size(), 100u);
    EXPECT_NE(a.neben->ergebnis.find("unbegrenzt"), std::string::npos) << a.neben->ergebnis;
}

TEST_F(Sparkonto, AWithdrawalWithoutAmountOrDurationSaysWhatIsMissing)
{
    eingaben.sparen.entnahmekapital = u"5000";
    PlanAnsicht a = ansicht(Blatt::Sparen);
    ASSERT_TRUE(a.neben);
    EXPECT_EQ(a.neben->meldung,
              "F\u00FCr einen Entnahmeplan fehlt die Entnahme im Monat oder die Entnahmedauer.");
    EXPECT_FALSE(a.moeglich.nebenExportieren);
    // The reason of a failed export is the message without its closing full stop.
    EXPECT_EQ(nebenCsv(a).grund(),
              "F\u00FCr einen Entnahmeplan fehlt die Entnahme im Monat oder die Entnahmedauer");
    // A wrong input of the savings plan: its message, no rows to write, no withdrawal plan.
    eingaben.sparen.dynamik = u"viel";
    a = ansicht(Blatt::Sparen);
    EXPECT_EQ(a.meldung, "Die Dynamik \u201Eviel\u201C ist keine Zahl.");
    EXPECT_FALSE(a.moeglich.exportieren);
    // A savings plan that fails has no withdrawal plan at all, and the export gives the plan's own
    // message as its reason.
    EXPECT_FALSE(a.neben);
    EXPECT_EQ(nebenCsv(a).grund(), "Die Dynamik \u201Eviel\u201C ist keine Zahl");
    eingaben.sparen = {};
    EXPECT_EQ(nebenCsv(ansicht(Blatt::Sparen)).grund(),
              "Ohne Entnahme oder Entnahmedauer gibt es keinen Entnahmeplan");
    // No inputs at all and a loan page each give their own reason, distinct from the missing-input
    // message.
    EXPECT_EQ(nebenCsv(ansicht(Blatt::Kredit)).grund(), "Nur der Sparplan hat einen Entnahmeplan");
}

TEST(PlanEingabeFelder, EveryInputReachesItsTextAndMnemonicsDifferOnAPage)
{
    PlanEingaben e;
    for (Blatt b : {Blatt::Kredit, Blatt::Sparen}) {
        std::set<char> buchstaben;
        int anzahl = 0;
        for (const PlanEingabe& f : planEingabeFelder()) {
            if (f.blatt != b)
                continue;
            ++anzahl;
            SCOPED_TRACE(std::string(f.name));
            // eingabeText finds the text member for the field's name; writing 1 into it lets the
            // last loop check every savings member was reached.
            std::u16string* text = eingabeText(e, f.name);
            ASSERT_NE(text, nullptr);
            *text = u"1";
            const std::size_t und = f.beschriftung.find('&');
            ASSERT_NE(und, std::string_view::npos);
            // The letter after & is the field's mnemonic; compared in lower case, no two inputs of
            // a page may share one.
            EXPECT_TRUE(buchstaben.insert(static_cast<char>(std::tolower(f.beschriftung[und + 1]))).second);
        }
        EXPECT_GT(anzahl, 0);
    }
    // Every savings input was reached, each its own.
    for (const SparPlanFeld& f : sparPlanFelder())
        EXPECT_EQ(e.sparen.*f.eingabe, u"1") << f.name;
}

TEST_F(Plan, BondSumsPresentValuesBesideTheQuote)
{
    d.setze("R_jj2", "07");
    const PlanAnsicht a = ansicht(Blatt::Rente);
    // With R_jj2 set to 07 the bond page computes without a message, so the plan has rows.
    ASSERT_TRUE(a.meldung.empty()) << a.meldung;
    EXPECT_EQ(a.kopf,
              "Nominalwert 10.000,00 \u20AC, Kaufkurs 100,00, Nominalzins 6,00 % p.a., Effektivzins " +
                  formularProzent(d.form().Rente.R_Effektivzins.text()) + " p.a.");
    // The totals give the purchase price to four decimals, beside the page's figure.
    EXPECT_NE(a.summen.find(" \u2013 Kaufkurs: 100,0000."), std::string::npos) << a.summen;
    for (const std::string* text : {&a.kopf, &a.summen, &a.hinweis})
        EXPECT_EQ(text->find("Rendite"), std::string::npos) << *text; // the page says "Effektivzins"
    // The hint uses the page's own word for the yield.
    EXPECT_NE(a.hinweis.find("Effektivzins"), std::string::npos) << a.hinweis;
}

TEST_F(Plan, BondChartStandsOnATimeAxisWithOneBarPerDay)
{
    d.setze("R_jj2", "07");
    const PlanAnsicht a = ansicht(Blatt::Rente);
    ASSERT_TRUE(a.meldung.empty()) << a.meldung;
    const Diagramm& g = a.diagramm;
    const auto& zeilen = a.haupt.tabelle.zeilen; // Zahlung;Tage;Betrag je 100;Betrag;Barwert je 100
    // The last coupon and the repayment fall on one day: one bar, one label.
    ASSERT_EQ(g.kategorien.size(), zeilen.size() - 1);
    ASSERT_EQ(g.positionen.size(), g.kategorien.size());
    EXPECT_EQ(g.achsenName, "Tage ab Kauf");
    for (std::size_t i = 0; i < g.kategorien.size(); ++i) {
        EXPECT_EQ(g.kategorien[i], zeilen[i][1].anzeige());
        // Each bar stands at its day count from the Tage column, strictly later than the one
        // before.
        EXPECT_DOUBLE_EQ(g.positionen[i], static_cast<double>(zeilen[i][1].wert));
        if (i > 0) {
            EXPECT_GT(g.positionen[i], g.positionen[i - 1]);
        }
    }
    ASSERT_EQ(g.balken.size(), 2u);
    EXPECT_EQ(g.balken[0].name, "Barwert je 100");
    EXPECT_EQ(g.balken[1].name, "Abzinsung");
    // The present values add up to the table's sum; each bar is what is paid that day.
    double summe = 0, bezahlt = 0;
    for (std::size_t i = 0; i < g.kategorien.size(); ++i) {
        summe += g.balken[0].werte[i];
        bezahlt += g.balken[0].werte[i] + g.balken[1].werte[i];
    }
    // Summed to four places, the present values give the table's Barwert je 100 total, and present
    // value plus discount gives Betrag je 100.
    EXPECT_EQ(skaliert(summe, 4), a.haupt.tabelle.summe[4].wert);
    EXPECT_EQ(skaliert(bezahlt, 4), a.haupt.tabelle.summe[2].wert);
    // The axis reaches at least the last payment's day.
    EXPECT_GE(g.positionenHoechstwert(), g.positionen.back());
}

TEST_F(Plan, YearlyCsvIsTheYearsOfEachPlan)
{
    eingaben.kredit.sonder.betrag = u"5000";
    const PlanAnsicht kredit = ansicht(Blatt::Kredit);
    // The loan's yearly export is exactly its yearly table after the byte-order mark.
    EXPECT_EQ(jahresCsv(kredit), std::string(Utf8Bom) + csvText(kredit.jahre->tabelle));
    EXPECT_EQ(jahresCsv(kredit).substr(0, jahresCsv(kredit).find('\n')),
              std::string(Utf8Bom) + "Jahr;Raten;Zinsen;Tilgung;Sondertilgungen;Restschuld");
    EXPECT_TRUE(kredit.moeglich.jahreExportieren);

    d.setze("S_Jahre", "2");
    // 2 years and 6 months end in a short third year of six months.
    d.setze("S_Monate", "6");
    const PlanAnsicht sparen = ansicht(Blatt::Sparen);
    const std::string csv = jahresCsv(sparen);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              std::string(Utf8Bom) + "Jahr;Monate;Einzahlungen;Zinsen;Kapital");
    // Whole numbers in "Jahr" and "Monate", the six months of the last year apart.
    EXPECT_NE(csv.find("\n3;6;"), std::string::npos) << csv;
    // The yearly export writes no parentheses, unlike the monthly export's 3 (6 Monate); the sum
    // row counts all 30 months.
    EXPECT_EQ(csv.find('('), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nSumme;30;"), std::string::npos) << csv;
    // The monthly export stays as it was.
    EXPECT_NE(planCsv(sparen).find("\n3 (6 Monate);"), std::string::npos);
    // Kept as a bank keeps the account (a Dynamik set), the same: its rows,
    // with the columns that model adds.
    eingaben.sparen.dynamik = u"2";
    eingaben.sparen.steuersatz = u"25";
    // Setting a Dynamik switches to the bank's model, which adds the Steuern column but keeps the
    // same year rows.
    const PlanAnsicht konto = ansicht(Blatt::Sparen);
    EXPECT_TRUE(konto.moeglich.jahreExportieren);
    const std::string kontoCsv = jahresCsv(konto);
    EXPECT_EQ(kontoCsv.substr(0, kontoCsv.find('\n')),
              std::string(Utf8Bom) + "Jahr;Monate;Einzahlungen;Zinsen;Kapital;Steuern");
    EXPECT_NE(kontoCsv.find("\n3;6;"), std::string::npos) << kontoCsv;
    EXPECT_NE(kontoCsv.find("\nSumme;30;"), std::string::npos) << kontoCsv;
    EXPECT_NE(planCsv(konto).find("\n3 (6 Monate);"), std::string::npos);

    const PlanAnsicht rente = ansicht(Blatt::Rente);
    // A bond plan has no yearly table, so its yearly export is the main table.
    EXPECT_EQ(jahresCsv(rente), planCsv(rente));
}

TEST_F(Plan, CsvIsTheMainTable)
{
    const PlanAnsicht a = ansicht(Blatt::Kredit);
    const std::string csv = planCsv(a);
    // The mark once, at the very start; the header after it.
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              std::string(Utf8Bom) + "Monat;Rate;Zinsen;Tilgung;Sondertilgung;Restschuld");
    // The byte-order mark appears only once, at position 0, never repeated.
    EXPECT_EQ(csv.find(Utf8Bom, 1), std::string::npos);
    // Each line ends in a newline: header, one per row and the sum row, hence rows + 2.
    EXPECT_EQ(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')),
              a.haupt.tabelle.zeilen.size() + 2); // header, rows, sums
}

} // namespace
} // namespace pv::test
