#pragma once
// A plan's table as a CSV file for spreadsheets: UTF-8, ";" between fields,
// a decimal comma, no thousands separators, one header row, the rows, and
// the "Summe" row where the table has one.

#include <string>
#include <string_view>

#include "tabelle.h"

namespace pv {

std::string csvText(const Tabelle& tabelle);

// The byte-order mark every CSV file begins with: without it a spreadsheet
// on Windows reads the file as its own code page and garbles "Anfängliche".
inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// The file as the program writes it: the mark, then csvText.
std::string csvDatei(const Tabelle& tabelle);

} // namespace pv
