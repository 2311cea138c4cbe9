/*
 * Tables from the file's item names to the offer fields they fill; captureless lambdas become
 * plain function pointers, and the static constexpr arrays outlive every call, so the returned
 * spans stay valid.
 */
#include "angebot_zeilen.h"

namespace pv {

std::span<const AngebotsText> angebotsTexte()
{
    static constexpr AngebotsText texte[] = {
        {"K_Summe", [](Angebot& a) -> std::u16string& { return a.kredit.summe; }},
        {"K_Zins", [](Angebot& a) -> std::u16string& { return a.kredit.zins; }},
        {"K_Tilgung", [](Angebot& a) -> std::u16string& { return a.tilgung; }},
        {"K_Rate", [](Angebot& a) -> std::u16string& { return a.kredit.rate; }},
        {"K_Restschuld", [](Angebot& a) -> std::u16string& { return a.kredit.restschuld; }},
    };
    return texte;
}

std::span<const AngebotsZahl> angebotsZahlen()
{
    // The term is kept as whole numbers, read and written apart from the texts.
    static constexpr AngebotsZahl zahlen[] = {
        {"KreditJahre", [](Angebot& a) -> std::uint16_t& { return a.kredit.jahre; }},
        {"KreditMonate", [](Angebot& a) -> std::uint16_t& { return a.kredit.monate; }},
    };
    return zahlen;
}

} // namespace pv
