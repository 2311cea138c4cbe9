#pragma once
// Reading a calculation file (rechnung.h) back: all of it or nothing. A file
// that is not a whole calculation this version can read is refused with a
// German message that names the file and, where it helps, the line; the
// caller then changes nothing. Reading never writes anything.
//
// Refused: a file too large (over rechnungsdatei::HoechsteGroesse), a folder,
// anything but a regular file, a missing or unreadable one, bytes that are
// no UTF-8 text, a first line that is not ours, a newer format, a file cut
// off (no closing `ende`), a line this version does not know (an unknown
// field, model value, plan input or offer item), a value an edit or a model
// value could not hold, an item given twice, and a form not given whole.
// Plan inputs not given are empty, as in a fresh plan window.

#include <string>
#include <string_view>

#include "ergebnis.h"
#include "rechnung.h"

namespace pv {

// The calculation in `inhalt`, the bytes of the file `datei` (named in the messages).
Ergebnis<Rechnung> liesRechnung(std::string_view inhalt, std::string_view datei);

// Reads the file at `pfad` and the calculation in it.
Ergebnis<Rechnung> oeffneRechnung(const std::string& pfad);

} // namespace pv
