#pragma once
// A month of the calendar ("03.2025"): the payout month of a loan and the
// month each instalment falls in.

#include <string>
#include <string_view>

#include "eingabewert.h"

namespace pv {

struct Kalendermonat {
    int monat = 1; // 1 to 12
    int jahr = 0;

    // The month `n` months later.
    Kalendermonat plus(int n) const
    {
        const int index = jahr * 12 + (monat - 1) + n;
        return {index % 12 + 1, index / 12};
    }
    // "MM.JJJJ"
    std::string text() const;
    // "01.MM.JJJJ": the day an instalment of this month falls due, a full
    // date that spreadsheets read as a date and not as text.
    std::string faelligText() const;
    friend bool operator==(const Kalendermonat&, const Kalendermonat&) = default;
};

// The years a payout month may lie in, as every month the program reads:
// the last instalment a hundred years later still has four digits.
constexpr int ErstesJahr = 1900, LetztesJahr = 2199;

// "MM.JJJJ" (also "M.JJJJ", "MM/JJJJ", blanks around it); a German message
// for anything else, a month 13 or a year outside the range above. Nothing
// typed: neither a month nor a message (no payout month).
Ergebnis<std::optional<Kalendermonat>> leseKalendermonat(std::u16string_view text, std::string_view name);

} // namespace pv
