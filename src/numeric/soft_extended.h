#pragma once
// Extended arithmetic in software: the x87 unit's results, bit for bit, from
// 64-bit integers (and unsigned __int128), on any processor. Every operation
// rounds its exact result once, to nearest with ties to even, also into the
// subnormal range (underflow is silent), and raises the Fault where the x87
// unit with overflow, invalid operation and division by zero unmasked would.

#include <cstdint>

#include "extended_bits.h"

#if !defined(__SIZEOF_INT128__)
#error "the software extended type needs unsigned __int128"
#endif

namespace pv::soft {

ExtendedBits add(ExtendedBits a, ExtendedBits b);
ExtendedBits subtract(ExtendedBits a, ExtendedBits b);
ExtendedBits multiply(ExtendedBits a, ExtendedBits b);
// x/0 faults (0/0 invalid, otherwise division by zero).
ExtendedBits divide(ExtendedBits a, ExtendedBits b);
// ln x as fldln2; fyl2x define it: ln 2 rounded to 64 bits, times log2 x,
// rounded once (the x87 unit itself is one unit low for some inputs). ln 0
// and ln of a negative number fault.
ExtendedBits ln(ExtendedBits x);

// Exact.
ExtendedBits fromDouble(double d);
// Rounded to nearest, ties to even, subnormal doubles included; beyond the
// double range it faults with overflow.
double toDouble(ExtendedBits x);
// exponent steps of r := r * base from r = 1, each as
// toDouble(multiply(fromDouble(r), fromDouble(base))).
double powerToDouble(double base, std::uint16_t exponent);

// To nearest (ties to even) or towards zero, as a signed 32-bit integer;
// outside that range the result faults with invalid operation.
std::int32_t roundToInt32(ExtendedBits x);
std::int32_t truncateToInt32(ExtendedBits x);

// -1, 0 or 1; -0 and +0 are equal.
int compare(ExtendedBits a, ExtendedBits b);

} // namespace pv::soft
