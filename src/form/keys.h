#pragma once
// The key filters of the numeric fields. A key that becomes character 0 is
// discarded.

#include <string>
#include <string_view>

namespace pv {

constexpr char16_t TasteVerworfen = 0;
constexpr char16_t TasteRueck = 8;
constexpr char16_t TasteEnter = 13;

// Decimal fields: "," becomes "."; digits, ".", Backspace and Enter pass;
// a "." is discarded when `eingabetext` (the first 15 characters of the text
// before the key) already holds one.
void PruefeDezimalTaste(char16_t& key, std::u16string_view eingabetext);

// Whole-number fields: digits, Backspace and Enter pass.
void PruefeZiffernTaste(char16_t& key);

// The first 15 characters of a field's text, as `Eingabetext` keeps them.
std::u16string eingabetextVon(std::u16string_view text);

} // namespace pv
