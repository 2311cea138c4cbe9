#pragma once
// What Ctrl+C in a plan table puts on the clipboard: the selected cells as
// a spreadsheet pastes them, a tab between cells, a line per row, numbers
// with a decimal comma and no thousands separators.

#include <string>
#include <vector>

#include "tabelle.h"

namespace pv {

// `zeilen` and `spalten`: the rows and columns the selection touches, in
// any order (duplicates count once); row zeilen.size() is the "Summe" row.
// The column headings come first when every row is selected (the whole
// table, as Ctrl+A selects it). Indices outside the table are left out.
// Lines end in "\n"; empty when nothing is selected.
std::string tabellenAuszug(const Tabelle& tabelle, std::vector<int> zeilen, std::vector<int> spalten);

} // namespace pv
