#pragma once
// The form's fields as the monkey sees them, read from the pages' rows:
// which are inputs, which model value each stands for, which page each is on.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hauptfenster.h"

namespace pv::monkey {

// Inputs read on every change (decimal, whole numbers with their bound), and
// the fields that hold typed text until Enter or a click takes it over; each
// in the replay order.
std::vector<const Feld*> decimalInputs(const THauptFenster& f);
std::vector<const Feld*> wholeInputs(const THauptFenster& f);
std::vector<const Feld*> takeOverFields(const THauptFenster& f);
// The row of a field by name, or null.
const Feld* rowOf(const THauptFenster& f, std::string_view field);

extern const char* const pageNames[4];

// Every 6-byte model value, to check that each is a well-formed one.
std::vector<std::pair<std::string, const Real6*>> realValues(THauptFenster& f);

// 0 "Kredit", 1 "Sparen", 2 "Rente", by the field's letter.
int pageOf(std::string_view field);

// Printable, control characters escaped, long texts shortened.
std::string narrow(std::u16string_view s);

} // namespace pv::monkey
