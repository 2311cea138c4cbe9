// The printout's text: everything the window shows, escaped, the marked row
// bold on yellow, the yearly overview for the loan only.
#include <gtest/gtest.h>

#include <regex>

#include "fenster_texte.h"
#include "form_driver.h"
#include "plan_druck_html.h"

namespace pv::test {
namespace {

// Counts every place where teil occurs. The search restarts one character after each hit, so
// overlapping hits count: "aa" occurs twice in "aaa".
std::size_t anzahl(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1))
        ++n;
    return n;
}

TEST(PlanDruckHtml, EscapesTextAndBreaksLines)
{
    // Ampersands are escaped without escaping the entities the other signs turn into: "<" becomes
    // "&lt;", not "&amp;lt;". A newline becomes a "<br>" break.
    EXPECT_EQ(html("a<b> & \"c\"\nd"), "a&lt;b&gt; &amp; &quot;c&quot;<br>d");
}

TEST(PlanDruckHtml, LoanPrintsEverythingTheWindowShows)
{
    FormDriver d;
    d.form().FormActivate();
    PlanEingaben e;
    e.kredit.sonder.betrag = u"1000";
    const PlanAnsicht a = planAnsicht(d.form(), Blatt::Kredit, e);
    // The 500 and 160 passed here come back as the diagram image's width and height.
    const std::string h = druckHtml(a, 500, 160, Datum{2002, 5, 5});
    // The first page names the day of printing and every input.
    EXPECT_EQ(h.rfind("<h2>Tilgungsplan \u2013 Pennaventa 2.0</h2><p>Gedruckt am 05.05.2002</p><p>" +
                          html(a.kopf) + "</p><p>" + a.eingaben + "</p>",
                      0),
              0u);
    // The sums and the header are escaped, but the inputs and the hint are expected unchanged, so
    // they must already be HTML.
    EXPECT_NE(h.find("<p>" + html(a.summen) + "</p><p><i>" + a.hinweis + "</i></p>"), std::string::npos);
    EXPECT_NE(h.find("<img src=\"plan://diagramm\" width=\"500\" height=\"160\">"), std::string::npos);
    // There are two tables for the loan: the yearly overview and the months.
    EXPECT_EQ(anzahl(h, "<table "), 2u);
    // Each table's heading keeps its distance from what stands above it.
    const std::string abschnitt =
        "<p style=\"margin:0\">&nbsp;</p><h3 style=\"margin-top:6pt; margin-bottom:4pt\">";
    EXPECT_EQ(anzahl(h, abschnitt), 2u);
    // The yearly overview must come before the month table.
    EXPECT_LT(h.find(abschnitt + "Jahres\u00FCbersicht</h3>"), h.find(abschnitt + "Monate</h3>"));
    EXPECT_EQ(anzahl(h, "<tr bgcolor=\"#fff3b0\">"), 1u); // the month of "Nach Laufzeit"
    // The count of "<tr" also matches the marked "<tr bgcolor" row. Each table adds two rows
    // beyond its data rows, which gives four for the two tables.
    EXPECT_EQ(anzahl(h, "<tr"), a.jahre->tabelle.zeilen.size() + a.haupt.tabelle.zeilen.size() + 4);
}

