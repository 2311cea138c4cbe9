// The charts of the three plans, from the plans' own numbers.
#include <map>

#include "plan_ansichten.h"
#include "sparplan.h"
#include "tilgungsplan.h"
#include "zahlungsplan.h"

namespace pv {

Diagramm kreditDiagramm(const Tilgungsplan& plan)
{
    // One bar a year: repayment, then the special repayments in a colour of
    // their own (folded into the repayment, it would seem to drop in the
    // year they end), then the interest; the balance as a line on its own
    // axis. The special repayments' series (and its legend) only when the
    // plan has some.
    Diagramm d;
    Reihe tilgung{"Tilgung", {}, Diagrammfarbe::Blau};
    Reihe sonder{"Sondertilgungen", {}, Diagrammfarbe::Gruen};
    Reihe zinsen{"Zinsen", {}, Diagrammfarbe::Orange};
    Reihe restschuld{"Restschuld", {}, Diagrammfarbe::Rot};
    for (const Tilgungsjahr& j : plan.jahre) {
        d.kategorien.push_back(std::to_string(j.jahr));
        tilgung.werte.push_back(static_cast<double>(j.tilgung) / 100);
        sonder.werte.push_back(static_cast<double>(j.sondertilgungen) / 100);
        zinsen.werte.push_back(static_cast<double>(j.zinsen) / 100);
        restschuld.werte.push_back(static_cast<double>(j.restschuld) / 100);
    }
    d.balken.push_back(std::move(tilgung));
    if (plan.summe.sondertilgungen != 0)
        d.balken.push_back(std::move(sonder));
    d.balken.push_back(std::move(zinsen));
    d.linien.push_back(std::move(restschuld));
    return d;
}

Diagramm sparDiagramm(const Sparplan& plan)
{
    // The capital at each year's end: what was paid in, and the interest on top.
    Diagramm d;
    Reihe einzahlungen{"Einzahlungen", {}, Diagrammfarbe::Blau};
    Reihe zinsen{"Zinsen", {}, Diagrammfarbe::Orange};
    std::int64_t eingezahlt = 0;
    for (const Sparjahr& j : plan.jahre) {
        eingezahlt += j.einzahlungen;
        d.kategorien.push_back(std::to_string(j.jahr));
        einzahlungen.werte.push_back(static_cast<double>(eingezahlt) / 100);
        zinsen.werte.push_back(static_cast<double>(j.kapital - eingezahlt) / 100);
    }
    d.balken = {std::move(einzahlungen), std::move(zinsen)};
    return d;
}

Diagramm rentenDiagramm(const Zahlungsplan& plan)
{
    // On a time axis: one bar per day with payments (the last coupon and the
    // repayment fall on the same day and make one bar), its present value
    // per 100 below and the discount up to the amount paid above.
    std::map<int, std::pair<double, double>> jeTag; // day: present value, amount
    for (const Zahlung& z : plan.zahlungen) {
        auto& [barwert, betrag] = jeTag[z.tage];
        barwert += z.barwert;
        betrag += z.jeHundert;
    }
    Diagramm d;
    d.achsenName = "Tage ab Kauf";
    Reihe barwert{"Barwert je 100", {}, Diagrammfarbe::Blau};
    Reihe abzinsung{"Abzinsung", {}, Diagrammfarbe::Orange};
    for (const auto& [tag, werte] : jeTag) {
        d.kategorien.push_back(std::to_string(tag));
        d.positionen.push_back(tag);
        barwert.werte.push_back(werte.first);
        abzinsung.werte.push_back(werte.second - werte.first);
    }
    d.balken = {std::move(barwert), std::move(abzinsung)};
    return d;
}

} // namespace pv
