// The theoretical quote of the bond at a trial yield, and how far it lies
// from the purchase quote.
#include "bond/wertpapier_blatt.h"
#include "fields/rounding.h"

namespace pv {

double WertPapierBlatt::BerechneRenteKurs(std::uint16_t T, std::uint16_t J, double c, double x)
{
    const Extended tage(int{T});
    const Extended kupon = Extended::ausDouble(c);
    const Extended zins = Extended::ausDouble(x);
    const double q = zuDouble(Extended::Hundertstel * zins + Extended(1));
    const double Q = Potenz(q, J);
    const double r =
        zuDouble(Extended::Hundertstel * zins * tage * Extended::Dreihundertsechzigstel + Extended(1));
    // At no interest nothing is discounted: the payments are worth par.
    if (!(zins > Extended(0)))
        return 100.0;
    const Extended qx = Extended::ausDouble(q);
    const Extended Qx = Extended::ausDouble(Q);
    const Extended rx = Extended::ausDouble(r);
    // The pro-rata coupon of the broken period, plus J coupons and the
    // repayment compounded back to its end, all discounted simply over the
    // broken period.
    const Extended P = tage * kupon * Extended::Dreihundertsechzigstel / rx +
                       ((Qx - Extended(1)) * kupon / (qx - Extended(1)) + Extended(100)) / Qx / rx;
    return zuDouble(P);
}

double WertPapierBlatt::BerechneRenteKursabweichung(double x)
{
    const double P =
        BerechneRenteKurs(RenteRestlaufzeitTage, RenteRestlaufzeitJahre, zuDouble(RenteNominalzins), x);
    return zuDouble(Extended::ausDouble(P) - RenteKaufkurs);
}

} // namespace pv
