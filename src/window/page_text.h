#pragma once
// A page's inputs and results as plain text, for the clipboard: one line per
// edit in tab order, "Caption value unit" ("Kreditsumme 100000.00 Euro",
// "Gesamtlaufzeit 23 Jahre"), named as a screen reader names the edit; a
// date's three edits make one line ("Kaufdatum 05.05.02").

#include <QString>
#include <functional>

#include "steuerelement.h"

namespace pv {

// `textOf` gives the shown text of an edit of the page.
QString pageAsText(const Seite& seite, const std::function<QString(const Steuerelement&)>& textOf);

} // namespace pv
