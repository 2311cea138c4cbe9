#pragma once
// A scenario of user actions for pennaventa-replay, read and checked as a
// whole before anything is played: one action per line, UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "hauptfenster.h"

namespace pv::replay {

enum class Kind {
    Type, Clear, Set, Paste, Enter, Backspace, Click, Page, Show, Model, Plan, Export, Shot,
    Kennzahlen, Angebot, AngebotEntfernen, Vergleich
};

struct Action {
    Kind kind;
    int line;
    std::string field;               // the field acted on; the page's caption for Page; Plan: the input
    std::string text;                // Type, Set, Paste, Plan: verbatim, UTF-8; Export, Shot, Vergleich: the
                                     // file; AngebotEntfernen: the letter
    std::vector<std::string> fields; // Show: the fields named, none for all
};

struct Scenario {
    std::optional<Datum> date; // the day the start-up reset reads; none: today
    std::vector<Action> actions;
};

struct Malformed {
    int line;
    std::string reason;
};

std::variant<Scenario, Malformed> parseScenario(std::string_view input);

} // namespace pv::replay
