#pragma once
// Number to text: the two-decimal format of every result and the
// whole-number format of counts and dates.

#include <cstddef>
#include <cstdint>
#include <string>

#include "extended.h"

namespace pv {

// The shortest text with two decimals and a point: "-0.00", "12345.67",
// " 2.5E+0037" (scientific, with a leading blank, from about 10^36 on).
std::u16string zweiDezimalen(Extended x);

// Decimal digits, "-" in front when negative, no blanks or leading zeros.
std::u16string ganzzahlText(std::int64_t n);

// At most the first n UTF-16 code units of text.
std::u16string abgeschnitten(std::u16string text, std::size_t n);

} // namespace pv
