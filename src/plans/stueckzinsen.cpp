/*
 * Computes accrued interest for a bond with one coupon a year on its maturity's day and month. It
 * finds the coupon dates around the purchase and turns the dates into day numbers. It then counts
 * the days since the last coupon and the days of the coupon period. The interest is nominal times
 * coupon times days over the period, rounded by gerundeterQuotient.
 */
#include "stueckzinsen.h"

#include "zinsrechnung.h"

namespace pv {

namespace {

bool schaltjahr(int jahr)
{
    // The Gregorian rule: 2000 is a leap year, 1900 is not.
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int monatstage(int monat, int jahr)
{
    constexpr int Tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Needs monat in 1..12; gueltig checks the month before it calls this.
    return monat == 2 && schaltjahr(jahr) ? 29 : Tage[monat - 1];
}

std::string zweistellig(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The coupon date of `jahr`: the maturity's day and month, or the month's last day.
Kalendertag kupontermin(const Kalendertag& faellig, int jahr)
{
    // A maturity on 29.02.2028 gives the 2027 coupon 28.02.2027.
    const int tag = std::min(faellig.tag, monatstage(faellig.monat, jahr));
    return {tag, faellig.monat, jahr};
}

} // namespace

std::string Kalendertag::text() const
{
    return zweistellig(tag) + "." + zweistellig(monat) + "." + std::to_string(jahr);
}

Kalendertag Kalendertag::plusJahre(int n) const
{
    // Clamped the same way: 29.02.2024 plus one year gives 28.02.2025.
    return {std::min(tag, monatstage(monat, jahr + n)), monat, jahr + n};
}

bool gueltig(const Kalendertag& d)
{
    return d.monat >= 1 && d.monat <= 12 && d.tag >= 1 && d.tag <= monatstage(d.monat, d.jahr);
}

std::int64_t tagnummer(const Kalendertag& d)
{
    // Days from 1 March of year 0, counted in 400-year eras.
    const std::int64_t j = d.jahr - (d.monat <= 2 ? 1 : 0);
    // Rounds down for negative years: j = -1 falls in era -1, not 0.
    const std::int64_t era = (j >= 0 ? j : j - 399) / 400;
    const std::int64_t jahrDerEra = j - era * 400;
    // Months count from March, so February with its leap day comes last. (153·mp + 2) / 5 gives
    // the days before month mp: 0 for March, 31 for April.
    const std::int64_t tagDesJahres = (153 * (d.monat + (d.monat > 2 ? -3 : 9)) + 2) / 5 + d.tag - 1;
    const std::int64_t tagDerEra = jahrDerEra * 365 + jahrDerEra / 4 - jahrDerEra / 100 + tagDesJahres;
    // An era has 146097 days, so two day numbers differ by the days between their dates.
    return era * 146097 + tagDerEra;
}

Ergebnis<Abrechnung> berechneAbrechnung(const Kalendertag& kauf, const Kalendertag& faellig,
                                        std::int64_t nominal, Dezimal kupon)
{
    if (!gueltig(kauf))
        return Grund{"Das Kaufdatum " + kauf.text() + " gibt es nicht; es gibt keine St\u00FCckzinsen."};
    if (!gueltig(faellig))
        return Grund{"Das F\u00E4lligkeitsdatum " + faellig.text() +
                     " gibt es nicht; es gibt keine St\u00FCckzinsen."};
    if (nominal < 0 || kupon.mantisse < 0)
        return Grund{"Nominalwert und Nominalzins dürfen für die Stückzinsen nicht negativ sein."};
    if (!(kauf < faellig))
        return Grund{"Das Kaufdatum liegt nicht vor der F\u00E4lligkeit; es gibt keine St\u00FCckzinsen."};
    Abrechnung a;
    // The last coupon date on or before the purchase: on the coupon date itself nothing has accrued.
    a.letzterKupon = kupontermin(faellig, kauf.jahr);
    // With maturity 15.06.2030, a purchase on 10.03.2025 comes before 15.06.2025, so the last
    // coupon is 15.06.2024. A purchase on 15.06.2025 gives 0 days.
    if (kauf < a.letzterKupon)
        a.letzterKupon = kupontermin(faellig, kauf.jahr - 1);
    a.naechsterKupon = kupontermin(faellig, a.letzterKupon.jahr + 1);
    a.tage = static_cast<int>(tagnummer(kauf) - tagnummer(a.letzterKupon));
    a.periode = static_cast<int>(tagnummer(a.naechsterKupon) - tagnummer(a.letzterKupon));
    // The coupon is a percentage of mantisse / 10^stellen: 3.5 as 35 with one place gives 100 ·
    // periode · 10.
    __int128 nenner = static_cast<__int128>(100) * a.periode;
    for (int i = 0; i < kupon.stellen; ++i)
        nenner *= 10;
    // 100000 at 3.5 % for 90 of 365 days: 100000 · 35 · 90 / 365000 = 863.01…, then rounded.
    a.stueckzinsen = gerundeterQuotient(static_cast<__int128>(nominal) * kupon.mantisse * a.tage, nenner);
    return a;
}

} // namespace pv
