#pragma once
// Exact decimal amounts for the plans: a text as the form shows it read
// without any binary rounding, and binary values turned into whole cents
// (or other decimal places) exactly, halves away from zero.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pv {

// A decimal number: mantisse / 10^stellen.
struct Dezimal {
    std::int64_t mantisse = 0;
    int stellen = 0;
};

// A plain number as the form's fields show it: an optional "-", digits, an
// optional point and more digits ("", "." and "5." included, which the form
// reads as 0, 0 and 5). Nothing else: no blanks, no exponent, no sign after
// the start. At most `ganzeStellen` integer digits and 9 decimals.
std::optional<Dezimal> einfacheZahl(std::u16string_view text, int ganzeStellen = 13);

// d rounded to `stellen` decimal places, halves away from zero, as a whole
// number of those units (cents for 2).
std::int64_t gerundet(Dezimal d, int stellen);

// A double's exact value rounded to `stellen` decimals, halves away from
// zero, as a whole number of those units; none when it does not fit 62 bits
// or is not finite.
std::optional<std::int64_t> skaliert(double x, int stellen);

// "1234.56" for 123456 at two places; `komma` is the decimal separator.
std::string zahlText(std::int64_t wert, int stellen, char komma = '.');
inline std::string centText(std::int64_t cents, char komma = '.')
{
    return zahlText(cents, 2, komma);
}

} // namespace pv
