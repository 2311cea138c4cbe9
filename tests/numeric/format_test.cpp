// Number to text: the two-decimal format with its decimal-image rounding,
// zero padding and scientific form; the whole-number format; cutting.

#include <gtest/gtest.h>

#include <limits>

#include "edit.h"
#include "format.h"
#include "parse.h"
#include "real6.h"
#include "test_helpers.h"

namespace pv {
namespace {

using test::geparst;

struct FormatFall {
    const char* eingabe;     // parsed: the extended value nearest to it
    const char* text;        // of that value
    const char* gespeichert; // of that value stored as a Real6
};

class ZweiDezimalen : public testing::TestWithParam<FormatFall> {};

TEST_P(ZweiDezimalen, FormatsValueAndStoredValue)
{
    const FormatFall& f = GetParam();
    const Extended x = geparst(f.eingabe);
    EXPECT_EQ(utf8(zweiDezimalen(x)), f.text) << f.eingabe;
    EXPECT_EQ(utf8(zweiDezimalen(Real6(x))), f.gespeichert) << f.eingabe;
}

INSTANTIATE_TEST_SUITE_P(
    Werte, ZweiDezimalen,
    testing::Values(
        FormatFall{"0", "0.00", "0.00"}, FormatFall{"12345.67", "12345.67", "12345.67"},
        FormatFall{"666.67", "666.67", "666.67"}, FormatFall{"-2.5", "-2.50", "-2.50"},
        FormatFall{"10", "10.00", "10.00"}, FormatFall{"16", "16.00", "16.00"},
        // Halves go away from zero on the decimal image; a stored value may lie below the half.
        FormatFall{"0.125", "0.13", "0.13"}, FormatFall{"0.375", "0.38", "0.38"},
        FormatFall{"-0.625", "-0.63", "-0.63"}, FormatFall{"0.005", "0.01", "0.01"},
        FormatFall{"1.005", "1.01", "1.00"}, FormatFall{"2.675", "2.68", "2.67"},
        FormatFall{"0.00499999999999999999", "0.01", "0.01"}, // a half on 17 decimals
        // The carry runs into the lead digit.
        FormatFall{"9.999", "10.00", "10.00"}, FormatFall{"9.995", "10.00", "9.99"},
        FormatFall{"99999999.995", "100000000.00", "99999999.99"},
        FormatFall{"999999999999999.995", "1000000000000000.00", "1000000000000000.00"},
        // A negative value that rounds to zero keeps its sign.
        FormatFall{"-0.001", "-0.00", "-0.00"}, FormatFall{"-0", "-0.00", "0.00"},
        // From 10^16 on the digits run out and "0" digits fill up to the cents.
        FormatFall{"12345678901234567.895", "12345678901234567.90", "12345678901231616.00"},
        FormatFall{"1e20", "100000000000000000000.00", "99999999999948619800.00"},
        FormatFall{"1e36", "1000000000000000000000000000000000000.00",
                   "999999999999966543000000000000000000.00"},
        // Scientific form beyond a decimal exponent of 35, with a leading blank.
        FormatFall{"5e36", " 5.0E+0036", " 5.0E+0036"}, FormatFall{"1.234e37", " 1.2E+0037", " 1.2E+0037"},
        FormatFall{"9.9999e36", " 1.0E+0037", " 1.0E+0037"}, FormatFall{"2.5e37", " 2.5E+0037", " 2.5E+0037"},
        FormatFall{"-2.5e37", "-2.5E+0037", "-2.5E+0037"}, FormatFall{"1.7e38", " 1.7E+0038", " 1.7E+0038"},
        FormatFall{"9.95e37", " 1.0E+0038", " 9.9E+0037"}, FormatFall{"-9.96e37", "-1.0E+0038", "-1.0E+0038"},
        // With a lead digit of 1 the two shown digits are rounded all the same.
        FormatFall{"1.06e37", " 1.1E+0037", " 1.1E+0037"},
        FormatFall{"1.04e37", " 1.0E+0037", " 1.0E+0037"}));

TEST(ZweiDezimalen, ScientificFormReachesTheEndOfTheExtendedRange)
{
    EXPECT_EQ(utf8(zweiDezimalen(geparst("1e4000"))), " 1.0E+4000");
    EXPECT_EQ(utf8(zweiDezimalen(Extended::ausBits({~std::uint64_t{0}, 0x7FFE}))), " 1.2E+4932");
    EXPECT_EQ(utf8(zweiDezimalen(Extended::ausBits({1, 0}))), "0.00");
}

TEST(GanzzahlText, DigitsWithSignAndNoPadding)
{
    EXPECT_EQ(ganzzahlText(0), u"0");
    EXPECT_EQ(ganzzahlText(7), u"7");
    EXPECT_EQ(ganzzahlText(65535), u"65535");
    EXPECT_EQ(ganzzahlText(-12), u"-12");
    EXPECT_EQ(ganzzahlText(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
}

TEST(Abgeschnitten, KeepsAtMostTheFirstCharacters)
{
    EXPECT_EQ(abgeschnitten(u"12345.67", 10), u"12345.67");
    EXPECT_EQ(abgeschnitten(u"100000000000000000000.00", 10), u"1000000000");
    EXPECT_EQ(abgeschnitten(u" 2.5E+0037", 5), u" 2.5E");
    EXPECT_EQ(abgeschnitten(u"7", 2), u"7");
}

} // namespace
} // namespace pv
