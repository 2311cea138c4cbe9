#pragma once
// The 80-bit x87 extended value every calculation runs in. Each operation is
// rounded to a 64-bit significand (ties to even, the x87 default on x86-64)
// and checked explicitly: a result that would be an infinity or a NaN raises
// the Fault at exactly this step instead. Underflow stays silent.

#include <compare>
#include <cstdint>
#include <limits>

#include "fault.h"

static_assert(std::numeric_limits<long double>::digits == 64, "Pennaventa needs the x87 80-bit long double");

namespace pv {

class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(int v) : v_(v) {}
    constexpr Extended(unsigned v) : v_(v) {}
    constexpr Extended(std::int64_t v) : v_(static_cast<long double>(v)) {}
    // A double loads exactly.
    static constexpr Extended ausDouble(double d) { return Extended(static_cast<long double>(d)); }
    static constexpr Extended roh(long double v) { return Extended(v); }

    constexpr long double wert() const { return v_; }
    bool vorzeichenGesetzt() const; // sign bit, also of -0
    // Binary exponent b with 2^b <= |x| < 2^(b+1); x must be finite and non-zero.
    int binaerExponent() const;
    // The 64-bit significand with its explicit leading bit.
    std::uint64_t signifikand() const;

    // Constants nearest to these fractions, multiplied by, never divided by.
    static const Extended Hundertstel;            // 0.01
    static const Extended Zwoelftel;              // 1/12
    static const Extended Zwoelfhundertstel;      // 1/1200
    static const Extended Dreihundertsechzigstel; // 1/360

private:
    constexpr explicit Extended(long double v) : v_(v) {}
    long double v_ = 0.0L;
};

// Free functions rather than hidden friends, so that Real6 values (which
// load into Extended implicitly) take part in them directly.
Extended operator+(Extended a, Extended b);
Extended operator-(Extended a, Extended b);
Extended operator*(Extended a, Extended b);
Extended operator/(Extended a, Extended b);
constexpr Extended operator-(Extended a)
{
    return Extended::roh(-a.wert());
}
constexpr bool operator==(Extended a, Extended b)
{
    return a.wert() == b.wert();
}
constexpr std::partial_ordering operator<=>(Extended a, Extended b)
{
    return a.wert() <=> b.wert();
}

// Natural logarithm as the x87 computes it (fldln2; fyl2x). ln 0 and ln of a
// negative number fault.
Extended ln(Extended x);

// Rounds to the 64-bit double format (nearest, ties to even); beyond the
// double range it faults with overflow.
double zuDouble(Extended x);

} // namespace pv
