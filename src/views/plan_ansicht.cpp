#include "plan_ansicht.h"

#include "csv.h"
#include "hauptfenster.h"
#include "plan_ansichten.h"

namespace pv {

std::string planTitel(Blatt rechenblatt)
{
    switch (rechenblatt) {
    case Blatt::Kredit:
        return "Tilgungsplan";
    case Blatt::Sparen:
        return "Sparplan";
    case Blatt::Rente:
        return "Zahlungsplan";
    case Blatt::Info:
        break;
    }
    return {};
}

PlanAnsicht planAnsicht(const THauptFenster& form, Blatt rechenblatt, const PlanEingaben& eingaben)
{
    PlanAnsicht a;
    switch (rechenblatt) {
    case Blatt::Sparen:
        a = sparPlanAnsicht(form.Sparen, eingaben.sparen);
        break;
    case Blatt::Rente:
        a = rentenPlanAnsicht(form.Rente);
        break;
    case Blatt::Kredit:
    case Blatt::Info:
        a = kreditPlanAnsicht(form.Kredit, eingaben.kredit);
        break;
    }
    // An empty chart box tells nothing: the chart says why it is empty.
    if (a.diagramm.leer())
        a.diagramm.meldung = a.meldung.empty() ? "F\u00FCr diesen Plan gibt es nichts zu zeichnen." : a.meldung;
    a.titel = planTitel(a.blatt);
    a.fensterTitel = a.titel + " \u2013 " + std::string(THauptFenster::Caption);
    a.moeglich.exportieren = a.moeglich.drucken = !a.haupt.tabelle.zeilen.empty();
    a.moeglich.jahreExportieren = !a.jahresUebersicht.zeilen.empty();
    a.moeglich.eigeneEingaben = false;
    for (const PlanEingabe& e : planEingabeFelder())
        a.moeglich.eigeneEingaben = a.moeglich.eigeneEingaben || e.blatt == a.blatt;
    return a;
}

std::string planCsv(const PlanAnsicht& ansicht)
{
    return csvText(ansicht.haupt.tabelle);
}

std::string jahresCsv(const PlanAnsicht& ansicht)
{
    return csvText(ansicht.jahresUebersicht);
}

} // namespace pv
