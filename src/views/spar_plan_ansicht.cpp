// The savings plan in words: one row per year, the totals, the chart of
// deposits and interest.
#include "plan_ansichten.h"
#include "spar_blatt.h"
#include "sparplan.h"

namespace pv {

PlanAnsicht sparPlanAnsicht(const RatenBlatt& s, const SparPlanEingaben&)
{
    const Sparplan plan = berechneSparplan(s);
    PlanAnsicht a;
    a.blatt = Blatt::Sparen;
    a.kopf = "Startkapital " + utf8(s.S_Startkapital.text()) + " Euro, Monatsrate " + utf8(s.S_Rate.text()) +
             " Euro, Jahreszins " + utf8(s.S_Zins.text()) + " % p.a., Laufzeit " + std::to_string(s.SparJahre) +
             " Jahre " + std::to_string(s.SparMonate) + " Monate";
    a.meldung = plan.meldung;
    a.haupt.tabelle = sparTabelle(plan);

    Diagramm& d = a.diagramm;
    d.untenName = "Einzahlungen";
    d.obenName = "Zinsen";
    std::int64_t einzahlungen = 0;
    for (const Sparjahr& j : plan.jahre) {
        einzahlungen += j.einzahlungen;
        d.kategorien.push_back(std::to_string(j.jahr));
        d.unten.push_back(static_cast<double>(einzahlungen) / 100);
        d.oben.push_back(static_cast<double>(j.kapital - einzahlungen) / 100);
    }
    if (!plan.meldung.empty())
        return a;
    a.summen = "Summe: Einzahlungen " + euro(plan.summeEinzahlungen) + ", Zinsen " + euro(plan.summeZinsen) +
               ", Endkapital " + euro(plan.jahre.back().kapital) + ".";
    a.hinweis = "Das Kapital jeder Zeile ist das Endkapital, das die Seite \u201ESparen\u201C "
                "f\u00FCr diese Laufzeit zeigt; Zeile 0 ist das Startkapital.";
    return a;
}

} // namespace pv
