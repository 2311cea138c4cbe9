/*
 * Models the toolkit exactly with GMP rationals, one explicit call per rounding. rundeBinaer is
 * the single binary rounding, wrapped by aufExtended and aufDouble. exakt turns a long double back
 * into a rational, so chains alternate the two and every intermediate is a real extended value.
 * skaliere applies cached powers of ten from zehnHoch for both dezimal and zweiDezimalen. real6
 * and real6Wert convert to and from the 6-byte store, and the cent, integer and power functions
 * build on these same steps.
 */
#include "reference.h"
#include "long_double.h"

#include <cmath>
#include <map>
#include <mutex>

namespace pv::ref {

namespace {

// Shifts 1 left by e bits; every caller here passes e >= 0, as the unsigned bit count needs.
mpz_class zweiHoch(long e)
{
    mpz_class r = 1;
    mpz_mul_2exp(r.get_mpz_t(), r.get_mpz_t(), static_cast<mp_bitcnt_t>(e));
    return r;
}

// q * 2^e, exactly.
mpq_class malZweiHoch(const mpq_class& q, long e)
{
    mpq_class r;
    if (e >= 0)
        mpq_mul_2exp(r.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(e));
    else
        mpq_div_2exp(r.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-e));
    return r;
}

// floor(log2 q) for q > 0.
long log2Boden(const mpq_class& q)
{
    // The bit lengths of numerator and denominator give a first guess: for q = 1/3 it is 1 - 2 =
    // -1, and since 1/3 < 1/2 the test below lowers it to -2.
    long e = static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
    // Now 2^(e-1) < q < 2^(e+1).
    if (q < mpq_class(malZweiHoch(mpq_class(1), e)))
        --e;
    return e;
}

// |q| as n * 2^exp with an n of at most `bits` bits, halves to even; the
// exponent of the least significant bit never goes below `minQuantum`
// (gradual underflow). Empty when the result is 2^(maxExp+1) or more.
struct Gerundet {
    mpz_class n;
    long exp;
};
// The quantum is the weight of the last kept bit, raised to minQuantum for tiny values so that
// fewer bits survive. With bits = 3 and q = 11: e = 3, quantum = 1, and 11/2 = 5.5 is a tie on odd
// 5, so it becomes 6, giving 6 * 2^1 = 12.
std::optional<Gerundet> rundeBinaer(const mpq_class& q, int bits, long minQuantum, long maxExp)
{
    const mpq_class betrag = abs(q);
    if (betrag == 0)
        return Gerundet{0, minQuantum};
    const long e = log2Boden(betrag);
    const long quantum = std::max(e - (bits - 1), minQuantum);
    const mpq_class skaliert = malZweiHoch(betrag, -quantum);
    mpz_class n, rest;
    mpz_fdiv_qr(n.get_mpz_t(), rest.get_mpz_t(), skaliert.get_num_mpz_t(), skaliert.get_den_mpz_t());
    const int halb = cmp(mpz_class(rest * 2), mpz_class(skaliert.get_den()));
    if (halb > 0 || (halb == 0 && mpz_odd_p(n.get_mpz_t())))
        ++n;
    Gerundet g{n, quantum};
    // Rounding up can reach 2^bits: with bits = 3, q = 15 gives 7.5, which ties up to 8 and is
    // stored as 4 * 2^2.
    if (g.n == zweiHoch(bits)) {
        g.n = zweiHoch(bits - 1);
        ++g.exp;
    }
    // The top bit's exponent is its index plus exp, so overflow is judged on the rounded value,
    // not on q.
    if (g.n != 0 && static_cast<long>(mpz_sizeinbase(g.n.get_mpz_t(), 2)) - 1 + g.exp > maxExp)
        return std::nullopt;
    return g;
}

std::mutex zehnerMutex;
std::map<int, long double>& zehnerCache()
{
    static std::map<int, long double> cache;
    return cache;
}

// The three factors by which a power of ten is applied: 10^(p mod 32),
// 10^(32 * ((p div 32) mod 16)), 10^(512 * (p div 512)); the last one may lie
// beyond the extended range (index 10 and up).
struct Faktoren {
    int einer, zweiunddreissiger;
    unsigned long fuenfhundertzwoelfIndex;
};
// The three parts add back to p: p = 1000 gives 8, 480 and index 1 (one 512). The last field is an
// index, not an exponent.
Faktoren faktoren(unsigned long p)
{
    return {static_cast<int>(p % 32), static_cast<int>(32 * ((p / 32) % 16)), p / 512};
}

// v (>= 0, an extended value) times or divided by 10^p in the three rounded
// steps. Empty on overflow.
std::optional<mpq_class> skaliere(mpq_class v, unsigned long p, bool mal)
{
    // Each factor is an extended approximation, and each product or quotient is rounded before the
    // next factor is applied, so the result follows a rounded chain rather than the exact 10^p.
    const Faktoren f = faktoren(p);
    for (int k : {f.einer, f.zweiunddreissiger}) {
        if (k == 0)
            continue;
        const mpq_class c = exakt(zehnHoch(k));
        const auto r = aufExtended(mal ? mpq_class(v * c) : mpq_class(v / c));
        if (!r)
            return std::nullopt;
        v = exakt(*r);
    }
    // 10^5120 and up exceed the extended range themselves; 10^4608, the
    // largest factor there is, is applied as often as it takes, one rounded
    // step each time. A product then overflows at once (v is 0 or at least
    // 1); a quotient keeps what the range still holds. Zero stays zero.
    unsigned long index = f.fuenfhundertzwoelfIndex;
    while (index > 9 && v != 0) {
        const mpq_class c = exakt(zehnHoch(4608));
        const auto r = aufExtended(mal ? mpq_class(v * c) : mpq_class(v / c));
        if (!r)
            return std::nullopt;
        v = exakt(*r);
        // 4608 is 512 * 9, so an index of 12 takes one pass here and leaves 3, which is applied
        // below as 10^1536.
        index -= 9;
    }
    // An index still above 9 remains only when v became zero in the loop.
    if (index == 0 || index > 9)
        return v;
    const mpq_class c = exakt(zehnHoch(static_cast<int>(512 * index)));
    const auto r = aufExtended(mal ? mpq_class(v * c) : mpq_class(v / c));
    if (!r)
        return std::nullopt;
    return exakt(*r);
}

bool istZiffer(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Both parses start alike: blanks (only the space character), then an
// optional sign. Returns the position after them.
std::size_t vorspann(std::u16string_view t, bool& minus)
{
    std::size_t i = 0;
    while (i < t.size() && t[i] == u' ')
        ++i;
    minus = i < t.size() && t[i] == u'-';
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    return i;
}

} // namespace

mpq_class exakt(long double x)
{
    x = test::ld(test::ext(x)); // a literal wider than 64 bits (a quad) as the toolkit sees it
    if (x == 0)
        return 0;
    int e = 0;
    // m * 2^64 is a whole number below 2^64, so scaling it back by 2^(e - 64) is exact, subnormals
    // included.
    const long double m = std::frexp(std::fabs(x), &e); // [0.5, 1)
    const auto ganz = static_cast<unsigned long>(std::ldexp(m, 64));
    mpq_class r = malZweiHoch(mpq_class(mpz_class(ganz)), e - 64);
    return x < 0 ? mpq_class(-r) : r;
}

std::optional<long double> aufExtended(const mpq_class& q, bool negativZero)
{
    const auto g = rundeBinaer(q, 64, -16382 - 63, 16383);
    if (!g)
        return std::nullopt;
    long double r = std::ldexp(static_cast<long double>(g->n.get_ui()), static_cast<int>(g->exp));
    // Rounding worked on the magnitude; the sign comes from q, and a zero is negative only on
    // request.
    if (q < 0 || (q == 0 && negativZero))
        r = -r;
    return r;
}

std::optional<double> aufDouble(const mpq_class& q, bool negativZero)
{
    const auto g = rundeBinaer(q, 53, -1022 - 52, 1023);
    if (!g)
        return std::nullopt;
    double r = std::ldexp(static_cast<double>(g->n.get_ui()), static_cast<int>(g->exp));
    if (q < 0 || (q == 0 && negativZero))
        r = -r;
    return r;
}

// Rounds the exact 10^k once, so each cached entry is the correctly rounded power; the dereference
// relies on 10^k staying in range.
long double zehnHoch(int k)
{
    std::lock_guard lock(zehnerMutex);
    auto& cache = zehnerCache();
    if (auto it = cache.find(k); it != cache.end())
        return it->second;
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k));
    const long double r = *aufExtended(mpq_class(p));
    cache.emplace(k, r);
    return r;
}

