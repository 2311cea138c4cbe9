#include "soft_extended.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "fault.h"

namespace pv::soft {

namespace {
using U128 = unsigned __int128;

// A value is m * 2^e with m a whole number; the smallest subnormal is 2^-16445.
constexpr int SubnormalExponent = 1 - ExtendedBits::Bias - 63;
constexpr int GroessterExponent = 32766;

// A non-zero value with its significand shifted until the leading bit is
// bit 63 (subnormals too): the value is m * 2^e.
struct Zerlegt {
    bool negativ;
    std::uint64_t m;
    int e;
};

Zerlegt zerlege(ExtendedBits x)
{
    // A subnormal scales like the smallest normal exponent.
    const int feld = std::max(x.exponentFeld(), 1);
    const int fuehrend = std::countl_zero(x.signifikand);
    return {x.negativ(), x.signifikand << fuehrend, feld - ExtendedBits::Bias - 63 - fuehrend};
}

int bitlaenge(U128 w)
{
    const auto hoch = static_cast<std::uint64_t>(w >> 64);
    return hoch != 0 ? 128 - std::countl_zero(hoch) : 64 - std::countl_zero(static_cast<std::uint64_t>(w));
}

ExtendedBits null(bool negativ)
{
    return {0, negativ ? ExtendedBits::VorzeichenBit : std::uint16_t{0}};
}

// w * 2^e (w > 0, plus something below w's last bit when `rest`) rounded to
// `stellen` significant bits, ties to even, but with no bit below 2^minE:
// k * 2^exponent with k < 2^stellen.
struct Gerundet {
    U128 k;
    int exponent;
};

Gerundet runde(U128 w, int e, int stellen, int minE, bool rest)
{
    int er = std::max(e + bitlaenge(w) - stellen, minE);
    const int shift = er - e;
    U128 k = 0;
    if (shift <= 0) {
        k = w << -shift; // exact: w has fewer bits than kept
    } else if (shift <= 128) {
        const U128 behalten = shift == 128 ? 0 : w >> shift;
        const U128 ab = shift == 128 ? w : w & ((U128{1} << shift) - 1);
        const U128 halb = U128{1} << (shift - 1);
        const bool auf = ab > halb || (ab == halb && (rest || (behalten & 1) != 0));
        k = behalten + (auf ? 1 : 0);
    } // beyond 128 bits the whole of w is below half a unit: 0
    if ((k >> stellen) != 0) {
        k >>= 1;
        ++er;
    }
    return {k, er};
}

// The extended value nearest to (-1)^negativ * w * 2^e; faults where the
// rounded magnitude leaves the range.
ExtendedBits packe(bool negativ, U128 w, int e, bool rest)
{
    const Gerundet g = runde(w, e, 64, SubnormalExponent, rest);
    if (g.k == 0)
        return null(negativ);
    const auto m = static_cast<std::uint64_t>(g.k);
    int feld = 0; // subnormal
    if ((m >> 63) != 0) {
        feld = g.exponent + ExtendedBits::Bias + 63;
        if (feld > GroessterExponent)
            wirf(FaultKind::Ueberlauf);
    }
    return {m, static_cast<std::uint16_t>(feld | (negativ ? ExtendedBits::VorzeichenBit : 0))};
}

ExtendedBits summe(ExtendedBits a, ExtendedBits b, bool bNegativ)
{
    if (a.istNull() && b.istNull())
        return null(a.negativ() && bNegativ); // -0 only for (-0) + (-0)
    if (b.istNull())
        return a;
    if (a.istNull())
        return {b.signifikand,
                static_cast<std::uint16_t>(b.exponentFeld() | (bNegativ ? ExtendedBits::VorzeichenBit : 0))};
    Zerlegt x = zerlege(a);
    Zerlegt y = zerlege(b);
    y.negativ = bNegativ;
    if (x.e < y.e || (x.e == y.e && x.m < y.m))
        std::swap(x, y);
    // 62 guard bits; what is shifted out of y beyond them is jammed into its
    // last bit, which keeps both the rounding and the ties exact.
    const U128 wx = U128{x.m} << 62;
    U128 wy = U128{y.m} << 62;
    const int d = x.e - y.e;
    if (d >= 127) {
        wy = 1;
    } else if (d > 0) {
        const bool verloren = (wy & ((U128{1} << d) - 1)) != 0;
        wy = (wy >> d) | (verloren ? 1 : 0);
    }
    const U128 w = x.negativ == y.negativ ? wx + wy : wx - wy;
    if (w == 0)
        return null(false); // x - x is +0 when rounding to nearest
    return packe(x.negativ, w, x.e - 62, false);
}

U128 mulHoch(U128 a, U128 b)
{
    const auto a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    const auto b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    const U128 p00 = U128{a0} * b0, p01 = U128{a0} * b1, p10 = U128{a1} * b0, p11 = U128{a1} * b1;
    const U128 mitte = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    return p11 + (p01 >> 64) + (p10 >> 64) + (mitte >> 64);
}

// n / d (both non-zero, below 2^120) as q * 2^exponent with q's leading bit
// at bit 127, cut off (not rounded).
U128 teileNormiert(U128 n, U128 d, int& exponent)
{
    int sh = bitlaenge(d) - bitlaenge(n);
    if (sh >= 0)
        n <<= sh;
    else
        d <<= -sh;
    if (n < d) {
        n <<= 1;
        ++sh;
    }
    U128 q = 0;
    for (int i = 0; i < 128; ++i) {
        q <<= 1;
        if (n >= d) {
            n -= d;
            q |= 1;
        }
        n <<= 1;
    }
    exponent = -127 - sh;
    return q;
}

// ln 2 rounded to 64 bits (what fldln2 loads), times 2^64.
constexpr std::uint64_t Ln2Signifikand = 0xB17217F7D1CF79ACULL;
// (ln 2 rounded to 64 bits) / ln 2, with 127 fraction bits: ln x is that
// constant times log2 x, and log2 x = k + ln(m) / ln 2.
constexpr U128 Ln2Verhaeltnis = (U128{0x8000000000000000ULL} << 64) | 0x27085236BDD22DFBULL;
// sqrt(2) * 2^63, cut off: the significands at or above it are halved.
constexpr std::uint64_t WurzelZwei = 0xB504F333F9DE6484ULL;
} // namespace

ExtendedBits add(ExtendedBits a, ExtendedBits b)
{
    return summe(a, b, b.negativ());
}

ExtendedBits subtract(ExtendedBits a, ExtendedBits b)
{
    return summe(a, b, !b.negativ());
}

ExtendedBits multiply(ExtendedBits a, ExtendedBits b)
{
    const bool negativ = a.negativ() != b.negativ();
    if (a.istNull() || b.istNull())
        return null(negativ);
    const Zerlegt x = zerlege(a), y = zerlege(b);
    const U128 p = U128{x.m} * y.m; // leading bit at 126 or 127
    const int e = x.e + y.e;
    // Far from both ends of the range, the common case: round in 64 bits.
    if (e > SubnormalExponent && e + 128 + ExtendedBits::Bias < GroessterExponent) {
        auto hoch = static_cast<std::uint64_t>(p >> 64);
        auto tief = static_cast<std::uint64_t>(p);
        int exponent = e + 64;
        if ((hoch >> 63) == 0) {
            hoch = (hoch << 1) | (tief >> 63);
            tief <<= 1;
            --exponent;
        }
        constexpr std::uint64_t halb = std::uint64_t{1} << 63;
        if (tief > halb || (tief == halb && (hoch & 1) != 0)) {
            if (++hoch == 0) {
                hoch = halb;
                ++exponent;
            }
        }
        return {hoch, static_cast<std::uint16_t>((exponent + ExtendedBits::Bias + 63) |
                                                 (negativ ? ExtendedBits::VorzeichenBit : 0))};
    }
    return packe(negativ, p, e, false);
}

ExtendedBits divide(ExtendedBits a, ExtendedBits b)
{
    if (b.istNull())
        wirf(a.istNull() ? FaultKind::Ungueltig : FaultKind::DivisionDurchNull);
    const bool negativ = a.negativ() != b.negativ();
    if (a.istNull())
        return null(negativ);
    const Zerlegt x = zerlege(a), y = zerlege(b);
    // 64 quotient bits and 8 more, the remainder as the sticky part.
    const U128 zaehler = U128{x.m} << 64;
    const U128 q1 = zaehler / y.m;
    const U128 r1 = zaehler % y.m;
    const U128 q2 = (r1 << 8) / y.m;
    const bool rest = (r1 << 8) % y.m != 0;
    return packe(negativ, (q1 << 8) | q2, x.e - y.e - 72, rest);
}

ExtendedBits ln(ExtendedBits x)
{
    if (x.istNull())
        wirf(FaultKind::DivisionDurchNull);
    if (x.negativ())
        wirf(FaultKind::Ungueltig);
    const Zerlegt z = zerlege(x);
    // x = m * 2^k with m in [sqrt(1/2), sqrt(2)), held as m * 2^64.
    int k = z.e + 63;
    U128 m64 = U128{z.m} << 1;
    if (z.m >= WurzelZwei) {
        m64 = z.m;
        ++k;
    }
    const U128 eins = U128{1} << 64;
    const bool lnMNegativ = m64 < eins;
    const U128 zaehler = lnMNegativ ? eins - m64 : m64 - eins;

    // ln m = 2 atanh s = 2s (1 + s^2/3 + s^4/5 + ...), s = (m - 1) / (m + 1),
    // |s| < 0.172: every term is 5 bits smaller than the one before. The
    // sum runs with 128 fraction bits, far beyond the 64 kept.
    U128 lnM = 0; // ln |m| * 2^lnMExponent (leading bit at 125 or 126)
    int lnMExponent = 0;
    if (zaehler != 0) {
        int sExponent = 0;
        const U128 s = teileNormiert(zaehler, m64 + eins, sExponent);
        const int zShift = -2 * sExponent - 256; // s^2 * 2^128 = mulHoch(s, s) >> zShift
        const U128 z2 = zShift >= 128 ? 0 : mulHoch(s, s) >> zShift;
        U128 reihe = 0;
        for (U128 potenz = z2, nenner = 3; potenz != 0; nenner += 2) {
            reihe += potenz / nenner;
            potenz = mulHoch(potenz, z2);
        }
        const U128 einsPlusReihe = (U128{1} << 127) + (reihe >> 1);
        // 2s(1 + reihe) and then the factor (ln 2 rounded) / ln 2.
        lnM = mulHoch(mulHoch(s, einsPlusReihe), Ln2Verhaeltnis);
        lnMExponent = sExponent + 3;
    }
    if (k == 0)
        return lnM == 0 ? null(false) : packe(lnMNegativ, lnM, lnMExponent, true);

    // k * ln2 is exact in 2^-112 units; the sum keeps more than 100 bits.
    const bool negativ = k < 0;
    const U128 a = (U128{static_cast<std::uint64_t>(negativ ? -k : k)} * Ln2Signifikand) << 48;
    const int shift = -112 - lnMExponent;
    // A power of two has ln m = 0 (and no exponent of its own to shift by).
    const U128 b = lnM == 0 || shift >= 128 ? 0 : lnM >> shift;
    const U128 w = lnMNegativ == negativ ? a + b : a - b;
    return packe(negativ, w, -112, lnM != 0);
}

namespace {

// A double's 52 fraction bits.
constexpr std::uint64_t Bruch52 = (std::uint64_t{1} << 52) - 1;

// Whether a value whose leading bit stands for 2^e is a normal double, with
// no overflow even where rounding carries into the next power of two: then
// it rounds in 64 bits.
bool imNormalbereich(int e)
{
    return e > -1022 && e < 1023;
}

// The double nearest (ties to even) to m * 2^(e - 63), m with its leading
// bit set, where imNormalbereich(e).
double normalesDouble(std::uint64_t m, int e, bool negativ)
{
    std::uint64_t k = m >> 11;
    const std::uint64_t ab = m & 0x7FF;
    if (ab > 0x400 || (ab == 0x400 && (k & 1) != 0)) {
        if (++k >> 53 != 0) {
            k >>= 1;
            ++e;
        }
    }
    return std::bit_cast<double>((static_cast<std::uint64_t>(e + 1023) << 52) | (k & Bruch52) |
                                 (negativ ? std::uint64_t{1} << 63 : 0));
}

} // namespace

ExtendedBits fromDouble(double d)
{
    const auto bits = std::bit_cast<std::uint64_t>(d);
    const bool negativ = (bits >> 63) != 0;
    const int feld = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & Bruch52;
    if (feld == 0x7FF)
        wirf(FaultKind::Ungueltig); // never made: every step that would faults first
    if (feld == 0 && m == 0)
        return null(negativ);
    int e = -1074;
    if (feld != 0) {
        m |= std::uint64_t{1} << 52;
        e = feld - 1075;
    }
    const int fuehrend = std::countl_zero(m);
    m <<= fuehrend;
    e -= fuehrend;
    return {m, static_cast<std::uint16_t>((e + 63 + ExtendedBits::Bias) |
                                          (negativ ? ExtendedBits::VorzeichenBit : 0))};
}

double toDouble(ExtendedBits x)
{
    if (x.istNull())
        return x.negativ() ? -0.0 : 0.0;
    const Zerlegt z = zerlege(x);
    if (imNormalbereich(z.e + 63))
        return normalesDouble(z.m, z.e + 63, z.negativ);
    const Gerundet g = runde(z.m, z.e, 53, -1074, false);
    auto bits = static_cast<std::uint64_t>(g.k);
    if ((bits >> 52) != 0) {
        const int feld = g.exponent + 52 + 1023;
        if (feld > 2046)
            wirf(FaultKind::Ueberlauf);
        bits = (static_cast<std::uint64_t>(feld) << 52) | (bits & Bruch52);
    }
    if (z.negativ)
        bits |= std::uint64_t{1} << 63;
    return std::bit_cast<double>(bits);
}

namespace {
std::int32_t alsInt32(bool negativ, U128 betrag)
{
    if (betrag > (negativ ? U128{2147483648U} : U128{2147483647U}))
        wirf(FaultKind::Ungueltig);
    const auto b = static_cast<std::int64_t>(betrag);
    return static_cast<std::int32_t>(negativ ? -b : b);
}
} // namespace

std::int32_t roundToInt32(ExtendedBits x)
{
    if (x.istNull())
        return 0;
    const Zerlegt z = zerlege(x);
    if (z.e >= 0)
        wirf(FaultKind::Ungueltig); // at least 2^63
    // Rounding to 64 bits with no bit below 2^0 is rounding to a whole number.
    return alsInt32(z.negativ, runde(z.m, z.e, 64, 0, false).k);
}

std::int32_t truncateToInt32(ExtendedBits x)
{
    if (x.istNull())
        return 0;
    const Zerlegt z = zerlege(x);
    if (z.e >= 0)
        wirf(FaultKind::Ungueltig);
    return alsInt32(z.negativ, z.e <= -64 ? 0 : z.m >> -z.e);
}

int compare(ExtendedBits a, ExtendedBits b)
{
    if (a.istNull() && b.istNull())
        return 0;
    if (a.istNull())
        return b.negativ() ? 1 : -1;
    if (b.istNull() || a.negativ() != b.negativ())
        return a.negativ() ? -1 : 1;
    // Exponent field, then significand: subnormals (field 0) sort below.
    const auto betrag = [](ExtendedBits v) {
        return (U128{static_cast<std::uint64_t>(v.exponentFeld())} << 64) | v.signifikand;
    };
    const U128 x = betrag(a), y = betrag(b);
    if (x == y)
        return 0;
    return (x < y) != a.negativ() ? -1 : 1;
}

namespace {

// One step r * b of a power where r, b and the result are normal doubles,
// which is nearly every step: the exact product of the two 53-bit
// significands rounded to the extended format's 64 bits, then to double's
// 53, each to nearest with ties to even, as multiply and toDouble do, but
// without unpacking and packing the extended value in between. False where
// the step is not of that kind; the caller then takes the general way.
bool normalerSchritt(std::uint64_t r, std::uint64_t b, double& produkt)
{
    const int fr = static_cast<int>((r >> 52) & 0x7FF);
    const int fb = static_cast<int>((b >> 52) & 0x7FF);
    if (fr == 0 || fb == 0 || fr == 0x7FF || fb == 0x7FF)
        return false;
    const U128 p =
        U128{(r & Bruch52) | (Bruch52 + 1)} * ((b & Bruch52) | (Bruch52 + 1)); // 2^104 <= p < 2^106
    const bool oben = (p >> 105) != 0;
    const int schieben = oben ? 42 : 41; // the leading bit to bit 63
    auto m = static_cast<std::uint64_t>(p >> schieben);
    const U128 ab = p & ((U128{1} << schieben) - 1);
    const U128 halb = U128{1} << (schieben - 1);
    int e = fr + fb - 2046 + (oben ? 1 : 0); // of the leading bit
    if (ab > halb || (ab == halb && (m & 1) != 0)) {
        if (++m == 0) {
            m = std::uint64_t{1} << 63;
            ++e;
        }
    }
    if (!imNormalbereich(e))
        return false;
    produkt = normalesDouble(m, e, ((r ^ b) >> 63) != 0);
    return true;
}

} // namespace

double powerToDouble(double base, std::uint16_t exponent)
{
    const ExtendedBits b = fromDouble(base);
    const auto basisBits = std::bit_cast<std::uint64_t>(base);
    double r = 1.0;
    for (std::uint16_t i = 0; i < exponent; ++i)
        if (!normalerSchritt(std::bit_cast<std::uint64_t>(r), basisBits, r))
            r = toDouble(multiply(fromDouble(r), b));
    return r;
}

} // namespace pv::soft
