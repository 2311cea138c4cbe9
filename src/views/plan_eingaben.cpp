#include "plan_eingaben.h"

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
        {"Sondertilgung", "&Sondertilgung je Jahr:", "Euro", 10, {}, Blatt::Kredit, &Sondertilgungen::betrag},
        {"SondertilgungMonat", "im &Monat", {}, 2, StandardMonat, Blatt::Kredit, &Sondertilgungen::monat},
        {"SondertilgungVon", "&von Jahr", {}, 3, StandardVon, Blatt::Kredit, &Sondertilgungen::von},
        {"SondertilgungBis", "&bis Jahr", {}, 3, {}, Blatt::Kredit, &Sondertilgungen::bis},
    };
    return felder;
}

std::u16string* eingabeText(PlanEingaben& eingaben, std::string_view name)
{
    for (const PlanEingabe& e : planEingabeFelder())
        if (e.name == name)
            return &(eingaben.sonder.*e.text);
    return nullptr;
}

} // namespace pv
