#pragma once
// What a screen reader says for an edit, read off the page as a sighted user
// reads it: the caption at the start of the edit's row ("Kreditsumme"), and
// where a row holds several edits, which part this one is ("Laufzeit Jahre",
// "Kaufdatum Tag"). The pages' control tables stay the one source: nothing
// here repeats a caption.

#include <string>

#include "plan_eingaben.h"
#include "steuerelement.h"

namespace pv {

struct AccessibleText {
    std::string name;        // "Kreditsumme", "Fälligkeit Monat"; empty when the row has no caption
    std::string description; // the unit right of a lone edit ("Euro", "% p.a."), or empty
};

AccessibleText accessibleText(const Seite& seite, const Steuerelement& edit);

// A plan window input's: its label as the user reads it ("Sondertilgung je
// Jahr", without the mnemonic's "&" and the colon) and its unit ("Euro").
AccessibleText accessibleText(const PlanEingabe& eingabe);

// The caption label that names `edit`, or null: the label a screen reader
// relates to the edit.
const Steuerelement* captionOf(const Seite& seite, const Steuerelement& edit);

// Blanks at both ends removed.
std::string_view trimmed(std::string_view text);

} // namespace pv
