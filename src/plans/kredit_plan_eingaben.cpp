/*
 * Maps each input name to an accessor returning a reference into a KreditPlanEingaben, so the
 * window and the player can read or set any input by its name through one table. kreditPlanFeld
 * walks that table in order and hands back a pointer into the caller's struct.
 */
#include "kredit_plan_eingaben.h"

namespace pv {

const std::array<KreditPlanFeld, 13>& kreditPlanFelder()
{
    using E = KreditPlanEingaben;
    // Built once, on the first call; the accessors are captureless lambdas, which convert to the
    // plain function pointer KreditPlanFeld holds, so the table carries no state of its own.
    static const std::array<KreditPlanFeld, 13> felder{{
        {"Sondertilgung", [](E& e) -> std::u16string& { return e.sonder.betrag; }},
        {"SondertilgungMonat", [](E& e) -> std::u16string& { return e.sonder.monat; }},
        {"SondertilgungVon", [](E& e) -> std::u16string& { return e.sonder.von; }},
        {"SondertilgungBis", [](E& e) -> std::u16string& { return e.sonder.bis; }},
        {"Zinsbindung", [](E& e) -> std::u16string& { return e.zinsbindung; }},
        {"Anschlusszins", [](E& e) -> std::u16string& { return e.anschlusszins; }},
        {"Anschlusstilgung", [](E& e) -> std::u16string& { return e.anschlusstilgung; }},
        {"Auszahlung", [](E& e) -> std::u16string& { return e.auszahlung; }},
        {"Bearbeitungsgebuehr", [](E& e) -> std::u16string& { return e.bearbeitungsgebuehr; }},
        {"Disagio", [](E& e) -> std::u16string& { return e.disagio; }},
        {"Vergleichszeitraum", [](E& e) -> std::u16string& { return e.vergleichszeitraum; }},
        {"RateVorgabe", [](E& e) -> std::u16string& { return e.rateVorgabe; }},
        {"LaufzeitVorgabe", [](E& e) -> std::u16string& { return e.laufzeitVorgabe; }},
    }};
    return felder;
}

std::u16string* kreditPlanFeld(KreditPlanEingaben& eingaben, std::string_view name)
{
    // The comparison is exact and case-sensitive; the returned pointer refers into `eingaben` and
    // is only usable while that struct lives.
    for (const KreditPlanFeld& f : kreditPlanFelder())
        if (f.name == name)
            return &f.feld(eingaben);
    return nullptr;
}

} // namespace pv
