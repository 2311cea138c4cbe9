/*
 * Compares production number routines with ref:: counterparts on one input at a time. A check
 * returns an empty string when both agree and otherwise a single-line message with the input, the
 * value obtained and the value expected. A fault counts as agreement only when the reference
 * expects a fault of the same kind. Several checks also test the result against an exact GMP
 * rational, for example that a parse gives the nearest extended value or that formatted text
 * matches the value rounded to hundredths. The describe overloads render extended values, six-byte
 * images and UTF-16 text for these messages.
 */
#include "compare.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "format.h"
#include "long_double.h"
#include "parse.h"
#include "real6.h"
#include "rounding.h"

namespace pv::diff {

namespace {

// The same extended value, the sign of zero included.
bool sameBits(long double a, long double b)
{
    // Comparing bits, unlike ==, tells +0 from -0 and counts two NaNs with identical bits as
    // equal.
    return test::ext(a).bits() == test::ext(b).bits();
}

std::string faultName(FaultKind k)
{
    switch (k) {
    case FaultKind::Ungueltig:
        return "fault(invalid)";
    case FaultKind::DivisionDurchNull:
        return "fault(division)";
    case FaultKind::Ueberlauf:
        return "fault(overflow)";
    }
    // Reached only for a value outside the three listed kinds.
    return "fault(?)";
}

std::string narrow(std::u16string_view t)
{
    std::string s;
    for (char16_t c : t)
        s += c < 0x80 ? static_cast<char>(c) : '?';
    return s;
}

// Nothing in the typeable grammar beyond 19 digits and 27 decimals: the
// conversion must then round once, to the extended value nearest to the
// decimal value.
bool singleRoundingApplies(std::u16string_view t, mpq_class& exact)
{
    // Accepts leading spaces, one optional sign, then digits with at most one point; anything else
    // returns false. Example: "-012.50" gives digits "01250", places 2, and exact -25/2.
    std::size_t i = 0;
    while (i < t.size() && t[i] == u' ')
        ++i;
    bool minus = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        minus = t[i++] == u'-';
    std::string digits;
    int places = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= u'0' && t[i] <= u'9') {
            digits += static_cast<char>(t[i]);
            places += point ? 1 : 0;
        } else if (t[i] == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Leading zeros do not count toward the 19 digits; an all-zero string leaves npos and passes.
    std::size_t significant = digits.find_first_not_of('0');
    // No digits at all, as in "." or "+", also returns false.
    if (digits.empty() || places > 27 ||
        (significant != std::string::npos && digits.size() - significant > 19))
        return false;
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(places));
    exact = mpq_class(mpz_class(digits, 10), ten);
    // A GMP rational built from numerator and denominator is not reduced automatically;
    // canonicalize is required before comparing or computing with it.
    exact.canonicalize();
    if (minus)
        exact = -exact;
    return true;
}

mpz_class floorOf(const mpq_class& q)
{
    mpz_class r;
    // fdiv rounds toward minus infinity, so -2.5 gives -3.
    mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return r;
}

std::string textOf(std::u16string_view t)
{
    return "\"" + narrow(t) + "\"";
}

} // namespace

std::string describe(long double x)
{
    const ExtendedBits b = test::ext(x).bits();
    const std::uint64_t sig = b.signifikand;
    const std::uint16_t se = b.vorzeichenExponent;
    char buf[96];
    // Sign and exponent as four hex digits, the 64-bit significand as sixteen, then the decimal
    // value to 21 significant digits.
    std::snprintf(buf, sizeof buf, "%04X %016llX (%.21Lg)", se, static_cast<unsigned long long>(sig), x);
    return buf;
}

std::string describe(const ref::Bytes6& b)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02X %02X %02X %02X %02X %02X", b[0], b[1], b[2], b[3], b[4], b[5]);
    return buf;
}

std::string describe(std::u16string_view t)
{
    std::string s = "\"";
    for (char16_t c : t) {
        if (c >= 0x20 && c < 0x7F) {
            s += static_cast<char>(c);
        } else {
            char buf[12];
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            s += buf;
        }
    }
    if (s.size() > 200)
        s = s.substr(0, 200) + "...(" + std::to_string(t.size()) + " chars)";
    return s + "\"";
}

