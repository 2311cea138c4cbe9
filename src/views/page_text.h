#pragma once
// A page's inputs and results as plain text, for the clipboard: one line per
// edit in tab order, "Caption value unit" ("Kreditsumme 100000.00 Euro",
// "Gesamtlaufzeit 23 Jahre"), named as a screen reader names the edit; a
// date's three edits make one line ("Kaufdatum 05.05.02").

#include <functional>
#include <string>

#include "steuerelement.h"

namespace pv {

// UTF-8; `textOf` gives the shown text of an edit of the page.
std::string pageAsText(const Seite& seite, const std::function<std::u16string(const Steuerelement&)>& textOf);

} // namespace pv

namespace pv {

class THauptFenster;
enum class Blatt;

// What "Alle Ergebnisse kopieren" puts on the clipboard for the page shown:
// its fields as above, or the text of the "Info" page (which has no fields).
std::string shownPageText(THauptFenster& form, Blatt blatt);

} // namespace pv
