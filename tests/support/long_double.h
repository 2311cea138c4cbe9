#pragma once
// The tests write extended values as long double literals. On x86 long
// double is the 80-bit format itself; elsewhere (a 128-bit quad on aarch64)
// every extended value is a long double exactly, and a literal is rounded
// to 64 bits here, to nearest with ties to even, as the x87 unit would have
// rounded it.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "extended.h"

static_assert(LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384,
              "the tests need a long double that holds every extended value");

namespace pv::test {

inline Extended ext(long double x)
{
#if LDBL_MANT_DIG == 64
    ExtendedBits b;
    std::memcpy(&b.signifikand, &x, 8);
    std::memcpy(&b.vorzeichenExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return Extended::ausBits(b);
#else
    const bool negativ = std::signbit(x);
    const std::uint16_t vorzeichen = negativ ? ExtendedBits::VorzeichenBit : 0;
    x = std::fabs(x);
    if (x == 0.0L)
        return Extended::ausBits({0, vorzeichen});
    int e = 0;
    std::frexp(x, &e); // x = f * 2^e, f in [0.5, 1)
    int feld = e - 1 + ExtendedBits::Bias;
    // The significand's last bit is worth 2^(e - 64), or 2^-16445 below the
    // normal range.
    const int letzter = feld >= 1 ? e - 64 : 1 - ExtendedBits::Bias - 63;
    long double m = std::nearbyint(std::ldexp(x, -letzter)); // ties to even
    if (m == 0x1p64L) {
        m = 0x1p63L;
        ++feld;
    }
    const auto signifikand = static_cast<std::uint64_t>(m);
    if (feld < 1)
        feld = (signifikand >> 63) != 0 ? 1 : 0;
    return Extended::ausBits({signifikand, static_cast<std::uint16_t>(feld | vorzeichen)});
#endif
}

inline long double ld(Extended x)
{
    const ExtendedBits b = x.bits();
#if LDBL_MANT_DIG == 64
    long double v = 0.0L;
    std::memcpy(&v, &b.signifikand, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &b.vorzeichenExponent, 2);
    return v;
#else
    const int feld = b.exponentFeld() == 0 ? 1 : b.exponentFeld();
    const long double v = std::ldexp(static_cast<long double>(b.signifikand), feld - ExtendedBits::Bias - 63);
    return b.negativ() ? -v : v;
#endif
}

} // namespace pv::test
