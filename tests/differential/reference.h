#pragma once
// A second, slow and exact model of the numeric field toolkit, written from
// the rules rather than from the toolkit's code. Values are GMP rationals;
// every rounding the toolkit performs (to the 80-bit extended format, to a
// double, to the 6-byte store, to a whole number) is an explicit step here,
// so a disagreement points at one step of one side.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

#include "fault.h"

namespace pv::ref {

using Bytes6 = std::array<std::uint8_t, 6>;

// The exact value of a finite long double.
mpq_class exakt(long double x);

// q rounded to the extended format (64-bit significand, halves to even,
// gradual underflow); empty when the rounded magnitude reaches 2^16384.
// A zero result is negative when `negativZero` asks for it.
std::optional<long double> aufExtended(const mpq_class& q, bool negativZero = false);
// The same for the double format.
std::optional<double> aufDouble(const mpq_class& q, bool negativZero = false);

// The extended value nearest to 10^k, 0 <= k <= 4932.
long double zehnHoch(int k);

struct Store {
    Bytes6 bytes{};
    bool ueberlauf = false;
};
Store real6(long double x);
mpq_class real6Wert(const Bytes6& b);

struct Parse {
    long double wert = 0;
    std::int32_t fehlercode = 0;
    std::optional<FaultKind> fault;
};
Parse dezimal(std::u16string_view text);

struct Ganz {
    std::int32_t wert = 0;
    std::int32_t fehlercode = 0;
};
Ganz ganzzahl(std::u16string_view text);

std::u16string zweiDezimalen(long double x);

struct Cents {
    Bytes6 bytes{};
    std::optional<FaultKind> fault;
};
Cents aufCents(const Bytes6& v);

// Nearest whole number, halves to even; empty outside the signed 32-bit range.
std::optional<std::int32_t> rundeGanzzahl(long double x);

// The fraction cut off; empty outside the signed 32-bit range.
std::optional<std::int32_t> schneideGanzzahl(long double x);

// r = 1, then `exponent` times r = double(extended(r * base)); empty on overflow.
std::optional<double> potenz(double base, std::uint16_t exponent);

} // namespace pv::ref
