// The two-decimal format, the 6-byte store and the roundings against the
// exact reference. Bytes 0-9 are an extended value (little-endian, as in
// memory), bytes 10-15 a 6-byte model value.

#include <array>
#include <cstring>
#include <string>

#include "compare.h"
#include "fuzz_input.h"

namespace {

// Only the encodings that arithmetic can produce: no infinity or NaN (every
// step that would make one faults first) and none of the x87's unnormal,
// pseudo-denormal or pseudo-infinite forms.
bool canonical(std::uint64_t significand, std::uint16_t signAndExponent)
{
    const unsigned exponent = signAndExponent & 0x7FFF;
    const bool integerBit = (significand >> 63) != 0;
    if (exponent == 0x7FFF)
        return false;
    return exponent == 0 ? !integerBit : integerBit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[16] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    if (canonical(significand, signAndExponent)) {
        long double x;
        std::memset(&x, 0, sizeof x);
        std::memcpy(&x, bytes, 10);
        pv::fuzz::failOn(pv::diff::checkFormat(x));
        pv::fuzz::failOn(pv::diff::checkReal6Store(x));
        pv::fuzz::failOn(pv::diff::checkRounding(x));
    }
    pv::ref::Bytes6 r6;
    std::memcpy(r6.data(), bytes + 10, 6);
    pv::fuzz::failOn(pv::diff::checkReal6Load(r6));
    pv::fuzz::failOn(pv::diff::checkCents(r6));
    return 0;
}
