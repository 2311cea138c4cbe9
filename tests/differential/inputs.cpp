#include "inputs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "long_double.h"

namespace pv::diff {

long double fromBits(std::uint64_t significand, std::uint16_t signAndExponent)
{
    return test::ld(Extended::ausBits({significand, signAndExponent}));
}

namespace {
// One unit in the last place of the extended format, in magnitude.
ExtendedBits groesser(ExtendedBits b)
{
    if (b.exponentFeld() == 0x7FFE && b.signifikand == ~std::uint64_t{0})
        return b; // the largest value stays, as nextafter towards it does
    if (++b.signifikand == 0) {
        b.signifikand = std::uint64_t{1} << 63;
        ++b.vorzeichenExponent;
    } else if (b.exponentFeld() == 0 && b.signifikand == std::uint64_t{1} << 63) {
        ++b.vorzeichenExponent; // the largest subnormal becomes the smallest normal
    }
    return b;
}

ExtendedBits kleiner(ExtendedBits b)
{
    if (b.exponentFeld() >= 1 && b.signifikand == std::uint64_t{1} << 63) {
        --b.vorzeichenExponent;
        b.signifikand = b.exponentFeld() == 0 ? (std::uint64_t{1} << 63) - 1 : ~std::uint64_t{0};
    } else {
        --b.signifikand;
    }
    return b;
}
} // namespace

long double nudge(long double x, int steps)
{
    ExtendedBits b = test::ext(x).bits();
    for (int i = 0; i < std::abs(steps); ++i) {
        const bool aufwaerts = steps > 0;
        if (b.istNull())
            b = {1, static_cast<std::uint16_t>(aufwaerts ? 0 : ExtendedBits::VorzeichenBit)};
        else
            b = b.negativ() == aufwaerts ? kleiner(b) : groesser(b);
    }
    return test::ld(Extended::ausBits(b));
}

namespace {

constexpr std::uint64_t Top = std::uint64_t{1} << 63;

long double withExponent(Rng& rng, int binaryExponent)
{
    return fromBits(rng.next() | Top, static_cast<std::uint16_t>(binaryExponent + 16383));
}

long double tenToThe(int k)
{
    if (k >= 0)
        return ref::zehnHoch(k);
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(-k));
    return *ref::aufExtended(mpq_class(mpz_class(1), p));
}

long double nearest(const mpq_class& q)
{
    return *ref::aufExtended(q);
}

int smallNudge(Rng& rng)
{
    return rng.chance(50) ? 0 : static_cast<int>(rng.between(-3, 3));
}

long double randomMagnitude(Rng& rng)
{
    switch (rng.below(10)) {
    case 0: { // anywhere in the extended range, denormals included
        const auto field = static_cast<std::uint16_t>(rng.below(32767));
        std::uint64_t sig = rng.next();
        sig = field == 0 ? sig & ~Top : sig | Top;
        return fromBits(sig, field);
    }
    case 1: // the 6-byte range and a little beyond
        return withExponent(rng, static_cast<int>(rng.between(-135, 135)));
    case 2: { // powers of two and their neighbours
        static const int ends[] = {-16445, -16382, -16381, -1074, -1022, 1023, 1024, 16382, 16383};
        const int e = rng.chance(90) ? static_cast<int>(rng.between(-140, 140))
                                     : ends[rng.below(sizeof ends / sizeof *ends)];
        return nudge(std::ldexp(1.0L, e), smallNudge(rng));
    }
    case 3: { // powers of ten and their neighbours
        const int k = rng.chance(80) ? static_cast<int>(rng.between(-45, 45))
                                     : static_cast<int>(rng.between(-4950, 4932));
        return nudge(tenToThe(k), smallNudge(rng));
    }
    case 4: { // short decimals: whole cents, half cents, thousandths
        const std::int64_t n = rng.between(0, rng.chance(50) ? 100000 : 4000000000LL);
        static const int divisors[] = {1, 10, 100, 200, 1000};
        const int d = divisors[rng.below(5)];
        return nudge(nearest(mpq_class(mpz_class(static_cast<unsigned long>(n)), d)), smallNudge(rng));
    }
    case 5: { // ties and near-ties of the 6-byte store, and its carry
        static const std::uint64_t lows[] = {0x800000, 0x7FFFFF, 0x800001, 0, 0xFFFFFF};
        std::uint64_t sig = (rng.next() | Top) & ~std::uint64_t{0xFFFFFF};
        if (rng.chance(20))
            sig = ~std::uint64_t{0xFFFFFF};
        sig |= lows[rng.below(5)];
        return fromBits(sig, static_cast<std::uint16_t>(rng.between(-135, 135) + 16383));
    }
    case 6: { // the ends of the 6-byte range
        static const long double ends[] = {
            0x1p-129L,
            0x1p-128L,
            0x1.ffffffffffp-129L,
            0x1.ffffff8p-129L,
            0x1p127L,
            0x1.fffffffffep126L,
            0x1.ffffffffff8p126L,
            1.7e38L,
            1.71e38L,
            1e-39L,
            2.938736e-39L,
        };
        return nudge(ends[rng.below(sizeof ends / sizeof *ends)], smallNudge(rng));
    }
    case 7: { // whole numbers and halves around the 32-bit range
        const std::int64_t n = rng.chance(50)
                                   ? rng.between(-1000, 1000)
                                   : rng.between(2147483640LL, 2147483650LL) * (rng.chance(50) ? 1 : -1);
        const long double half = rng.chance(50) ? 0.5L : 0.0L;
        return nudge(static_cast<long double>(n) + half, smallNudge(rng));
    }
    case 8: { // what model values hold: 6-byte values
        ref::Bytes6 b = randomReal6Bytes(rng);
        if (b[0] == 0)
            b[0] = 1;
        return std::fabs(static_cast<long double>(*ref::aufExtended(ref::real6Wert(b))));
    }
    default: { // magnitudes where the format changes form: 10^15 to 10^40
        return withExponent(rng, static_cast<int>(rng.between(45, 135)));
    }
    }
}

std::u16string digits(Rng& rng, std::size_t n)
{
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i)
        s += static_cast<char16_t>(u'0' + rng.below(10));
    return s;
}

