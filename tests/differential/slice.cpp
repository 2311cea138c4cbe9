/*
 * Drives the reference comparisons. runSweeps walks fixed boundary inputs and runRandom walks
 * seeded random ones. Each input goes through a check function from compare.h, whose returned text
 * Report::record counts under a conversion label; an empty text means agreement.
 */
#include "slice.h"

#include <cmath>

#include "compare.h"
#include "inputs.h"

namespace pv::diff {

namespace {

// Each value is tried with both signs, so it counts twice under each label.
void storeAndFormat(Report& r, long double x)
{
    for (long double v : {x, -x}) {
        r.record("Real6 store", checkReal6Store(v));
        r.record("format", checkFormat(v));
    }
}

// Each char becomes one char16_t, which is enough for the ASCII texts used here.
std::u16string widen(const std::string& s)
{
    return std::u16string(s.begin(), s.end());
}

// Every text of up to `length` characters over `alphabet`.
template <class F> void everyText(const std::string& alphabet, std::size_t length, F&& f)
{
    std::u16string t;
    f(t);
    std::vector<std::size_t> index;
    for (std::size_t n = 1; n <= length; ++n) {
        index.assign(n, 0);
        for (;;) {
            t.clear();
            for (std::size_t i : index)
                t += static_cast<char16_t>(alphabet[i]);
            f(t);
            std::size_t k = n;
            // Raises the last index and carries leftwards; once every position has wrapped, k is 0
            // and this length is done.
            while (k > 0 && ++index[k - 1] == alphabet.size())
                index[--k] = 0;
            if (k == 0)
                break;
        }
    }
}

// Overflow and underflow both leave the six bytes zero.
ref::Bytes6 stored(long double x)
{
    return ref::real6(x).bytes;
}

} // namespace

void runSweeps(Report& r, bool full)
{
    // Powers of two and their neighbours: every exponent of the 6-byte range
    // (full: of the extended range), each 8 units either side.
    const int twoLo = full ? -16445 : -140, twoHi = full ? 16383 : 140;
    for (int e = twoLo; e <= twoHi; ++e)
        for (int step = -8; step <= 8; ++step)
            storeAndFormat(r, nudge(std::ldexp(1.0L, e), step));

    // Powers of ten and their neighbours.
    const int tenLo = full ? -4950 : -45, tenHi = full ? 4932 : 60;
    for (int k = tenLo; k <= tenHi; ++k) {
        mpz_class ten;
        mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(k)));
        // zehnHoch takes only k >= 0, so a negative k uses 1 / 10^|k>, rounded once.
        const long double p = k >= 0 ? ref::zehnHoch(k) : *ref::aufExtended(mpq_class(mpz_class(1), ten));
        for (int step = -3; step <= 3; ++step)
            storeAndFormat(r, nudge(p, step));
    }

    // Whole cents and half cents, as extended values and as stored; the
    // stored ones also through the cent rounding.
    const long cents = full ? 3000000 : 30000;
    // c is n cents and h is the half cent above it: n = 3 gives 0.03 and 0.035, each rounded to
    // extended.
    for (long n = 0; n <= cents; ++n) {
        const long double c = *ref::aufExtended(mpq_class(n, 100));
        const long double h = *ref::aufExtended(mpq_class(2 * n + 1, 200));
        storeAndFormat(r, c);
        storeAndFormat(r, h);
        for (long double v : {c, h, -c, -h})
            r.record("cents", checkCents(stored(v)));
    }
    // The top of the cent rounding's range.
    for (long n = 2147483600; n <= 2147483650; ++n)
        for (long double v :
             {*ref::aufExtended(mpq_class(n, 100)), *ref::aufExtended(mpq_class(2 * n + 1, 200))})
            for (long double s : {v, -v}) {
                r.record("cents", checkCents(stored(s)));
                // s * 100 is computed in native long double arithmetic before the check.
                r.record("rounding", checkRounding(s * 100));
            }

    // Halves around zero and the ends of the 32-bit range.
    for (long n = -2050; n <= 2050; ++n)
        for (long double x : {n + 0.5L, nudge(n + 0.5L, 1), nudge(n + 0.5L, -1), static_cast<long double>(n)})
            r.record("rounding", checkRounding(x));
    // These values straddle 2^31, where the int32 range ends.
    for (long long n = 2147483640LL; n <= 2147483650LL; ++n)
        for (long double x : {n + 0.5L, nudge(n + 0.5L, 1), nudge(n + 0.5L, -1), static_cast<long double>(n)})
            for (long double s : {x, -x})
                r.record("rounding", checkRounding(s));

    // Every short text.
    everyText("0123456789.eE+- ", full ? 4 : 3,
              [&](const std::u16string& t) { r.record("decimal parse", checkDecimalParse(t)); });
    // Longer texts over few letters reach digit runs and rounding carries that the sixteen-letter
    // sweep cannot reach.
    everyText("01.9", full ? 10 : 7,
              [&](const std::u16string& t) { r.record("decimal parse", checkDecimalParse(t)); });
    // 'a' and 'F' are hexadecimal digits after '$'; 'x' is never valid.
    everyText("09$-+ aFx", full ? 5 : 3,
              [&](const std::u16string& t) { r.record("whole-number parse", checkWholeParse(t)); });
    for (const char* t : {"1e4000",
                          "1e-4000",
                          "1e4932",
                          "1e4933",
                          "1.18973149535723176502e4932",
                          "1.18973149535723176503e4932",
                          "3.6e-4951",
                          "3.7e-4951",
                          "1e-4951",
                          "1e-4952",
                          "1e5000",
                          "1e-5000",
                          "0e99999",
                          "1.7e38",
                          "1.71e38",
                          "1e-39",
                          "666.67",
                          "1.005",
                          "21474836.475",
                          "3221225472",
                          "99999999999999999999",
                          "18446744073709551615",
                          "18446744073709551616",
                          "36893488147419103231",
                          ".",
                          "12.",
                          "-12.",
                          "1e",
                          "1e+",
                          "1,5",
                          "$10",
                          "-",
                          " ",
                          "+5"})
        r.record("decimal parse", checkDecimalParse(widen(t)));

    // Powers as the calculators take them.
    for (unsigned e = 0; e <= (full ? 1200u : 320u); ++e) {
        // The base 1 + 6/1200 is formed in long double and then narrowed to double.
        r.record("Potenz", checkPower(10.0, static_cast<std::uint16_t>(e)));
        r.record("Potenz",
                 checkPower(static_cast<double>(1.0L + 6.0L / 1200.0L), static_cast<std::uint16_t>(e)));
    }
    // Signed zeros, ±1 and 0.5, each with small exponents and with 65535, the largest uint16
    // exponent.
    for (double b : {0.0, -0.0, 1.0, -1.0, 0.5})
        for (unsigned e : {0u, 1u, 2u, 3u, 65535u})
            r.record("Potenz", checkPower(b, static_cast<std::uint16_t>(e)));
}

// The same seed gives the same inputs. Each round makes seven checks, and every eighth round adds
// a power check. x feeds three checks, while the load and cent checks each draw their own bytes.
void runRandom(Report& r, std::uint64_t seed, std::uint64_t rounds)
{
    Rng rng(seed);
    for (std::uint64_t i = 0; i < rounds; ++i) {
        const long double x = randomExtended(rng);
        r.record("Real6 store", checkReal6Store(x));
        r.record("format", checkFormat(x));
        r.record("rounding", checkRounding(x));
        r.record("Real6 load", checkReal6Load(randomReal6Bytes(rng)));
        r.record("cents", checkCents(randomReal6Bytes(rng)));
        r.record("decimal parse", checkDecimalParse(randomDecimalText(rng)));
        r.record("whole-number parse", checkWholeParse(randomWholeText(rng)));
        if (i % 8 == 0) {
            const double base = randomPowerBase(rng);
            r.record("Potenz", checkPower(base, randomPowerExponent(rng)));
        }
    }
}

} // namespace pv::diff
