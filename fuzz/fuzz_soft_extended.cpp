// The software extended arithmetic against the x87 unit. Byte 0 chooses the
// operation, bytes 1-10 and 11-20 are the operands (little-endian, as in
// memory); results and faults must agree bit for bit, except the x87
// logarithm's known misroundings by one unit (see soft_x87.h).

#include <cstring>

#include "fuzz_input.h"
#include "soft_x87.h"

namespace {

pv::ExtendedBits operand(const std::uint8_t* bytes)
{
    pv::ExtendedBits b;
    std::memcpy(&b.signifikand, bytes, 8);
    std::memcpy(&b.vorzeichenExponent, bytes + 8, 2);
    // Only what arithmetic can produce: no infinity or NaN, and none of the
    // x87's unnormal or pseudo-denormal forms.
    if (b.exponentFeld() == 0x7FFF)
        b.vorzeichenExponent = static_cast<std::uint16_t>(b.vorzeichenExponent - 1);
    if (b.exponentFeld() == 0)
        b.signifikand &= ~(std::uint64_t{1} << 63);
    else
        b.signifikand |= std::uint64_t{1} << 63;
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[21] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const auto op = static_cast<pv::diff::Operation>(bytes[0] % pv::diff::OperationCount);
    pv::ExtendedBits a = operand(bytes + 1);
    if (op == pv::diff::Operation::FromDouble || op == pv::diff::Operation::Real6Load) {
        std::memcpy(&a.signifikand, bytes + 1, 8); // the raw double or the 6 bytes
        if (op == pv::diff::Operation::FromDouble && ((a.signifikand >> 52) & 0x7FF) == 0x7FF)
            return 0;
    }
    if (op == pv::diff::Operation::Ln && pv::diff::x87LnOneUnitOff(a))
        return 0;
    pv::fuzz::failOn(pv::diff::compareBackends(op, a, operand(bytes + 11)));
    return 0;
}
