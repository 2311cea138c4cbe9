#include "sparplan.h"

#include "fault.h"
#include "betrag.h"
#include "spar_blatt.h"

namespace pv {

namespace {

// The copy's faults are not the form's: they end the plan, never show a box.
class Ueberhoert : public FaultReporter {
public:
    void melde(const Fault&) override {}
};

std::int64_t cents(Real6 v)
{
    // A Real6 value is a double exactly; the final capital holds whole cents.
    return skaliert(zuDouble(v), 2).value_or(0);
}

} // namespace

Sparplan berechneSparplan(const RatenBlatt& seite)
{
    Sparplan plan;
    if (seite.SparJahre > 100) {
        plan.meldung = "Der Sparplan zeigt h\u00F6chstens 100 Jahre; die Laufzeit ist l\u00E4nger.";
        return plan;
    }
    Ueberhoert still;
    FeldKontext kontext(still);
    RatenBlatt kopie(kontext);
    kopie.SparStartkapital = seite.SparStartkapital;
    kopie.SparRate = seite.SparRate;
    kopie.SparZins = seite.SparZins;

    // The page's own routine for a term of `jahre` years and `monate` months.
    auto kapital = [&kopie](std::uint16_t jahre, std::uint16_t monate) {
        kopie.SparJahre = jahre;
        kopie.SparMonate = monate;
        kopie.BerechneSparEndkapital();
        return cents(kopie.SparEndkapital);
    };
    auto einzahlungen = [&seite](int monate) {
        const auto c = skaliert(zuDouble(Extended(monate) * seite.SparRate), 2);
        if (!c)
            wirf(FaultKind::Ueberlauf);
        return *c;
    };

    int jahr = 0;
    try {
        const std::int64_t start = kapital(0, 0);
        plan.jahre.push_back({0, 0, start, 0, start});
        for (jahr = 1; jahr <= seite.SparJahre; ++jahr) {
            const std::int64_t k = kapital(static_cast<std::uint16_t>(jahr), 0);
            const std::int64_t e = einzahlungen(12);
            plan.jahre.push_back({jahr, 12, e, k - plan.jahre.back().kapital - e, k});
        }
        if (seite.SparMonate > 0) {
            const std::int64_t k = kapital(seite.SparJahre, seite.SparMonate);
            const std::int64_t e = einzahlungen(seite.SparMonate);
            plan.jahre.push_back({jahr, seite.SparMonate, e, k - plan.jahre.back().kapital - e, k});
        }
    } catch (const Fault& fault) {
        plan.jahre.clear();
        plan.meldung = "Das Kapital im Jahr " + std::to_string(jahr) +
                       " l\u00E4sst sich nicht berechnen: " + fault.what() + ".";
        return plan;
    }
    for (const Sparjahr& j : plan.jahre) {
        plan.summeEinzahlungen += j.einzahlungen;
        plan.summeZinsen += j.zinsen;
    }
    return plan;
}

Tabelle sparTabelle(const Sparplan& plan)
{
    Tabelle t;
    t.kopf = {"Jahr", "Einzahlungen", "Zinsen", "Kapital"};
    for (const Sparjahr& j : plan.jahre) {
        // The months after the last full year are a year of their own, marked.
        const Zelle jahr = j.monate > 0 && j.monate < 12
                               ? Zelle::von(std::to_string(j.jahr) + " (" + std::to_string(j.monate) +
                                            (j.monate == 1 ? " Monat)" : " Monate)"))
                               : Zelle::ganz(j.jahr);
        t.zeilen.push_back(
            {jahr, Zelle::cents(j.einzahlungen), Zelle::cents(j.zinsen), Zelle::cents(j.kapital)});
    }
    if (!plan.jahre.empty())
        t.summe = {Zelle::von("Summe"), Zelle::cents(plan.summeEinzahlungen), Zelle::cents(plan.summeZinsen),
                   Zelle::leer()};
    return t;
}

} // namespace pv
