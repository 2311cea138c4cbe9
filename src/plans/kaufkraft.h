#pragma once
// A capital in today's money: cents / (1 + Inflation/100)^(monate/12),
// rounded half up to the cent, exactly.
//
// With b = P/Q (1 + Inflation/100 as a reduced fraction), e = monate and
// V = K / b^(e/12) the value wanted, n = floor(V + 1/2) is the largest n
// with V >= n - 1/2, that is, raising both sides to the twelfth power,
//     (2K)^12 * Q^e >= (2n - 1)^12 * P^e,
// a comparison of whole numbers, done exactly with BigUnsigned. A guess in
// long double arithmetic only says where to start looking; every cent of
// the result is decided by that comparison, halves included (1.21 = 1.1^2
// makes exact halves possible).

#include <cstdint>

#include "betrag.h"
#include "big_unsigned.h"

namespace pv {

class Kaufkraft {
public:
    // inflation >= 0 (percent a year), with at most 9 decimals.
    explicit Kaufkraft(Dezimal inflation);

    // cents >= 0 after `monate` months.
    std::int64_t heute(std::int64_t cents, unsigned monate) const;

private:
    bool mindestens(std::int64_t n, const BigUnsigned& links, const BigUnsigned& pHoch) const;

    unsigned __int128 p_ = 1, q_ = 1;
    long double b_ = 1;
};

} // namespace pv
