#pragma once
// The 80-bit extended value every calculation runs in. Each operation is
// rounded to a 64-bit significand (ties to even) and checked: a result that
// would be an infinity or a NaN raises the Fault at exactly this step
// instead. Underflow stays silent.
//
// The arithmetic comes from the x87 unit where there is one, and from the
// software back end elsewhere (or when built with PENNAVENTA_SOFT_EXTENDED);
// both give the same bits and the same faults, so nothing here or above
// depends on which one runs.

#include <compare>
#include <cstdint>

#include "extended_bits.h"
#include "fault.h"

namespace pv {

class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(int v) : b_(ExtendedBits::ausGanzzahl(v)) {}
    constexpr Extended(unsigned v) : b_(ExtendedBits::ausGanzzahl(v)) {}
    constexpr Extended(std::int64_t v) : b_(ExtendedBits::ausGanzzahl(v)) {}
    // A double loads exactly.
    static Extended ausDouble(double d);
    static constexpr Extended ausBits(ExtendedBits b)
    {
        Extended x;
        x.b_ = b;
        return x;
    }

    constexpr ExtendedBits bits() const { return b_; }
    constexpr bool istNull() const { return b_.istNull(); }           // +0 or -0
    constexpr bool vorzeichenGesetzt() const { return b_.negativ(); } // sign bit, also of -0
    // Binary exponent b with 2^b <= |x| < 2^(b+1); x must be non-zero.
    int binaerExponent() const;
    // The 64-bit significand with its leading bit set (subnormals shifted up).
    std::uint64_t signifikand() const;

    // Constants nearest to these fractions, multiplied by, never divided by.
    static const Extended Hundertstel;            // 0.01
    static const Extended Zwoelftel;              // 1/12
    static const Extended Zwoelfhundertstel;      // 1/1200
    static const Extended Dreihundertsechzigstel; // 1/360

private:
    ExtendedBits b_;
};

// Free functions rather than hidden friends, so that Real6 values (which
// load into Extended implicitly) take part in them directly.
Extended operator+(Extended a, Extended b);
Extended operator-(Extended a, Extended b);
Extended operator*(Extended a, Extended b);
Extended operator/(Extended a, Extended b);
constexpr Extended operator-(Extended a)
{
    ExtendedBits b = a.bits();
    b.vorzeichenExponent ^= ExtendedBits::VorzeichenBit;
    return Extended::ausBits(b);
}
// -0 equals +0; there are no NaNs.
bool operator==(Extended a, Extended b);
std::partial_ordering operator<=>(Extended a, Extended b);

// Natural logarithm: ln 2 rounded to 64 bits (what fldln2 loads) times
// log2 x, rounded once to nearest, on every processor. ln 0 and ln of a
// negative number fault.
Extended ln(Extended x);

// Rounds to the 64-bit double format (nearest, ties to even); beyond the
// double range it faults with overflow.
double zuDouble(Extended x);

} // namespace pv
