// The chart's axes: round maxima and their labels, stacks of any number of
// series, lines on their own axis, the time axis.
#include <gtest/gtest.h>

#include "diagramm.h"

namespace pv {
namespace {

TEST(Diagramm, AxisMaximumIsTheNextRoundStepAtLeastTheValue)
{
    // Steps 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten: 21.5
    // thousand gets 25 thousand, not 50.
    const struct {
        double wert, achse;
    } faelle[] = {{0, 1},         {-5, 1},          {0.3, 0.3},       {0.31, 0.4},      {1, 1},
                  {1.01, 1.2},    {1.2, 1.2},       {1.21, 1.5},      {2, 2},           {2.01, 2.5},
                  {5, 5},         {5.5, 6},         {7, 8},           {8.01, 10},       {95.01, 100},
                  {21500, 25000}, {100000, 100000}, {100001, 120000}, {299000, 300000}, {1e7, 1e7},
                  {1.2e7, 1.2e7}, {0.012, 0.012},   {9.99e-4, 1e-3}};
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(runderHoechstwert(f.wert), f.achse) << f.wert;
}

TEST(Diagramm, TheHighestValueFillsAtLeastThreeQuartersOfTheAxis)
{
    for (double x = 0.07; x < 2e7; x *= 1.0137) {
        const double achse = runderHoechstwert(x);
        EXPECT_GE(achse, x) << x;
        EXPECT_GE(x / achse, 0.75 - 1e-9) << x << " -> " << achse;
    }
}

TEST(Diagramm, CategoryLabelsKeepOneStepForTheWholeAxis)
{
    auto zahlen = [](int von, int bis) {
        std::vector<std::string> k;
        for (int j = von; j <= bis; ++j)
            k.push_back(std::to_string(j));
        return k;
    };
    using Stellen = std::vector<std::size_t>;
    const struct {
        std::vector<std::string> kategorien;
        double platz, breite;
        Stellen stellen;
    } faelle[] = {
        // Room for every label: each year.
        {zahlen(1, 5), 30, 20, {0, 1, 2, 3, 4}},
        // Two-digit years need twice the room of one: every second year
        // over the whole axis, not every year up to 9 and every second
        // after it.
        {zahlen(1, 12), 12, 20, {1, 3, 5, 7, 9, 11}},
        // Years at the step's multiples.
        {zahlen(2026, 2040), 8, 30, {4, 9, 14}},
        {zahlen(0, 40), 3, 25, {0, 10, 20, 30, 40}},
        // Categories that are no run of whole numbers: every step-th.
        {{"1 (5 Monate)", "2", "3", "4", "5"}, 10, 15, {0, 2, 4}},
        // No room for even one step across the axis: the first label alone.
        {zahlen(1, 3), 1, 100, {0}},
        {zahlen(5, 5), 10, 100, {0}},
        {{}, 10, 5, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kategorien.empty() ? "" : f.kategorien.front());
        EXPECT_EQ(beschrifteteKategorien(f.kategorien, f.platz, f.breite), f.stellen);
    }
}

TEST(Diagramm, TheNarrowestGapOnTheTimeAxis)
{
    Diagramm d;
    EXPECT_EQ(d.kleinsterAbstand(), 0);
    d.positionen = {10};
    EXPECT_EQ(d.kleinsterAbstand(), 0);
    d.positionen = {10, 375, 740, 1100, 1470};
    EXPECT_EQ(d.kleinsterAbstand(), 360);
    d.positionen = {10, 375, 740, 740}; // the last coupon and the repayment on one day
    EXPECT_EQ(d.kleinsterAbstand(), 365);
    d.positionen = {740, 740};
    EXPECT_EQ(d.kleinsterAbstand(), 0);
}

TEST(Diagramm, AllBarSeriesStackAndTheLinesHaveTheirOwnAxis)
{
    Diagramm d;
    d.kategorien = {"1", "2"};
    d.balken = {{"a", {300, 400}, {}}, {"b", {500, 0}, {}}, {"c", {200, 50}, {}}};
    d.linien = {{"l", {1800, 40}, {}}};
    EXPECT_DOUBLE_EQ(d.balkenHoechstwert(), 1000); // 300 + 500 + 200 stacked
    EXPECT_DOUBLE_EQ(d.linienHoechstwert(), 2000);
    d.balken.erase(d.balken.begin() + 1);
    EXPECT_DOUBLE_EQ(d.balkenHoechstwert(), 500); // 300 + 200, 400 + 50
    EXPECT_FALSE(d.leer());
    EXPECT_TRUE(Diagramm{}.leer());
}

} // namespace
} // namespace pv

