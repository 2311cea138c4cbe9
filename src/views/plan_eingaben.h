#pragma once
// The plan window's own inputs, as the user typed them, and the one table
// that names them: the window builds its edits from it and the player's
// `plan NAME TEXT` finds them by it.

#include <string>
#include <string_view>
#include <vector>

#include "blatt.h"
#include "tilgungsplan.h"

namespace pv {

struct PlanEingaben {
    Sondertilgungen sonder;
};

struct PlanEingabe {
    std::string_view name;         // "Sondertilgung": the edit's name and the player's
    std::string_view beschriftung; // the label before it, "&" before the mnemonic
    std::string_view einheit;      // a label after it ("Euro"), or empty
    int zeichen;                   // how many digits it is wide
    std::string_view platzhalter;  // what empty means, shown greyed; or empty
    Blatt blatt;                   // the page whose plan it shapes
    std::u16string Sondertilgungen::*text;
};

// In the order they stand in the window.
const std::vector<PlanEingabe>& planEingabeFelder();

// The input of that name, or null.
std::u16string* eingabeText(PlanEingaben& eingaben, std::string_view name);

} // namespace pv
