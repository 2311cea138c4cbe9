#pragma once
// What a paste puts into a numeric field. A text copied from elsewhere often
// carries a unit, blanks or German group and decimal separators; the parse
// would silently stop at the first of them and compute with what it read so
// far ("1500.00 €" would become 150000), and a cut to the field's length
// would make "12345678901" ten times smaller. So a pasted text is read as a
// person reads it (deutsche_zahl.h) and goes in whole, or is refused with the
// reason the user is told. A clean text that no rule reads otherwise is
// pasted exactly as it is ("1e3", "-5000", " 7").

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "feldsinn.h"

namespace pv {

enum class Zahlenart { Dezimal, Ganzzahl };

struct EinfuegeZiel {
    Zahlenart art = Zahlenart::Dezimal; // the parse the field reads its text with
    Feldsinn sinn = Feldsinn::Zahl;
    std::size_t grenze = 0; // the field's MaxLength; 0: no limit
    std::size_t bleibt = 0; // characters of its text that stay (not selected)
};

// A paste's outcome: the text that replaces the selection, or none and the
// reason, in German, why the field keeps its text.
struct Einfuegung {
    std::optional<std::u16string> text;
    std::string grund;
};

// The paste of `zwischenablage` into a field: one number, read by
// `zahlImText`, or refused with the reason (two cells or two lines of a
// table, nothing but blanks, a date in an amount, a hexadecimal number, more
// decimals than cents in an amount). An empty clipboard replaces the
// selection with nothing, as it always has.
Einfuegung einfuegung(std::u16string_view zwischenablage, const EinfuegeZiel& ziel);

// Whether the field's parse takes the whole text without a failing position.
// A text whose value only leaves the range still counts: the field's change
// handler reports that as it always has.
bool parstSauber(std::u16string_view text, Zahlenart art);

} // namespace pv
