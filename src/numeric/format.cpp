#include "format.h"

#include <array>
#include <cstdint>

#include "parse.h"

namespace pv {

namespace {
constexpr std::int64_t Zehn18 = 1000000000000000000LL;

// 0 <= x < 2^62 rounded to a whole number, halves to even. Exact on the
// significand's bits.
std::int64_t ganzzahlGerundet(Extended x)
{
    if (x.istNull() || x.binaerExponent() < -1)
        return 0; // below one half
    const std::uint64_t m = x.signifikand();
    const int shift = 63 - x.binaerExponent(); // 1 to 64 fraction bits
    const std::uint64_t ganz = shift == 64 ? 0 : m >> shift;
    const std::uint64_t rest = shift == 64 ? m : m & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t halb = std::uint64_t{1} << (shift - 1);
    const bool auf = rest > halb || (rest == halb && (ganz & 1) != 0);
    return static_cast<std::int64_t>(ganz + (auf ? 1 : 0));
}

// The 19-digit decimal image of steps 2 to 4: lead digit (0 or 1) and 18
// digits, with the decimal exponent k of the integer part.
struct Ziffern {
    std::array<char16_t, 1 + 18 + 64> z{}; // room for the "0" digits appended for large k
    int k = 0;
};

Ziffern dezimalbild(Extended a)
{
    Ziffern d;
    Extended v = a;
    if (!(a < Extended(10))) {
        for (;;) {
            const int b = v.binaerExponent();
            const int dk = static_cast<int>((static_cast<std::int64_t>(b) * 19728) >> 16);
            if (dk == 0)
                break;
            d.k += dk;
            v = mitZehnerpotenz(v, -dk);
        }
    }
    // 10^17 is exact in extended; m < 1.6 * 10^18 fits comfortably. It is
    // rounded to a whole number, halves to even, on its bits.
    std::int64_t m = ganzzahlGerundet(v * Extended(std::int64_t{100000000000000000}));
    d.z[0] = u'0';
    if (m >= Zehn18) {
        d.z[0] = u'1';
        m -= Zehn18;
    }
    for (int i = 18; i >= 1; --i) {
        d.z[static_cast<std::size_t>(i)] = static_cast<char16_t>(u'0' + m % 10);
        m /= 10;
    }
    return d;
}

// Adds 1 at position n when the digit at n + 1 is 5 or more; the carry may
// reach the lead digit.
void runde(Ziffern& d, int n)
{
    if (n + 1 > 18 || d.z[static_cast<std::size_t>(n + 1)] < u'5')
        return;
    for (int i = n; i >= 0; --i) {
        char16_t& c = d.z[static_cast<std::size_t>(i)];
        if (c == u'9') {
            c = u'0';
        } else {
            ++c;
            break;
        }
    }
}

std::u16string wissenschaftlich(const Ziffern& bild, bool negativ)
{
    Ziffern d = bild;
    // Round the two digits shown: with a lead digit of 1 those are the lead
    // digit and position 1, so the rounding belongs at position 1. Rounding
    // at position 2 there would cut 1.06e37 to "1.0" instead of "1.1".
    runde(d, d.z[0] == u'1' ? 1 : 2);
    std::u16string t = negativ ? u"-" : u" ";
    int k = d.k;
    if (d.z[0] == u'1') {
        t += d.z[0];
        t += u'.';
        t += d.z[1];
        ++k;
    } else {
        t += d.z[1];
        t += u'.';
        t += d.z[2];
    }
    t += u'E';
    t += k < 0 ? u'-' : u'+';
    const int betrag = k < 0 ? -k : k;
    for (int teiler : {1000, 100, 10, 1})
        t += static_cast<char16_t>(u'0' + (betrag / teiler) % 10);
    return t;
}
} // namespace

std::u16string zweiDezimalen(Extended x)
{
    const bool negativ = x.vorzeichenGesetzt();
    const Extended a = negativ ? -x : x;
    Ziffern d = dezimalbild(a);
    if (d.k > 35)
        return wissenschaftlich(d, negativ);

    const int n = d.k + 3;
    runde(d, n);
    for (int i = 19; i <= n; ++i)
        d.z[static_cast<std::size_t>(i)] = u'0';

    std::u16string t = negativ ? u"-" : u"";
    if (d.z[0] == u'1')
        t += u'1';
    for (int i = 1; i <= d.k + 1; ++i)
        t += d.z[static_cast<std::size_t>(i)];
    t += u'.';
    t += d.z[static_cast<std::size_t>(d.k + 2)];
    t += d.z[static_cast<std::size_t>(d.k + 3)];
    return t;
}

std::u16string ganzzahlText(std::int64_t n)
{
    if (n == 0)
        return u"0";
    const bool negativ = n < 0;
    std::uint64_t betrag = negativ ? static_cast<std::uint64_t>(-(n + 1)) + 1 : static_cast<std::uint64_t>(n);
    std::u16string t;
    while (betrag > 0) {
        t.insert(t.begin(), static_cast<char16_t>(u'0' + betrag % 10));
        betrag /= 10;
    }
    return negativ ? u"-" + t : t;
}

std::u16string abgeschnitten(std::u16string text, std::size_t n)
{
    if (text.size() > n)
        text.resize(n);
    return text;
}

} // namespace pv
