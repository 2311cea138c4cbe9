// The two parses of a field's text: value and failing position for typed,
// half-typed and pasted texts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "edit.h"
#include "long_double.h"
#include "parse.h"
#include "test_helpers.h"

namespace pv {
namespace {

struct DezimalFall {
    const char* text;
    long double wert;
    std::int32_t fehlercode;
};

class DezimalParse : public testing::TestWithParam<DezimalFall> {};

TEST_P(DezimalParse, GivesValueAndFailingPosition)
{
    const DezimalFall& f = GetParam();
    std::int32_t fehlercode = -1;
    const Extended v = dezimalParse(utf16(f.text), fehlercode);
    EXPECT_EQ(v.bits(), test::ext(f.wert).bits()) << f.text;
    EXPECT_FALSE(v.vorzeichenGesetzt()) << f.text;
    EXPECT_EQ(fehlercode, f.fehlercode) << f.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texte, DezimalParse,
    testing::Values(
        // What typing, emptying and pasting produce.
        DezimalFall{"", 0, 1}, DezimalFall{".", 0, 2}, DezimalFall{"12.", 12, 4}, DezimalFall{".5", 0.5L, 0},
        DezimalFall{"12.5", 12.5L, 0}, DezimalFall{"007", 7, 0}, DezimalFall{" 7", 7, 0},
        DezimalFall{"7 ", 7, 2}, DezimalFall{"1.2.3", 12, 4}, DezimalFall{"1,5", 1, 2},
        DezimalFall{"abc", 0, 1}, DezimalFall{"12abc", 12, 3}, DezimalFall{"1.5abc", 15, 4},
        DezimalFall{"-12.", 12, 5}, DezimalFall{"+5", 5, 0}, DezimalFall{"1e3", 1000, 0},
        DezimalFall{"1E+3", 1000, 0}, DezimalFall{"1e", 1, 3},
        // A failed parse keeps the digits read as one whole number, sign and scaling dropped.
        DezimalFall{"-12.5e", 125, 7}, DezimalFall{"1e+", 1, 4}, DezimalFall{"2.5e-x", 25, 6},
        DezimalFall{"-", 0, 2}, DezimalFall{"  ", 0, 3}, DezimalFall{" -", 0, 3}, DezimalFall{"1 000", 1, 2},
        // One rounding to the nearest extended value.
        DezimalFall{"0.1", 0.1L, 0}, DezimalFall{"666.67", 666.67L, 0}, DezimalFall{"1.005", 1.005L, 0},
        DezimalFall{"1234567890123456789", 1234567890123456789.0L, 0},
        DezimalFall{"0.000000000000000000000000001", 1e-27L, 0}, DezimalFall{"123.456e2", 12345.6L, 0},
        DezimalFall{"25e-3", 0.025L, 0},
        // Results below the extended range become 0.
        DezimalFall{"1e-5000", 0, 0}, DezimalFall{"1e-99999999999999", 0, 0}, DezimalFall{"0e99999", 0, 0}));

TEST(DezimalParse, NegatesOnlyAfterSuccess)
{
    std::int32_t fehlercode = -1;
    EXPECT_EQ(dezimalParse(u"-12.5", fehlercode).bits(), test::ext(-12.5L).bits());
    EXPECT_EQ(fehlercode, 0);
    EXPECT_TRUE(dezimalParse(u"-0", fehlercode).vorzeichenGesetzt());
}

TEST(DezimalParse, ValuesBeyondTheExtendedRangeFaultWithOverflow)
{
    std::int32_t fehlercode = 0;
    for (const char16_t* text : {u"1e5000", u"-1e5000", u"1.2e4932", u"1e99999999999", u"1e4933"}) {
        EXPECT_EQ(test::faultVon([&] { dezimalParse(text, fehlercode); }), FaultKind::Ueberlauf)
            << utf8(text);
    }
    EXPECT_TRUE(std::isfinite(test::ld(dezimalParse(u"1.18e4932", fehlercode))));
}

TEST(DezimalParse, LongPastedDigitStringsKeepTheirMagnitudeUnderHugeNegativeExponents)
{
    // 10^300 * 10^-5200 = 10^-4900 lies within the extended range although
    // the power itself does not.
    std::int32_t fehlercode = -1;
    const Extended v = dezimalParse(utf16("1" + std::string(300, '0') + "e-5200"), fehlercode);
    EXPECT_EQ(fehlercode, 0);
    EXPECT_NEAR(static_cast<double>(test::ld(v) / 1e-4900L), 1.0, 1e-15);
}

TEST(DezimalParse, ScalesInTheFixedOrderOfItsThreeFactors)
{
    // 10^-(p mod 32), then 10^-(32 * ...), then 10^-(512 * ...), each step rounded.
    std::int32_t fehlercode = -1;
    const Extended erwartet = Extended(7) / test::ext(1e21L) / test::ext(1e32L) / test::ext(1e512L);
    EXPECT_EQ(dezimalParse(u"7e-565", fehlercode).bits(), erwartet.bits());
    EXPECT_EQ(dezimalParse(u"7e565", fehlercode).bits(),
              (Extended(7) * test::ext(1e21L) * test::ext(1e32L) * test::ext(1e512L)).bits());
}

struct GanzzahlFall {
    const char* text;
    std::int32_t wert;
    std::int32_t fehlercode;
    std::uint16_t niedrige16; // what a whole-number field keeps
};

class GanzzahlParse : public testing::TestWithParam<GanzzahlFall> {};

TEST_P(GanzzahlParse, GivesValueAndFailingPosition)
{
    const GanzzahlFall& f = GetParam();
    std::int32_t fehlercode = -1;
    const std::int32_t n = ganzzahlParse(utf16(f.text), fehlercode);
    EXPECT_EQ(n, f.wert) << f.text;
    EXPECT_EQ(fehlercode, f.fehlercode) << f.text;
    EXPECT_EQ(static_cast<std::uint16_t>(n), f.niedrige16) << f.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texte, GanzzahlParse,
    testing::Values(
        GanzzahlFall{"", 0, 1, 0}, GanzzahlFall{"05", 5, 0, 5}, GanzzahlFall{"1a", 1, 2, 1},
        GanzzahlFall{"-1", -1, 0, 65535}, GanzzahlFall{" 7", 7, 0, 7}, GanzzahlFall{"7 ", 7, 2, 7},
        GanzzahlFall{"+12", 12, 0, 12}, GanzzahlFall{"-", 0, 2, 0}, GanzzahlFall{"1.5", 1, 2, 1},
        GanzzahlFall{"65536", 65536, 0, 0}, GanzzahlFall{"70000", 70000, 0, 4464},
        // "$" starts hexadecimal digits; a sign in front has no effect on them.
        GanzzahlFall{"$1F", 31, 0, 31}, GanzzahlFall{"$ff", 255, 0, 255}, GanzzahlFall{"-$10", 16, 0, 16},
        GanzzahlFall{"$", 0, 2, 0}, GanzzahlFall{"$G", 0, 2, 0}, GanzzahlFall{"$1g", 1, 3, 1},
        GanzzahlFall{"$FFFFFFFF", -1, 0, 65535}, GanzzahlFall{"$100000000", 0x10000000, 10, 0},
        // The 32-bit limits: a digit fails once n exceeds 214748364 before it,
        // a result outside the signed range fails behind the text.
        GanzzahlFall{"2147483647", 2147483647, 0, 65535}, GanzzahlFall{"-2147483648", -2147483647 - 1, 0, 0},
        GanzzahlFall{"2147483648", -2147483647 - 1, 11, 0}, GanzzahlFall{"-2147483649", -2147483647, 12, 1},
        GanzzahlFall{"2147483650", 214748365, 10, 0xCCCD},
        GanzzahlFall{"21474836470", 2147483647, 11, 65535}));

} // namespace
} // namespace pv
