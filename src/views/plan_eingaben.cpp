#include "plan_eingaben.h"

#include "tilgungsplan.h"

namespace pv {

namespace {

// The greyed default of an empty input: the number it stands for.
constexpr std::string_view StandardMonat = "12";
constexpr std::string_view StandardVon = "1";
constexpr std::string_view StandardBis = "Ende";
// What the savings plan takes for an empty input.
constexpr std::string_view StandardPauschbetrag = "0";
constexpr std::string_view StandardEntnahmekapital = "Endkapital";
constexpr std::string_view StandardEntnahmezins = "Sparzins";
static_assert(SondertilgungStandardMonat == 12 && SondertilgungStandardVon == 1,
              "the placeholders show the defaults of the special repayments");

} // namespace

const std::vector<PlanEingabe>& planEingabeFelder()
{
    static const std::vector<PlanEingabe> felder{
        {"Sondertilgung", "&Sondertilgung je Jahr:", "Euro", 10, {}, Blatt::Kredit, 0},
        {"SondertilgungMonat", "im &Monat", {}, 2, StandardMonat, Blatt::Kredit, 0},
        // Plan years, 1 the year of the first instalment; with a payout month
        // also a calendar year of four digits, hence four digits wide.
        {"SondertilgungVon", "&von Planjahr", {}, 4, StandardVon, Blatt::Kredit, 0},
        {"SondertilgungBis", "&bis Planjahr", {}, 4, StandardBis, Blatt::Kredit, 0},
        {"Zinsbindung", "&Zinsbindung:", "Jahre", 3, {}, Blatt::Kredit, 1},
        {"Anschlusszins", "danach &Anschlusszins", "% p.a.", 6, {}, Blatt::Kredit, 1},
        {"Anschlusstilgung", "Anschluss&tilgung", "% p.a.", 6, {}, Blatt::Kredit, 1},
        {"Auszahlung", "A&uszahlung im Monat", {}, 7, "MM.JJJJ", Blatt::Kredit, 2},
        {"Bearbeitungsgebuehr", "Bearbeitungs&geb\u00FChr", "Euro", 9, {}, Blatt::Kredit, 2},
        {"Disagio", "Disagi&o", "%", 6, {}, Blatt::Kredit, 2},
        {"RateVorgabe", "Zins aus &Rate:", "Euro", 9, {}, Blatt::Kredit, 3},
        {"LaufzeitVorgabe", "&Laufzeit", "Monate", 4, {}, Blatt::Kredit, 3},
        {"Vergleichszeitraum", "Verglei&chszeitraum", "Jahre", 3, {}, Blatt::Kredit, 3},
        // The savings plan: how the instalment rises, tax and today's money;
        // below them the withdrawal plan that follows the saving.
        {"Dynamik", "D&ynamik:", "% p.a.", 6, {}, Blatt::Sparen, 0},
        {"Steuersatz", "S&teuersatz:", "%", 7, {}, Blatt::Sparen, 0},
        {"Sparerpauschbetrag", "Sparerpauschbetra&g:", "Euro je Jahr", 8, StandardPauschbetrag, Blatt::Sparen,
         0},
        {"Inflation", "Infl&ation:", "% p.a.", 6, {}, Blatt::Sparen, 0},
        {"Entnahmekapital", "Entnahme&kapital:", "Euro", 12, StandardEntnahmekapital, Blatt::Sparen, 1},
        {"Entnahme", "E&ntnahme:", "Euro im Monat", 10, {}, Blatt::Sparen, 1},
        {"Entnahmezins", "Entnahme&zins:", "% p.a.", 6, StandardEntnahmezins, Blatt::Sparen, 1},
        {"Entnahmedauer", "Entnahmeda&uer:", "Jahre", 3, {}, Blatt::Sparen, 1},
        // The tax as banks withhold it, the calendar the plan runs in and a
        // withdrawal that keeps its value.
        {"Abgeltungsteuer", "A&bgeltungsteuer:", {}, 3, {}, Blatt::Sparen, 2},
        {"Kirchensteuer", "Kirchensteue&r:", "%", 2, {}, Blatt::Sparen, 2},
        {"Sparbeginn", "&Sparbeginn:", {}, 7, "MM.JJJJ", Blatt::Sparen, 2},
        {"EntnahmeDynamik", "Entnahmedyna&mik:", "% p.a.", 6, {}, Blatt::Sparen, 2},
    };
    return felder;
}

std::u16string* eingabeText(PlanEingaben& eingaben, std::string_view name)
{
    if (std::u16string* text = kreditPlanFeld(eingaben.kredit, name))
        return text;
    if (const auto feld = sparPlanEingabe(name))
        return &(eingaben.sparen.**feld);
    return nullptr;
}

} // namespace pv