// Byte 0 holds the binary exponent plus 129, and bytes 1 to 5 hold the 39 fraction bits below an
// implicit leading 1, lowest byte first, with the sign in the top bit of byte 5. Rounding keeps 40
// bits and sends halves away from zero. Underflow gives six zero bytes; overflow sets ueberlauf.
// For x = 1, byte 0 is 129 and the fraction is zero.
Store real6(long double x)
{
    Store s;
    if (x == 0)
        return s;
    const mpq_class a = abs(exakt(x));
    long e = log2Boden(a);
    // 40 significant bits: a * 2^(39 - e) lies in [2^39, 2^40).
    const mpq_class skaliert = malZweiHoch(a, 39 - e);
    mpz_class k, rest;
    mpz_fdiv_qr(k.get_mpz_t(), rest.get_mpz_t(), skaliert.get_num_mpz_t(), skaliert.get_den_mpz_t());
    // A half or more of the last kept bit rounds up in magnitude.
    if (cmp(mpz_class(rest * 2), mpz_class(skaliert.get_den())) >= 0)
        ++k;
    // A carry to 2^40 adds a leading bit, so the significand is halved and e rises.
    if (k == zweiHoch(40)) {
        k = zweiHoch(39);
        ++e;
    }
    const long biased = e + 129;
    if (biased <= 0)
        return s;
    if (biased > 255) {
        s.ueberlauf = true;
        return s;
    }
    const mpz_class fraktion = k - zweiHoch(39);
    std::uint64_t f = fraktion.get_ui();
    s.bytes[0] = static_cast<std::uint8_t>(biased);
    for (int i = 1; i <= 5; ++i) {
        s.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(f & 0xFF);
        f >>= 8;
    }
    if (x < 0)
        s.bytes[5] |= 0x80;
    return s;
}

