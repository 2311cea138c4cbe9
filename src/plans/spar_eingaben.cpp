/*
 * Keeps one table pairing each input's name with its SparPlanEingaben member. The any-set check,
 * the ordered list and the name lookup all walk these same twelve entries. sparDaten copies the
 * page's displayed texts and its term.
 */
#include "spar_eingaben.h"

#include <array>

#include "spar_blatt.h"

namespace pv {

namespace {

// The order here is the order sparPlanFelder hands out. A new member of SparPlanEingaben needs an
// entry here, or irgendeineGesetzt and sparPlanEingabe miss it.
constexpr std::array<SparPlanFeld, 12> Felder{{
    {"Dynamik", &SparPlanEingaben::dynamik},
    {"Steuersatz", &SparPlanEingaben::steuersatz},
    {"Sparerpauschbetrag", &SparPlanEingaben::sparerpauschbetrag},
    {"Inflation", &SparPlanEingaben::inflation},
    {"Entnahmekapital", &SparPlanEingaben::entnahmekapital},
    {"Entnahme", &SparPlanEingaben::entnahme},
    {"Entnahmezins", &SparPlanEingaben::entnahmezins},
    {"Entnahmedauer", &SparPlanEingaben::entnahmedauer},
    {"Abgeltungsteuer", &SparPlanEingaben::abgeltungsteuer},
    {"Kirchensteuer", &SparPlanEingaben::kirchensteuer},
    {"Sparbeginn", &SparPlanEingaben::sparbeginn},
    {"EntnahmeDynamik", &SparPlanEingaben::entnahmeDynamik},
}};

} // namespace

bool SparPlanEingaben::irgendeineGesetzt() const
{
    for (const SparPlanFeld& f : Felder)
        if (!(this->*f.eingabe).empty())
            return true;
    return false;
}

std::span<const SparPlanFeld> sparPlanFelder()
{
    return Felder;
}

std::optional<std::u16string SparPlanEingaben::*> sparPlanEingabe(std::string_view name)
{
    // The names compare exactly, case included; the first match wins.
    for (const SparPlanFeld& f : Felder)
        if (f.name == name)
            return f.eingabe;
    return std::nullopt;
}

SparDaten sparDaten(const RatenBlatt& seite)
{
    return {seite.S_Startkapital.text(), seite.S_Rate.text(), seite.S_Zins.text(), seite.SparJahre,
            seite.SparMonate};
}

} // namespace pv
