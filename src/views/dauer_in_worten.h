#pragma once
// Periods in words with the number's right form: "1 Jahr", "2 Jahre",
// "nach 2 Jahren und 1 Monat". The plans' texts all word their terms here.

#include <string>

namespace pv {

// The case the words stand in: "Laufzeit 2 Jahre" (nominative), "nach 2
// Jahren" (dative, after "nach").
enum class Fall { Nominativ, Dativ };

std::string jahreInWorten(int jahre, Fall fall = Fall::Nominativ);
std::string monateInWorten(int monate, Fall fall = Fall::Nominativ);
// Years and months, leaving out a part that is 0: "23 Jahre und 2 Monate",
// "1 Jahr", "5 Monate"; "0 Monate" for nothing.
std::string dauerInWorten(int jahre, int monate, Fall fall = Fall::Nominativ);

} // namespace pv
