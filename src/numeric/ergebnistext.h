#pragma once
// The text of a computed amount or rate in its result field.

#include <cstddef>
#include <string>

#include "extended.h"

namespace pv {

// x with two decimals, cut to at most `laenge` characters so that it fits
// the field the way it always has ("21474836.47" in ten characters reads
// "21474836.4"). The cut stops at the decimal point, though: an amount with
// more integer digits than the field holds keeps all of them, because
// dropping one would show a number ten times too small.
std::u16string ergebnistext(Extended x, std::size_t laenge);

} // namespace pv
