// What the plan window shows, as values: titles, headings, the marked row,
// the totals in words, the message in place of a plan, the chart's series
// and which buttons make sense.
#include <gtest/gtest.h>

#include "betrag.h"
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
    EXPECT_NE(a.summen.find("\nRestschuld nach 3 Jahren 4 Monaten (Monat 40, markiert): " + restschuld + " Euro"),
              std::string::npos)
        << a.summen;
    EXPECT_NE(a.summen.find("; im Formular " + utf8(d.form().Kredit.K_Restschuld.text()) + " Euro, Differenz "),
              std::string::npos)
        << a.summen;
    EXPECT_NE(a.summen.find("Laufzeit 278 Monate (23 Jahre, 2 Monate)."), std::string::npos) << a.summen;
    EXPECT_FALSE(a.hinweis.empty());
    EXPECT_TRUE(a.moeglich.exportieren);
    EXPECT_TRUE(a.eingaben.empty()); // no special repayment set
}

TEST_F(Plan, LoanChartHasAYearPerBarWithSpecialRepaymentsInTheRepayment)
{
    eingaben.kredit.sonder.betrag = u"5000";
    const PlanAnsicht a = ansicht(Blatt::Kredit);
    ASSERT_TRUE(a.jahre);
    const Tabelle& jahre = a.jahre->tabelle;
    const Diagramm& g = a.diagramm;
    ASSERT_EQ(g.kategorien.size(), jahre.zeilen.size());
    ASSERT_EQ(g.unten.size(), jahre.zeilen.size());
    for (std::size_t i = 0; i < jahre.zeilen.size(); ++i) {
        const auto& z = jahre.zeilen[i];
        EXPECT_EQ(g.kategorien[i], z[0].anzeige());
        // Jahr;Raten;Zinsen;Tilgung;Sondertilgungen;Restschuld
        EXPECT_DOUBLE_EQ(g.unten[i], static_cast<double>(z[3].wert + z[4].wert) / 100) << i;
        EXPECT_DOUBLE_EQ(g.oben[i], static_cast<double>(z[2].wert) / 100) << i;
        EXPECT_DOUBLE_EQ(g.linie[i], static_cast<double>(z[5].wert) / 100) << i;
    }
    EXPECT_EQ(a.eingaben, "Sondertilgung 5000 Euro je Jahr im Monat 12, von Jahr 1 bis Jahr 100");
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
    EXPECT_EQ(a.kopf, "Startkapital 1000 Euro, Monatsrate 100 Euro, Jahreszins 3 % p.a., Laufzeit 2 Jahre 6 Monate");
    ASSERT_TRUE(a.meldung.empty()) << a.meldung;
    const std::string endkapital = utf8(d.form().Sparen.S_Endkapital.text());
    EXPECT_NE(a.summen.find("Summe: Einzahlungen 4000.00 Euro, "), std::string::npos) << a.summen;
    EXPECT_NE(a.summen.find(", Endkapital " + endkapital + " Euro."), std::string::npos) << a.summen;
    // The last bar: every deposit below, all interest above: the final capital.
    ASSERT_FALSE(a.diagramm.unten.empty());
    EXPECT_DOUBLE_EQ(a.diagramm.unten.back(), 4000);
    EXPECT_EQ(skaliert(a.diagramm.unten.back() + a.diagramm.oben.back(), 2),
              gerundet(*einfacheZahl(d.form().Sparen.S_Endkapital.text()), 2));
    EXPECT_EQ(a.diagramm.kategorien.front(), "0");
}

TEST_F(Plan, BondSumsPresentValuesBesideTheQuote)
{
    d.setze("R_jj2", "07");
    const PlanAnsicht a = ansicht(Blatt::Rente);
    ASSERT_TRUE(a.meldung.empty()) << a.meldung;
    EXPECT_EQ(a.kopf, "Nominalwert 10000.00 Euro, Kaufkurs 100.00, Nominalzins 6.00 % p.a., Rendite " +
                          utf8(d.form().Rente.R_Effektivzins.text()) + " % p.a.");
    EXPECT_NE(a.summen.find(" \u2013 Kaufkurs: 100.0000."), std::string::npos) << a.summen;
    EXPECT_EQ(a.diagramm.kategorien.size(), a.haupt.tabelle.zeilen.size());
    EXPECT_EQ(a.diagramm.untenName, "Barwert je 100");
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
