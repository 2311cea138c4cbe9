#pragma once
// One production-against-reference comparison per conversion. Each returns
// an empty string when both sides agree (value, every bit of it, the
// failing position and the fault), and otherwise a line that says what
// differs, with the input written so that it can be replayed.

#include <cstdint>
#include <string>
#include <string_view>

#include "reference.h"

namespace pv::diff {

std::string checkReal6Store(long double x);
std::string checkReal6Load(const ref::Bytes6& bytes);
std::string checkDecimalParse(std::u16string_view text);
std::string checkWholeParse(std::u16string_view text);
std::string checkFormat(long double x);
std::string checkCents(const ref::Bytes6& bytes);
// To the nearest whole number and towards zero.
std::string checkRounding(long double x);
std::string checkPower(double base, std::uint16_t exponent);

// "3FFF C000000000000000 (1.5)": sign and exponent, significand, value.
std::string describe(long double x);
std::string describe(const ref::Bytes6& bytes);
std::string describe(std::u16string_view text);

} // namespace pv::diff
