#include "kaufkraft.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pv {

Kaufkraft::Kaufkraft(Dezimal inflation)
{
    unsigned __int128 q = 100;
    for (int i = 0; i < inflation.stellen; ++i)
        q *= 10;
    unsigned __int128 p = q + static_cast<unsigned __int128>(inflation.mantisse);
    // Reduced, so that the powers stay as small as they can.
    unsigned __int128 a = p, b = q;
    while (b != 0) {
        const unsigned __int128 t = a % b;
        a = b;
        b = t;
    }
    p_ = p / a;
    q_ = q / a;
    b_ = static_cast<long double>(p_) / static_cast<long double>(q_);
}

// V >= n - 1/2, for n >= 1.
bool Kaufkraft::mindestens(std::int64_t n, const BigUnsigned& links, const BigUnsigned& pHoch) const
{
    const BigUnsigned rechts = BigUnsigned(static_cast<unsigned __int128>(2 * n - 1)).hoch(12) * pHoch;
    return links >= rechts;
}

std::int64_t Kaufkraft::heute(std::int64_t cents, unsigned monate) const
{
    if (cents <= 0 || monate == 0 || p_ == q_)
        return cents;
    const BigUnsigned links =
        BigUnsigned(static_cast<unsigned __int128>(2 * cents)).hoch(12) * BigUnsigned(q_).hoch(monate);
    const BigUnsigned pHoch = BigUnsigned(p_).hoch(monate);

    // The largest n in [0, cents] with V >= n - 1/2 (n = 0 always holds;
    // V <= cents since b >= 1). The guess narrows the search to a few
    // comparisons; the bisection below is right whatever the guess.
    const long double schaetzung =
        static_cast<long double>(cents) / std::pow(b_, static_cast<long double>(monate) / 12.0L);
    std::int64_t g = std::isfinite(schaetzung) ? std::llround(schaetzung) : 0;
    g = std::clamp<std::int64_t>(g, 0, cents);
    // Holds at unten, fails at oben (n = 0 always holds, cents + 1 never).
    std::int64_t unten = 0, oben = cents + 1;
    if (g == 0 || mindestens(g, links, pHoch)) {
        unten = g;
        for (std::int64_t schritt = 1; unten + schritt <= cents; schritt *= 2) {
            if (!mindestens(unten + schritt, links, pHoch)) {
                oben = unten + schritt;
                break;
            }
            unten += schritt;
        }
    } else {
        oben = g;
        for (std::int64_t schritt = 1; oben - schritt > 0; schritt *= 2) {
            if (mindestens(oben - schritt, links, pHoch)) {
                unten = oben - schritt;
                break;
            }
            oben -= schritt;
        }
    }
    while (oben - unten > 1) {
        const std::int64_t mitte = unten + (oben - unten) / 2;
        if (mindestens(mitte, links, pHoch))
            unten = mitte;
        else
            oben = mitte;
    }
    return unten;
}

} // namespace pv
