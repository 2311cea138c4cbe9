#pragma once
// The roundings of the bank-account plans: whole cents, halves up (the
// amounts here are never negative), rates as exact decimals. The products
// are formed in 128 bits, so nothing is rounded before the one rounding.

#include <cstdint>
#include <optional>

#include "betrag.h"

namespace pv {

// a / b rounded to the nearest whole number, halves up; a >= 0, b > 0.
std::int64_t gerundeterQuotient(__int128 a, __int128 b);

// One crediting: the sum of the month-end balances in cents (each month's
// balance counted once per month it earns) x rate / 1200, halves up.
std::int64_t jahreszinsen(__int128 saldoMonate, Dezimal prozent);

// cents x prozent / 100, halves up.
std::int64_t prozentVon(std::int64_t cents, Dezimal prozent);

// cents x (1 + prozent / 100), halves up; none above `grenze`.
std::optional<std::int64_t> erhoeht(std::int64_t cents, Dezimal prozent, std::int64_t grenze);

// The largest amount the plans carry: a capital or instalment beyond it
// ends a plan with a message, long before 64 bits (or 128 bits in the
// products above) could overflow.
constexpr std::int64_t HoechsterBetrag = 100'000'000'000'000; // cents: one trillion Euro

} // namespace pv
