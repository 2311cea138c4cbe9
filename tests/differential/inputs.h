#pragma once
// Seeded generators of the inputs the differential run feeds to both sides:
// random values over every exponent range, and the boundaries where
// roundings turn (powers of two and ten and their neighbours, halves, the
// ties of the 6-byte store, the ends of every range).

#include <cstdint>
#include <string>

#include "reference.h"
#include "splitmix.h"

namespace pv::diff {

using Rng = test::SplitMix;

long double fromBits(std::uint64_t significand, std::uint16_t signAndExponent);
// x moved by `steps` units in the last place (negative: towards -infinity).
long double nudge(long double x, int steps);

long double randomExtended(Rng& rng);
ref::Bytes6 randomReal6Bytes(Rng& rng);
std::u16string randomDecimalText(Rng& rng);
std::u16string randomWholeText(Rng& rng);
double randomPowerBase(Rng& rng);
std::uint16_t randomPowerExponent(Rng& rng);

} // namespace pv::diff
