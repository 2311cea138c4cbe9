// The repayment schedule as the tables the window, the printout and the
// export share.
#include "tilgungsplan.h"

namespace pv {

namespace {

// Months and years end in the same totals: the whole plan's.
std::vector<Zelle> summenzeile(const Tilgungsplan& plan)
{
    return {Zelle::von("Summe"),
            Zelle::cents(plan.summe.raten),
            Zelle::cents(plan.summe.zinsen),
            Zelle::cents(plan.summe.tilgung),
            Zelle::cents(plan.summe.sondertilgungen),
            Zelle::leer()};
}

} // namespace

Tabelle monatsTabelle(const Tilgungsplan& plan)
{
    Tabelle t;
    t.kopf = {"Monat", "Rate", "Zinsen", "Tilgung", "Sondertilgung", "Restschuld"};
    // With a payout month each row also names its due date, last, so that
    // the columns before stay where spreadsheets expect them.
    const bool datum = plan.auszahlung.has_value();
    if (datum)
        t.kopf.push_back("Datum");
    t.zeilen.reserve(plan.monate.size());
    for (const Tilgungsmonat& m : plan.monate) {
        t.zeilen.push_back({Zelle::ganz(m.monat), Zelle::cents(m.rate), Zelle::cents(m.zinsen),
                            Zelle::cents(m.tilgung), Zelle::cents(m.sondertilgung),
                            Zelle::cents(m.restschuld)});
        if (datum)
            t.zeilen.back().push_back(Zelle::von(plan.datum(m.monat).faelligText()));
    }
    if (!plan.monate.empty()) {
        t.summe = summenzeile(plan);
        if (datum)
            t.summe.push_back(Zelle::leer());
    }
    return t;
}

Tabelle jahresTabelle(const Tilgungsplan& plan)
{
    Tabelle t;
    t.kopf = {"Jahr", "Raten", "Zinsen", "Tilgung", "Sondertilgungen", "Restschuld"};
    for (const Tilgungsjahr& j : plan.jahre)
        t.zeilen.push_back({Zelle::ganz(j.jahr), Zelle::cents(j.raten), Zelle::cents(j.zinsen),
                            Zelle::cents(j.tilgung), Zelle::cents(j.sondertilgungen),
                            Zelle::cents(j.restschuld)});
    if (!plan.jahre.empty())
        t.summe = summenzeile(plan);
    return t;
}

} // namespace pv
