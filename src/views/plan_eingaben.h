#pragma once
// The plan window's own inputs, as the user typed them, and the one table
// that lays them out: the window builds its edits from it (one row of edits
// per `zeile` of a page, shown with that page's plan) and the player's
// `plan NAME TEXT` finds them by their names.

#include <string>
#include <string_view>
#include <vector>

#include "blatt.h"
#include "kredit_plan_eingaben.h"
#include "spar_eingaben.h"

namespace pv {

struct PlanEingaben {
    KreditPlanEingaben kredit;
    SparPlanEingaben sparen;
};

struct PlanEingabe {
    std::string_view name;         // "Sondertilgung": the edit's name and the player's
    std::string_view beschriftung; // the label before it, "&" before the mnemonic
    std::string_view einheit;      // a label after it ("Euro"), or empty
    int zeichen;                   // how many digits it is wide
    std::string_view platzhalter;  // what empty means, shown greyed; or empty
    Blatt blatt;                   // the page whose plan it shapes
    int zeile;                     // its row among that page's inputs, from 0
};

// In the order they stand in the window.
const std::vector<PlanEingabe>& planEingabeFelder();

// The input of that name, or null.
std::u16string* eingabeText(PlanEingaben& eingaben, std::string_view name);

} // namespace pv
