// The bond's payments in words: each payment with its present value per
// 100 at the page's yield, and their sum beside the quote.
#include "deutsche_zahlen.h"
#include "plan_ansichten.h"
#include "rente_blatt.h"
#include "zahlungsplan.h"

namespace pv {

PlanAnsicht rentenPlanAnsicht(const WertPapierBlatt& r)
{
    // The plan is computed once; heading values come from the sheet's fields, and the table, key
    // figures and chart all come from this plan.
    const Zahlungsplan plan = berechneZahlungsplan(r);
    PlanAnsicht a;
    a.blatt = Blatt::Rente;
    a.kopf = "Nominalwert " + formularBetrag(r.R_Nominalwert.text()) + ", Kaufkurs " +
             formularZahl(r.R_Kaufkurs.text(), 2) + ", Nominalzins " +
             formularProzent(r.R_Nominalzins.text()) + " p.a., Effektivzins " +
             formularProzent(r.R_Effektivzins.text()) + " p.a.";
    a.meldung = plan.meldung;
    a.haupt.tabelle = zahlungsTabelle(plan);
    a.jahresUebersicht = a.haupt.tabelle; // the payments are the years: one coupon each

    a.kennzahlen = rentenKennzahlen(plan);
    static constexpr KennzahlBeschriftung Texte[] = {
        {"Stueckzinsen", "St\u00FCckzinsen (actual/actual)", " \u20AC"},
        {"Abrechnungsbetrag", "Abrechnungsbetrag (Kaufpreis und St\u00FCckzinsen)", " \u20AC"},
        {"NaechsterKupon", "N\u00E4chster Kupon am", ""},
    };
    // The lambda ignores the key it is given and returns the plan's settlement message for any
    // figure.
    a.kennzahlenInWorten =
        kennzahlenInWorten(a.kennzahlen, Texte, [&plan](std::string_view) { return plan.abrechnungMeldung; });
    a.diagramm = rentenDiagramm(plan);
    // With a plan message the view is returned after the chart, with no sums and no note set.
    if (!plan.meldung.empty())
        return a;
    // Formats a value per 100 with StellenJeHundert decimals; a value that skaliert cannot scale
    // is shown as 0.
    const auto vier = [](double x) {
        return zahlDeutsch(skaliert(x, StellenJeHundert).value_or(0), StellenJeHundert);
    };
    // Puts the sum of the present values next to the price, so the two can be compared.
    a.summen = "Summe der Barwerte je 100: " + vier(plan.summeBarwerte) +
               " \u2013 Kaufkurs: " + vier(plan.kurs) + ".";
    a.hinweis = "Die Barwerte sind mit dem angezeigten, auf Hundertstel gerundeten Effektivzins "
                "abgezinst; mit dem ungerundeten ergeben sie genau den Kaufkurs. "
                "Tage z\u00E4hlen ab dem Kaufdatum, 30 Tage je Monat, 360 je Jahr: so rechnet die Seite "
                "den Effektivzins (30/360). Datum und Gutschrift zeigen, was die Bank an welchem Tag zahlt: "
                "jeden Kupon "
                "voll an seinem Tag.";
    return a;
}

} // namespace pv