TEST(PlanDruckHtml, NumbersPrintAsPeopleReadThemAndInputsInTheirNormalForm)
{
    FormDriver d;
    d.form().FormActivate();
    PlanEingaben e;
    // The same inputs are given in different spellings. "5.000" must print as 5.000,00 € and "2.5"
    // as 2,50 %, so the dot is read as a grouping mark in one and as a decimal point in the other.
    e.kredit.sonder.betrag = u"5.000";
    e.kredit.zinsbindung = u"10";
    e.kredit.anschlusszins = u"4,5";
    e.sparen.dynamik = u"2.5";
    for (Blatt b : {Blatt::Kredit, Blatt::Sparen, Blatt::Rente}) {
        const PlanAnsicht a = planAnsicht(d.form(), b, e);
        // The image size plays no part here, so it is 1 by 1.
        const std::string h = druckHtml(a, 1, 1, Datum{2026, 12, 31});
        SCOPED_TRACE(a.titel);
        // Every number cell grouped by dots with a decimal comma, or a whole count.
        const std::regex zelle("<td align=\"right\">(?:<b>)?([^<]*)<");
        // regex_match needs the whole cell to match. "99.833,33" and a bare count such as "12"
        // pass. "1234,5" fails, because neither alternative can take the whole text.
        const std::regex deutsch("-?[0-9]{1,3}(\\.[0-9]{3})*(,[0-9]+)?|-?[0-9]+");
        std::size_t zellen = 0;
        for (auto it = std::sregex_iterator(h.begin(), h.end(), zelle); it != std::sregex_iterator(); ++it) {
            ++zellen;
            EXPECT_TRUE(std::regex_match((*it)[1].str(), deutsch)) << (*it)[1];
        }
        EXPECT_GT(zellen, 0u);
        EXPECT_EQ(h.find(" Euro"), std::string::npos);
    }
    const std::string kredit = druckHtml(planAnsicht(d.form(), Blatt::Kredit, e), 1, 1, Datum{2026, 12, 31});
    for (const char* teil :
         {"Kreditsumme 100.000,00 \u20AC, Nominalzins 6,00 % p.a., Monatsrate 666,67 \u20AC",
          "Sondertilgung 5.000,00 \u20AC je Jahr", "Anschlusszins 4,50 % p.a.",
          "<td align=\"right\">99.833,33</td>", "Monatsrate: 666,67 \u20AC"})
        EXPECT_NE(kredit.find(teil), std::string::npos) << teil;
    const std::string sparen = druckHtml(planAnsicht(d.form(), Blatt::Sparen, e), 1, 1, Datum{2026, 12, 31});
    EXPECT_NE(sparen.find("Dynamik 2,50 % p.a."), std::string::npos);
}

TEST(PlanDruckHtml, AMessagePrintsBoldAndOtherPlansHaveOneTable)
{
    FormDriver d;
    d.form().FormActivate();
    PlanEingaben e;
    // Input that cannot be read produces a bold message in place of the plan.
    e.kredit.sonder.betrag = u"x<y";
    const std::string kredit = druckHtml(planAnsicht(d.form(), Blatt::Kredit, e), 1, 1, Datum{2026, 12, 31});
    EXPECT_NE(kredit.find("<p><b>"), std::string::npos);
    EXPECT_EQ(kredit.find("x<y"), std::string::npos); // escaped wherever it is echoed

    const std::string sparen = druckHtml(planAnsicht(d.form(), Blatt::Sparen, e), 1, 1, Datum{2026, 12, 31});
    EXPECT_NE(sparen.find("<p>Gedruckt am 31.12.2026</p>"), std::string::npos);
    EXPECT_EQ(sparen.find("Jahres\u00FCbersicht"), std::string::npos);
    EXPECT_EQ(sparen.find("Sondertilgung"), std::string::npos); // the loan's inputs shape only its plan
}

TEST(PlanDruckHtml, SavingsPrintKeyFiguresAndTheWithdrawalPlanAfterItsOwnTable)
{
    FormDriver d;
    d.form().FormActivate();
    // Savings are 10.000 € with no rate, no interest and one year, so nothing grows.
    d.setze("S_Startkapital", "10000");
    d.setze("S_Rate", "0");
    d.setze("S_Zins", "0");
    d.setze("S_Jahre", "1");
    PlanEingaben e;
    e.sparen.entnahme = u"500";
    const PlanAnsicht a = planAnsicht(d.form(), Blatt::Sparen, e);
    // The test asserts rather than expects here, because the withdrawal table is dereferenced
    // below.
    ASSERT_TRUE(a.neben && !a.neben->tabelle.tabelle.zeilen.empty());
    const std::string h = druckHtml(a, 1, 1, Datum{2002, 5, 5});
    EXPECT_EQ(anzahl(h, "<table "), 2u);
    EXPECT_NE(h.find("<h3>Kennzahlen</h3><p>Einzahlungen (mit Startkapital): 10.000,00 \u20AC<br>"
                     "Zinsen vor Steuern: 0,00 \u20AC<br>Steuern: 0,00 \u20AC<br>"),
              std::string::npos);
    // With 10.000 € and 500 € taken each month, the money lasts 10000 / 500 = 20 months. The
    // possible withdrawal prints as a dash.
    EXPECT_NE(h.find("Entnahme reicht f\u00FCr: 20 Monate<br>M\u00F6gliche Entnahme im Monat: \u2013</p>"),
              std::string::npos);
    // The savings sums must come before the withdrawal plan's own heading, result and table.
    EXPECT_LT(h.find(html(a.summen)),
              h.find("<h3>Entnahmeplan</h3><p>" + html(a.neben->ergebnis) + "</p><table"));
    EXPECT_EQ(anzahl(h, "<tr"), a.haupt.tabelle.zeilen.size() + a.neben->tabelle.tabelle.zeilen.size() + 4);
}

