// Today's money: cents / (1 + Inflation/100)^(months/12), halves up. Whole
// years against exact fractions formed here; fractional years where the
// power is rational (1.44 = 1.2^2, 1.331 = 1.1^3), halves included.
#include <gtest/gtest.h>

#include "kaufkraft.h"

namespace pv::test {
namespace {

// cents x q^y / p^y, halves up, in 128 bits.
std::int64_t ganzeJahre(std::int64_t cents, unsigned __int128 p, unsigned __int128 q, int jahre)
{
    unsigned __int128 z = static_cast<unsigned __int128>(cents), n = 1;
    for (int i = 0; i < jahre; ++i) {
        z *= q;
        n *= p;
    }
    return static_cast<std::int64_t>((2 * z + n) / (2 * n));
}

TEST(Kaufkraft, WholeYearsAreTheExactFraction)
{
    struct Fall {
        Dezimal inflation;
        unsigned __int128 p, q; // 1 + inflation/100 = p/q
    };
    for (const Fall f : {Fall{{2, 0}, 51, 50}, Fall{{25, 1}, 1025, 1000}, Fall{{1875, 3}, 101875, 100000}})
        for (const std::int64_t cents : {1LL, 99LL, 1'000'000LL, 123'456'789LL})
            for (const int jahre : {0, 1, 3, 5}) {
                EXPECT_EQ(Kaufkraft(f.inflation).heute(cents, static_cast<unsigned>(12 * jahre)),
                          ganzeJahre(cents, f.p, f.q, jahre))
                    << cents << " " << jahre;
            }
}

TEST(Kaufkraft, FractionalYearsAndExactHalves)
{
    const Kaufkraft k44({44, 0}); // a half year: 1.2
    EXPECT_EQ(k44.heute(120'000, 6), 100'000);
    EXPECT_EQ(k44.heute(3, 6), 3);   // 2.5 cents: the half goes up
    EXPECT_EQ(k44.heute(9, 6), 8);   // 7.5
    EXPECT_EQ(k44.heute(15, 18), 9); // 15 / 1.728 = 8.68
    const Kaufkraft k331({331, 1});  // a third of a year: 1.1
    EXPECT_EQ(k331.heute(1100, 4), 1000);
    EXPECT_EQ(k331.heute(11, 4), 10);
    EXPECT_EQ(k331.heute(121'000'000, 8), 100'000'000);
    // A hundred years at 1000 % and the largest capital: still exact, still quick.
    EXPECT_EQ(Kaufkraft({1000, 0}).heute(100'000'000'000'000, 1200), 0);
    EXPECT_EQ(Kaufkraft({0, 0}).heute(12345, 1211), 12345);
}

} // namespace
} // namespace pv::test
