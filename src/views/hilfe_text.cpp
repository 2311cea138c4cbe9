/*
 * Assembles the About box and the help page as HTML strings from fixed German text. hilfeHtml ends
 * with planHilfeHtml, so the plan window's section follows the main help under a link target named
 * by PlanAnker. That section lists every input from planEingabeFelder whose page is Kredit, then
 * every one whose page is Sparen, each with its tooltip text. It closes with the assumptions
 * behind the effective rates and the plan window's keys.
 */
#include "hilfe_text.h"

#include "effektivzins.h"
#include "plan_druck_html.h"
#include "plan_eingaben.h"
#include "plan_eingaben_hilfe.h"

namespace pv {

std::string ueberKopf(std::string_view version)
{
    return "<b>Pennaventa " + std::string(version) + "</b>";
}

std::string ueberText(std::string_view version, std::string_view qtVersion)
{
    // The version strings are inserted as given between the fixed sentences, each part joined by
    // <br> line breaks.
    return "Finanzrechner f\u00FCr Kredit, Sparplan und festverzinsliche Wertpapiere.<br>"
           "Mit F9 oder \u00FCber das Kontextmen\u00FC zeigt es den Plan der Seite (Tilgungsplan, "
           "Sparplan, Zahlungsplan), exportiert ihn als CSV, druckt ihn und speichert ihn als PDF.<br><br>"
           "Version " +
           std::string(version) + "<br>Lizenz: propriet\u00E4r, alle Rechte vorbehalten.<br>Gebaut mit Qt " +
           std::string(qtVersion) + " (LGPL-3.0).";
}

std::string hilfeHtml()
{
    // The long literal can be joined with + only because its right operand, planHilfeHtml(), is a
    // std::string; adjacent literals are concatenated by the compiler before that.
    return "<h3>Pennaventa 2.0</h3>"
           "<p>Jede Eingabe wird sofort neu berechnet. Betr\u00E4ge in Euro, Zinss\u00E4tze in Prozent pro "
           "Jahr; "
           "das Dezimalzeichen ist der Punkt (ein getipptes Komma wird zum Punkt).</p>"
           "<p><b>Kredit</b>: aus Kreditsumme, Nominalzins und Tilgung die Monatsrate, der Effektivzins, "
           "die Gesamtlaufzeit und die Restschuld nach der gew\u00E4hlten Laufzeit.<br>"
           "<b>Sparen</b>: aus Startkapital, monatlicher Rate, Zins und Laufzeit das Endkapital.<br>"
           "<b>Rente</b>: aus Nominalwert, Kaufkurs, Nominalzins und den Daten von Kauf und F\u00E4lligkeit "
           "der Kaufpreis und der Effektivzins (die Rendite bis zur F\u00E4lligkeit).</p>"
           "<p><b>Rote Beschriftungen</b> (Monatsrate, Endkapital, Kaufpreis) zeigen ein Ergebnis, in das "
           "man auch einen Wert tippen kann. Er wird \u00FCbernommen, wenn man die Eingabetaste dr\u00FCckt "
           "oder in "
           "das Feld klickt; dann rechnet die Seite r\u00FCckw\u00E4rts (Kreditsumme, Rate, Nominalwert).</p>"
           "<p><b>Einf\u00FCgen</b>: Eingef\u00FCgter Text wird gepr\u00FCft. Einheiten (\u20AC, EUR, %, "
           "p.a., Jahre, Monate), "
           "soweit sie zum Feld passen, Leerzeichen sowie Tausenderpunkte und Dezimalkomma werden "
           "verstanden: \u201E1.500,00 \u20AC\u201C wird zu 1500.00, \u201E300.000 \u20AC\u201C zu 300000, "
           "\u201E3,125 %\u201C zu 3.125. Text, der "
           "keine Zahl ist, eine unpassende Einheit tr\u00E4gt oder zu lang ist, wird nicht eingef\u00FCgt; "
           "das Feld "
           "bleibt, wie es war, es ert\u00F6nt ein Signalton, und der Grund steht kurz am Feld.</p>"
           "<p><b>Pl\u00E4ne</b>: F9 oder der Eintrag \u201ETilgungsplan\u2026\u201C, "
           "\u201ESparplan\u2026\u201C bzw. \u201EZahlungsplan\u2026\u201C im "
           "Kontextmen\u00FC (rechte Maustaste, Umschalt+F10 oder Men\u00FCtaste) \u00F6ffnet neben dem "
           "Formular den Plan "
           "der gezeigten Seite: Kredit Monat f\u00FCr Monat und Jahr f\u00FCr Jahr (mit Sondertilgungen), "
           "Sparen "
           "Jahr f\u00FCr Jahr, Rente jede Zahlung mit ihrem Barwert je 100; dazu Summen und ein Diagramm. "
           "Der "
           "Plan folgt jeder Eingabe und \u00E4ndert das Formular nie; F9 im Planfenster f\u00FChrt "
           "zur\u00FCck.<br>"
           "<b>Exportieren\u2026</b> schreibt den Plan als CSV-Datei f\u00FCr Tabellenkalkulationen "
           "(Semikolon, "
           "Dezimalkomma), <b>Jahres\u00FCbersicht exportieren\u2026</b> seine Jahre; <b>Drucken\u2026</b> "
           "zeigt die "
           "Druckvorschau, <b>Als PDF\u2026</b> speichert den Plan als PDF mit Druckdatum und "
           "Seitenzahlen.</p>"
           "<p><b>Tasten</b><br>"
           "Strg+A alles markieren, Strg+C kopieren, Strg+X ausschneiden, Strg+V einf\u00FCgen, "
           "Strg+Z r\u00FCckg\u00E4ngig<br>"
           "Strg+Umschalt+C Eingaben und Ergebnisse der Seite kopieren<br>"
           "Strg+Tab, Strg+Umschalt+Tab Seite wechseln; Tab n\u00E4chstes Feld<br>"
           "F1 diese Hilfe; F9 Plan der Seite; Strg+Q oder Strg+W beenden<br>"
           "Rechtsklick neben die Felder: Plan, Hilfe, \u00DCber Pennaventa, Kopieren, Beenden</p>" +
           planHilfeHtml();
}

namespace {

// One input of the plan window: its label as the window shows it, then
// what its tooltip says.
std::string eingabeHtml(const PlanEingabe& e)
{
    // The label loses every '&' mnemonic marker and one trailing colon, so "&Zins:" is listed as
    // "Zins".
    std::string label(e.beschriftung);
    std::erase(label, '&');
    if (label.ends_with(':'))
        label.pop_back();
    // Both the label and the tooltip text pass through html() before they enter the list item's
    // markup.
    return "<li><b>" + html(label) + "</b>: " + html(planEingabeHilfe(e.name)) + "</li>";
}

} // namespace

std::string planHilfeHtml()
{
    std::string h = "<h3><a name=\"" + std::string(PlanAnker) +
                    "\"></a>Das Planfenster</h3>"
                    "<p>Eigene Eingaben des Plans (leer bleiben sie ohne Wirkung; der Tooltip an jedem Feld "
                    "sagt dasselbe).</p><p><b>Tilgungsplan</b></p><ul>";
    // The field list is walked once per page, so each page keeps the list's order; inputs of any
    // other page appear in neither list.
    for (const PlanEingabe& e : planEingabeFelder())
        if (e.blatt == Blatt::Kredit)
            h += eingabeHtml(e);
    h += "</ul><p><b>Sparplan und Entnahmeplan</b></p><ul>";
    for (const PlanEingabe& e : planEingabeFelder())
        if (e.blatt == Blatt::Sparen)
            h += eingabeHtml(e);
    // The assumptions behind the two effective rates, as the key figures'
    // tooltip says them, one paragraph a rate.
    std::string annahmen = html(EffektivzinsAnnahmen);
    // html() runs before the newlines are replaced, so the inserted <br> tags stay markup. The
    // search resumes at i, where '<' now stands, and no replacement contains a newline, so "A\nB"
    // becomes "A<br>B" and the loop ends.
    for (std::size_t i = annahmen.find('\n'); i != std::string::npos; i = annahmen.find('\n', i))
        annahmen.replace(i, 1, "<br>");
    h += "</ul><p><b>Kennzahlen des Tilgungsplans</b><br>" + annahmen + "</p>";
    return h + "<p><b>Tasten im Planfenster</b><br>"
               "F1 diese Hilfe an dieser Stelle (auch im Vergleich der Angebote); F9 zur\u00FCck zum "
               "Formular<br>"
               "Esc oder Strg+W Fenster schlie\u00DFen; Strg+Q Pennaventa beenden<br>"
               "Strg+S Rechnung speichern, Strg+Umschalt+S unter anderem Namen, Strg+O Rechnung "
               "\u00F6ffnen<br>"
               "Alt+unterstrichener Buchstabe: zum Feld oder Knopf; Tab n\u00E4chstes Feld, Umschalt+Tab "
               "voriges<br>"
               "In einer Tabelle: Pfeiltasten, Bild auf/ab; Strg+C markierte Zeilen kopieren, Strg+A alle "
               "Zeilen markieren; Umschalt+F10 oder Men\u00FCtaste Kontextmen\u00FC</p>";
}

} // namespace pv
