// The 6-byte store: byte images, ties away from zero with carry, the edges
// of its range and the exact load.

#include <gtest/gtest.h>

#include <cmath>

#include "edit.h"
#include "long_double.h"
#include "parse.h"
#include "real6.h"
#include "test_helpers.h"

namespace pv {
namespace {

using test::faultVon;
using test::geparst;

Extended zweiHoch(int e)
{
    return test::ext(std::ldexp(1.0L, e));
}

struct Bild {
    Extended x;
    const char* bytes;
};

class Real6Bild : public testing::TestWithParam<Bild> {};

TEST_P(Real6Bild, StoresTheseBytes)
{
    EXPECT_EQ(Real6(GetParam().x).hex(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Werte, Real6Bild,
    testing::Values(
        // The values the reset stores.
        Bild{0, "00 00 00 00 00 00"}, Bild{2, "82 00 00 00 00 00"}, Bild{6, "83 00 00 00 00 40"},
        Bild{100, "87 00 00 00 00 48"}, Bild{10000, "8E 00 00 00 40 1C"}, Bild{100000, "91 00 00 00 50 43"},
        Bild{geparst("666.67"), "8A AE 47 E1 AA 26"}, Bild{-Extended(2), "82 00 00 00 00 80"},
        Bild{-Extended(0), "00 00 00 00 00 00"}, // no negative zero
        // Exactly half a unit of the 40th bit rounds away from zero, not to even.
        Bild{Extended(1) + zweiHoch(-40), "81 01 00 00 00 00"},
        Bild{-(Extended(1) + zweiHoch(-40)), "81 01 00 00 00 80"},
        Bild{Extended(1) + zweiHoch(-40) - zweiHoch(-63), "81 00 00 00 00 00"},
        // A carry out of the significand raises the exponent.
        Bild{Extended(2) - zweiHoch(-40), "82 00 00 00 00 00"},
        Bild{-(Extended(2) - zweiHoch(-40)), "82 00 00 00 00 80"},
        // The ends of the range.
        Bild{zweiHoch(-128), "01 00 00 00 00 00"},
        Bild{zweiHoch(-128) - zweiHoch(-169), "01 00 00 00 00 00"}, // rounds up into the range
        Bild{zweiHoch(-128) - zweiHoch(-168), "00 00 00 00 00 00"},
        Bild{test::ext(-1e-39L), "00 00 00 00 00 00"}, // too small: 0, sign lost
        Bild{test::ext(1e-39L), "00 00 00 00 00 00"}, Bild{Extended::ausBits({1, 0}), "00 00 00 00 00 00"},
        Bild{zweiHoch(127) - zweiHoch(87), "FF FF FF FF FF 7F"},
        Bild{zweiHoch(127) - zweiHoch(86) - zweiHoch(63), "FF FF FF FF FF 7F"},
        Bild{test::ext(1.7e38L), "FF 67 3C 9E C9 7F"}));

TEST(Real6, AStoreBeyondTheRangeFaultsAndLeavesTheDestination)
{
    Real6 ziel(Extended(6));
    for (const Extended x : {test::ext(1.71e38L), -test::ext(1.71e38L), zweiHoch(127),
                             zweiHoch(127) - zweiHoch(87) + zweiHoch(86)}) {
        EXPECT_EQ(faultVon([&] { ziel = Real6(x); }), FaultKind::Ueberlauf) << zuDouble(x);
        EXPECT_EQ(ziel.hex(), "83 00 00 00 00 40");
    }
}

TEST(Real6, LoadIsExactAndStoreOfALoadGivesTheSameBytes)
{
    for (const Real6 r : {Real6(geparst("666.67")), Real6(geparst("-0.01")), Real6(zweiHoch(-128)),
                          Real6::ausBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}) {
        EXPECT_EQ(Real6(r), r) << r.hex();
    }
    EXPECT_EQ(Extended(Real6(geparst("666.67"))).bits(), test::ext(0x1.4d55c28f5cp+9L).bits());
    EXPECT_EQ(Extended(Real6::ausBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})).bits(),
              test::ext(std::ldexp(1.0L, 127) - std::ldexp(1.0L, 87)).bits());
    // Exponent byte 0 means zero whatever the other bytes hold.
    EXPECT_EQ(Extended(Real6::ausBytes({0x00, 0x12, 0x34, 0x56, 0x78, 0x9A})), Extended(0));
}

TEST(Real6, StoringLosesDigitsBeyondTwelve)
{
    // About 1.0049999999992 once stored.
    const Extended gespeichert = Real6(geparst("1.005"));
    EXPECT_LT(gespeichert, geparst("1.005"));
    EXPECT_NEAR(zuDouble(gespeichert), 1.0049999999992, 1e-13);
}

} // namespace
} // namespace pv
