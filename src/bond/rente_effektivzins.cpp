// The effective yield: the rate at which the theoretical quote equals the
// purchase quote.
#include "bond/rente_ausgabe.h"
#include "bond/sekante.h"
#include "bond/wertpapier_blatt.h"
#include "fields/rounding.h"

namespace pv {

void WertPapierBlatt::BerechneRenteEffektivzins()
{
    const double c = zuDouble(RenteNominalzins);
    const Extended kupon = Extended::ausDouble(c);
    double y;
    // Bought at par, without a coupon or without any term left, the bond
    // yields its coupon; no iteration is needed (nor would one converge).
    if (RenteKaufkurs == Extended(100) || kupon == Extended(0) ||
        (RenteRestlaufzeitJahre == 0 && RenteRestlaufzeitTage == 0)) {
        y = c;
    } else {
        // Below par the yield lies above the coupon, above par below it.
        const double x1 = zuDouble(RenteKaufkurs < Extended(100) ? kupon + Extended(1) : kupon - Extended(1));
        y = sekantenNullstelle([this](double x) { return BerechneRenteKursabweichung(x); }, c, x1,
                               beobachteSchaetzung);
    }
    RenteEffektivzins = Real6(Extended::ausDouble(y));
    RenteEffektivzins = aufCentsGerundet(RenteEffektivzins);
    zeige(R_Effektivzins, RenteEffektivzins);
}

} // namespace pv
