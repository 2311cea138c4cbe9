#include "effektivzins.h"

#include <cmath>

#include "deutsche_zahlen.h"
#include "tilgungsplan.h"

namespace pv {

namespace {

// What the payments are worth at X (a fraction), less the payout: falls as
// X rises, from +infinity near -1 to -auszahlung.
long double barwertUeberschuss(long double x, std::int64_t auszahlung,
                               const std::vector<Rueckzahlung>& zahlungen)
{
    const long double ln = std::log1p(x);
    long double summe = 0;
    for (const Rueckzahlung& z : zahlungen)
        summe += static_cast<long double>(z.betrag) * std::exp(-z.jahre * ln);
    return summe - static_cast<long double>(auszahlung);
}

} // namespace

std::optional<long double> loeseEffektivzins(std::int64_t auszahlung,
                                             const std::vector<Rueckzahlung>& zahlungen)
{
    if (auszahlung <= 0 || zahlungen.empty())
        return std::nullopt;
    __int128 gesamt = 0;
    for (const Rueckzahlung& z : zahlungen) {
        if (z.betrag <= 0 || !(z.jahre > 0))
            return std::nullopt;
        gesamt += z.betrag;
    }
    if (gesamt == auszahlung)
        return 0.0L; // exactly: nothing was paid for the money
    auto f = [&](long double x) { return barwertUeberschuss(x, auszahlung, zahlungen); };

    // A bracket [unten, oben] with f(unten) > 0 > f(oben).
    long double unten = 0, oben = 0;
    if (gesamt > auszahlung) {
        oben = 1;
        for (int i = 0; f(oben) > 0; ++i) {
            if (i > 4000)
                return std::nullopt; // beyond any number the format holds
            unten = oben;
            oben *= 2;
        }
    } else {
        unten = -0.5L;
        for (int i = 0; f(unten) < 0; ++i) {
            if (i > 4000)
                return std::nullopt;
            oben = unten;
            unten = -1 + (1 + unten) / 2;
        }
    }
    // Halve it until it is 1e-12 wide (1e-10 in percent), or as narrow as
    // the format allows.
    for (int i = 0; i < 20000; ++i) {
        const long double mitte = unten + (oben - unten) / 2;
        if (oben - unten <= 1e-12L || mitte <= unten || mitte >= oben)
            break;
        (f(mitte) > 0 ? unten : oben) = mitte;
    }
    return (unten + (oben - unten) / 2) * 100;
}

std::int64_t effektivzinsGerundet(long double prozent)
{
    const long double h = std::floor(std::fabs(prozent) * 100 + 0.5L);
    const auto n = static_cast<std::int64_t>(std::fmin(h, 4e18L));
    return prozent < 0 ? -n : n;
}

Effektivzins effektivzinsAusZahlungen(std::int64_t auszahlung, const std::vector<Rueckzahlung>& zahlungen)
{
    Effektivzins e;
    if (auszahlung <= 0) {
        e.meldung = "Kein Effektivzins: der Auszahlungsbetrag ist 0 oder kleiner.";
        return e;
    }
    const auto x = loeseEffektivzins(auszahlung, zahlungen);
    if (!x) {
        e.meldung = "nicht sinnvoll: zu diesen Zahlungen gibt es keinen Zinssatz.";
        return e;
    }
    // Beyond it the solver has found its own bound rather than a rate, and
    // no lender's rate is anywhere near it.
    if (!(*x <= HoechsterEffektivzins)) {
        e.meldung = "nicht sinnvoll: \u00FCber 1.000 % \u2013 der Auszahlungsbetrag von " +
                    euroText(auszahlung) + " ist zu klein f\u00FCr diese Raten.";
        return e;
    }
    e.genau = *x;
    e.hundertstel = effektivzinsGerundet(*x);
    return e;
}

Effektivzins effektivzinsImZeitraum(const Tilgungsplan& verlauf, int monate)
{
    Effektivzins e;
    if (verlauf.monate.empty()) {
        e.meldung = "Kein Effektivzins: " + verlauf.meldung;
        return e;
    }
    std::vector<Rueckzahlung> zahlungen;
    std::int64_t saldo = verlauf.kreditsumme;
    for (const Tilgungsmonat& m : verlauf.monate) {
        if (m.monat > monate)
            break;
        zahlungen.push_back({m.rate + m.sondertilgung, static_cast<long double>(m.monat) / 12});
        saldo = m.restschuld;
    }
    if (!verlauf.getilgt && monate > static_cast<int>(verlauf.monate.size())) {
        e.meldung = "Kein Effektivzins im Zeitraum: " + verlauf.meldung;
        return e;
    }
    // The debt left at the period's end is paid off then, in one sum.
    if (saldo > 0)
        zahlungen.push_back({saldo, static_cast<long double>(monate) / 12});
    return effektivzinsAusZahlungen(verlauf.auszahlungsbetrag(), zahlungen);
}

namespace {

// The contract as agreed: the page's rate and instalment for the whole
// term, and only the fees of the window's inputs.
KreditPlanEingaben wieVereinbart(const KreditPlanEingaben& eingaben)
{
    KreditPlanEingaben v;
    v.bearbeitungsgebuehr = eingaben.bearbeitungsgebuehr;
    v.disagio = eingaben.disagio;
    return v;
}

Effektivzins effektivzinsAus(const Tilgungsplan& plan)
{
    if (!plan.meldung.empty()) {
        Effektivzins e;
        e.meldung = "Kein Effektivzins: " + plan.meldung;
        return e;
    }
    std::vector<Rueckzahlung> zahlungen;
    zahlungen.reserve(plan.monate.size());
    for (const Tilgungsmonat& m : plan.monate)
        zahlungen.push_back({m.rate, static_cast<long double>(m.monat) / 12});
    return effektivzinsAusZahlungen(plan.auszahlungsbetrag(), zahlungen);
}

} // namespace

Effektivzins berechneEffektivzins(const KreditDaten& kredit, const KreditPlanEingaben& eingaben)
{
    return effektivzinsAus(berechneTilgungsplan(kredit, wieVereinbart(eingaben)));
}

Effektivzins berechneEffektivzins(const KreditDaten& kredit, const KreditPlanEingaben& eingaben,
                                  const Tilgungsplan& verlauf)
{
    // Without an input beyond the fees the course computed is the
    // contract's own plan (one that ends is returned as it is).
    const KreditPlanEingaben vereinbart = wieVereinbart(eingaben);
    if (verlauf.getilgt && vereinbart == eingaben)
        return effektivzinsAus(verlauf);
    return effektivzinsAus(berechneTilgungsplan(kredit, vereinbart));
}

} // namespace pv