std::string checkReal6Store(long double x)
{
    const ref::Store want = ref::real6(x);
    std::string got;
    try {
        const Real6 r{test::ext(x)};
        // The reference expects overflow, so any successful store is a mismatch.
        if (want.ueberlauf)
            return "Real6 store of " + describe(x) + ": stored " + describe(r.bytes()) +
                   ", expected overflow";
        if (r.bytes() != want.bytes)
            return "Real6 store of " + describe(x) + ": " + describe(r.bytes()) + ", expected " +
                   describe(want.bytes);
    } catch (const Fault& f) {
        if (!want.ueberlauf || f.kind() != FaultKind::Ueberlauf)
            return "Real6 store of " + describe(x) + ": " + faultName(f.kind()) + ", expected " +
                   describe(want.bytes);
    }
    return {};
}

std::string checkReal6Load(const ref::Bytes6& bytes)
{
    const long double got = test::ld(Real6::ausBytes(bytes).wert());
    const mpq_class want = ref::real6Wert(bytes);
    // The loaded value must equal the reference rational exactly, and a zero must not carry a
    // minus sign.
    if (ref::exakt(got) != want || (got == 0 && std::signbit(got)))
        return "Real6 load of " + describe(bytes) + ": " + describe(got);
    // A load stores back to the same bytes, except that every zero is six zero bytes.
    ref::Bytes6 canonical = bytes;
    // Any image whose first byte is 0 is expected back as six zero bytes, whatever the other five
    // bytes held.
    if (bytes[0] == 0)
        canonical = {};
    if (Real6(test::ext(got)).bytes() != canonical)
        return "Real6 load and store of " + describe(bytes) + " changes the bytes";
    return {};
}

std::string checkDecimalParse(std::u16string_view text)
{
    const ref::Parse want = ref::dezimal(text);
    // The code is preset to a recognisable pattern, so a parse that leaves it unwritten disagrees
    // with the reference's code.
    std::int32_t code = 0x5A5A5A5A;
    try {
        const long double got = test::ld(dezimalParse(text, code));
        if (want.fault)
            return "parse of " + describe(text) + ": " + describe(got) + ", expected " +
                   faultName(*want.fault);
        if (!sameBits(got, want.wert) || code != want.fehlercode)
            return "parse of " + describe(text) + ": " + describe(got) + " code " + std::to_string(code) +
                   ", expected " + describe(want.wert) + " code " + std::to_string(want.fehlercode);
    } catch (const Fault& f) {
        if (!want.fault || *want.fault != f.kind())
            return "parse of " + describe(text) + ": " + faultName(f.kind()) + ", expected " +
                   describe(want.wert) + " code " + std::to_string(want.fehlercode);
        // Both fault with the same kind: the nearest-value check below does not apply.
        return {};
    }
    mpq_class exact;
    // Runs only when the reference reports code 0 and the text fits the plain grammar. The sign of
    // a zero is taken from the reference, so "-0" is compared with negative zero.
    if (want.fehlercode == 0 && singleRoundingApplies(text, exact)) {
        const long double nearest = *ref::aufExtended(exact, exact == 0 && std::signbit(want.wert));
        if (!sameBits(nearest, want.wert))
            return "parse of " + describe(text) + " is not the nearest extended value " + describe(nearest);
    }
    return {};
}

std::string checkWholeParse(std::u16string_view text)
{
    const ref::Ganz want = ref::ganzzahl(text);
    std::int32_t code = 0x5A5A5A5A;
    const std::int32_t got = ganzzahlParse(text, code);
    if (got != want.wert || code != want.fehlercode)
        return "whole-number parse of " + describe(text) + ": " + std::to_string(got) + " code " +
               std::to_string(code) + ", expected " + std::to_string(want.wert) + " code " +
               std::to_string(want.fehlercode);
    return {};
}

std::string checkFormat(long double x)
{
    const std::u16string want = ref::zweiDezimalen(x);
    const std::u16string got = zweiDezimalen(test::ext(x));
    if (got != want)
        return "format of " + describe(x) + ": " + textOf(got) + ", expected " + textOf(want);
    // Below 10^15 every shown digit is |x| rounded to hundredths, halves
    // away from zero, unless |x| lies so close to a half hundredth that the
    // 18-digit image cannot tell.
    const mpq_class a = abs(ref::exakt(x));
    if (a < mpq_class(mpz_class("1000000000000000", 10))) {
        const mpq_class t = a * 100;
        const mpz_class whole = floorOf(t);
        const mpq_class frac = t - whole;
        const mpq_class distance = abs(mpq_class(frac - mpq_class(1, 2)));
        // Example: x = 2.5 gives t = 250, frac 0 and distance 1/2, far above a band of about
        // 3.5e-14, so the expected text is "2.50". For an x near 1.005, frac lies within the band
        // of 1/2, and the check is skipped.
        const mpq_class band =
            mpq_class(1, mpz_class("100000000000000", 10)) + t / mpz_class("10000000000000000", 10);
        if (distance > band) {
            // frac above 1/2 rounds up and below it rounds down; values within the band were
            // excluded above.
            const mpz_class hundredths = frac > mpq_class(1, 2) ? mpz_class(whole + 1) : whole;
            std::string s = hundredths.get_str();
            // Pads to at least three digits before inserting the point, so 7 hundredths becomes
            // "007" and then "0.07".
            if (s.size() < 3)
                s.insert(0, 3 - s.size(), '0');
            s.insert(s.size() - 2, ".");
            // Uses the sign bit, so x = -0.001 must show as "-0.00".
            if (std::signbit(x))
                s.insert(0, "-");
            if (narrow(got) != s)
                return "format of " + describe(x) + ": " + textOf(got) + " is not the value in hundredths " +
                       s;
        }
    }
    return {};
}

