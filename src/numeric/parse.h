#pragma once
// The two parses of a field's text. Neither ever reports a bad text: it
// writes the failing position into `fehlercode` (0 when the whole text was
// used) and delivers the value accumulated so far.

#include <cstdint>
#include <string_view>

#include "extended.h"

namespace pv {

// Decimal number with optional sign, point and exponent. Faults with
// overflow only when the value leaves the extended range.
Extended dezimalParse(std::u16string_view text, std::int32_t& fehlercode);

// Whole number (decimal, or hexadecimal after "$") as a signed 32-bit value;
// callers keep its low 16 bits.
std::int32_t ganzzahlParse(std::u16string_view text, std::int32_t& fehlercode);

// Powers of ten as the parse and the format apply them: multiplications
// (p > 0) or divisions (p < 0) by 10^(|p| mod 32), 10^(32 * ((|p| div 32)
// mod 16)) and 10^(512 * (|p| div 512)), in this order, each rounded.
Extended mitZehnerpotenz(Extended v, std::int64_t p);

} // namespace pv
