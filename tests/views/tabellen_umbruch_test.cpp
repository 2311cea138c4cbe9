// Where a printed table must break beyond what the layout does by itself,
// from the page each row landed on.
#include <gtest/gtest.h>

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

} // namespace
} // namespace pv::test
