#pragma once
// Writing a calculation (rechnung.h): its text, and the file, written whole
// or not at all through the checked writer (schreibe_datei.h), so that an
// older file of that name survives a full disk or a read-only folder.

#include <string>

#include "ergebnis.h"
#include "rechnung.h"

namespace pv {

// The file's whole content: the same calculation gives the same bytes.
std::string rechnungsText(const Rechnung& r);

// Done, or the German message naming the file and saying why not.
Ergebnis<void> speichereRechnung(const std::string& pfad, const Rechnung& r);

} // namespace pv
