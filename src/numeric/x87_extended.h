#pragma once
// Extended arithmetic on the x87 unit: long double is the 80-bit format on
// x86 and x86-64, so a value's bits load and store unchanged. Each result is
// checked instead of reading the unit's status flags (which compilers do not
// order against arithmetic): no operand is ever infinite or NaN, so an
// infinite result is an overflow of this very step and a NaN an invalid
// operation.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "extended_bits.h"
#include "fault.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define PENNAVENTA_HAS_X87 1

namespace pv::x87 {

inline long double lade(ExtendedBits b)
{
    long double v = 0.0L;
    std::memcpy(&v, &b.signifikand, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &b.vorzeichenExponent, 2);
    return v;
}

inline ExtendedBits speichere(long double v)
{
    ExtendedBits b;
    std::memcpy(&b.signifikand, &v, 8);
    std::memcpy(&b.vorzeichenExponent, reinterpret_cast<const char*>(&v) + 8, 2);
    return b;
}

// r itself, after the check every result gets.
inline long double pruefe(long double r)
{
    if (std::isinf(r))
        wirf(FaultKind::Ueberlauf);
    if (std::isnan(r))
        wirf(FaultKind::Ungueltig);
    return r;
}

inline ExtendedBits geprueft(long double r)
{
    return speichere(pruefe(r));
}

// Rounded to double through memory, so that no excess precision remains.
inline double alsDouble(long double v)
{
    volatile double d = static_cast<double>(v);
    if (std::isinf(d))
        wirf(FaultKind::Ueberlauf);
    return d;
}

inline ExtendedBits add(ExtendedBits a, ExtendedBits b)
{
    return geprueft(lade(a) + lade(b));
}
inline ExtendedBits subtract(ExtendedBits a, ExtendedBits b)
{
    return geprueft(lade(a) - lade(b));
}
inline ExtendedBits multiply(ExtendedBits a, ExtendedBits b)
{
    return geprueft(lade(a) * lade(b));
}
inline ExtendedBits divide(ExtendedBits a, ExtendedBits b)
{
    const long double x = lade(a), y = lade(b);
    if (y == 0.0L)
        wirf(x == 0.0L ? FaultKind::Ungueltig : FaultKind::DivisionDurchNull);
    return geprueft(x / y);
}

inline ExtendedBits ln(ExtendedBits a)
{
    const long double x = lade(a);
    if (x < 0.0L)
        wirf(FaultKind::Ungueltig);
    if (x == 0.0L)
        wirf(FaultKind::DivisionDurchNull);
    // ln x = ln 2 * log2 x (fldln2; fyl2x). The literal is ln 2 rounded to
    // nearest, which is what fldln2 loads.
    const long double ln2 = 0.6931471805599453094172321214581765680755L;
    long double r;
    asm("fyl2x" : "=t"(r) : "0"(x), "u"(ln2) : "st(1)");
    return speichere(r);
}

inline ExtendedBits fromDouble(double d)
{
    return speichere(static_cast<long double>(d));
}

inline double toDouble(ExtendedBits x)
{
    return alsDouble(lade(x));
}

// exponent steps of r := r * base from r = 1, each multiplied in the
// extended format and rounded to double: toDouble(multiply(fromDouble(r),
// fromDouble(base))), with the same faults. Kept in the unit's registers:
// the trip through ExtendedBits at every step (two-part stores, which the
// unit cannot forward to its 80-bit loads) doubled the time of the longest
// loops the form can ask for, 65535 steps twice per key.
inline double powerToDouble(double base, std::uint16_t exponent)
{
    const long double b = base;
    double r = 1.0;
    for (std::uint16_t i = 0; i < exponent; ++i)
        r = alsDouble(pruefe(static_cast<long double>(r) * b));
    return r;
}

namespace detail {
inline std::int32_t alsInt32(long double r)
{
    if (!(r >= -2147483648.0L && r <= 2147483647.0L))
        wirf(FaultKind::Ungueltig);
    return static_cast<std::int32_t>(r);
}
} // namespace detail

// nearbyint follows the current rounding mode: to nearest, halves to even.
inline std::int32_t roundToInt32(ExtendedBits x)
{
    return detail::alsInt32(std::nearbyint(lade(x)));
}
inline std::int32_t truncateToInt32(ExtendedBits x)
{
    return detail::alsInt32(std::trunc(lade(x)));
}

inline int compare(ExtendedBits a, ExtendedBits b)
{
    const long double x = lade(a), y = lade(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace pv::x87

#endif
