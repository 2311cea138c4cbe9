#include "rounding.h"

#include <cmath>

namespace pv {

namespace {
std::int32_t alsGanzzahl(long double r)
{
    if (!(r >= -2147483648.0L && r <= 2147483647.0L))
        wirf(FaultKind::Ungueltig);
    return static_cast<std::int32_t>(r);
}
} // namespace

// nearbyint follows the current rounding mode, which is to nearest with
// halves to even, as the x87 rounds.
std::int32_t rundeGanzzahl(Extended x)
{
    return alsGanzzahl(std::nearbyint(x.wert()));
}

std::int32_t schneideGanzzahl(Extended x)
{
    return alsGanzzahl(std::trunc(x.wert()));
}

Real6 aufCentsGerundet(Real6 v)
{
    const std::int32_t cents = rundeGanzzahl(v * Extended(100));
    return Real6(Extended(cents) * Extended::Hundertstel);
}

double Potenz(double base, std::uint16_t exponent)
{
    double r = 1.0;
    const Extended b = Extended::ausDouble(base);
    for (std::uint16_t i = 0; i < exponent; ++i)
        r = zuDouble(Extended::ausDouble(r) * b);
    return r;
}

} // namespace pv
