#pragma once
// The 6-byte storage format of every money and percentage model value:
// exponent byte biased by 129 (0 means zero), 39 fraction bits, sign bit.

#include <array>
#include <cstdint>
#include <string>

#include "extended.h"

namespace pv {

class Real6 {
public:
    constexpr Real6() = default;
    // The store: rounds the dropped 24 bits half away from zero (with
    // carry), underflows to six zero bytes and faults on overflow. A
    // faulting store throws before anything is assigned, so the
    // destination keeps its old value.
    explicit Real6(Extended x);
    static Real6 ausBytes(const std::array<std::uint8_t, 6>& b);

    // The load is exact.
    operator Extended() const;
    Extended wert() const { return *this; }

    const std::array<std::uint8_t, 6>& bytes() const { return b_; }
    // "8A AE 47 E1 AA 26": byte 0 first, upper-case hex.
    std::string hex() const;

    friend bool operator==(const Real6&, const Real6&) = default;

private:
    std::array<std::uint8_t, 6> b_{};
};

} // namespace pv