std::u16string widen(const std::string& s)
{
    return std::u16string(s.begin(), s.end());
}

// The exact decimal expansion of a value with a finite one (dyadic).
std::u16string exactDecimal(const mpq_class& q)
{
    mpz_class num = abs(q.get_num());
    const mpz_class den = q.get_den();
    std::string s = mpz_class(num / den).get_str();
    mpz_class rest = num % den;
    if (rest != 0) {
        s += '.';
        while (rest != 0) {
            rest *= 10;
            s += static_cast<char>('0' + mpz_class(rest / den).get_ui());
            rest %= den;
        }
    }
    return widen(q < 0 ? "-" + s : s);
}

} // namespace

long double randomExtended(Rng& rng)
{
    const long double m = randomMagnitude(rng);
    return rng.chance(50) ? -m : m;
}

ref::Bytes6 randomReal6Bytes(Rng& rng)
{
    ref::Bytes6 b;
    const std::uint64_t r = rng.next();
    for (int i = 0; i < 6; ++i)
        b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(r >> (8 * i));
    switch (rng.below(4)) {
    case 0: // any bytes, the exponent byte 0 (zero with garbage) included
        break;
    case 1: // amounts of money and rates: exponents of 2^-10 .. 2^40
        b[0] = static_cast<std::uint8_t>(rng.between(119, 170));
        break;
    case 2: { // whole cents stored as the program stores them
        const std::int64_t n = rng.between(-2200000000LL, 2200000000LL);
        const mpq_class q(mpz_class(static_cast<long>(n)), 100);
        return ref::real6(*ref::aufExtended(q)).bytes;
    }
    default: { // half cents and the 6-byte values either side: the ties of the cent rounding
        const std::int64_t n = rng.between(-100000, 100000) * 2 + 1;
        ref::Bytes6 h = ref::real6(*ref::aufExtended(mpq_class(mpz_class(static_cast<long>(n)), 200))).bytes;
        std::uint64_t f = 0;
        for (int i = 5; i >= 1; --i)
            f = (f << 8) | h[static_cast<std::size_t>(i)];
        const std::uint64_t sign = f & (std::uint64_t{1} << 39);
        std::uint64_t fraction = f & ((std::uint64_t{1} << 39) - 1);
        const int step = static_cast<int>(rng.between(-1, 1));
        if ((step > 0 && fraction + 1 < (std::uint64_t{1} << 39)) || (step < 0 && fraction > 0))
            fraction += static_cast<std::uint64_t>(static_cast<std::int64_t>(step));
        f = sign | fraction;
        for (int i = 1; i <= 5; ++i, f >>= 8)
            h[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(f & 0xFF);
        return h;
    }
    }
    return b;
}

std::u16string randomDecimalText(Rng& rng)
{
    switch (rng.below(8)) {
    case 0:
    case 1: { // what can be typed: digits and at most one point, up to 10 characters
        std::u16string s = digits(rng, rng.below(11));
        if (rng.chance(60))
            s.insert(rng.below(s.size() + 1), 1, u'.');
        return s.substr(0, 10);
    }
    case 2:
    case 3: { // the full grammar, with exponents around every range end
        std::u16string s(rng.below(3), u' ');
        if (rng.chance(40))
            s += rng.chance(50) ? u'-' : u'+';
        static const std::size_t lengths[] = {0, 1, 3, 10, 18, 19, 20, 21, 25, 40, 400};
        s += digits(rng, rng.chance(70) ? rng.below(12) : lengths[rng.below(11)]);
        if (rng.chance(50))
            s += u'.' + digits(rng, rng.chance(70) ? rng.below(8) : lengths[rng.below(11)]);
        if (rng.chance(50)) {
            s += rng.chance(50) ? u'e' : u'E';
            if (rng.chance(60))
                s += rng.chance(50) ? u'-' : u'+';
            static const int ends[] = {0,   1,   27,   28,   31,   32,   38,   39,   40,   308,  309,
                                       511, 512, 4932, 4933, 4950, 4951, 4970, 5119, 5120, 5200, 99999};
            const int e = rng.chance(50) ? static_cast<int>(rng.below(60)) : ends[rng.below(22)];
            s += widen(std::to_string(std::max(0, e + static_cast<int>(rng.between(-2, 2)))));
        }
        return s;
    }
    case 4: { // noise: everything a paste can bring
        // A lone surrogate half, too: pasted text need not be well-formed.
        static const char16_t alphabet[] = {u' ',   u'+',   u'-',   u'.',   u',',   u'e', u'E',
                                            u'0',   u'1',   u'5',   u'9',   u'$',   u'x', u'a',
                                            0x00E4, 0x20AC, 0x0660, 0xFF11, 0xD800, 0};
        std::u16string s;
        const std::size_t n = rng.below(16);
        for (std::size_t i = 0; i < n; ++i)
            s += alphabet[rng.below(sizeof alphabet / sizeof *alphabet)];
        return s;
    }
    case 5: { // the shortest decimal forms of random values
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*Lg", static_cast<int>(rng.between(1, 25)), randomExtended(rng));
        return widen(buf);
    }
    case 6: { // exact midpoints between neighbouring extended values: the ties of the conversion
        const long double x = std::fabs(withExponent(rng, static_cast<int>(rng.between(-60, 70))));
        const mpq_class mid = (ref::exakt(x) + ref::exakt(nudge(x, 1))) / 2;
        return exactDecimal(mid);
    }
    default: { // long digit strings: rounding in the accumulation, and its overflow
        if (rng.chance(95)) {
            std::u16string s = u"1" + digits(rng, 19 + rng.below(60));
            if (rng.chance(50))
                s.insert(rng.below(s.size()), 1, u'.');
            return s;
        }
        return u"9" + digits(rng, 4900 + rng.below(100));
    }
    }
}

std::u16string randomWholeText(Rng& rng)
{
    switch (rng.below(4)) {
    case 0: // what can be typed
        return digits(rng, rng.below(3));
    case 1: { // the full grammar
        std::u16string s(rng.below(3), u' ');
        if (rng.chance(40))
            s += rng.chance(50) ? u'-' : u'+';
        if (rng.chance(30)) {
            static const char16_t hex[] = u"0123456789abcdefABCDEF";
            s += u'$';
            const std::size_t n = rng.below(11);
            for (std::size_t i = 0; i < n; ++i)
                s += hex[rng.below(22)];
        } else {
            s += digits(rng, rng.below(12));
        }
        return s;
    }
    case 2: { // the ends of the 32-bit range
        static const char* const ends[] = {"2147483647",  "2147483648", "2147483649", "-2147483648",
                                           "-2147483649", "214748364",  "2147483650", "21474836470",
                                           "$7FFFFFFF",   "$80000000",  "$FFFFFFFF",  "$100000000",
                                           "$0FFFFFFF",   "-$1",        "65535",      "65536",
                                           "-1",          "-65536",     "4294967295", "99"};
        std::u16string s = widen(ends[rng.below(20)]);
        if (rng.chance(30))
            s += rng.chance(50) ? u"0" : u"x";
        return s;
    }
    default: {
        static const char16_t alphabet[] = u" +-$0123456789aAfFgx.\u00e4\u0660";
        std::u16string s;
        const std::size_t n = rng.below(12);
        for (std::size_t i = 0; i < n; ++i)
            s += alphabet[rng.below(sizeof alphabet / sizeof *alphabet - 1)];
        return s;
    }
    }
}

double randomPowerBase(Rng& rng)
{
    switch (rng.below(4)) {
    case 0: // rates as the calculators pass them: 1 + i/1200 or 1 + i/100, to a double
        return static_cast<double>(1.0L + static_cast<long double>(rng.between(0, 1000000)) / 120000.0L);
    case 1: {
        const long double x = randomExtended(rng);
        return std::fabs(x) < 1e300L ? static_cast<double>(x) : 1.5;
    }
    case 2: {
        static const double ends[] = {0.0, -0.0, 1.0,    -1.0,  10.0,
                                      2.0, 0.5,  1e-300, 1e300, 1.0000000000000002};
        return ends[rng.below(10)];
    }
    default:
        return std::ldexp(static_cast<double>(rng.next() >> 11) / 9007199254740992.0 + 0.5,
                          static_cast<int>(rng.between(-20, 20)));
    }
}

std::uint16_t randomPowerExponent(Rng& rng)
{
    if (rng.below(1000) == 0)
        return static_cast<std::uint16_t>(rng.between(0, 65535));
    return static_cast<std::uint16_t>(rng.chance(80) ? rng.below(130) : rng.below(1300));
}

} // namespace pv::diff
