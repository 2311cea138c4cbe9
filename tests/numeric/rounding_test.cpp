// Roundings to whole numbers and cents, and Potenz with its double rounding
// after every product.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "edit.h"
#include "format.h"
#include "parse.h"
#include "rounding.h"
#include "test_helpers.h"

namespace pv {
namespace {

using test::faultVon;
using test::geparst;

TEST(RundeGanzzahl, HalvesGoToTheEvenNeighbour)
{
    const struct {
        const char* x;
        std::int32_t n;
    } faelle[] = {{"2.5", 2},
                  {"3.5", 4},
                  {"-2.5", -2},
                  {"-3.5", -4},
                  {"0.5", 0},
                  {"2.4", 2},
                  {"2.6", 3},
                  {"-0.4", 0},
                  {"2147483647.4", 2147483647},
                  {"-2147483648.5", -2147483647 - 1}};
    for (const auto& f : faelle)
        EXPECT_EQ(rundeGanzzahl(geparst(f.x)), f.n) << f.x;
}

TEST(RundeGanzzahl, ResultsBeyond32BitsAreInvalid)
{
    for (const char* x : {"2147483647.5", "-2147483648.6", "2147483648", "1e30"})
        EXPECT_EQ(faultVon([&] { return rundeGanzzahl(geparst(x)); }), FaultKind::Ungueltig) << x;
}

TEST(SchneideGanzzahl, CutsTowardsZeroWithin32Bits)
{
    EXPECT_EQ(schneideGanzzahl(geparst("2.9")), 2);
    EXPECT_EQ(schneideGanzzahl(geparst("-2.9")), -2);
    EXPECT_EQ(schneideGanzzahl(geparst("2147483647.9")), 2147483647);
    EXPECT_EQ(schneideGanzzahl(geparst("-2147483648.9")), -2147483647 - 1);
    EXPECT_EQ(faultVon([] { return schneideGanzzahl(geparst("2147483648")); }), FaultKind::Ungueltig);
    EXPECT_EQ(faultVon([] { return schneideGanzzahl(geparst("-2147483649")); }), FaultKind::Ungueltig);
}

TEST(AufCentsGerundet, HalfCentsGoToTheEvenCent)
{
    const struct {
        const char* v;
        const char* text;
    } faelle[] = {{"0.125", "0.12"},
                  {"0.375", "0.38"},
                  {"-0.125", "-0.12"},
                  {"666.665", "666.67"},
                  {"1.005", "1.00"},
                  {"0.004", "0.00"},
                  {"21474836.47", "21474836.47"},
                  {"-21474836.48", "-21474836.48"},
                  {"-21474836.485", "-21474836.48"},
                  {"100000", "100000.00"}};
    for (const auto& f : faelle) {
        const Real6 c = aufCentsGerundet(Real6(geparst(f.v)));
        EXPECT_EQ(utf8(zweiDezimalen(c)), f.text) << f.v;
        // Already whole cents: rounding again changes no bit.
        EXPECT_EQ(aufCentsGerundet(c), c) << f.v;
    }
}

TEST(AufCentsGerundet, BeyondThe32BitCentRangeFaultsAndTheValueStays)
{
    for (const char* v : {"21474836.475", "-21474836.49", "1e12"}) {
        Real6 wert(geparst(v));
        const Real6 vorher = wert;
        EXPECT_EQ(faultVon([&] { wert = aufCentsGerundet(wert); }), FaultKind::Ungueltig) << v;
        EXPECT_EQ(wert, vorher);
    }
}

TEST(Potenz, MultipliesExponentTimes)
{
    for (const double basis : {0.0, 5.0, -3.0, DBL_MAX, 1e-300})
        EXPECT_EQ(Potenz(basis, 0), 1.0) << basis;
    EXPECT_EQ(Potenz(0.0, 1), 0.0);
    EXPECT_EQ(Potenz(0.0, 65535), 0.0);
    EXPECT_EQ(Potenz(-2.0, 3), -8.0);
    EXPECT_EQ(Potenz(1.0, 65535), 1.0);
}

TEST(Potenz, RoundsEveryProductFirstToExtendedThenToDouble)
{
    // For these bases the exact square lies so close to the middle between two
    // doubles that the extended rounding decides the direction: a product
    // rounded to double directly gives the other neighbour.
    EXPECT_EQ(Potenz(0x1.32e59b896dbfap+0, 2), 0x1.6fe9b5c42cbc2p+0);
    EXPECT_EQ(Potenz(0x1.817cad40b358p+0, 2), 0x1.223c1eea73ae8p+1);
    EXPECT_EQ(Potenz(0x1.32e59b896dbfap+0, 3), 0x1.b90f56dc18cedp+0);
    EXPECT_EQ(Potenz(0x1.817cad40b358p+0, 3), 0x1.b509c4098cc97p+1);
    // These squares lie exactly halfway between two extended values: ties to
    // even there, then to nearest double, which a tie rounded up would miss.
    EXPECT_EQ(Potenz(0x1.00000401p+0, 2), 0x1.00000802001p+0);
    EXPECT_EQ(Potenz(0x1.00000bffp+0, 2), 0x1.000017fe008fep+0);
}

TEST(Potenz, OverflowFaultsAndUnderflowIsSilent)
{
    const double p308 = Potenz(10.0, 308);
    EXPECT_TRUE(std::isfinite(p308));
    EXPECT_NEAR(p308 / 1e308, 1.0, 1e-14);
    EXPECT_EQ(faultVon([] { return Potenz(10.0, 309); }), FaultKind::Ueberlauf);
    EXPECT_EQ(faultVon([] { return Potenz(-10.0, 309); }), FaultKind::Ueberlauf);
    EXPECT_EQ(Potenz(1e-200, 2), 0.0);
    const double denormal = Potenz(1e-160, 2);
    EXPECT_GT(denormal, 0.0);
    EXPECT_LT(denormal, DBL_MIN);
}

TEST(Potenz, IsItsStepsOverTheLongestRuns)
{
    // Potenz runs its loop in the back end's own registers; each step must
    // still be the product in the extended format rounded to double, over
    // every one of 65535 steps, up to the step that overflows.
    struct Fall {
        double basis;
        std::uint16_t exponent;
    };
    for (const Fall f : {Fall{1.0000001, 65535}, Fall{0.9999999, 65535}, Fall{1.0005, 65535},
                         Fall{-1.00001, 65535}, Fall{0x1.32e59b896dbfap+0, 2000}, Fall{1.01, 65535},
                         Fall{-1.01, 65535}, Fall{0.99, 65535}, Fall{1e-3, 200}}) {
        auto schritte = [f] {
            double r = 1.0;
            const Extended b = Extended::ausDouble(f.basis);
            for (std::uint16_t i = 0; i < f.exponent; ++i)
                r = zuDouble(Extended::ausDouble(r) * b);
            return r;
        };
        const auto erwartet = faultVon(schritte);
        EXPECT_EQ(faultVon([f] { return Potenz(f.basis, f.exponent); }), erwartet) << f.basis;
        if (!erwartet) {
            EXPECT_EQ(Potenz(f.basis, f.exponent), schritte()) << f.basis << "^" << f.exponent;
        }
    }
}

} // namespace
} // namespace pv
