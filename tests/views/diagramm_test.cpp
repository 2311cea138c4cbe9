// The chart's axes: round maxima and their labels.
#include <gtest/gtest.h>

#include "diagramm.h"

namespace pv {
namespace {

TEST(Diagramm, AxisMaximumIsTheNextOneTwoOrFiveTimesAPowerOfTen)
{
    const struct {
        double wert, achse;
    } faelle[] = {{0, 1},   {-5, 1},  {0.3, 0.5}, {1, 1},         {1.01, 2},         {2, 2},
                  {2.5, 5}, {5, 5},   {5.5, 10},  {95.01, 100},   {21500, 50000},    {100000, 100000},
                  {1e7, 1e7}, {1.2e7, 2e7}};
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(runderHoechstwert(f.wert), f.achse) << f.wert;
}

TEST(Diagramm, AxisLabelsShortenThousandsAndMillions)
{
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{0, "0"},          {0.5, "0.5"},         {2500, "2500"},       {9999, "9999"},
                  {10000, "10 Tsd."}, {25000, "25 Tsd."},  {21500, "21.5 Tsd."}, {1e6, "1 Mio."},
                  {2.5e6, "2.5 Mio."}, {1e9, "1e+03 Mio."}};
    for (const auto& f : faelle)
        EXPECT_EQ(achsenText(f.wert), f.text) << f.wert;
}

TEST(Diagramm, BarsStackAndTheLineHasItsOwnAxis)
{
    Diagramm d;
    d.unten = {300, 400};
    d.oben = {700, 50};
    d.linie = {1800, 40};
    EXPECT_DOUBLE_EQ(d.balkenHoechstwert(), 1000); // 300 + 700 stacked
    EXPECT_DOUBLE_EQ(d.linienHoechstwert(), 2000);
    d.oben.clear();
    EXPECT_DOUBLE_EQ(d.balkenHoechstwert(), 500); // 400 alone
}

} // namespace
} // namespace pv
