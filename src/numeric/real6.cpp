#include "real6.h"

#include <cstdio>

namespace pv {

Real6::Real6(Extended x)
{
    if (x.istNull())
        return; // six zero bytes
    std::uint64_t m = x.signifikand();
    int exponent = x.binaerExponent();
    // Keep 40 of the 64 bits; the highest dropped bit rounds up in
    // magnitude, so ties go away from zero.
    const std::uint64_t gerundet = m + (std::uint64_t{1} << 23);
    if (gerundet < m) { // carry out of the significand
        m = std::uint64_t{1} << 63;
        ++exponent;
    } else {
        m = gerundet;
    }
    const int e = exponent + 129;
    if (e <= 0)
        return; // below 2^-128: zero, and the sign is lost
    if (e > 255)
        wirf(FaultKind::Ueberlauf);
    const std::uint64_t fraktion = (m >> 24) & ((std::uint64_t{1} << 39) - 1);
    b_[0] = static_cast<std::uint8_t>(e);
    for (int i = 0; i < 5; ++i)
        b_[1 + i] = static_cast<std::uint8_t>(fraktion >> (8 * i));
    if (x.vorzeichenGesetzt())
        b_[5] |= 0x80;
}

Real6 Real6::ausBytes(const std::array<std::uint8_t, 6>& b)
{
    Real6 r;
    r.b_ = b;
    return r;
}

Real6::operator Extended() const
{
    if (b_[0] == 0)
        return Extended();
    std::uint64_t fraktion = 0;
    for (int i = 4; i >= 0; --i)
        fraktion = (fraktion << 8) | b_[1 + i];
    fraktion &= (std::uint64_t{1} << 39) - 1;
    // (2^39 + f) * 2^(e - 129 - 39), exact: the 40 bits at the top of the
    // 64-bit significand.
    const std::uint64_t signifikand = ((std::uint64_t{1} << 39) | fraktion) << 24;
    const int feld = b_[0] - 129 + ExtendedBits::Bias;
    return Extended::ausBits(
        {signifikand, static_cast<std::uint16_t>(feld | ((b_[5] & 0x80) ? ExtendedBits::VorzeichenBit : 0))});
}

std::string Real6::hex() const
{
    char buf[3 * 6];
    std::snprintf(buf, sizeof buf, "%02X %02X %02X %02X %02X %02X", b_[0], b_[1], b_[2], b_[3], b_[4], b_[5]);
    return buf;
}

} // namespace pv
