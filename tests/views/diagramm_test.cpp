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

TEST(Diagramm, AxisLabelsShortenThousandsAndMillions)
{
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{0, "0"},
                  {0.5, "0.5"},
                  {2500, "2500"},
                  {9999, "9999"},
                  {10000, "10 Tsd."},
                  {25000, "25 Tsd."},
                  {21500, "21.5 Tsd."},
                  {1e6, "1 Mio."},
                  {2.5e6, "2.5 Mio."},
                  {1e9, "1000 Mio."},
                  {1.5e12, "1500000 Mio."},
                  // Never an exponent, where "%g" would give one.
                  {0.00001, "0.00001"},
                  {9999.6, "10000"},
                  {1234, "1234"}};
    for (const auto& f : faelle)
        EXPECT_EQ(achsenText(f.wert), f.text) << f.wert;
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
