#include "sparplan.h"

#include "betrag.h"
#include "fault.h"
#include "spar_blatt.h"
#include "spar_formeln.h"

namespace pv {

namespace {

// Returns 0 cents when skaliert yields no value.
std::int64_t cents(Real6 v)
{
    // A Real6 value is a double exactly; the final capital holds whole cents.
    return skaliert(zuDouble(v), 2).value_or(0);
}

} // namespace

Sparplan berechneSparplan(const RatenBlatt& seite)
{
    return berechneSparplan(
        SparWerte{seite.SparStartkapital, seite.SparRate, seite.SparZins, seite.SparJahre, seite.SparMonate});
}

Sparplan berechneSparplan(const SparWerte& werte)
{
    Sparplan plan;
    // Over 100 years, the plan returns with no rows at all.
    if (werte.jahre > 100) {
        plan.meldung = "Der Sparplan zeigt h\u00F6chstens 100 Jahre; die Laufzeit ist l\u00E4nger.";
        return plan;
    }

    // The page's own arithmetic for a term of `jahre` years and `monate` months.
    auto kapital = [&werte](std::uint16_t jahre, std::uint16_t monate) {
        // Each row's capital is computed from scratch for its own term, not carried over from the
        // row before.
        SparWerte w = werte;
        w.jahre = jahre;
        w.monate = monate;
        return cents(SparEndkapital(w));
    };
    auto einzahlungen = [&werte](int monate) {
        // Deposits are the months times the rate, in cents; an amount that cannot be scaled throws
        // Ueberlauf, which is caught below.
        const auto c = skaliert(zuDouble(Extended(monate) * werte.rate), 2);
        if (!c)
            wirf(FaultKind::Ueberlauf);
        return *c;
    };

    // Declared outside the try so the catch can name the year that failed: 0 for the start, and
    // werte.jahre + 1 for the partial year.
    int jahr = 0;
    try {
        const std::int64_t start = kapital(0, 0);
        plan.jahre.push_back({0, 0, start, 0, start});
        for (jahr = 1; jahr <= werte.jahre; ++jahr) {
            const std::int64_t k = kapital(static_cast<std::uint16_t>(jahr), 0);
            const std::int64_t e = einzahlungen(12);
            // Previous capital 100000, k 226000 and e 120000 give 6000 cents of interest.
            plan.jahre.push_back({jahr, 12, e, k - plan.jahre.back().kapital - e, k});
        }
        if (werte.monate > 0) {
            const std::int64_t k = kapital(werte.jahre, werte.monate);
            const std::int64_t e = einzahlungen(werte.monate);
            // The months left over form one more row: 3 years and 6 months give row 4 with 6
            // months.
            plan.jahre.push_back({jahr, werte.monate, e, k - plan.jahre.back().kapital - e, k});
        }
    } catch (const Fault& fault) {
        plan.jahre.clear();
        plan.meldung = "Das Kapital im Jahr " + std::to_string(jahr) +
                       " l\u00E4sst sich nicht berechnen: " + fault.what() + ".";
        return plan;
    }
    // Row 0 adds the starting capital to summeEinzahlungen.
    for (const Sparjahr& j : plan.jahre) {
        plan.summeEinzahlungen += j.einzahlungen;
        plan.summeZinsen += j.zinsen;
    }
    return plan;
}

// (4, 6) gives "4 (6 Monate)" and (4, 1) gives "4 (1 Monat)"; 0 or 12 months give the plain
// number, so row 0 shows "0".
Zelle sparjahrZelle(int jahr, int monate)
{
    // The months after the last full year are a year of their own, marked.
    return monate > 0 && monate < 12 ? Zelle::von(std::to_string(jahr) + " (" + std::to_string(monate) +
                                                  (monate == 1 ? " Monat)" : " Monate)"))
                                     : Zelle::ganz(jahr);
}

Tabelle sparJahresTabelle(const Sparplan& plan)
{
    Tabelle t;
    t.kopf = {"Jahr", "Monate", "Einzahlungen", "Zinsen", "Kapital"};
    std::int64_t monate = 0;
    for (const Sparjahr& j : plan.jahre) {
        t.zeilen.push_back({Zelle::ganz(j.jahr), Zelle::ganz(j.monate), Zelle::cents(j.einzahlungen),
                            Zelle::cents(j.zinsen), Zelle::cents(j.kapital)});
        monate += j.monate;
    }
    if (!plan.jahre.empty())
        t.summe = {Zelle::von("Summe"), Zelle::ganz(monate), Zelle::cents(plan.summeEinzahlungen),
                   Zelle::cents(plan.summeZinsen), Zelle::leer()};
    return t;
}

Tabelle sparTabelle(const Sparplan& plan)
{
    Tabelle t;
    t.kopf = {"Jahr", "Einzahlungen", "Zinsen", "Kapital"};
    for (const Sparjahr& j : plan.jahre) {
        t.zeilen.push_back({sparjahrZelle(j.jahr, j.monate), Zelle::cents(j.einzahlungen),
                            Zelle::cents(j.zinsen), Zelle::cents(j.kapital)});
    }
    if (!plan.jahre.empty())
        t.summe = {Zelle::von("Summe"), Zelle::cents(plan.summeEinzahlungen), Zelle::cents(plan.summeZinsen),
                   Zelle::leer()};
    return t;
}

} // namespace pv
