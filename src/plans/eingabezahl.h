#pragma once
// A number typed into an input of the plan window, read as people write it:
// blanks at both ends, one unit ("€", "Euro", "%", "% p.a.", "Jahre"),
// German grouping ("5.000" in an amount is 5000) and the decimal comma. The
// result is the exact decimal, or a German sentence saying why it is none:
// never another number than the one meant.
//
// Every input of the savings plan is read here and nowhere else, so that one
// shared reading of the plan window's inputs can take this one's place.

#include <optional>
#include <string>
#include <string_view>

#include "betrag.h"

namespace pv {

enum class Zahlart {
    Betrag,  // Euro: a lone "." or "," before exactly three digits groups thousands
    Prozent, // percent: a lone "." or "," is the decimal separator
    Jahre,   // whole years
};

struct Eingabezahl {
    std::optional<Dezimal> wert; // none: see meldung
    std::string meldung;
};

// `was` names the input in the message, with its article ("Die Dynamik").
// An empty text is no number either; callers treat empty as "not set" first.
Eingabezahl leseEingabezahl(std::u16string_view text, Zahlart art, std::string_view was);

} // namespace pv
