// The loan's repayment plan in words: month and year tables, totals, the
// balance after the page's "Nach Laufzeit" period beside the page's own.
#include "betrag.h"
#include "kredit_blatt.h"
#include "plan_ansichten.h"
#include "tilgungsplan.h"

namespace pv {

std::string euro(std::int64_t cents)
{
    return centText(cents) + " Euro";
}

namespace {

// The inputs of the plan window, with what an empty one stands for.
std::string sondertilgungInWorten(const Sondertilgungen& s)
{
    if (s.betrag.empty())
        return {};
    auto oder = [](const std::u16string& text, int standard) {
        return text.empty() ? std::to_string(standard) : utf8(text);
    };
    return "Sondertilgung " + utf8(s.betrag) + " Euro je Jahr im Monat " +
           oder(s.monat, SondertilgungStandardMonat) + ", von Jahr " + oder(s.von, SondertilgungStandardVon) +
           " bis Jahr " + oder(s.bis, SondertilgungStandardBis);
}

std::string summenInWorten(const Tilgungsplan& plan, const KreditBlatt& k)
{
    const auto monate = static_cast<int>(plan.monate.size());
    std::string text = "Summe: Raten " + euro(plan.summe.raten) + ", Zinsen " + euro(plan.summe.zinsen) +
                       ", Tilgung " + euro(plan.summe.tilgung) + ", Sondertilgungen " +
                       euro(plan.summe.sondertilgungen) + ". Laufzeit " + std::to_string(monate) +
                       " Monate (" + std::to_string(monate / 12) + " Jahre, " + std::to_string(monate % 12) +
                       " Monate).";
    text += "\nRestschuld nach " + std::to_string(k.KreditJahre) + " Jahren " + std::to_string(k.KreditMonate) +
            " Monaten (Monat " + std::to_string(plan.markierterMonat) +
            ", markiert): " + euro(plan.restschuldNachLaufzeit);
    if (plan.formularRestschuld) {
        const std::int64_t differenz = plan.restschuldNachLaufzeit - *plan.formularRestschuld;
        text += "; im Formular " + euro(*plan.formularRestschuld) + ", Differenz " + std::to_string(differenz) +
                " Cent.";
    } else {
        text += ".";
    }
    return text;
}

} // namespace

PlanAnsicht kreditPlanAnsicht(const KreditBlatt& k, const KreditPlanEingaben& eingaben)
{
    const Sondertilgungen& sonder = eingaben.sonder;
    const Tilgungsplan plan = berechneTilgungsplan(kreditDaten(k), sonder);
    PlanAnsicht a;
    a.blatt = Blatt::Kredit;
    a.kopf = "Kreditsumme " + utf8(k.K_Summe.text()) + " Euro, Nominalzins " + utf8(k.K_Zins.text()) +
             " % p.a., Monatsrate " + utf8(k.K_Rate.text()) + " Euro";
    a.eingaben = sondertilgungInWorten(sonder);
    a.meldung = plan.meldung;
    a.haupt.tabelle = monatsTabelle(plan);
    if (plan.markierterMonat >= 1 && plan.markierterMonat <= static_cast<int>(plan.monate.size()))
        a.haupt.markiert = plan.markierterMonat - 1;
    a.jahre = PlanTabelle{jahresTabelle(plan), -1};

    Diagramm& d = a.diagramm;
    d.untenName = "Tilgung";
    d.obenName = "Zinsen";
    d.linieName = "Restschuld";
    for (const Tilgungsjahr& j : plan.jahre) {
        d.kategorien.push_back(std::to_string(j.jahr));
        d.unten.push_back(static_cast<double>(j.tilgung + j.sondertilgungen) / 100);
        d.oben.push_back(static_cast<double>(j.zinsen) / 100);
        d.linie.push_back(static_cast<double>(j.restschuld) / 100);
    }
    if (!plan.meldung.empty())
        return a;
    a.summen = summenInWorten(plan, k);
    a.hinweis = "Das Formular rechnet die Restschuld mit einer geschlossenen Formel ohne "
                "Sondertilgungen; der Plan rundet die "
                "Zinsen jeden Monat auf den Cent (halbe Cent aufw\u00E4rts), wie eine Bank.";
    return a;
}

} // namespace pv
