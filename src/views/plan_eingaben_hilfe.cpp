/*
 * Holds the help text for each input of the plan window, keyed by the input's name, for its
 * tooltip and the help page. Each text says what the input means, its unit and what an empty input
 * stands for. These agree with the placeholders of planEingabeFelder: 12 for the month, 1 for the
 * first year, "Ende" for the last, "0" for the allowance. planEingabeHilfe finds a text by
 * searching the table; planEingabeTooltip wraps the text it finds as an escaped paragraph. An
 * unknown name gives an empty view and an empty string.
 */
#include "plan_eingaben_hilfe.h"

#include <utility>

#include "plan_druck_html.h"

namespace pv {

namespace {

// Each says what the input means, its unit and what empty means.
constexpr std::pair<std::string_view, std::string_view> Texte[] = {
    {"Sondertilgung", "Betrag, der einmal im Jahr zus\u00E4tzlich zur Rate getilgt wird. Einheit: Euro. "
                      "Leer: keine Sondertilgung."},
    {"SondertilgungMonat", "Monat der Sondertilgung, 1 bis 12: ohne Auszahlungsmonat der Monat im "
                           "Planjahr, mit ihm der Kalendermonat. Einheit: Monat. Leer: 12."},
    {"SondertilgungVon", "Erstes Jahr mit Sondertilgung als Planjahr: 1 ist das Jahr der ersten Rate. Mit "
                         "Auszahlungsmonat auch ein Kalenderjahr mit vier Ziffern (etwa 2027). Einheit: "
                         "Jahr. Leer: 1."},
    {"SondertilgungBis", "Letztes Jahr mit Sondertilgung, als Planjahr wie \u201Evon Planjahr\u201C; mit "
                         "Auszahlungsmonat auch ein Kalenderjahr mit vier Ziffern. Einheit: Jahr. Leer "
                         "(Ende): bis der Kredit getilgt ist."},
    {"Zinsbindung", "Jahre, f\u00FCr die der Nominalzins der Seite fest ist, 1 bis 99. Einheit: Jahre. "
                    "Leer: der Zins gilt \u00FCber die ganze Laufzeit."},
    {"Anschlusszins", "Sollzins nach der Zinsbindung (nur mit Zinsbindung). Einheit: % p.a. Leer: der "
                      "Nominalzins der Seite gilt weiter."},
    {"Anschlusstilgung", "Anf\u00E4ngliche Tilgung nach der Zinsbindung; sie bestimmt die neue Rate (nur "
                         "mit Zinsbindung). Einheit: % p.a. Leer: die Rate bleibt, wie sie war."},
    {"Auszahlung", "Monat der Auszahlung als MM.JJJJ; die erste Rate folgt einen Monat sp\u00E4ter, die "
                   "Pl\u00E4ne zeigen dann Kalendermonate und -jahre. Leer: Planmonate ab 1."},
    {"Bearbeitungsgebuehr", "Geb\u00FChr, die die Bank von der Auszahlung einbeh\u00E4lt. Einheit: Euro. "
                            "Leer: keine Geb\u00FChr."},
    {"Disagio", "Abschlag von der Auszahlung in Prozent der Kreditsumme, h\u00F6chstens 100. Einheit: %. "
                "Leer: kein Disagio."},
    {"RateVorgabe", "Monatsrate, aus der mit der Laufzeit daneben der Sollzins berechnet wird. Einheit: "
                    "Euro. Leer: kein Zins aus Rate."},
    {"LaufzeitVorgabe", "Laufzeit in Monaten: mit \u201EZins aus Rate\u201C der Sollzins dazu, allein die "
                        "Rate, die den Kredit in dieser Zeit tilgt. Einheit: Monate. Leer: keine Vorgabe."},
    {"Vergleichszeitraum", "Jahre, \u00FCber die die gemerkten Angebote verglichen werden, 1 bis 100. "
                           "Einheit: Jahre. Leer: die k\u00FCrzeste Zinsbindung der Angebote, ohne sie die "
                           "k\u00FCrzeste Laufzeit."},
    {"Dynamik", "J\u00E4hrliche Erh\u00F6hung der Sparrate ab dem zweiten Planjahr. Einheit: % p.a. Leer: "
                "die Rate bleibt gleich."},
    {"Steuersatz", "Steuer auf die Zinsen \u00FCber dem Sparerpauschbetrag. Einheit: %. Leer: keine "
                   "Steuer."},
    {"Sparerpauschbetrag", "Zinsen je Planjahr, die steuerfrei bleiben. Einheit: Euro je Jahr. Leer: 0."},
    {"Inflation", "J\u00E4hrliche Teuerung, mit der das Kapital in heutiges Geld umgerechnet wird. "
                  "Einheit: % p.a. Leer: keine Umrechnung."},
    {"Entnahmekapital", "Kapital, aus dem nach dem Sparen entnommen wird. Einheit: Euro. Leer: das "
                        "Endkapital des Sparplans."},
    {"Entnahme", "Monatliche Entnahme; ohne sie ergibt die Entnahmedauer die m\u00F6gliche Entnahme. "
                 "Einheit: Euro im Monat. Leer: aus der Dauer berechnet."},
    {"Entnahmezins", "Zins auf das Kapital w\u00E4hrend der Entnahme. Einheit: % p.a. Leer: der Sparzins "
                     "der Seite."},
    {"Entnahmedauer", "Jahre, \u00FCber die das Kapital entnommen wird. Einheit: Jahre. Leer: bis das "
                      "Kapital aufgebraucht ist."},
    {"Abgeltungsteuer", "\u201Eja\u201C: die Steuer, wie Banken sie einbehalten (25 % und "
                        "Solidarit\u00E4tszuschlag); der Steuersatz gilt dann nicht. Leer: nein."},
    {"Kirchensteuer", "Kirchensteuersatz 8 oder 9, nur mit Abgeltungsteuer. Einheit: %. Leer: keine."},
    {"Sparbeginn", "Monat der ersten Sparrate als MM.JJJJ; der Plan l\u00E4uft dann in Kalenderjahren. "
                   "Leer: Planjahre ab 1."},
    {"EntnahmeDynamik", "J\u00E4hrliche Erh\u00F6hung der Entnahme ab ihrem zweiten Jahr. Einheit: % p.a. "
                        "Leer: die Entnahme bleibt gleich."},
};

} // namespace

// Searches the entries in order; the first whose name matches exactly, case included, wins, so a
// name listed twice would only ever show its first text. The returned view points into the static
// table and stays valid for the whole run.
std::string_view planEingabeHilfe(std::string_view name)
{
    for (const auto& [n, text] : Texte)
        if (n == name)
            return text;
    // No match gives an empty view.
    return {};
}

std::string planEingabeTooltip(std::string_view name)
{
    // The text goes through html, so any &, <, > or straight double quote in it is escaped. The
    // umlauts and the typographic quotation marks are not ASCII and stay as they are.
    const std::string_view text = planEingabeHilfe(name);
    // An unknown name yields an empty string rather than an empty paragraph, so a caller can tell
    // there is no tooltip.
    return text.empty() ? std::string() : "<p>" + html(text) + "</p>";
}

} // namespace pv