// A byte 0 of zero means zero whatever the other bytes hold. Bytes 129, 0, 0, 0, 0, 0 give 2^39 *
// 2^-39 = 1.
mpq_class real6Wert(const Bytes6& b)
{
    if (b[0] == 0)
        return 0;
    mpz_class f = 0;
    for (int i = 5; i >= 1; --i)
        f = f * 256 + (i == 5 ? (b[5] & 0x7F) : b[static_cast<std::size_t>(i)]);
    const mpq_class r = malZweiHoch(mpq_class(zweiHoch(39) + f), static_cast<long>(b[0]) - 129 - 39);
    return (b[5] & 0x80) ? mpq_class(-r) : r;
}

// Digits on both sides of the point build one whole number v, with each times-ten and each
// addition rounded to extended. stellen counts the fraction digits, and 10^(exponent - stellen) is
// applied last through skaliere. A syntax error gives the one-based position of the bad character,
// or n + 1 when the text ends early, and wert holds the digits read so far, unscaled and unsigned.
// Overflow sets fault and leaves wert and fehlercode at 0.
Parse dezimal(std::u16string_view t)
{
    Parse r;
    const std::size_t n = t.size();
    mpq_class v = 0;
    const auto scheitere = [&](std::size_t position) {
        r.fehlercode = static_cast<std::int32_t>(position);
        r.wert = *aufExtended(v);
        return r;
    };
    // v := v * 10 + d, each of the two operations rounded.
    const auto ziffer = [&](char16_t c) {
        const auto mal = aufExtended(mpq_class(v * 10));
        if (!mal)
            return false;
        const auto plus = aufExtended(mpq_class(exakt(*mal) + (c - u'0')));
        if (!plus)
            return false;
        v = exakt(*plus);
        return true;
    };
    const auto ueberlauf = [&] {
        r.fault = FaultKind::Ueberlauf;
        return r;
    };

    if (n == 0)
        return scheitere(1);
    bool minus = false;
    std::size_t i = vorspann(t, minus);
    if (i == n)
        return scheitere(n + 1);
    // The whole part may be empty: ".5" reads its only digit in the fraction.
    for (; i < n && istZiffer(t[i]); ++i)
        if (!ziffer(t[i]))
            return ueberlauf();
    long stellen = 0;
    if (i < n && t[i] == u'.') {
        ++i;
        if (i == n)
            return scheitere(n + 1);
        for (; i < n && istZiffer(t[i]); ++i, ++stellen)
            if (!ziffer(t[i]))
                return ueberlauf();
    }
    long exponent = 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool negativ = false;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) {
            negativ = t[i] == u'-';
            ++i;
        }
        if (i == n)
            return scheitere(n + 1);
        if (!istZiffer(t[i]))
            return scheitere(i + 1);
        // Beyond 10^12 every exponent acts alike (see skaliere).
        for (; i < n && istZiffer(t[i]); ++i)
            exponent = std::min(exponent * 10 + (t[i] - u'0'), 1000000000000L);
        if (negativ)
            exponent = -exponent;
    }
    if (i < n)
        return scheitere(i + 1);

    r.fehlercode = 0;
    // For "1.005", v = 1005 and stellen = 3, so p = -3 and skaliere divides by 10^3.
    const long p = exponent - stellen;
    const auto s = skaliere(v, static_cast<unsigned long>(p < 0 ? -p : p), p > 0);
    if (!s)
        return ueberlauf();
    // The sign comes last; "-0" gives a negative zero through negativZero.
    r.wert = *aufExtended(minus ? mpq_class(-*s) : *s, minus);
    return r;
}