namespace pv {
namespace {

// Both charts, the plan's and the comparison's, on the desktop's base
// colour: every series visible (3:1) and the labels readable (4.5:1) on a
// light and a dark desktop; on paper white and black.
TEST(Diagramm, ChartsFollowTheDesktopsColoursByOneRule)
{
    const struct {
        const char* desktop;
        Farbe basis, text;
    } faelle[] = {
        {"hell", {255, 255, 255}, {0, 0, 0}},
        {"Fusion dunkel", {42, 42, 42}, {255, 255, 255}},
        {"qt6ct darker", {48, 48, 48}, {208, 208, 208}},
        {"schwarz", {0, 0, 0}, {255, 255, 255}},
        {"grau, Text zu blass", {128, 128, 128}, {150, 150, 150}},
    };
    std::vector<Farbe> reihen = {Diagrammfarbe::Blau, Diagrammfarbe::Gruen, Diagrammfarbe::Orange,
                                 Diagrammfarbe::Rot};
    reihen.insert(reihen.end(), std::begin(Vergleichsfarben), std::end(Vergleichsfarben));
    for (const auto& f : faelle) {
        const Diagrammgrund g = diagrammgrund(f.basis, f.text);
        EXPECT_EQ(g.hintergrund, f.basis) << f.desktop;
        EXPECT_GE(kontrast(g.text, g.hintergrund), Mindestkontrast) << f.desktop;
        EXPECT_NE(g.raster, g.hintergrund) << f.desktop;
        EXPECT_LT(kontrast(g.raster, g.hintergrund), kontrast(g.text, g.hintergrund)) << f.desktop;
        for (const Farbe r : reihen)
            EXPECT_GE(kontrast(reihenfarbe(r, g.hintergrund), g.hintergrund), Reihenkontrast) << f.desktop;
    }
    // A colour that is seen already stays itself: the plan's own colours on white.
    for (const Farbe r :
         {Diagrammfarbe::Blau, Diagrammfarbe::Gruen, Diagrammfarbe::Orange, Diagrammfarbe::Rot})
        EXPECT_EQ(reihenfarbe(r, Papier.hintergrund), r);
    // A navy that vanishes on black lightens there, and stays on white.
    constexpr Farbe Marine{0, 0, 128};
    EXPECT_NE(reihenfarbe(Marine, {0, 0, 0}), Marine);
    EXPECT_EQ(reihenfarbe(Marine, Papier.hintergrund), Marine);
}

TEST(Diagramm, AChartOfZerosHasNothingToShow)
{
    Diagramm d;
    d.kategorien = {"0", "1"};
    d.balken = {{"Einzahlungen", {0, 0}, Diagrammfarbe::Blau}, {"Zinsen", {0, -0.0}, Diagrammfarbe::Orange}};
    EXPECT_FALSE(d.hatWerte());
    d.linien = {{"Restschuld", {0, 0.01}, Diagrammfarbe::Rot}};
    EXPECT_TRUE(d.hatWerte());
    d.linien.clear();
    d.balken[1].werte[1] = 5;
    EXPECT_TRUE(d.hatWerte());
}

} // namespace
} // namespace pv