TEST(PlanDruckHtml, PagesAreCountedAtTheirFoot)
{
    EXPECT_EQ(seitenFuss(1, 9), "Seite 1 von 9");
    EXPECT_EQ(seitenFuss(12, 12), "Seite 12 von 12");
    EXPECT_EQ(seitenFussHtml(2, 3), "<p align=\"right\">Seite 2 von 3</p>");
    // Day and month are padded to two digits.
    EXPECT_EQ(datumText(Datum{2002, 5, 5}), "05.05.2002");
}

TEST(PlanDruckHtml, EveryPageIsHeadedByTheTitleAndTheDay)
{
    const std::string kopf = seitenKopfHtml("Tilgungsplan", Datum{2024, 1, 15});
    EXPECT_NE(kopf.find(">Tilgungsplan<"), std::string::npos) << kopf;
    EXPECT_NE(kopf.find(">Gedruckt am 15.01.2024<"), std::string::npos) << kopf;
    // A title is text, not markup.
    EXPECT_NE(seitenKopfHtml("A & <B>", Datum{2024, 1, 15}).find(">A &amp; &lt;B&gt;<"), std::string::npos);
}

TEST(PlanDruckHtml, ABrokenTableGoesOnUnderItsHeadOnANewPage)
{
    Tabelle t;
    t.kopf = {"Monat"};
    for (int i = 1; i <= 5; ++i)
        t.zeilen.push_back({Zelle::ganz(i)});
    t.summe = {Zelle::von("Summe")};
    // The second argument is the index of the marked row. Index 3 holds the value 4.
    const std::string ganz = tabellenHtml(t, 3);
    EXPECT_EQ(anzahl(ganz, "<table"), 1u);
    EXPECT_EQ(anzahl(ganz, "page-break-before"), 0u);

    // The table splits into parts starting at indices 0 and 4. Each part begins with a page break
    // and repeats the head, so the second part holds only row 5 and the sum.
    const std::string geteilt = tabellenHtml(t, 3, {0, 4});
    EXPECT_EQ(anzahl(geteilt, "<table"), 2u);
    EXPECT_EQ(anzahl(geteilt, "page-break-before: always"), 2u);
    EXPECT_EQ(anzahl(geteilt, "<th>Monat</th>"), 2u);
    // Row 5 and the sum in the second part, the marked row 4 still marked.
    const std::size_t zweiter = geteilt.rfind("<table");
    EXPECT_GT(geteilt.find(">5<"), zweiter);
    EXPECT_GT(geteilt.find("Summe"), zweiter);
    EXPECT_LT(geteilt.find(">4<"), zweiter);
    EXPECT_EQ(anzahl(geteilt, "fff3b0"), 1u);
    // The only extra row is the repeated head. The marked row is still marked exactly once.
    EXPECT_EQ(anzahl(geteilt, "<tr"), anzahl(ganz, "<tr") + 1); // the head row twice
}

} // namespace
} // namespace pv::test

namespace pv {
namespace {

TEST(FensterTexte, MessagesNameTheFileAndTheReason)
{
    // The file name is set in German quotes, and the reason ends the sentence with a full stop.
    EXPECT_EQ(
        fenstertext::nichtGeschrieben("plan.csv", "Kein Platz mehr auf dem Ger\u00E4t"),
        "Die Datei \u201Eplan.csv\u201C lie\u00DF sich nicht schreiben: Kein Platz mehr auf dem Ger\u00E4t.");
    EXPECT_EQ(fenstertext::keineDruckvorschau("Modul fehlt"),
              "Die Druckvorschau ist nicht verf\u00FCgbar: Modul fehlt.");
    EXPECT_EQ(fenstertext::exportierenTitel("Entnahmeplan"), "Entnahmeplan exportieren");
}

} // namespace
} // namespace pv
