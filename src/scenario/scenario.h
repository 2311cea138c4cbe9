#pragma once
// The scenario language of the players: one action per line, UTF-8, each
// line checked on its own as it is read (the parser keeps only the line
// number, whether an action came, and the date).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "action.h"
#include "hauptfenster.h"

namespace pv::replay {

// A longer line is malformed: no action needs one, and the bound keeps what
// a player holds of a scenario to one line.
inline constexpr std::size_t MaxLineBytes = std::size_t(1) << 20;

struct Malformed {
    int line;
    std::string reason; // German; every word echoed from the line escaped and quoted
};

class ScenarioParser {
public:
    // Blank lines, comments and `date` give nothing to play.
    using Result = std::variant<std::monostate, Action, Malformed>;
    // The next line, without its '\n' (a trailing '\r' is dropped here).
    Result line(std::string_view text);
    // The next line is longer than MaxLineBytes; `start` is its beginning.
    Malformed tooLong(std::string_view start);

    std::optional<Datum> date() const { return date_; }

private:
    int number_ = 0;
    bool acted_ = false;
    std::optional<Datum> date_;
};

} // namespace pv::replay
