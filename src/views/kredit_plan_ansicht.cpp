// The loan's repayment plan in words: month and year tables, totals, the
// balance after the page's "Nach Laufzeit" period beside the page's own.
#include "dauer_in_worten.h"
#include "deutsche_zahlen.h"
#include "effektivzins.h"
#include "kennzahlen.h"
#include "kredit_blatt.h"
#include "plan_ansichten.h"
#include "sondertilgung_jahre.h"
#include "tilgungsplan.h"

namespace pv {

namespace {

// The inputs of the plan window, with what an empty one stands for, one
// line each; only those that are set, each number in its normal form.
std::string eingabenInWorten(const KreditPlanEingaben& e)
{
    std::string text;
    auto zeile = [&text](const std::string& z) { text += (text.empty() ? "" : "\n") + z; };
    const Sondertilgungen& s = e.sonder;
    auto oder = [](const std::u16string& t, int standard) {
        return t.empty() ? std::to_string(standard) : utf8(t);
    };
    if (!s.betrag.empty())
        zeile("Sondertilgung " + eingabeBetrag(s.betrag) + " je Jahr im Monat " +
              oder(s.monat, SondertilgungStandardMonat) + ", von Jahr " +
              oder(s.von, SondertilgungStandardVon) + " bis Jahr " + oder(s.bis, SondertilgungStandardBis));
    using Wort = std::string (*)(std::u16string_view);
    const Wort wie = [](std::u16string_view t) { return utf8(t); };
    auto wenn = [&zeile](const std::u16string& t, const std::string& vor, Wort wert,
                         const std::string& nach) {
        if (!t.empty())
            zeile(vor + wert(t) + nach);
    };
    wenn(e.zinsbindung, "Zinsbindung ", wie, " Jahre");
    wenn(e.anschlusszins, "Anschlusszins ", eingabeProzent, " p.a.");
    wenn(e.anschlusstilgung, "Anschlusstilgung ", eingabeProzent, " p.a.");
    wenn(e.auszahlung, "Auszahlung im Monat ", wie, "");
    wenn(e.bearbeitungsgebuehr, "Bearbeitungsgeb\u00FChr ", eingabeBetrag, "");
    wenn(e.disagio, "Disagio ", eingabeProzent, "");
    wenn(e.rateVorgabe, "Vorgegebene Rate ", eingabeBetrag, "");
    wenn(e.laufzeitVorgabe, "Vorgegebene Laufzeit ", wie, " Monate");
    wenn(e.vergleichszeitraum, "Vergleichszeitraum ", wie, " Jahre");
    return text;
}

// The key figures for the window, those people look for first (the
// instalment, the rates, the debt left, the costs) and the rest after them:
// labels in words with units, and where a figure has none and a reason is
// known, the reason.
std::string kennzahlenInWorten(const Kennzahlen& k,
                               const std::vector<std::pair<std::string, std::string>>& werte)
{
    const bool bindung = k.zeitraum && k.anschlussrate;
    const KennzahlBeschriftung texte[] = {
        {"Monatsrate", "Monatsrate", " \u20AC"},
        {"Effektivzins", EffektivzinsBeschriftung, " % (nicht der Effektivzins der Seite)"},
        {"EffektivzinsImZeitraum", "Effektivzins im Zeitraum (mit Sondertilgungen und Restschuld)", " %"},
        {"RestschuldNachZeitraum",
         bindung ? "Restschuld am Ende der Zinsbindung" : "Restschuld nach dem Zeitraum", " \u20AC"},
        {"KostenImZeitraum", "Kosten im Zeitraum (Zinsen, Disagio, Geb\u00FChr)", " \u20AC"},
        {"Gesamtkosten", "Kosten \u00FCber die ganze Laufzeit", " \u20AC"},
        {"ErsteRateIm", "Erste Rate im Monat", ""},
        {"LetzteRateIm", "Letzte Rate im Monat", ""},
        {"ZinsersparnisSondertilgung", "Zinsersparnis durch Sondertilgungen", " \u20AC"},
        {"Auszahlungsbetrag", "Auszahlungsbetrag", " \u20AC"},
        {"Anschlussrate", "Rate nach der Zinsbindung", " \u20AC"},
        {"Zeitraum", "Zeitraum", " Monate"},
        {"ZinsenImZeitraum", "Zinsen im Zeitraum", " \u20AC"},
        {"TilgungImZeitraum", "Tilgung im Zeitraum (mit Sondertilgungen)", " \u20AC"},
        {"Gesamtzinsen", "Zinsen insgesamt", " \u20AC"},
        {"SummeAllerZahlungen", "Summe aller Zahlungen", " \u20AC"},
        {"Laufzeit", "Laufzeit bis schuldenfrei", " Monate"},
        {"SchuldenfreiIm", "Schuldenfrei im Monat", ""},
        {"ZinsAusRate", "Sollzins aus vorgegebener Rate und Laufzeit", " % p.a."},
        {"RateAusLaufzeit", "Monatsrate aus der vorgegebenen Laufzeit", " \u20AC"},
        {"Schlussrate", "Letzte Rate", " \u20AC"},
    };
    // In the order above; the instalment from a term only where a term alone is given.
    std::vector<std::pair<std::string, std::string>> geordnet{
        {"Monatsrate", k.monatsrate ? centText(*k.monatsrate) : std::string()}};
    for (const KennzahlBeschriftung& t : texte)
        for (const auto& w : werte)
            if (w.first == t.name &&
                (k.rateAusLaufzeit || (w.first != "RateAusLaufzeit" && w.first != "Schlussrate")))
                geordnet.push_back(w);
    return pv::kennzahlenInWorten(geordnet, texte, [&k](std::string_view name) {
        if (name == "Effektivzins")
            return k.effektivzinsMeldung;
        if (name == "EffektivzinsImZeitraum")
            return k.effektivzinsImZeitraumMeldung;
        if (name == "ZinsAusRate")
            return k.zinsAusRate.meldung;
        if (name == "ZinsersparnisSondertilgung")
            return k.zinsersparnisMeldung;
        return std::string();
    });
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
    std::string text = "Summe: Raten " + euroText(plan.summe.raten) + ", Zinsen " +
                       euroText(plan.summe.zinsen) + ", Tilgung " + euroText(plan.summe.tilgung) +
                       ", Sondertilgungen " + euroText(plan.summe.sondertilgungen) + ". Laufzeit " +
                       laufzeitInWorten(monate) + ".";
    text += "\nRestschuld nach " + dauerInWorten(k.KreditJahre, k.KreditMonate, Fall::Dativ) + " (Monat " +
            std::to_string(plan.markierterMonat) + ", markiert): " + euroText(plan.restschuldNachLaufzeit) +
            ".";
    if (!plan.formularRestschuld)
        return text;
    if (sondertilgungBis(plan, plan.markierterMonat))
        return text + " Die Seite \u201EKredit\u201C rechnet ohne Sondertilgungen; ihre Restschuld von " +
               euroText(*plan.formularRestschuld) + " ist daher nicht mit dem Plan vergleichbar.";
    const std::int64_t differenz = plan.restschuldNachLaufzeit - *plan.formularRestschuld;
    return text + " Die Seite \u201EKredit\u201C zeigt " + euroText(*plan.formularRestschuld) +
           "; Differenz zur Seite: " + euroText(differenz) + ".";
}

// The remaining debt at the end of the fixed period, marked in the months
// (its row, with the whole sentence as its tooltip) and in the chart (on the
// balance line, in its year, with a label short enough for the narrow
// chart beside the tables); nothing
// when the loan is paid off by then or there is no fixed period.
void markiereZinsbindung(PlanAnsicht& a, const Tilgungsplan& plan)
{
    const int ende = plan.zinsbindung;
    if (ende <= 0 || ende > static_cast<int>(plan.monate.size()) || plan.monate[ende - 1].restschuld == 0)
        return;
    const std::int64_t rest = plan.monate[static_cast<std::size_t>(ende) - 1].restschuld;
    const std::string wann = plan.auszahlung ? plan.datum(ende).text() : "Monat " + std::to_string(ende);
    const std::string text = "Ende der Zinsbindung (" + wann + "): Restschuld " + euroText(rest);
    a.haupt.zinsbindungsEnde = ende - 1;
    a.haupt.zinsbindungsText = text;
    const int jahr = plan.auszahlung ? plan.datum(ende).jahr : (ende - 1) / 12 + 1;
    for (std::size_t i = 0; i < plan.jahre.size(); ++i)
        if (plan.jahre[i].jahr == jahr)
            a.diagramm.marke =
                Diagramm::Marke{i, static_cast<double>(rest) / 100, "Zinsbindung: " + euroText(rest)};
}

} // namespace

PlanAnsicht kreditPlanAnsicht(const KreditBlatt& k, const KreditPlanEingaben& eingaben)
{
    const KreditDaten daten = kreditDaten(k);
    // The schedule once: the plan, its key figures and the effective rate
    // all read this one course.
    const Tilgungsplan verlauf = berechneTilgungsverlauf(daten, eingaben);
    const Tilgungsplan plan = tilgungsplanAus(verlauf);
    PlanAnsicht a;
    a.blatt = Blatt::Kredit;
    a.kopf = "Kreditsumme " + formularBetrag(k.K_Summe.text()) + ", Nominalzins " +
             formularProzent(k.K_Zins.text()) + " p.a., Monatsrate " + formularBetrag(k.K_Rate.text());
    a.eingaben = eingabenInWorten(eingaben);
    a.sondertilgungsJahre = sondertilgungsJahreText(eingaben);
    if (!a.sondertilgungsJahre.empty())
        a.eingaben += "\n" + a.sondertilgungsJahre; // on paper too: which years the plan took
    const Kennzahlen zahlen = berechneKennzahlen(daten, eingaben, verlauf);
    a.kennzahlen = kennzahlenWerte(zahlen);
    a.kennzahlenInWorten = kennzahlenInWorten(zahlen, a.kennzahlen);
    a.kennzahlenTipp = EffektivzinsAnnahmen;
    a.moeglich.angebote = true;
    a.moeglich.uebernehmen = zahlen.zinsAusRate.tausendstel.has_value() || zahlen.rateAusLaufzeit.has_value();
    a.meldung = plan.meldung;
    a.haupt.tabelle = monatsTabelle(plan);
    if (plan.markierterMonat >= 1 && plan.markierterMonat <= static_cast<int>(plan.monate.size()))
        a.haupt.markiert = plan.markierterMonat - 1;
    a.jahre = PlanTabelle{jahresTabelle(plan), -1, -1, {}};
    a.jahresUebersicht = a.jahre->tabelle;

    a.diagramm = kreditDiagramm(plan);
    markiereZinsbindung(a, plan);
    if (!plan.meldung.empty())
        return a;
    a.summen = summenInWorten(plan, k);
    a.hinweis = "Die Seite \u201EKredit\u201C rechnet die Restschuld mit einer geschlossenen Formel und "
                "ohne Sondertilgungen; der Plan rundet die Zinsen jeden Monat auf den Cent (halbe Cent "
                "aufw\u00E4rts), wie eine Bank.";
    return a;
}

} // namespace pv
