#include "rate_aus_laufzeit.h"

#include <cmath>

#include "big_unsigned.h"
#include "eingabewert.h"
#include "tilgungsplan.h"
#include "zinsrechnung.h"

namespace pv {

namespace {

using u128 = unsigned __int128;

// With i = a / b: the annuity is K a (b+a)^n / (b ((b+a)^n - b^n)). Whether
// the rounded R is right, R - 1/2 <= annuity < R + 1/2, is decided exactly
// with both sides multiplied out, so that no subtraction of the powers is
// needed:
//   (b+a)^n ((2R-1) b - 2Ka) <= (2R-1) b^(n+1)   and
//   (2R+1) b^(n+1)          <  (b+a)^n ((2R+1) b - 2Ka).
struct Annuitaet {
    __int128 k, a, b;
    BigUnsigned qHoch, bHoch1; // (b+a)^n and b^(n+1)

    bool nichtZuGross(std::int64_t r) const
    {
        const __int128 c = (2 * static_cast<__int128>(r) - 1) * b - 2 * k * a;
        return c <= 0 || qHoch * BigUnsigned(static_cast<u128>(c)) <=
                             BigUnsigned(static_cast<u128>(2 * static_cast<__int128>(r) - 1)) * bHoch1;
    }
    bool nichtZuKlein(std::int64_t r) const
    {
        const __int128 c = (2 * static_cast<__int128>(r) + 1) * b - 2 * k * a;
        return c > 0 && BigUnsigned(static_cast<u128>(2 * static_cast<__int128>(r) + 1)) * bHoch1 <
                            qHoch * BigUnsigned(static_cast<u128>(c));
    }
};

} // namespace

Ergebnis<std::int64_t> rateAusLaufzeit(std::int64_t kreditsumme, Dezimal zins, int monate)
{
    if (kreditsumme <= 0 || monate <= 0)
        return Grund{
            "Keine Rate aus der Laufzeit: Kreditsumme und Laufzeit m\u00FCssen gr\u00F6\u00DFer als 0 "
            "sein."};
    if (zins.mantisse < 0)
        return Grund{"Keine Rate aus der Laufzeit: der Nominalzins ist negativ."};
    if (zins.mantisse == 0) // the amount in equal parts
        return gerundeterQuotient(kreditsumme, monate);
    __int128 b = 1200;
    for (int s = 0; s < zins.stellen; ++s)
        b *= 10;
    const Annuitaet x{kreditsumme, zins.mantisse, b,
                      BigUnsigned(static_cast<u128>(b + zins.mantisse)).hoch(static_cast<unsigned>(monate)),
                      BigUnsigned(static_cast<u128>(b)).hoch(static_cast<unsigned>(monate) + 1)};
    // A close first guess, then the exact test moves it by a cent if need be.
    const long double i = static_cast<long double>(zins.mantisse) / static_cast<long double>(b);
    const long double naeherung =
        static_cast<long double>(kreditsumme) * i / -std::expm1(-monate * std::log1p(i));
    if (!(naeherung < static_cast<long double>(HoechsterBetrag)))
        return Grund{"Keine Rate aus der Laufzeit: sie w\u00E4re gr\u00F6\u00DFer als eine Billion Euro."};
    std::int64_t r = std::llround(naeherung);
    for (int schritt = 0; schritt < 64 && !x.nichtZuGross(r); ++schritt)
        --r;
    for (int schritt = 0; schritt < 64 && !x.nichtZuKlein(r); ++schritt)
        ++r;
    return r;
}

Ergebnis<std::optional<int>> laufzeitAlleinVorgabe(const KreditPlanEingaben& eingaben)
{
    if (leereEingabe(eingaben.laufzeitVorgabe) || !leereEingabe(eingaben.rateVorgabe))
        return std::optional<int>();
    const auto monate = liesGanzeZahl(eingaben.laufzeitVorgabe, "Die vorgegebene Laufzeit", 1, HoechsteMonate,
                                      Zeiteinheit::Monate);
    if (!monate)
        return Grund{monate.grund()};
    return std::optional<int>(*monate);
}

} // namespace pv