// A bound test before each digit keeps the running value below 2^32 for '$' hexadecimal and at
// most 2147483649 for decimal. Hexadecimal is taken as a 32-bit pattern, so "$FFFFFFFF" gives -1.
// Decimal must fit the signed range with its sign, so "-2147483648" passes and "2147483648" fails
// at n + 1. Failures report the position and the low 32 bits read so far.
Ganz ganzzahl(std::u16string_view t)
{
    Ganz r;
    const std::size_t n = t.size();
    std::int64_t wert = 0;
    const auto scheitere = [&](std::size_t position) {
        r.fehlercode = static_cast<std::int32_t>(position);
        r.wert = static_cast<std::int32_t>(static_cast<std::uint32_t>(wert));
        return r;
    };
    if (n == 0)
        return scheitere(1);
    bool minus = false;
    std::size_t i = vorspann(t, minus);
    const bool hex = i < n && t[i] == u'$';
    if (hex)
        ++i;
    if (i == n)
        return scheitere(n + 1);
    for (; i < n; ++i) {
        int d = -1;
        const char16_t c = t[i];
        if (istZiffer(c))
            d = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0)
            return scheitere(i + 1);
        if (wert > (hex ? 268435455 : 214748364))
            return scheitere(i + 1);
        wert = wert * (hex ? 16 : 10) + d;
    }
    if (!hex) {
        const std::int64_t mitVorzeichen = minus ? -wert : wert;
        if (mitVorzeichen < INT32_MIN || mitVorzeichen > INT32_MAX)
            return scheitere(n + 1);
        r.wert = static_cast<std::int32_t>(mitVorzeichen);
    } else {
        r.wert = static_cast<std::int32_t>(static_cast<std::uint32_t>(wert));
    }
    r.fehlercode = 0;
    return r;
}

// The magnitude is brought below 16 by rounded divisions by powers of ten, counted in k. v * 10^17
// is then rounded to extended and to a whole number, filling the 19 digits of z, whose first digit
// is 0 or 1. The value's whole digits are z[0..k + 1] and its decimals z[k + 2] and z[k + 3],
// rounded on the digit string with halves going up. Above k = 35 an exponent form is used.
std::u16string zweiDezimalen(long double x)
{
    const bool negativ = std::signbit(x);
    const mpq_class a = abs(exakt(x));
    std::string z(19, '0'); // lead digit, then 18 digits
    long k = 0;
    if (a != 0) {
        mpq_class v = a;
        if (a >= 10) {
            for (;;) {
                const long b = log2Boden(v);
                // d is 0 exactly when b is at most 3, so the loop stops once v is below 16.
                const long d = b * 19728 / 65536;
                if (d == 0)
                    break;
                k += d;
                v = *skaliere(v, static_cast<unsigned long>(d), false);
            }
        }
        const mpq_class produkt = exakt(*aufExtended(mpq_class(v * mpz_class("100000000000000000", 10))));
        // To a whole number, halves to even.
        mpz_class m, rest;
        mpz_fdiv_qr(m.get_mpz_t(), rest.get_mpz_t(), produkt.get_num_mpz_t(), produkt.get_den_mpz_t());
        const int halb = cmp(mpz_class(rest * 2), mpz_class(produkt.get_den()));
        if (halb > 0 || (halb == 0 && mpz_odd_p(m.get_mpz_t())))
            ++m;
        const mpz_class zehn18("1000000000000000000");
        // Only a v of 10 or more reaches 10^18; its leading 1 goes to z[0] and the rest is
        // right-aligned behind it.
        if (m >= zehn18) {
            z[0] = '1';
            m -= zehn18;
        }
        const std::string s = m.get_str();
        z.replace(19 - s.size(), s.size(), s);
    }
    // z[0] is 0 or 1, never 9, so the carry always stops inside z.
    const auto erhoeheAb = [&](long stelle) {
        for (long i = stelle; i >= 0; --i) {
            char& c = z[static_cast<std::size_t>(i)];
            if (c != '9') {
                ++c;
                return;
            }
            c = '0';
        }
    };

    std::string t;
    if (k > 35) {
        // The two shown digits are rounded, halves away from zero: with a
        // lead digit of 1 they are positions 0 and 1.
        const long letzte = z[0] == '1' ? 1 : 2;
        if (z[static_cast<std::size_t>(letzte + 1)] >= '5')
            erhoeheAb(letzte);
        // k = 36 with z = "0123..." gives " 1.2E+0036"; with a lead digit of 1 the printed
        // exponent is k + 1.
        t = negativ ? "-" : " ";
        if (z[0] == '1') {
            t += '1';
            t += '.';
            t += z[1];
            ++k;
        } else {
            t += z[1];
            t += '.';
            t += z[2];
        }
        char e[24];
        std::snprintf(e, sizeof e, "E+%04ld", k);
        t += e;
    } else {
        // n indexes the second decimal. 12.375 gives k = 0 and z = "12375...": z[4] is '5', so
        // z[3] rises and the text is "12.38". From k = 15 on, no digit follows n, and z is padded
        // with zeros instead.
        const long n = k + 3;
        if (n + 1 <= 18) {
            if (z[static_cast<std::size_t>(n + 1)] >= '5')
                erhoeheAb(n);
        } else {
            z.resize(static_cast<std::size_t>(n + 1), '0');
        }
        if (negativ)
            t += '-';
        if (z[0] == '1')
            t += '1';
        t += z.substr(1, static_cast<std::size_t>(k + 1));
        t += '.';
        t += z.substr(static_cast<std::size_t>(k + 2), 2);
    }
    return std::u16string(t.begin(), t.end());
}

