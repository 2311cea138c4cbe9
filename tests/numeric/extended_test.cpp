// The checked extended arithmetic: the three faults at the step that makes
// them, silent underflow, the rounding to double and the logarithm.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "extended.h"
#include "long_double.h"
#include "test_helpers.h"

namespace pv {
namespace {

using test::faultVon;

const Extended Groesste = Extended::ausBits({~std::uint64_t{0}, 0x7FFE});
const Extended Kleinste = Extended::ausBits({1, 0});

TEST(Extended, FaultsAtTheStepThatWouldLeaveTheRange)
{
    EXPECT_EQ(faultVon([] { return Groesste * Extended(2); }), FaultKind::Ueberlauf);
    EXPECT_EQ(faultVon([] { return Groesste + Groesste; }), FaultKind::Ueberlauf);
    EXPECT_EQ(faultVon([] { return -Groesste - Groesste; }), FaultKind::Ueberlauf);
    EXPECT_EQ(faultVon([] { return Groesste / Extended::Hundertstel; }), FaultKind::Ueberlauf);
    EXPECT_EQ(faultVon([] { return Extended(0) / Extended(0); }), FaultKind::Ungueltig);
    EXPECT_EQ(faultVon([] { return Extended(1) / Extended(0); }), FaultKind::DivisionDurchNull);
    EXPECT_EQ(faultVon([] { return Extended(-3) / -Extended(0); }), FaultKind::DivisionDurchNull);
}

TEST(Extended, UnderflowIsSilent)
{
    EXPECT_EQ(Kleinste * Extended::Hundertstel, Extended(0));
    EXPECT_GT(Kleinste * Extended(3) / Extended(2), Extended(0)); // a denormal, no fault
}

TEST(Extended, ConstantsAreTheNearestExtendedValues)
{
    // 1/d = M * 2^-(shift) with M the 64-bit significand: M must be 2^shift / d
    // rounded to nearest (none of these is a tie).
    const auto naechsterSignifikand = [](unsigned d, int shift) {
        const unsigned __int128 zaehler = static_cast<unsigned __int128>(1) << shift;
        return static_cast<std::uint64_t>((zaehler + d / 2) / d);
    };
    EXPECT_EQ(Extended::Hundertstel.signifikand(), naechsterSignifikand(100, 70));
    EXPECT_EQ(Extended::Hundertstel.binaerExponent(), -7);
    EXPECT_EQ(Extended::Zwoelftel.signifikand(), naechsterSignifikand(12, 67));
    EXPECT_EQ(Extended::Zwoelftel.binaerExponent(), -4);
    EXPECT_EQ(Extended::Zwoelfhundertstel.signifikand(), naechsterSignifikand(1200, 74));
    EXPECT_EQ(Extended::Zwoelfhundertstel.binaerExponent(), -11);
    EXPECT_EQ(Extended::Dreihundertsechzigstel.signifikand(), naechsterSignifikand(360, 72));
    EXPECT_EQ(Extended::Dreihundertsechzigstel.binaerExponent(), -9);
}

TEST(Extended, LnUsesLn2RoundedToNearest)
{
    // log2 2 = 1 exactly, so ln 2 shows the constant itself: ln 2 =
    // 0.B17217F7D1CF79AB C9E3... (hex), rounded up in its last bit.
    EXPECT_EQ(ln(Extended(2)).signifikand(), 0xB17217F7D1CF79ACULL);
    EXPECT_EQ(ln(Extended(2)).binaerExponent(), -1);
    EXPECT_EQ(ln(Extended(1)), Extended(0));
    EXPECT_EQ(ln(Extended(1024)), ln(Extended(2)) * Extended(10)); // one rounding of an exact product
    EXPECT_EQ(faultVon([] { return ln(Extended(0)); }), FaultKind::DivisionDurchNull);
    EXPECT_EQ(faultVon([] { return ln(Extended(-1)); }), FaultKind::Ungueltig);
}

TEST(Extended, ZuDoubleRoundsToNearestEvenAndFaultsBeyondTheDoubleRange)
{
    const Extended eins = Extended(1);
    const Extended halbesUlp = test::ext(std::ldexp(1.0L, -53));
    EXPECT_EQ(zuDouble(eins + halbesUlp), 1.0);
    EXPECT_EQ(zuDouble(eins + halbesUlp * Extended(3)), 1.0 + std::ldexp(1.0, -51));
    EXPECT_EQ(zuDouble(Extended::ausDouble(DBL_MAX) + test::ext(std::ldexp(1.0L, 969))), DBL_MAX);
    EXPECT_EQ(faultVon([] { return zuDouble(Extended::ausDouble(DBL_MAX) * Extended(2)); }),
              FaultKind::Ueberlauf);
    EXPECT_EQ(zuDouble(test::ext(1e-320L)), 1e-320); // a denormal double, no fault
    EXPECT_EQ(zuDouble(test::ext(1e-400L)), 0.0);
}

TEST(Extended, FaultMessagesEndWithAFullStop)
{
    EXPECT_EQ(Fault(FaultKind::Ungueltig).meldungstext(), "Fehler bei Gleitkomma-Operation.");
    EXPECT_EQ(Fault(FaultKind::DivisionDurchNull).meldungstext(), "Gleitkommadivision durch Null.");
    EXPECT_EQ(Fault(FaultKind::Ueberlauf).meldungstext(), "Überlauf bei Gleitkomma-Operation.");
}

} // namespace
} // namespace pv
