/*
 * Passes the 32-bit roundings and the power to whichever back end runs, and builds the cent
 * rounding on top of rundeGanzzahl.
 */
#include "rounding.h"

#include "extended_backend.h"

namespace pv {

std::int32_t rundeGanzzahl(Extended x)
{
    return backend::roundToInt32(x.bits());
}

std::int32_t schneideGanzzahl(Extended x)
{
    return backend::truncateToInt32(x.bits());
}

Real6 aufCentsGerundet(Real6 v)
{
    // A product outside the signed 32-bit range faults here, before the Real6 store runs.
    const std::int32_t cents = rundeGanzzahl(v * Extended(100));
    return Real6(Extended(cents) * Extended::Hundertstel);
}

double Potenz(double base, std::uint16_t exponent)
{
    return backend::powerToDouble(base, exponent);
}

} // namespace pv
