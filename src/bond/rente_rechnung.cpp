// The computations of page "Rente": the price from nominal value and quote
// and the nominal value back from a price the user took over; the remaining
// term, counted with 30-day months and 360-day years; the theoretical quote
// at a trial yield and how far it lies from the purchase quote; and the
// effective yield, the rate at which the theoretical quote equals the
// purchase quote.
#include <cstdint>

#include "feldmuster.h"
#include "rente_blatt.h"
#include "rounding.h"
#include "sekante.h"

namespace pv {

void WertPapierBlatt::BerechneRenteKaufpreis()
{
    // The stored price keeps every digit; only its text is rounded.
    RenteKaufpreis = Real6(RenteKaufkurs * RenteNominalwert * Extended::Hundertstel);
    zeigeErgebnis(R_Kaufpreis, RenteKaufpreis);
}

void WertPapierBlatt::BerechneRenteNominalwert()
{
    // A quote of 0 (an emptied field) has no nominal value to offer; the
    // price is taken as it stands instead of dividing by zero.
    if (RenteKaufkurs > Extended(0))
        RenteNominalwert = Real6(RenteKaufpreis * Extended(100) / RenteKaufkurs);
    else
        RenteNominalwert = RenteKaufpreis;
    RenteNominalwert = aufCentsGerundet(RenteNominalwert);
    // A changed text runs R_Nominalwert's change handler, which recomputes the price.
    zeigeErgebnis(R_Nominalwert, RenteNominalwert);
}

namespace {
// The two-digit year counts from 2000 without a century window, so 99 lies
// before 02. Day 0, month 0 and 30 February are days like any other.
std::int32_t tagesnummer(std::uint16_t tag, std::uint16_t monat, std::uint16_t jahr)
{
    return std::int32_t{tag} + 30 * std::int32_t{monat} + 360 * std::int32_t{jahr};
}
} // namespace

void WertPapierBlatt::BerechneRenteRestlaufzeit()
{
    std::int32_t tage = tagesnummer(RenteFaelligTag, RenteFaelligMonat, RenteFaelligJahr) -
                        tagesnummer(RenteKaufTag, RenteKaufMonat, RenteKaufJahr);
    // A maturity before the purchase leaves nothing to earn: no term at all.
    if (tage < 0)
        tage = 0;
    RenteRestlaufzeitJahre = static_cast<std::uint16_t>(tage / 360);
    RenteRestlaufzeitTage = static_cast<std::uint16_t>(tage % 360);
}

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
    zeigeErgebnis(R_Effektivzins, RenteEffektivzins);
}

} // namespace pv
