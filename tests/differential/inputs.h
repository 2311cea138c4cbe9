#pragma once
// Seeded generators of the inputs the differential run feeds to both sides:
// random values over every exponent range, and the boundaries where
// roundings turn (powers of two and ten and their neighbours, halves, the
// ties of the 6-byte store, the ends of every range).

#include <cstdint>
#include <string>

#include "reference.h"

namespace pv::diff {

// SplitMix64: the same sequence on every compiler and library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    std::uint64_t below(std::uint64_t n) { return n == 0 ? 0 : next() % n; }
    std::int64_t between(std::int64_t lo, std::int64_t hi); // inclusive
    bool chance(unsigned percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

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
