#pragma once
// A bond's settlement as the bank makes it: bought between coupon dates,
// the buyer pays the seller the interest accrued since the last coupon
// ("Stückzinsen"), actual/actual: nominal value x coupon x the days from the
// last coupon date to the purchase / the days of that coupon period. The
// coupons are annual, on the maturity's day and month (the month's last day
// where that day does not exist, as 29 February in other years), and each is
// paid in full on its date.

#include <compare>
#include <cstdint>
#include <string>

#include "betrag.h"
#include "ergebnis.h"

namespace pv {

struct Kalendertag {
    int tag = 1, monat = 1, jahr = 2000;

    std::string text() const; // "TT.MM.JJJJ"
    // The same day and month `n` years later (the month's last day where it does not exist).
    Kalendertag plusJahre(int n) const;
    // Earlier first: by year, then month, then day.
    friend auto operator<=>(const Kalendertag& a, const Kalendertag& b)
    {
        if (a.jahr != b.jahr)
            return a.jahr <=> b.jahr;
        return a.monat != b.monat ? a.monat <=> b.monat : a.tag <=> b.tag;
    }
    friend bool operator==(const Kalendertag&, const Kalendertag&) = default;
};

bool gueltig(const Kalendertag& d);
// Days since a fixed day: the difference of two is the days between them.
std::int64_t tagnummer(const Kalendertag& d);

struct Abrechnung {
    Kalendertag letzterKupon, naechsterKupon;
    int tage = 0, periode = 0;     // from the last coupon to the purchase; of that coupon period
    std::int64_t stueckzinsen = 0; // cents, half up
};

// For the nominal value in cents and the coupon in % a year; a reason when
// a date does not exist or the purchase is not before the maturity.
Ergebnis<Abrechnung> berechneAbrechnung(const Kalendertag& kauf, const Kalendertag& faellig,
                                        std::int64_t nominal, Dezimal kupon);

} // namespace pv
