#include "plan_eingaben.h"

#include "tilgungsplan.h"

namespace pv {

namespace {

// The greyed default of an empty input: the number it stands for.
constexpr std::string_view StandardMonat = "12";
constexpr std::string_view StandardVon = "1";
static_assert(SondertilgungStandardMonat == 12 && SondertilgungStandardVon == 1,
              "the placeholders show the defaults of the special repayments");

} // namespace

const std::vector<PlanEingabe>& planEingabeFelder()
{
    static const std::vector<PlanEingabe> felder{
        {"Sondertilgung", "&Sondertilgung je Jahr:", "Euro", 10, {}, Blatt::Kredit, 0},
        {"SondertilgungMonat", "im &Monat", {}, 2, StandardMonat, Blatt::Kredit, 0},
        {"SondertilgungVon", "&von Jahr", {}, 3, StandardVon, Blatt::Kredit, 0},
        {"SondertilgungBis", "&bis Jahr", {}, 3, {}, Blatt::Kredit, 0},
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
