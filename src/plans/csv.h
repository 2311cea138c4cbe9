#pragma once
// A plan's table as a CSV file for spreadsheets: UTF-8, ";" between fields,
// a decimal comma, no thousands separators, one header row, the rows, and
// the "Summe" row where the table has one.

#include <string>

#include "tabelle.h"

namespace pv {

std::string csvText(const Tabelle& tabelle);

} // namespace pv
