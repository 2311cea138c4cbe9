#include "zins_aus_rate.h"

#include <cmath>

#include "betrag.h"
#include "deutsche_zahlen.h"
#include "eingabewert.h"
#include "tilgungsplan.h"

namespace pv {

namespace {

// What n instalments of 1 are worth at z % p.a.: (1 - q^-n) / (q - 1),
// through log1p and expm1 so that a tiny rate loses nothing; n at z = 0.
long double barwertfaktor(long double z, int n)
{
    const long double i = z / 1200;
    if (i == 0)
        return n;
    return -std::expm1(-n * std::log1p(i)) / i;
}

} // namespace

std::string ZinsAusRate::zinsText() const
{
    return tausendstel ? zahlText(*tausendstel, 3) : std::string();
}

std::string ZinsAusRate::tilgungText() const
{
    return tilgung ? zahlText(*tilgung, 2) : std::string();
}

ZinsAusRate berechneZinsAusRate(std::int64_t kreditsumme, std::int64_t rate, int monate)
{
    ZinsAusRate r;
    r.kreditsumme = kreditsumme;
    r.rate = rate;
    if (kreditsumme <= 0 || rate <= 0 || monate <= 0) {
        r.meldung =
            "Kein Zins aus der Rate: Kreditsumme, Rate und Laufzeit m\u00FCssen gr\u00F6\u00DFer als 0 sein.";
        return r;
    }
    if (rate > kreditsumme) {
        r.meldung = "Kein Zins aus der Rate: eine Rate von " + euroText(rate) +
                    " ist gr\u00F6\u00DFer als die Kreditsumme.";
        return r;
    }
    const __int128 gesamt = static_cast<__int128>(rate) * monate;
    if (gesamt < kreditsumme) {
        r.meldung = "Kein Zins aus der Rate: " + std::to_string(monate) + " Raten von " + euroText(rate) +
                    " zahlen die Kreditsumme nicht zur\u00FCck (das verlangte einen negativen Zins).";
        return r;
    }
    const long double k = static_cast<long double>(kreditsumme) / static_cast<long double>(rate);
    // g(z) = factor(z) - K/R falls as z rises; at z = 0 it is n - K/R >= 0.
    long double unten = 0, oben = 0;
    if (gesamt > kreditsumme) {
        oben = 1;
        while (barwertfaktor(oben, monate) > k) {
            unten = oben;
            oben *= 2; // below 2400 % for any rate up to the loan itself
        }
        for (int i = 0; i < 200 && oben - unten > 1e-10L; ++i) {
            const long double mitte = unten + (oben - unten) / 2;
            (barwertfaktor(mitte, monate) > k ? unten : oben) = mitte;
        }
    }
    r.genau = unten + (oben - unten) / 2;
    r.tausendstel = static_cast<std::int64_t>(std::floor(r.genau * 1000 + 0.5L));
    // Rate x 1200 / Kreditsumme - z at the z that is written, in hundredths,
    r.tilgung = anfangstilgung(kreditsumme, rate, *r.tausendstel);
    return r;
}

std::int64_t anfangstilgung(std::int64_t kreditsumme, std::int64_t rate, std::int64_t tausendstel)
{
    // (R x 120000000 - Z x 100 x K) / (1000 x K), halves away from zero.
    const __int128 zaehler =
        static_cast<__int128>(rate) * 120'000'000 - static_cast<__int128>(tausendstel) * 100 * kreditsumme;
    const __int128 nenner = static_cast<__int128>(1000) * kreditsumme;
    const __int128 betrag = ((zaehler < 0 ? -zaehler : zaehler) * 2 + nenner) / (2 * nenner);
    return static_cast<std::int64_t>(zaehler < 0 ? -betrag : betrag);
}

ZinsAusRate berechneZinsAusRate(const KreditDaten& kredit, const KreditPlanEingaben& eingaben)
{
    ZinsAusRate r;
    const auto rate = freiwillig(eingaben.rateVorgabe,
                                 [](std::u16string_view t) { return liesBetrag(t, "Die vorgegebene Rate"); });
    const auto monate = freiwillig(eingaben.laufzeitVorgabe, [](std::u16string_view t) {
        return liesGanzeZahl(t, "Die vorgegebene Laufzeit", 1, HoechsteMonate, Zeiteinheit::Monate);
    });
    if (!rate || !monate) {
        r.meldung = !rate ? rate.grund() : monate.grund();
        return r;
    }
    if (!*rate || !*monate)
        return r;
    const auto summe = einfacheZahl(kredit.summe);
    if (!summe) {
        r.meldung = "Kein Zins aus der Rate: die Kreditsumme ist keine Zahl.";
        return r;
    }
    return berechneZinsAusRate(gerundet(*summe, 2), **rate, **monate);
}

} // namespace pv
