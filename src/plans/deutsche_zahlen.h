#pragma once
// Numbers as people read them beside the form: "194.307,23 €" with a dot
// between each three digits and a decimal comma, rates "3,87 %", chart
// axis labels "12,5 Tsd.". Every text a user reads in the plan window, the
// comparison, the printout, the chart and the messages is written by these
// functions, so that one plan never shows two conventions. The form keeps
// its own formats, and the CSV cells and the player's `kennzahlen` keep
// theirs (numbers a spreadsheet or a script reads, betrag.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "betrag.h"

namespace pv {

// "194.307,23" for 19430723 at two places; "-1.000" for -1000 at none.
std::string zahlDeutsch(std::int64_t wert, int stellen);
// An exact decimal with at least `mindestens` decimals, more where it has
// more ("3,875" for 3.875 with two).
std::string zahlDeutsch(Dezimal d, int mindestens);

// "194.307,23 €".
std::string euroText(std::int64_t cents);
// A computed amount in Euro, rounded to whole cents, halves away from
// zero; "–" where there is no such amount (not finite, beyond 62 bits).
std::string euroTextAus(double euro);

// "3,87 %" for 387 at two places.
std::string prozentText(std::int64_t wert, int stellen);
// A rate read exactly from its decimal text: "3,90 %" for 3.9, "3,875 %".
std::string prozentText(Dezimal d);

// A number as the form's fields show it ("250000.00", "3.9"), written as
// an amount ("250.000,00 €") or a rate ("3,90 %"); a text that is no such
// number stays as it is, so that nothing typed is ever hidden.
std::string formularBetrag(std::u16string_view text);
std::string formularProzent(std::u16string_view text);
// The same for a plain number ("101,50" for a quote of "101.5").
std::string formularZahl(std::u16string_view text, int mindestens);

// A plan input as typed ("5.000", "5000 Euro", "3,9 %"), in the normal
// form ("5.000,00 €", "3,90 %"); as typed where it reads as no such number
// (the plan then says why it has none). A rate keeps every decimal typed.
std::string eingabeBetrag(std::u16string_view text);
std::string eingabeProzent(std::u16string_view text);

// The label of the value `v` on a chart axis from 0 to `oben`: one unit for
// the whole axis, from its top ("500", "5.000", "12,5 Tsd.", "1,5 Mio."),
// at most three decimals of the unit and no trailing zeros.
std::string achsenText(double v, double oben);

} // namespace pv
