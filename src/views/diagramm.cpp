#include "diagramm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pv {

namespace {

// The shortest of fixed and exponent notation with `stellen` significant
// digits, as people read an axis.
std::string signifikant(double v, int stellen)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.*g", stellen, v);
    return puffer;
}

} // namespace

double runderHoechstwert(double x)
{
    if (!(x > 0))
        return 1;
    const double p = std::pow(10.0, std::floor(std::log10(x)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (x <= f * p)
            return f * p;
    return 10 * p;
}

std::string achsenText(double v)
{
    if (v >= 1e6)
        return signifikant(v / 1e6, 3) + " Mio.";
    if (v >= 1e4)
        return signifikant(v / 1e3, 3) + " Tsd.";
    return signifikant(v, 4);
}

double Diagramm::balkenHoechstwert() const
{
    double hoch = 0;
    for (std::size_t i = 0; i < unten.size(); ++i)
        hoch = std::max(hoch, unten[i] + (i < oben.size() ? oben[i] : 0));
    return runderHoechstwert(hoch);
}

double Diagramm::linienHoechstwert() const
{
    double hoch = 0;
    for (double v : linie)
        hoch = std::max(hoch, v);
    return runderHoechstwert(hoch);
}

} // namespace pv
