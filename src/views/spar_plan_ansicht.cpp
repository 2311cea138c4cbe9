// The savings plan in words: one row per year, the totals, the chart of
// deposits and interest.
#include "dauer_in_worten.h"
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
             " Euro, Jahreszins " + utf8(s.S_Zins.text()) + " % p.a., Laufzeit " + dauerInWorten(s.SparJahre, s.SparMonate);
    a.meldung = plan.meldung;
    a.haupt.tabelle = sparTabelle(plan);
    a.jahresUebersicht = sparJahresTabelle(plan);

    a.diagramm = sparDiagramm(plan);
    if (!plan.meldung.empty())
        return a;
    a.summen = "Summe: Einzahlungen " + euro(plan.summeEinzahlungen) + ", Zinsen " + euro(plan.summeZinsen) +
               ", Endkapital " + euro(plan.jahre.back().kapital) + ".";
    a.hinweis = "Das Kapital jeder Zeile ist das Endkapital, das die Seite \u201ESparen\u201C "
                "f\u00FCr diese Laufzeit zeigt; Zeile 0 ist das Startkapital.";
    return a;
}

} // namespace pv
