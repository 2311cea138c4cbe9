// What Ctrl+C in a plan table copies for a spreadsheet.
#include <gtest/gtest.h>

#include "tabellen_auszug.h"

namespace pv {
namespace {

// Rows 0 to 2 are the months and index 3 is the sum row, as the cases below use it; cents -50 read
// as -0,50 and 123456 as 1234,56, and Zelle::leer() gives an empty field between tabs.
Tabelle beispiel()
{
    Tabelle t;
    t.kopf = {"Monat", "Rate", "Restschuld"};
    t.zeilen = {{Zelle::von("01/2002"), Zelle::cents(123456), Zelle::cents(-50)},
                {Zelle::von("02/2002"), Zelle::cents(123456), Zelle::cents(0)},
                {Zelle::von("03/2002"), Zelle::cents(5), Zelle::leer()}};
    t.summe = {Zelle::von("Summe"), Zelle::cents(246917), Zelle::leer()};
    return t;
}

TEST(TabellenAuszug, SelectedCellsAsTabSeparatedLinesWithDecimalCommas)
{
    // Indexes may come unordered or twice and still give rows and columns in table order, each
    // once; indexes outside the table drop out, and the header line appears only in the case where
    // every row and column is chosen.
    const struct {
        const char* fall;
        std::vector<int> zeilen, spalten;
        const char* text;
    } faelle[] = {
        {"eine Zelle", {0}, {1}, "1234,56\n"},
        {"ein Rechteck", {0, 1}, {1, 2}, "1234,56\t-0,50\n1234,56\t0,00\n"},
        {"in beliebiger Reihenfolge, doppelt", {1, 0, 1}, {2, 1}, "1234,56\t-0,50\n1234,56\t0,00\n"},
        {"Summenzeile, leere Zelle", {3, 2}, {0, 1, 2}, "03/2002\t0,05\t\nSumme\t2469,17\t\n"},
        {"nicht zusammenhaengend", {0, 2}, {0}, "01/2002\n03/2002\n"},
        {"alles: mit Kopfzeile",
         {0, 1, 2, 3},
         {0, 1, 2},
         "Monat\tRate\tRestschuld\n01/2002\t1234,56\t-0,50\n02/2002\t1234,56\t0,00\n03/2002\t0,05\t\n"
         "Summe\t2469,17\t\n"},
        {"ausserhalb", {-1, 9}, {1}, ""},
        {"nichts", {}, {}, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(tabellenAuszug(beispiel(), f.zeilen, f.spalten), f.text) << f.fall;
}

TEST(TabellenAuszug, TextCellsNeverBreakTheGrid)
{
    Tabelle t;
    t.kopf = {"Jahr"};
    t.zeilen = {{Zelle::von("2 (6\tMonate)\n")}};
    // A tab and a line break inside a cell each become one space, so the cell stays one field of
    // one line.
    EXPECT_EQ(tabellenAuszug(t, {0}, {0}), "Jahr\n2 (6 Monate) \n");
}

} // namespace
} // namespace pv
