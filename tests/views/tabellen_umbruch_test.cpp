// Where a printed table must break beyond what the layout does by itself,
// from the page each row landed on, and the table printed in parts.
#include <gtest/gtest.h>

#include "plan_druck_html.h"
#include "tabellen_umbruch.h"

namespace pv::test {
namespace {

struct Fall {
    const char* was;
    std::vector<int> seiten; // the page of each row, the sum row last
    bool summe;
    int umbruch;
};

TEST(TabellenUmbruch, ATableBeginsWithThreeRowsAndItsSumNeverStandsAlone)
{
    const Fall faelle[] = {
        {"all on one page", {0, 0, 0, 0}, true, -1},
        {"empty", {}, true, -1},
        {"one row, then the page ends", {0, 1, 1, 1, 1}, true, 0},
        {"two rows, then the page ends", {3, 3, 4, 4, 4}, false, 0},
        {"three rows are enough", {0, 0, 0, 1, 1, 1}, true, -1},
        {"a short table whole on a later page", {2, 2}, true, -1},
        {"the sum alone: its row goes with it", {0, 0, 0, 0, 0, 1}, true, 4},
        {"the sum alone after many pages", {0, 0, 0, 1, 1, 1, 2}, true, 5},
        {"the last row alone without a sum is fine", {0, 0, 0, 0, 1}, false, -1},
        {"the sum alone after three rows: all of it over", {0, 0, 0, 1}, true, 0},
        {"the sum with one row after four on the first page", {0, 0, 0, 0, 1, 1}, true, -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(erzwungenerUmbruch(f.seiten, f.summe), f.umbruch) << f.was;
}

std::size_t anzahl(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1))
        ++n;
    return n;
}

TEST(TabellenUmbruch, ABrokenTableGoesOnUnderItsHeadOnANewPage)
{
    Tabelle t;
    t.kopf = {"Monat"};
    for (int i = 1; i <= 5; ++i)
        t.zeilen.push_back({Zelle::ganz(i)});
    t.summe = {Zelle::von("Summe")};
    const std::string ganz = tabellenHtml(t, 3);
    EXPECT_EQ(anzahl(ganz, "<table"), 1u);
    EXPECT_EQ(anzahl(ganz, "page-break-before"), 0u);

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
    EXPECT_EQ(anzahl(geteilt, "<tr"), anzahl(ganz, "<tr") + 1); // the head row twice
}

} // namespace
} // namespace pv::test
