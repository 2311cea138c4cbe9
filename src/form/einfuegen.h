#pragma once
// What a paste puts into a numeric field. A text copied from elsewhere often
// carries a unit, blanks or German group and decimal separators; the parse
// would silently stop at the first of them and compute with what it read so
// far ("1500.00 €" would become 150000). So a pasted text that the field's
// parse does not take whole is tidied up as a person reads it, and refused
// when it still is no number. A clean text is pasted exactly as it is.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pv {

enum class Zahlenart { Dezimal, Ganzzahl };

struct EinfuegeZiel {
    Zahlenart art = Zahlenart::Dezimal;
    // Years and months also drop "Jahre", "Jahr", "Monate" and "Monat".
    bool zeitangabe = false;
    // How many UTF-16 code units the pasted text may have so the field stays
    // within its limit (the selection it replaces already counted off).
    std::size_t platz = std::numeric_limits<std::size_t>::max();
};

// The text to insert for the first line of the clipboard, or nothing when the
// paste is refused. A text that is empty or parses cleanly after the cut to
// `platz` (and did so before the cut too) is inserted as cut; otherwise its
// normalised form, if that parses cleanly and fits whole.
std::optional<std::u16string> einzufuegenderText(std::u16string_view zeile, const EinfuegeZiel& ziel);

// The tidied-up number of a pasted text (blanks, one unit, separators between
// digits, group and decimal separators), or nothing when its separators make
// no number. The result is not checked against any parse.
std::optional<std::u16string> normalisierteZahl(std::u16string_view text, bool zeitangabe);

// Whether the field's parse takes the whole text without a failing position.
// A text whose value only leaves the range still counts: the field's change
// handler reports that as it always has.
bool parstSauber(std::u16string_view text, Zahlenart art);

} // namespace pv
