#pragma once
// The form's fields as the monkey sees them: which are inputs, which model
// value each stands for, which page each is on.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hauptfenster.h"

namespace pv::monkey {

struct DecimalInput {
    const char* field;
    Real6& (*value)(THauptFenster&);
};
struct WholeInput {
    const char* field;
    std::uint16_t& (*value)(THauptFenster&);
    std::uint16_t bound; // the handler clamps above it (65535: no bound)
};

extern const DecimalInput decimalInputs[9];
extern const WholeInput wholeInputs[10];
// The three fields that hold typed text until Enter or a click takes it over.
extern const char* const takeOverFields[3];
// The fields whose key-press handler copies the text into Eingabetext and
// applies the decimal filter, and those that apply the digit filter.
extern const char* const decimalKeyFields[12];
extern const char* const digitKeyFields[10];
extern const char* const knownMessages[3];
extern const char* const pageNames[4];

// Every 6-byte model value, to check that each is a well-formed one.
std::vector<std::pair<const char*, const Real6*>> realValues(THauptFenster& f);

// 0 "Kredit", 1 "Sparen", 2 "Rente", by the field's letter.
int pageOf(std::string_view field);
// A page is built once its first input field has its change handler.
bool pageBuilt(THauptFenster& f, int page);

// Printable, control characters escaped, long texts shortened.
std::string narrow(std::u16string_view s);

} // namespace pv::monkey
