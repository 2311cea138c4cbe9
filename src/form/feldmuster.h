#pragma once
// What every numeric field of every page does alike: the decimal key press,
// the two parses into a model value, showing a result, and finding a control
// in its page.

#include <cstdint>
#include <string_view>

#include "edit.h"
#include "feld_kontext.h"
#include "real6.h"
#include "steuerelement.h"

namespace pv {

// The key press of a decimal field: the first 15 characters of the text
// before the key go to Eingabetext, then the decimal filter judges the key.
void dezimaleTaste(FeldKontext& kontext, const Edit& feld, char16_t& key);

// A text that does not parse cleanly is never reported: the value the parse
// delivers is used. Only a value beyond the Real6 range faults, and then the
// model value keeps what it held.
Real6 dezimalWert(FeldKontext& kontext, const Edit& feld);

// Whole-number fields keep the low 16 bits of the parse: a pasted "-1" is 65535.
std::uint16_t ganzzahlWert(FeldKontext& kontext, const Edit& feld);

// A computed amount or rate in its result field: two decimals, cut as the
// field's control row says. The write runs the field's change handler when
// the text changes.
void zeigeErgebnis(Edit& feld, Extended wert);

// The row of a page's control table by name. Only a page's own code asks,
// with names from its own table; an unknown name is a programming error.
const Steuerelement& steuerelement(const Seite& seite, std::string_view name);

} // namespace pv
