/*
 * Runs the secant step with every function value and estimate loaded into extended and every new
 * estimate stored as a double, until two successive doubles differ by less than the tolerance.
 */
#include "sekante.h"

#include "extended.h"

namespace pv {

double sekantenNullstelle(const std::function<double(double)>& f, double x0, double x1,
                          const std::function<void(double)>& jedeSchaetzung)
{
    const Extended genau = Extended::ausBits({0x8637BD05AF6C69B6ULL, 0x3FEB}); // nearest to 0.000001
    for (int schritt = 0; schritt < MaxSekantenSchritte; ++schritt) {
        const Extended f1 = Extended::ausDouble(f(x1));
        const Extended f0 = Extended::ausDouble(f(x0));
        const Extended a0 = Extended::ausDouble(x0);
        const Extended a1 = Extended::ausDouble(x1);
        // When f1 equals f0 the denominator is zero, so the division faults instead of returning
        // an estimate.
        const double x2 = zuDouble((f1 * a0 - f0 * a1) / (f1 - f0));
        x0 = x1;
        x1 = x2;
        if (jedeSchaetzung)
            jedeSchaetzung(x1);
        const Extended aenderung = Extended::ausDouble(x1) - Extended::ausDouble(x0);
        // Testing both the change and its negation against the tolerance checks its absolute
        // value.
        if (aenderung < genau && -aenderung < genau)
            return x1;
    }
    // Reached only after MaxSekantenSchritte steps without a small enough change.
    wirf(FaultKind::Ungueltig);
}

} // namespace pv
