#pragma once
// Roundings to whole numbers and cents, and the power by repeated
// multiplication that the calculators' results depend on.

#include <cstdint>

#include "extended.h"
#include "real6.h"

namespace pv {

// To nearest, halves to even, as a signed 32-bit integer; outside that range
// it faults with invalid operation.
std::int32_t rundeGanzzahl(Extended x);
// Towards zero, signed 32-bit, same fault.
std::int32_t schneideGanzzahl(Extended x);

// v * 100 rounded to a 32-bit whole number (halves to even), then the Real6
// store of that number times 0.01. Faults with invalid operation beyond the
// 32-bit range, before anything is stored.
Real6 aufCentsGerundet(Real6 v);

// base^exponent: r = 1, then exponent times r = double(r * base) with the
// product formed in extended. A product beyond the double range faults with
// overflow.
double Potenz(double base, std::uint16_t exponent);

} // namespace pv
