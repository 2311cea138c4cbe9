// What the plan window shows, as values: titles, headings, the marked row,
// the totals in words, the message in place of a plan, the chart's series
// and which buttons make sense.
#include <gtest/gtest.h>

#include "betrag.h"
#include "csv.h"
#include "form_driver.h"
#include "plan_ansicht.h"

namespace pv::test {
namespace {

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
    for (const auto& f : faelle) {
        const PlanAnsicht a = ansicht(f.blatt);
        EXPECT_EQ(a.blatt, f.gezeigt);
        EXPECT_EQ(a.titel, f.titel);
        EXPECT_EQ(a.fensterTitel, std::string(f.titel) + " \u2013 Pennaventa 2.0");
        EXPECT_EQ(a.jahre.has_value(), f.gezeigt == Blatt::Kredit);
        EXPECT_EQ(a.moeglich.eigeneEingaben, f.gezeigt == Blatt::Kredit);
    }
}

TEST_F(Plan, LoanMarksTheMonthOfNachLaufzeitAndNamesItsBalance)
{
    d.setze("K_Jahre", "3");
    d.setze("K_Monate", "4");
    const PlanAnsicht a = ansicht(Blatt::Kredit);
    EXPECT_EQ(a.kopf, "Kreditsumme 100000.00 Euro, Nominalzins 6.00 % p.a., Monatsrate 666.67 Euro");
    ASSERT_EQ(a.haupt.markiert, 39); // month 40, counted from 0
    const auto& zeile = a.haupt.tabelle.zeilen[39];
    EXPECT_EQ(zeile.front().anzeige(), "40");
    const std::string restschuld = zeile.back().anzeige();
    EXPECT_NE(a.summen.find("\nRestschuld nach 3 Jahren und 4 Monaten (Monat 40, markiert): " + restschuld +
                            " Euro. Die Seite \u201EKredit\u201C zeigt " +
                            utf8(d.form().Kredit.K_Restschuld.text()) + " Euro; Differenz zur Seite: "),
              std::string::npos)
        << a.summen;
    EXPECT_NE(a.summen.find("Laufzeit 278 Monate (23 Jahre und 2 Monate)."), std::string::npos) << a.summen;
    EXPECT_FALSE(a.hinweis.empty());
    EXPECT_TRUE(a.moeglich.exportieren);
    EXPECT_TRUE(a.eingaben.empty()); // no special repayment set
}

// The difference to the page's balance in Euro with a decimal comma; the
// plan's own balance as the marked row shows it.
std::string differenz(const PlanAnsicht& a, FormDriver& d)
{
    const std::int64_t plan = a.haupt.tabelle.zeilen[static_cast<std::size_t>(a.haupt.markiert)].back().wert;
    const std::int64_t seite = gerundet(*einfacheZahl(d.form().Kredit.K_Restschuld.text()), 2);
    return "; Differenz zur Seite: " + centText(plan - seite, ',') + " \u20AC.";
}

TEST_F(Plan, DifferenceToThePageOnlyWhileNoSpecialRepaymentHasBeenPaid)
{
    d.setze("K_Jahre", "3");
    d.setze("K_Monate", "0");
    const struct {
        const char16_t *betrag, *von;
        bool vergleichbar;
    } faelle[] = {{u"", u"", true},          // none
                  {u"5000", u"", false},     // from December of year 1
                  {u"5000", u"3", false},    // December of year 3 is month 36, the marked one
                  {u"5000", u"4", true}};    // only after the marked month
    for (const auto& f : faelle) {
        eingaben.kredit.sonder.betrag = f.betrag;
        eingaben.kredit.sonder.von = f.von;
        const PlanAnsicht a = ansicht(Blatt::Kredit);
        ASSERT_TRUE(a.meldung.empty()) << a.meldung;
        const std::string nachLaufzeit = "Restschuld nach 3 Jahren (Monat 36, markiert): ";
        EXPECT_NE(a.summen.find(nachLaufzeit), std::string::npos) << a.summen;
        EXPECT_EQ(a.summen.find("Differenz zur Seite: ") != std::string::npos, f.vergleichbar) << a.summen;
        const std::string erwartet = f.vergleichbar ? differenz(a, d)
                                                    : "rechnet ohne Sondertilgungen; ihre Restschuld von " +
                                                          utf8(d.form().Kredit.K_Restschuld.text()) +
                                                          " Euro ist daher nicht mit dem Plan vergleichbar.";
        EXPECT_NE(a.summen.find(erwartet), std::string::npos) << a.summen;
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
    EXPECT_NE(ansicht(Blatt::Sparen).kopf.find(", Laufzeit 1 Jahr und 1 Monat"), std::string::npos);
}

TEST_F(Plan, LoanChartStacksSpecialRepaymentsAsASeriesOfTheirOwn)
{
    eingaben.kredit.sonder.betrag = u"5000";
    eingaben.kredit.sonder.bis = u"3";
    const PlanAnsicht a = ansicht(Blatt::Kredit);
    ASSERT_TRUE(a.jahre);
    const Tabelle& jahre = a.jahre->tabelle;
    const Diagramm& g = a.diagramm;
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
        EXPECT_DOUBLE_EQ(g.balken[0].werte[i], static_cast<double>(z[3].wert) / 100) << i;
        EXPECT_DOUBLE_EQ(g.balken[1].werte[i], static_cast<double>(z[4].wert) / 100) << i;
        EXPECT_DOUBLE_EQ(g.balken[2].werte[i], static_cast<double>(z[2].wert) / 100) << i;
        EXPECT_DOUBLE_EQ(g.linien[0].werte[i], static_cast<double>(z[5].wert) / 100) << i;
    }
    // The regular repayment does not drop in year 4, when the special ones have ended.
    EXPECT_DOUBLE_EQ(g.balken[1].werte[2], 5000);
    EXPECT_DOUBLE_EQ(g.balken[1].werte[3], 0);
    EXPECT_GT(g.balken[0].werte[3], g.balken[0].werte[2]);
    EXPECT_EQ(a.eingaben, "Sondertilgung 5000 Euro je Jahr im Monat 12, von Jahr 1 bis Jahr 3");

    // Without special repayments the legend has no empty entry for them.
    eingaben.kredit.sonder = {};
    const Diagramm ohne = ansicht(Blatt::Kredit).diagramm;
    ASSERT_EQ(ohne.balken.size(), 2u);
    EXPECT_EQ(ohne.balken[1].name, "Zinsen");
}

TEST_F(Plan, SpecialRepaymentInputsInWordsKeepWhatWasTyped)
{
    eingaben.kredit.sonder = {u"2.500", u"3", u"2", u"7"};
    EXPECT_EQ(ansicht(Blatt::Kredit).eingaben, "Sondertilgung 2.500 Euro je Jahr im Monat 3, von Jahr 2 bis Jahr 7");
}

TEST_F(Plan, AMessageTakesThePlacesOfTotalsAndButtons)
{
    for (const char* falsch : {"abc", "-5"}) {
        eingaben.kredit.sonder.betrag = utf16(falsch);
        const PlanAnsicht a = ansicht(Blatt::Kredit);
        EXPECT_FALSE(a.meldung.empty()) << falsch;
        EXPECT_TRUE(a.haupt.tabelle.zeilen.empty()) << falsch;
        EXPECT_TRUE(a.summen.empty()) << falsch;
        EXPECT_TRUE(a.hinweis.empty()) << falsch;
        EXPECT_FALSE(a.moeglich.exportieren) << falsch;
        EXPECT_FALSE(a.moeglich.drucken) << falsch;
        EXPECT_FALSE(a.moeglich.jahreExportieren) << falsch;
        // The chart says why it is empty instead of showing an empty box.
        EXPECT_TRUE(a.diagramm.leer()) << falsch;
        EXPECT_EQ(a.diagramm.meldung, a.meldung) << falsch;
    }
}

TEST_F(Plan, SavingsTotalsAndChartAddUp)
{
    d.setze("S_Startkapital", "1000");
    d.setze("S_Rate", "100");
    d.setze("S_Zins", "3");
    d.setze("S_Jahre", "2");
    d.setze("S_Monate", "6");
    const PlanAnsicht a = ansicht(Blatt::Sparen);
    EXPECT_EQ(a.kopf, "Startkapital 1000 Euro, Monatsrate 100 Euro, Jahreszins 3 % p.a., Laufzeit 2 Jahre und 6 Monate");
    ASSERT_TRUE(a.meldung.empty()) << a.meldung;
    const std::string endkapital = utf8(d.form().Sparen.S_Endkapital.text());
    EXPECT_NE(a.summen.find("Summe: Einzahlungen 4000.00 Euro, "), std::string::npos) << a.summen;
    EXPECT_NE(a.summen.find(", Endkapital " + endkapital + " Euro."), std::string::npos) << a.summen;
    // The last bar: every deposit below, all interest above: the final capital.
    const Diagramm& g = a.diagramm;
    ASSERT_EQ(g.balken.size(), 2u);
    ASSERT_FALSE(g.leer());
    EXPECT_DOUBLE_EQ(g.balken[0].werte.back(), 4000);
    EXPECT_EQ(skaliert(g.balken[0].werte.back() + g.balken[1].werte.back(), 2),
              gerundet(*einfacheZahl(d.form().Sparen.S_Endkapital.text()), 2));
    EXPECT_EQ(g.kategorien.front(), "0");
    EXPECT_TRUE(g.positionen.empty()); // years side by side
}

TEST_F(Plan, BondSumsPresentValuesBesideTheQuote)
{
    d.setze("R_jj2", "07");
    const PlanAnsicht a = ansicht(Blatt::Rente);
    ASSERT_TRUE(a.meldung.empty()) << a.meldung;
    EXPECT_EQ(a.kopf, "Nominalwert 10000.00 Euro, Kaufkurs 100.00, Nominalzins 6.00 % p.a., Effektivzins " +
                          utf8(d.form().Rente.R_Effektivzins.text()) + " % p.a.");
    EXPECT_NE(a.summen.find(" \u2013 Kaufkurs: 100.0000."), std::string::npos) << a.summen;
    for (const std::string* text : {&a.kopf, &a.summen, &a.hinweis})
        EXPECT_EQ(text->find("Rendite"), std::string::npos) << *text; // the page says "Effektivzins"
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
    EXPECT_EQ(skaliert(summe, 4), a.haupt.tabelle.summe[4].wert);
    EXPECT_EQ(skaliert(bezahlt, 4), a.haupt.tabelle.summe[2].wert);
    EXPECT_GE(g.positionenHoechstwert(), g.positionen.back());
}

TEST_F(Plan, YearlyCsvIsTheYearsOfEachPlan)
{
    eingaben.kredit.sonder.betrag = u"5000";
    const PlanAnsicht kredit = ansicht(Blatt::Kredit);
    EXPECT_EQ(jahresCsv(kredit), csvText(kredit.jahre->tabelle));
    EXPECT_EQ(jahresCsv(kredit).substr(0, jahresCsv(kredit).find('\n')),
              "Jahr;Raten;Zinsen;Tilgung;Sondertilgungen;Restschuld");
    EXPECT_TRUE(kredit.moeglich.jahreExportieren);

    d.setze("S_Jahre", "2");
    d.setze("S_Monate", "6");
    const PlanAnsicht sparen = ansicht(Blatt::Sparen);
    const std::string csv = jahresCsv(sparen);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "Jahr;Monate;Einzahlungen;Zinsen;Kapital");
    // Whole numbers in "Jahr" and "Monate", the six months of the last year apart.
    EXPECT_NE(csv.find("\n3;6;"), std::string::npos) << csv;
    EXPECT_EQ(csv.find('('), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nSumme;30;"), std::string::npos) << csv;
    // The monthly export stays as it was.
    EXPECT_NE(planCsv(sparen).find("\n3 (6 Monate);"), std::string::npos);

    const PlanAnsicht rente = ansicht(Blatt::Rente);
    EXPECT_EQ(jahresCsv(rente), planCsv(rente));
}

TEST_F(Plan, CsvIsTheMainTable)
{
    const PlanAnsicht a = ansicht(Blatt::Kredit);
    const std::string csv = planCsv(a);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "Monat;Rate;Zinsen;Tilgung;Sondertilgung;Restschuld");
    EXPECT_EQ(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')),
              a.haupt.tabelle.zeilen.size() + 2); // header, rows, sums
}

} // namespace
} // namespace pv::test
