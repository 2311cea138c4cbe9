#pragma once
// The software extended arithmetic against the x87 unit, bit for bit and
// fault for fault: every operation of both back ends on the same operands.
// Only where the x87 unit exists (x86, x86-64).

#include <cstdint>
#include <string>

#include "extended_bits.h"
#include "slice.h"

namespace pv::diff {

enum class Operation {
    Add,
    Subtract,
    Multiply,
    Divide,
    Ln,
    ToDouble,
    FromDouble,
    RoundToInt32,
    TruncateToInt32,
    Compare,
    Real6Load
};
constexpr int OperationCount = 11;
std::string operationName(Operation op);

// One operation on both back ends; an empty string when they agree, else
// what differs. `doubleBits` is the operand of FromDouble, the first 6
// bytes of `a.signifikand` that of Real6Load.
std::string compareBackends(Operation op, ExtendedBits a, ExtendedBits b);

// The one known difference: the x87 unit's fyl2x is not correctly rounded
// and lands one unit away from the rounded exact value for some inputs
// (mostly too low in magnitude, sometimes too high), where the software
// logarithm, which the program uses on every processor, gives the rounded
// exact value. The runs count these apart, under these names; any other
// difference of the logarithm is a mismatch.
inline const std::string LnOneUnitLow = "ln (x87 one unit low)";
inline const std::string LnOneUnitHigh = "ln (x87 one unit high)";
// Which of the two `x` shows, or nullptr when the logarithms agree or
// differ otherwise.
const std::string* x87LnOneUnitOff(ExtendedBits x);

// Boundary sweeps: every pair of a list of edge values (zeros, subnormal and
// normal limits, 1 and its neighbours, halves, the 32-bit and double range
// ends, exponents where sums, products and quotients leave the range).
void runSoftX87Sweeps(Report& report);
// `rounds` rounds from `seed`, each feeding every operation.
void runSoftX87Random(Report& report, std::uint64_t seed, std::uint64_t rounds);

} // namespace pv::diff
