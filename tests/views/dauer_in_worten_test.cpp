// Periods in words: one year, one month in the singular, the dative after
// "nach", a part that is 0 left out.
#include <gtest/gtest.h>

#include "dauer_in_worten.h"

namespace pv {
namespace {

TEST(DauerInWorten, SingularPluralAndDative)
{
    const struct {
        int jahre, monate;
        Fall fall;
        const char* text;
    } faelle[] = {{1, 1, Fall::Nominativ, "1 Jahr und 1 Monat"},
                  {1, 1, Fall::Dativ, "1 Jahr und 1 Monat"},
                  {2, 2, Fall::Nominativ, "2 Jahre und 2 Monate"},
                  {2, 2, Fall::Dativ, "2 Jahren und 2 Monaten"},
                  {52, 1, Fall::Nominativ, "52 Jahre und 1 Monat"},
                  {1, 11, Fall::Dativ, "1 Jahr und 11 Monaten"},
                  {3, 0, Fall::Dativ, "3 Jahren"},
                  {1, 0, Fall::Nominativ, "1 Jahr"},
                  {0, 5, Fall::Nominativ, "5 Monate"},
                  {0, 1, Fall::Dativ, "1 Monat"},
                  {0, 0, Fall::Nominativ, "0 Monate"},
                  {0, 0, Fall::Dativ, "0 Monaten"}};
    for (const auto& f : faelle)
        EXPECT_EQ(dauerInWorten(f.jahre, f.monate, f.fall), f.text) << f.jahre << " " << f.monate;
}

} // namespace
} // namespace pv
