#include "extended.h"

#include <cmath>
#include <cstring>

namespace pv {

const Extended Extended::Hundertstel = Extended::roh(0.01L);
const Extended Extended::Zwoelftel = Extended::roh(1.0L / 12.0L);
const Extended Extended::Zwoelfhundertstel = Extended::roh(1.0L / 1200.0L);
const Extended Extended::Dreihundertsechzigstel = Extended::roh(1.0L / 360.0L);

namespace {
// No operand is ever infinite or NaN (every step that would make one
// faults first), so an infinite result is an overflow of this very step.
Extended geprueft(long double r)
{
    if (std::isinf(r))
        wirf(FaultKind::Ueberlauf);
    if (std::isnan(r))
        wirf(FaultKind::Ungueltig);
    return Extended::roh(r);
}

struct Bits {
    std::uint64_t signifikand;
    std::uint16_t vorzeichenExponent;
};

Bits bitsVon(long double v)
{
    Bits b{};
    std::memcpy(&b.signifikand, &v, 8);
    std::memcpy(&b.vorzeichenExponent, reinterpret_cast<const char*>(&v) + 8, 2);
    return b;
}
} // namespace

bool Extended::vorzeichenGesetzt() const
{
    return std::signbit(v_);
}

int Extended::binaerExponent() const
{
    return std::ilogb(v_);
}

std::uint64_t Extended::signifikand() const
{
    // ilogb/scalbn normalise denormals too.
    const Bits b = bitsVon(std::scalbn(std::fabs(v_), -std::ilogb(v_)));
    return b.signifikand;
}

Extended operator+(Extended a, Extended b)
{
    return geprueft(a.wert() + b.wert());
}
Extended operator-(Extended a, Extended b)
{
    return geprueft(a.wert() - b.wert());
}
Extended operator*(Extended a, Extended b)
{
    return geprueft(a.wert() * b.wert());
}

Extended operator/(Extended a, Extended b)
{
    if (b.wert() == 0.0L)
        wirf(a.wert() == 0.0L ? FaultKind::Ungueltig : FaultKind::DivisionDurchNull);
    return geprueft(a.wert() / b.wert());
}

Extended ln(Extended x)
{
    if (x.wert() < 0.0L)
        wirf(FaultKind::Ungueltig);
    if (x.wert() == 0.0L)
        wirf(FaultKind::DivisionDurchNull);
    // ln x = ln 2 * log2 x computed as the x87 does it (fldln2; fyl2x), so
    // every last bit of the loan term is the classic one. The literal is ln 2
    // rounded to nearest, which is what fldln2 loads.
    const long double ln2 = 0.6931471805599453094172321214581765680755L;
    long double r;
    asm("fyl2x" : "=t"(r) : "0"(x.wert()), "u"(ln2) : "st(1)");
    return Extended::roh(r);
}

double zuDouble(Extended x)
{
    volatile double d = static_cast<double>(x.wert());
    if (std::isinf(d))
        wirf(FaultKind::Ueberlauf);
    return d;
}

} // namespace pv
