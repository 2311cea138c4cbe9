/*
 * Reads the form's plain decimal text into an exact mantissa and scale, and rounds such a value or
 * a binary double to a whole number of decimal units, with halves away from zero. It also writes
 * such a number back as decimal text. einfacheZahl feeds gerundet. skaliert splits a double into a
 * 53-bit integer and a power of two, so the product with 10^stellen stays exact in 128 bits.
 */
#include "betrag.h"

#include <cmath>
#include <cstdlib>

namespace pv {

namespace {

// 10^n by repeated multiplication; 0 gives 1, and only n up to 18 fits 64 bits.
constexpr std::int64_t zehnHoch(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

} // namespace

std::optional<Dezimal> einfacheZahl(std::u16string_view text, int ganzeStellen)
{
    bool negativ = false;
    if (!text.empty() && text.front() == u'-') {
        negativ = true;
        text.remove_prefix(1);
        if (text.empty())
            return std::nullopt;
    }
    Dezimal d;
    int ganze = 0;
    bool punkt = false;
    for (char16_t c : text) {
        if (c == u'.') {
            if (punkt)
                return std::nullopt;
            punkt = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (punkt) {
            // Every decimal counts toward the cap of 9, zeros included, so "1.0000000000" is
            // refused.
            if (++d.stellen > 9)
                return std::nullopt;
        } else if (d.mantisse != 0 || c != u'0') {
            // Leading zeros are skipped before the first other digit, so "007" uses one of the
            // ganzeStellen.
            if (++ganze > ganzeStellen)
                return std::nullopt;
        }
        if (ganze + d.stellen > 18)
            return std::nullopt; // beyond what 64 bits hold exactly
        d.mantisse = d.mantisse * 10 + (c - u'0');
    }
    if (negativ)
        d.mantisse = -d.mantisse;
    return d;
}

std::int64_t gerundet(Dezimal d, int stellen)
{
    // Fewer decimals than wanted scale up exactly: 3.9 as (39, 1) at two places gives 390.
    if (d.stellen <= stellen)
        return d.mantisse * zehnHoch(stellen - d.stellen);
    const std::int64_t teiler = zehnHoch(d.stellen - stellen);
    const std::int64_t betrag = std::llabs(d.mantisse);
    // Adding half the divisor before truncating the magnitude rounds halves up; restoring the sign
    // makes it away from zero: 1.235 at two places is (1235 + 5) / 10 = 124, and -1.235 gives
    // -124.
    const std::int64_t r = (betrag + teiler / 2) / teiler;
    return d.mantisse < 0 ? -r : r;
}

std::optional<std::int64_t> skaliert(double x, int stellen)
{
    if (!std::isfinite(x))
        return std::nullopt;
    if (x == 0)
        return 0;
    // x = m * 2^e with a whole 53-bit m: the product with 10^stellen is
    // exact in 128 bits, and so is the halving that rounds it.
    int e = 0;
    const double f = std::frexp(std::fabs(x), &e);
    // frexp gives f in [0.5, 1), so m is a whole number in [2^52, 2^53).
    const auto m = static_cast<__int128>(std::ldexp(f, 53));
    e -= 53;
    __int128 v = m * zehnHoch(stellen);
    constexpr __int128 Grenze = static_cast<__int128>(1) << 62;
    if (e >= 0) {
        if (e > 62)
            return std::nullopt;
        for (int i = 0; i < e; ++i) {
            v <<= 1;
            // Checked at each shift, so v stops at the limit before it can grow past 128 bits.
            if (v >= Grenze)
                return std::nullopt;
        }
    } else {
        const int k = -e;
        // While 10^stellen fits 64 bits, v stays below 2^117, so the true quotient is under one
        // half and 0 is its rounded value.
        if (k > 120)
            return 0;
        const __int128 ganz = v >> k;
        const __int128 rest = v - (ganz << k);
        // The remainder compared with half of 2^k rounds halves up: v = 5 with k = 1 gives 2 plus
        // 1, so 2.5 becomes 3.
        v = ganz + (rest * 2 >= (static_cast<__int128>(1) << k) ? 1 : 0);
    }
    if (v >= Grenze)
        return std::nullopt;
    const auto r = static_cast<std::int64_t>(v);
    return x < 0 ? -r : r;
}

std::string zahlText(std::int64_t wert, int stellen, char komma)
{
    const bool negativ = wert < 0;
    // Negating in unsigned arithmetic gives the smallest int64 a magnitude too.
    std::string ziffern = std::to_string(negativ ? -static_cast<unsigned long long>(wert)
                                                 : static_cast<unsigned long long>(wert));
    if (stellen > 0) {
        if (static_cast<int>(ziffern.size()) <= stellen)
            ziffern.insert(0, static_cast<std::size_t>(stellen) + 1 - ziffern.size(), '0');
        ziffern.insert(ziffern.size() - static_cast<std::size_t>(stellen), 1, komma);
    }
    return negativ ? "-" + ziffern : ziffern;
}

} // namespace pv
