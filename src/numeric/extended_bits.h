#pragma once
// The 80-bit extended format as plain bits: a 64-bit significand with its
// explicit leading bit, and sign and 15-bit exponent (bias 16383) in 16 bits.
// Both arithmetic back ends (the x87 unit and the software one) read and
// write values in this layout, so a value means the same everywhere.
//
// Values are zero, subnormal (exponent field 0, leading bit clear) or normal
// (exponent field 1 to 32766, leading bit set). Infinities and NaNs never
// occur: every operation that would make one faults instead.

#include <bit>
#include <cstdint>

namespace pv {

struct ExtendedBits {
    std::uint64_t signifikand = 0;
    std::uint16_t vorzeichenExponent = 0; // bit 15 the sign, bits 0-14 the biased exponent

    static constexpr int Bias = 16383;
    static constexpr std::uint16_t VorzeichenBit = 0x8000;

    constexpr bool negativ() const { return (vorzeichenExponent & VorzeichenBit) != 0; }
    constexpr int exponentFeld() const { return vorzeichenExponent & 0x7FFF; }
    constexpr bool istNull() const { return signifikand == 0; }

    // The exact value of a 64-bit integer (every one fits into 64 bits).
    static constexpr ExtendedBits ausGanzzahl(std::int64_t v)
    {
        if (v == 0)
            return {};
        const bool minus = v < 0;
        std::uint64_t betrag =
            minus ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        const int fuehrend = std::countl_zero(betrag);
        betrag <<= fuehrend;
        const int exponent = 63 - fuehrend + Bias;
        return {betrag, static_cast<std::uint16_t>(exponent | (minus ? VorzeichenBit : 0))};
    }

    friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

} // namespace pv
