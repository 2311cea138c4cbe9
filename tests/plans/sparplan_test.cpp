// The savings plan year by year: every row's capital is what the page
// itself shows for a term of that many years, and the page is not touched.
#include <gtest/gtest.h>

#include "csv.h"
#include "form_driver.h"
#include "sparplan.h"

namespace pv::test {
namespace {

struct SparFall {
    const char *start, *rate, *zins, *jahre, *monate;
};

void gebeEin(FormDriver& d, const SparFall& f)
{
    d.setze("S_Startkapital", f.start);
    d.setze("S_Rate", f.rate);
    d.setze("S_Zins", f.zins);
    d.setze("S_Jahre", f.jahre);
    d.setze("S_Monate", f.monate);
}

class Sparen : public ::testing::TestWithParam<SparFall> {};

TEST_P(Sparen, EachYearIsWhatThePageShowsForThatTerm)
{
    const SparFall f = GetParam();
    FormDriver d;
    d.form().FormActivate();
    gebeEin(d, f);
    const auto modellVorher = d.form().modell();
    const std::string endkapital = d.text("S_Endkapital");

    const Sparplan plan = berechneSparplan(d.form().Sparen);
    ASSERT_EQ(plan.meldung, "");
    // The plan computed on its own copy: the page is as it was.
    EXPECT_EQ(d.form().modell(), modellVorher);
    EXPECT_EQ(d.text("S_Endkapital"), endkapital);

    const int jahre = std::stoi(f.jahre), monate = std::stoi(f.monate);
    ASSERT_EQ(plan.jahre.size(), static_cast<std::size_t>(jahre + 1 + (monate > 0 ? 1 : 0)));
    EXPECT_EQ(Zelle::cents(plan.jahre.back().kapital).anzeige(), endkapital);

    // Row j against the page itself with a term of j years.
    FormDriver probe;
    probe.form().FormActivate();
    gebeEin(probe, {f.start, f.rate, f.zins, "0", "0"});
    std::int64_t summe = 0;
    for (const Sparjahr& j : plan.jahre) {
        if (j.monate == 12 || j.jahr == 0) {
            probe.setze("S_Jahre", std::to_string(j.jahr));
            EXPECT_EQ(Zelle::cents(j.kapital).anzeige(), probe.text("S_Endkapital")) << "Jahr " << j.jahr;
        }
        summe += j.einzahlungen + j.zinsen;
        EXPECT_EQ(summe, j.kapital) << "Jahr " << j.jahr;
    }
    EXPECT_EQ(plan.summeEinzahlungen + plan.summeZinsen, plan.jahre.back().kapital);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Sparen,
                         ::testing::Values(SparFall{"1000.00", "100.00", "5.00", "10", "0"},
                                           SparFall{"1000.00", "100.00", "5.00", "10", "6"},
                                           SparFall{"1000.00", "100.00", "5.00", "0", "1"},
                                           SparFall{"0", "0.125", "3", "2", "11"},
                                           SparFall{"250.55", "33.33", "7.25", "99", "11"},
                                           SparFall{"1000.00", "100.00", "0", "4", "0"},
                                           SparFall{"1000.00", "100.00", "5.00", "0", "0"}));

TEST(Sparen, RowsAndCsv)
{
    FormDriver d;
    d.form().FormActivate();
    gebeEin(d, {"1000.00", "100.00", "5.00", "1", "6"});
    const Sparplan plan = berechneSparplan(d.form().Sparen);
    // 2282.50 after the first year (1050.00 + 100 x 12.325); six months more
    // make 1076.25 + 100 x 18.720625 = 2948.31.
    EXPECT_EQ(d.text("S_Endkapital"), "2948.31");
    EXPECT_EQ(csvText(sparTabelle(plan)), "Jahr;Einzahlungen;Zinsen;Kapital\n"
                                          "0;1000,00;0,00;1000,00\n"
                                          "1;1200,00;82,50;2282,50\n"
                                          "2 (6 Monate);600,00;65,81;2948,31\n"
                                          "Summe;2800,00;148,31;\n");
    // For spreadsheets the months of each year stand in a column of their
    // own, so that "Jahr" holds whole numbers only; their sum is the term.
    EXPECT_EQ(csvText(sparJahresTabelle(plan)), "Jahr;Monate;Einzahlungen;Zinsen;Kapital\n"
                                                "0;0;1000,00;0,00;1000,00\n"
                                                "1;12;1200,00;82,50;2282,50\n"
                                                "2;6;600,00;65,81;2948,31\n"
                                                "Summe;18;2800,00;148,31;\n");
}

TEST(Sparen, MessagesInsteadOfRows)
{
    FormDriver d;
    d.form().FormActivate();
    // The page itself faults at 20 years; from year 15 on the capital is
    // beyond what it rounds to cents. The plan says so instead of showing rows.
    gebeEin(d, {"1000", "0", "99.99", "20", "0"});
    Sparplan plan = berechneSparplan(d.form().Sparen);
    EXPECT_EQ(plan.meldung,
              "Das Kapital im Jahr 15 l\u00E4sst sich nicht berechnen: Fehler bei Gleitkomma-Operation.");
    EXPECT_TRUE(plan.jahre.empty());

    // A pasted "-1" is 65535 years to the page.
    d.form().Sparen.SparJahre = 101;
    plan = berechneSparplan(d.form().Sparen);
    EXPECT_EQ(plan.meldung, "Der Sparplan zeigt h\u00F6chstens 100 Jahre; die Laufzeit ist l\u00E4nger.");
    EXPECT_TRUE(plan.jahre.empty());
}

} // namespace
} // namespace pv::test