// Rounds to whole cents in exact arithmetic, with halves to even. It then rebuilds the value as n
// times the extended value nearest 1/100, rounds that, and stores it again. A count outside the
// signed 32-bit range sets Ungueltig and returns the input bytes unchanged.
Cents aufCents(const Bytes6& v)
{
    Cents r;
    r.bytes = v;
    // v * 100 is exact: 40 significant bits times 7.
    const mpq_class c = real6Wert(v) * 100;
    mpz_class n, rest;
    mpz_fdiv_qr(n.get_mpz_t(), rest.get_mpz_t(), c.get_num_mpz_t(), c.get_den_mpz_t());
    const int halb = cmp(mpz_class(rest * 2), mpz_class(c.get_den()));
    if (halb > 0 || (halb == 0 && mpz_odd_p(n.get_mpz_t())))
        ++n;
    if (n < INT32_MIN || n > INT32_MAX) {
        r.fault = FaultKind::Ungueltig;
        return r;
    }
    const mpq_class hundertstel = exakt(*aufExtended(mpq_class(1, 100)));
    const long double produkt = *aufExtended(mpq_class(n * hundertstel));
    const Store s = real6(produkt);
    r.bytes = s.bytes; // cannot overflow: at most about 2.1e7
    return r;
}

// Flooring plus the tie test sends halves to even for both signs: -2.5 floors to -3 with remainder
// 1/2, a tie, and odd -3 moves up to -2.
std::optional<std::int32_t> rundeGanzzahl(long double x)
{
    const mpq_class q = exakt(x);
    mpz_class n, rest;
    mpz_fdiv_qr(n.get_mpz_t(), rest.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    const int halb = cmp(mpz_class(rest * 2), mpz_class(q.get_den()));
    if (halb > 0 || (halb == 0 && mpz_odd_p(n.get_mpz_t())))
        ++n;
    if (n < INT32_MIN || n > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(n.get_si());
}

std::optional<std::int32_t> schneideGanzzahl(long double x)
{
    const mpq_class q = exakt(x);
    mpz_class n;
    // Truncates toward zero: -2.7 gives -2.
    mpz_tdiv_q(n.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    if (n < INT32_MIN || n > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(n.get_si());
}

std::optional<double> potenz(double base, std::uint16_t exponent)
{
    mpq_class r = 1;
    bool negativ = false;
    const mpq_class b = abs(exakt(base));
    const bool bNegativ = std::signbit(base);
    for (unsigned i = 0; i < exponent; ++i) {
        negativ = negativ != bNegativ;
        const auto produkt = aufExtended(mpq_class(r * b));
        if (!produkt)
            return std::nullopt;
        const auto d = aufDouble(abs(exakt(*produkt)));
        if (!d)
            return std::nullopt;
        r = exakt(*d);
    }
    // r is already a double value, so this step is exact.
    const double betrag = *aufDouble(r);
    return negativ ? -betrag : betrag;
}

} // namespace pv::ref
