#include "extended.h"

#include <bit>

#include "extended_backend.h"
#include "soft_extended.h"

namespace pv {

// The extended values nearest to the fractions (each checked in the tests).
const Extended Extended::Hundertstel = Extended::ausBits({0xA3D70A3D70A3D70AULL, 0x3FF8});
const Extended Extended::Zwoelftel = Extended::ausBits({0xAAAAAAAAAAAAAAABULL, 0x3FFB});
const Extended Extended::Zwoelfhundertstel = Extended::ausBits({0xDA740DA740DA740EULL, 0x3FF4});
const Extended Extended::Dreihundertsechzigstel = Extended::ausBits({0xB60B60B60B60B60BULL, 0x3FF6});

Extended Extended::ausDouble(double d)
{
    return ausBits(backend::fromDouble(d));
}

int Extended::binaerExponent() const
{
    // A subnormal scales like the smallest exponent, less its leading zeros.
    const int feld = b_.exponentFeld() == 0 ? 1 : b_.exponentFeld();
    return feld - ExtendedBits::Bias - std::countl_zero(b_.signifikand);
}

std::uint64_t Extended::signifikand() const
{
    return b_.istNull() ? 0 : b_.signifikand << std::countl_zero(b_.signifikand);
}

Extended operator+(Extended a, Extended b)
{
    return Extended::ausBits(backend::add(a.bits(), b.bits()));
}
Extended operator-(Extended a, Extended b)
{
    return Extended::ausBits(backend::subtract(a.bits(), b.bits()));
}
Extended operator*(Extended a, Extended b)
{
    return Extended::ausBits(backend::multiply(a.bits(), b.bits()));
}
Extended operator/(Extended a, Extended b)
{
    return Extended::ausBits(backend::divide(a.bits(), b.bits()));
}

bool operator==(Extended a, Extended b)
{
    return backend::compare(a.bits(), b.bits()) == 0;
}
std::partial_ordering operator<=>(Extended a, Extended b)
{
    return backend::compare(a.bits(), b.bits()) <=> 0;
}

// The software logarithm on every processor: ln 2 rounded to 64 bits times
// log2 x, rounded once. The x87 unit's fyl2x means to compute the same but
// lands one unit too low in about 6 of 100 inputs; the rounded exact value
// is the one every processor can give.
Extended ln(Extended x)
{
    return Extended::ausBits(soft::ln(x.bits()));
}

double zuDouble(Extended x)
{
    return backend::toDouble(x.bits());
}

} // namespace pv
