// The loan's repayment plan in words: month and year tables, totals, the
// balance after the page's "Nach Laufzeit" period beside the page's own.
#include "betrag.h"
#include "dauer_in_worten.h"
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

// The plan's term: "278 Monate (23 Jahre und 2 Monate)", "5 Monate".
std::string laufzeitInWorten(int monate)
{
    const std::string text = monateInWorten(monate);
    return monate < 12 ? text : text + " (" + dauerInWorten(monate / 12, monate % 12) + ")";
}

// The page computes the balance without special repayments: beside the
// plan's, it is the same number only while none has been paid.
bool sondertilgungBis(const Tilgungsplan& plan, int monat)
{
    for (const Tilgungsmonat& m : plan.monate)
        if (m.monat <= monat && m.sondertilgung != 0)
            return true;
    return false;
}

std::string summenInWorten(const Tilgungsplan& plan, const KreditBlatt& k)
{
    const auto monate = static_cast<int>(plan.monate.size());
    std::string text = "Summe: Raten " + euro(plan.summe.raten) + ", Zinsen " + euro(plan.summe.zinsen) +
                       ", Tilgung " + euro(plan.summe.tilgung) + ", Sondertilgungen " +
                       euro(plan.summe.sondertilgungen) + ". Laufzeit " + laufzeitInWorten(monate) + ".";
    text += "\nRestschuld nach " + dauerInWorten(k.KreditJahre, k.KreditMonate, Fall::Dativ) + " (Monat " +
            std::to_string(plan.markierterMonat) + ", markiert): " + euro(plan.restschuldNachLaufzeit) + ".";
    if (!plan.formularRestschuld)
        return text;
    if (sondertilgungBis(plan, plan.markierterMonat))
        return text + " Die Seite \u201EKredit\u201C rechnet ohne Sondertilgungen; ihre Restschuld von " +
               euro(*plan.formularRestschuld) + " ist daher nicht mit dem Plan vergleichbar.";
    const std::int64_t differenz = plan.restschuldNachLaufzeit - *plan.formularRestschuld;
    return text + " Die Seite \u201EKredit\u201C zeigt " + euro(*plan.formularRestschuld) +
           "; Differenz zur Seite: " + centText(differenz, ',') + " \u20AC.";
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
    a.jahresUebersicht = a.jahre->tabelle;

    a.diagramm = kreditDiagramm(plan);
    if (!plan.meldung.empty())
        return a;
    a.summen = summenInWorten(plan, k);
    a.hinweis = "Die Seite \u201EKredit\u201C rechnet die Restschuld mit einer geschlossenen Formel und "
                "ohne Sondertilgungen; der Plan rundet die Zinsen jeden Monat auf den Cent (halbe Cent "
                "aufw\u00E4rts), wie eine Bank.";
    return a;
}

} // namespace pv