std::string checkCents(const ref::Bytes6& bytes)
{
    const ref::Cents want = ref::aufCents(bytes);
    try {
        const Real6 got = aufCentsGerundet(Real6::ausBytes(bytes));
        if (want.fault)
            return "cents of " + describe(bytes) + ": " + describe(got.bytes()) + ", expected " +
                   faultName(*want.fault);
        if (got.bytes() != want.bytes)
            return "cents of " + describe(bytes) + ": " + describe(got.bytes()) + ", expected " +
                   describe(want.bytes);
        // The stored cents show as exactly those cents.
        const mpq_class shown = ref::real6Wert(got.bytes()) * 100;
        // Rounds |shown| half up to whole cents. Example: a stored 1.234 gives 123.4, and
        // floor(123.9) = 123, so the text must read "1.23".
        mpz_class cents = floorOf(mpq_class(abs(shown) + mpq_class(1, 2)));
        std::string s = cents.get_str();
        if (s.size() < 3)
            s.insert(0, 3 - s.size(), '0');
        s.insert(s.size() - 2, ".");
        if (shown < 0)
            s.insert(0, "-");
        const std::string text = narrow(zweiDezimalen(got));
        if (text != s)
            return "cents of " + describe(bytes) + " show as " + text + ", not " + s;
    } catch (const Fault& f) {
        if (!want.fault || *want.fault != f.kind())
            return "cents of " + describe(bytes) + ": " + faultName(f.kind()) + ", expected " +
                   describe(want.bytes);
    }
    return {};
}

namespace {
// A rounding to a 32-bit whole number: the same number, or both fault.
template <class Ref, class Prod> std::string checkWhole(const char* what, long double x, Ref ref, Prod prod)
{
    // An empty reference result means the reference expects an invalid-operation fault.
    const std::optional<std::int32_t> want = ref(x);
    const std::string expected = want ? std::to_string(*want) : "fault(invalid)";
    try {
        const std::int32_t got = prod(test::ext(x));
        if (!want || *want != got)
            return std::string(what) + " of " + describe(x) + ": " + std::to_string(got) + ", expected " +
                   expected;
    } catch (const Fault& f) {
        // A production fault matches only when the reference has no value and the fault is of kind
        // Ungueltig.
        if (want || f.kind() != FaultKind::Ungueltig)
            return std::string(what) + " of " + describe(x) + ": " + faultName(f.kind()) + ", expected " +
                   expected;
    }
    return {};
}
} // namespace

std::string checkRounding(long double x)
{
    // Rounding is checked only if cutting agrees, so at most one message comes back.
    std::string r = checkWhole("cutting", x, ref::schneideGanzzahl, schneideGanzzahl);
    return r.empty() ? checkWhole("rounding", x, ref::rundeGanzzahl, rundeGanzzahl) : r;
}

std::string checkPower(double base, std::uint16_t exponent)
{
    const auto want = ref::potenz(base, exponent);
    const std::string what =
        "Potenz(" + describe(static_cast<long double>(base)) + ", " + std::to_string(exponent) + ")";
    try {
        const double got = Potenz(base, exponent);
        // memcmp compares bytes, so +0 and -0 differ here. An empty reference result means an
        // overflow fault is expected.
        if (!want || std::memcmp(&got, &*want, sizeof got) != 0)
            return what + ": " + describe(static_cast<long double>(got)) + ", expected " +
                   (want ? describe(static_cast<long double>(*want)) : "fault(overflow)");
    } catch (const Fault& f) {
        if (want || f.kind() != FaultKind::Ueberlauf)
            return what + ": " + faultName(f.kind()) + ", expected " +
                   (want ? describe(static_cast<long double>(*want)) : "fault(overflow)");
    }
    return {};
}

} // namespace pv::diff
