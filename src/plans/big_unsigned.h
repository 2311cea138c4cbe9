#pragma once
// A non-negative whole number of any size, for the few exact comparisons
// that need more than 128 bits (powers with exponents up to 1211). Only what
// those need: construction, product, comparison.

#include <compare>
#include <cstdint>
#include <vector>

namespace pv {

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(unsigned __int128 v);

    friend BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b);
    friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b);
    friend bool operator==(const BigUnsigned& a, const BigUnsigned& b) = default;

    // this^exponent by squaring.
    BigUnsigned hoch(unsigned exponent) const;

private:
    void kuerzen();                    // no leading zero limbs: zero is the empty vector
    std::vector<std::uint32_t> limbs_; // least significant first
};

} // namespace pv
