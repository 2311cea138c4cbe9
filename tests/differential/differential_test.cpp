// The toolkit's conversions against the exact reference: first the
// reference itself against worked values, then the boundary sweeps and a
// seeded random slice. The long run is pennaventa-differential.

#include <gtest/gtest.h>

#include <cmath>

#include "compare.h"
#include "long_double.h"
#include "reference.h"
#include "slice.h"

namespace pv::diff {
namespace {

std::u16string u(const char* s)
{
    // Widens each byte to one UTF-16 code unit, so the worked texts must stay ASCII. The length
    // stops at the first NUL.
    return std::u16string(s, s + std::char_traits<char>::length(s));
}

// The reference must be right on its own, or agreeing with it proves nothing.
TEST(Reference, ParsesTheWorkedTexts)
{
    // One worked case: the text, the value ref::dezimal must produce, and the code it must report.
    struct Fall {
        const char* text;
        long double wert;
        int code;
    };
    // The code is the 1-based position where parsing stopped, and 0 means accepted. For example,
    // "12abc" stops at 'a' and reports 3, and "12." reports 4, one past its end. The value is
    // whatever was accumulated before the stop.
    const Fall faelle[] = {{"", 0, 1},         {".", 0, 2},     {"12.", 12, 4},    {".5", 0.5L, 0},
                           {"12.5", 12.5L, 0}, {"007", 7, 0},   {" 7", 7, 0},      {"7 ", 7, 2},
                           {"1.2.3", 12, 4},   {"1,5", 1, 2},   {"abc", 0, 1},     {"12abc", 12, 3},
                           {"1.5abc", 15, 4},  {"-12.", 12, 5}, {"+5", 5, 0},      {"1e3", 1000, 0},
                           {"1E+3", 1000, 0},  {"1e", 1, 3},    {"-0.5", -0.5L, 0}};
    // None of these cases may set a fault. Overflow is checked on its own afterwards.
    for (const Fall& f : faelle) {
        const ref::Parse p = ref::dezimal(u(f.text));
        EXPECT_FALSE(p.fault) << f.text;
        EXPECT_EQ(p.wert, f.wert) << f.text;
        EXPECT_EQ(p.fehlercode, f.code) << f.text;
    }
    EXPECT_EQ(ref::dezimal(u("1e5000")).fault, FaultKind::Ueberlauf);
    // Literals wider than the extended format (a quad) compare as rounded to it.
    EXPECT_EQ(test::ext(ref::dezimal(u("0.1")).wert).bits(), test::ext(0.1L).bits());
    // Bit patterns are compared rather than values, so a result that is equal but differently
    // encoded would still fail.
    EXPECT_EQ(test::ext(ref::dezimal(u("1e-4000")).wert).bits(), test::ext(1e-4000L).bits());
    // EXPECT_EQ cannot tell -0 from +0, so the sign of "-0" is checked directly.
    EXPECT_TRUE(std::signbit(ref::dezimal(u("-0")).wert));
}

TEST(Reference, ParsesWholeNumbers)
{
    struct Fall {
        const char* text;
        std::int32_t wert;
        int code;
    };
    // Out-of-range decimals keep their wrapped or last value with a position code. For example,
    // "2147483648" wraps to INT32_MIN and reports 11, one past its ten digits. Hex wraps silently
    // into two's complement, so "$FFFFFFFF" gives -1 with code 0.
    const Fall faelle[] = {{"05", 5, 0},
                           {"", 0, 1},
                           {"1a", 1, 2},
                           {"-1", -1, 0},
                           {"$ff", 255, 0},
                           {"-$10", 16, 0},
                           {"2147483647", 2147483647, 0},
                           {"-2147483648", INT32_MIN, 0},
                           {"2147483648", INT32_MIN, 11},
                           {"21474836470", 2147483647, 11},
                           {"$FFFFFFFF", -1, 0},
                           {"$", 0, 2},
                           {" -", 0, 3}};
    for (const Fall& f : faelle) {
        const ref::Ganz g = ref::ganzzahl(u(f.text));
        EXPECT_EQ(g.wert, f.wert) << f.text;
        EXPECT_EQ(g.fehlercode, f.code) << f.text;
    }
}

TEST(Reference, StoresSixByteValues)
{
    const ref::Bytes6 b66667 = {0x8A, 0xAE, 0x47, 0xE1, 0xAA, 0x26};
    EXPECT_EQ(ref::real6(ref::dezimal(u("666.67")).wert).bytes, b66667);
    EXPECT_EQ(ref::real6(100000).bytes, (ref::Bytes6{0x91, 0, 0, 0, 0x50, 0x43}));
    EXPECT_EQ(ref::real6(6).bytes, (ref::Bytes6{0x83, 0, 0, 0, 0, 0x40}));
    EXPECT_FALSE(ref::real6(1.7e38L).ueberlauf);
    EXPECT_TRUE(ref::real6(1.71e38L).ueberlauf);
    // A tiny negative value stores as six zero bytes, with no overflow flag and no sign kept.
    EXPECT_EQ(ref::real6(-1e-39L).bytes, ref::Bytes6{});
    // The highest dropped bit alone rounds up, away from zero.
    EXPECT_EQ(ref::real6Wert(ref::real6(1.0L + 0x1p-40L).bytes), mpq_class(1) + mpq_class(1, 1L << 39));
    EXPECT_EQ(ref::real6Wert(ref::real6(-(1.0L + 0x1p-40L)).bytes), -(mpq_class(1) + mpq_class(1, 1L << 39)));
    // 2 - 2^-41 rounds up and carries into the exponent, giving exactly 2.
    EXPECT_EQ(ref::real6Wert(ref::real6(2.0L - 0x1p-41L).bytes), 2);
}

TEST(Reference, FormatsTheWorkedValues)
{
    struct Fall {
        long double x;
        const char* text;
    };
    // Exact binary ties round away from zero here: 0.125 gives "0.13" and -0.625 gives "-0.63".
    // From 1e37 the output switches to one decimal and a four-digit exponent, with a leading space
    // in place of a plus sign.
    const Fall faelle[] = {{0, "0.00"},
                           {-0.001L, "-0.00"},
                           {0.125L, "0.13"},
                           {0.375L, "0.38"},
                           {-0.625L, "-0.63"},
                           {9.999L, "10.00"},
                           {-2.5L, "-2.50"},
                           {12345.67L, "12345.67"},
                           {1e20L, "100000000000000000000.00"},
                           {2.5e37L, " 2.5E+0037"},
                           {1.06e37L, " 1.1E+0037"},
                           {1.04e37L, " 1.0E+0037"},
                           {-1.0599e37L, "-1.1E+0037"},
                           {0.005L, "0.01"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(ref::zweiDezimalen(f.x), u(f.text)) << f.text;
    // 1.005 taken through the 6-byte store gives "1.00", while the extended value parsed from the
    // same text gives "1.01". The store's rounding alone changes the cents.
    const long double r1005 = static_cast<long double>(
        *ref::aufExtended(ref::real6Wert(ref::real6(ref::dezimal(u("1.005")).wert).bytes)));
    EXPECT_EQ(ref::zweiDezimalen(r1005), u("1.00"));
    EXPECT_EQ(ref::zweiDezimalen(ref::dezimal(u("1.005")).wert), u("1.01"));
}

TEST(Reference, RoundsToCentsAndWholeNumbers)
{
    // Stores x as 6 bytes, rounds that to cents, and formats the result, or yields "fault".
    const auto cents = [](long double x) {
        const ref::Cents c = ref::aufCents(ref::real6(x).bytes);
        return c.fault
                   ? u("fault")
                   : ref::zweiDezimalen(static_cast<long double>(*ref::aufExtended(ref::real6Wert(c.bytes))));
    };
    // Cent rounding sends ties to even, so 0.125 gives 0.12 here but 0.13 in formatting.
    // Whole-number rounding does the same: 2.5 goes to 2 and 3.5 to 4.
    EXPECT_EQ(cents(0.125L), u("0.12"));
    EXPECT_EQ(cents(0.375L), u("0.38"));
    // 21474836.47 is INT32_MAX cents. One cent more must fault.
    EXPECT_EQ(cents(21474836.47L), u("21474836.47"));
    EXPECT_EQ(cents(21474836.48L), u("fault"));
    EXPECT_EQ(ref::rundeGanzzahl(2.5L), 2);
    EXPECT_EQ(ref::rundeGanzzahl(3.5L), 4);
    EXPECT_EQ(ref::rundeGanzzahl(-2.5L), -2);
    EXPECT_EQ(ref::rundeGanzzahl(2147483647.4L), 2147483647);
    // An empty result means the value falls outside the 32-bit range.
    EXPECT_FALSE(ref::rundeGanzzahl(2147483647.5L));
    EXPECT_EQ(ref::schneideGanzzahl(-2147483648.9L), INT32_MIN);
    EXPECT_EQ(ref::schneideGanzzahl(2.9L), 2);
    EXPECT_FALSE(ref::schneideGanzzahl(2147483648.0L));
    // 0^0 is taken as 1. 10^309 exceeds the double range, so its result is empty.
    EXPECT_EQ(ref::potenz(0, 0), 1.0);
    EXPECT_EQ(ref::potenz(0, 3), 0.0);
    EXPECT_TRUE(ref::potenz(10, 308));
    EXPECT_FALSE(ref::potenz(10, 309));
}

TEST(Differential, BoundarySweeps)
{
    Report r;
    // Passing false selects the reduced sweep ranges. The summary is printed even when the test
    // passes.
    runSweeps(r, false);
    EXPECT_EQ(r.mismatches, 0u) << r.summary();
    std::cout << r.summary();
}

TEST(Differential, SeededRandomSlice)
{
    Report r;
    // A fixed seed makes any mismatch replayable with pennaventa-differential --seed.
    runRandom(r, 20020505, 20000);
    EXPECT_EQ(r.mismatches, 0u) << r.summary();
    std::cout << r.summary();
}

} // namespace
} // namespace pv::diff
