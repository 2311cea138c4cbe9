/*
 * Non-negative integers of any size, kept as base-2^32 limbs with the least significant first and
 * zero as the empty vector. They are built from a 128-bit value, multiplied in schoolbook form,
 * compared, and raised to powers by squaring. Each product is trimmed by kuerzen, which keeps the
 * size-first comparison valid.
 */
#include "big_unsigned.h"

namespace pv {

BigUnsigned::BigUnsigned(unsigned __int128 v)
{
    while (v != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(v));
        v >>= 32;
    }
}

void BigUnsigned::kuerzen()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b)
{
    BigUnsigned r;
    if (a.limbs_.empty() || b.limbs_.empty())
        return r;
    r.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t uebertrag = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // A 32-by-32-bit product plus two values below 2^32 is at most 2^64 - 1, so t never
            // overflows.
            const std::uint64_t t =
                static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j] + r.limbs_[i + j] + uebertrag;
            r.limbs_[i + j] = static_cast<std::uint32_t>(t);
            uebertrag = t >> 32;
        }
        // The final carry of row i lands in a limb no earlier row has written.
        r.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(uebertrag);
    }
    r.kuerzen();
    return r;
}

std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b)
{
    // The sizes decide first, which holds only because no value keeps leading zero limbs.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
}

BigUnsigned BigUnsigned::hoch(unsigned exponent) const
{
    BigUnsigned r(1), basis = *this;
    while (exponent != 0) {
        if (exponent & 1)
            r = r * basis;
        exponent >>= 1;
        // The squaring after the last bit is skipped, since its product would never be used.
        if (exponent != 0)
            basis = basis * basis;
    }
    return r;
}

} // namespace pv
