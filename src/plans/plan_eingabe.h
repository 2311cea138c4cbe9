#pragma once
// The plan window's own inputs read as their users write them: blanks
// around the number, one unit ("€", "EUR", "Euro", "%", "% p.a.", "p.a.",
// "Jahre", "Monate"), a decimal comma or point, German thousands groups
// ("5.000" is five thousand, "1.234,56" and "1,234.56" are the same
// amount). What cannot be read as meant is refused with a German message,
// never turned into another number. An empty text means "not used".
//
// All reading of these inputs goes through this one header, so that a
// reader shared with the other plans can take its place in one step.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "betrag.h"

namespace pv {

// The outcome of reading one input: a value, nothing (an empty text), or
// why the text was refused.
template <class T>
struct Gelesen {
    std::optional<T> wert;
    std::string meldung; // empty unless the text was refused

    bool leer() const { return !wert && meldung.empty(); }
    bool fehler() const { return !meldung.empty(); }
};

// An amount in Euro, at least 0, at most two decimals (further zeros are
// fine), in cents. `name` starts the messages: "Die Bearbeitungsgebühr".
Gelesen<std::int64_t> leseEuro(std::u16string_view text, std::string_view name);

// A rate in percent, at least 0 and below 10000, with up to six decimals,
// exact. A lone point is a decimal point here ("3.125" %).
Gelesen<Dezimal> leseProzent(std::u16string_view text, std::string_view name);

// A whole number from `von` to `bis`; `einheit` names it in the message
// ("Jahren", "Monaten").
Gelesen<int> leseGanzzahl(std::u16string_view text, std::string_view name, int von, int bis,
                          std::string_view einheit);

// A text quoted for a message: at most 40 characters, then "…".
std::string zitat(std::u16string_view text);

} // namespace pv
