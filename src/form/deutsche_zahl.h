#pragma once
// Numbers as people write them in a text they copy or type beside the form:
// blanks at both ends, one unit at the end or the start, blanks and "'"
// between digits, German and English group and decimal separators. The paste
// into the form's fields and the plan window's inputs read them by these
// rules alike, so "300.000 €" is the same amount wherever it is entered.

#include <optional>
#include <string>
#include <string_view>

#include "ergebnis.h"
#include "feldsinn.h"

namespace pv {

enum class Einheit { Keine, Euro, Prozent, Jahre, Monate };

struct ZahlUndEinheit {
    std::u16string_view zahl;    // without blanks at its ends
    std::u16string_view einheit; // as written ("EUR", "% p.a."); empty: none
    Einheit art = Einheit::Keine;
};

// Splits off one unit ("€", "EUR", "Euro", "%", "% p.a.", "p.a.", "Jahr",
// "Jahre", "Monat", "Monate", any case) at the end or, failing that, at the
// start. Every unit is recognised whatever the field, so that one that does
// not fit can be named.
ZahlUndEinheit teileEinheit(std::u16string_view text);

// Whether a number with this unit may stand in a field of this meaning:
// Euro in amounts, percent in rates, years and months in their term fields,
// nothing else anywhere.
bool einheitPasst(Einheit einheit, Feldsinn sinn);

// What the field takes, for a message: "einen Betrag in Euro", ...
std::string wasDasFeldNimmt(Feldsinn sinn);

// One separator alone, "." or ",", with one to three digits before it (the
// first not 0) and exactly three after it, and at most a sign besides:
// "300.000", "1,500", "-2.000". In an amount or a whole number it groups
// thousands; in a rate (or a plain number) it is the decimal separator.
bool einzelnerTrenner(std::u16string_view zahl);

// The number in `zahl` (its unit already split off) as the form's parse reads
// numbers: blanks and "'" between digits dropped, group separators dropped,
// the decimal separator a point. With both "." and "," the last one is the
// decimal separator and the others group; several of one kind alone group;
// one alone is read as `einzelnerTrenner` says for the field's meaning, or,
// when it is no such case, as the decimal separator. Groups after the first
// must have three digits. Nothing when the separators make no number; what
// is returned is not checked against any parse.
std::optional<std::u16string> deutscheZahl(std::u16string_view zahl, Feldsinn sinn);

// The number a text holds, before its digits are read: the one line that
// holds it (empty lines before it skipped, blanks and line breaks after it
// dropped) and its number and unit. Refused with the reason when a German
// reader would not read one number there: a tab or a line break inside the
// text (two cells of a table, two lines), nothing but blanks, blanks or "'"
// between digits that are not groups of three ("12 34", "1 5"), an exponent
// without digits before it ("e5"), a "$" (hexadecimal), or a month or a date
// where an amount belongs ("03.2024"). Whether the unit fits the field is
// left to the caller. The form's paste and the inputs beside the form read
// through this one function, so the same text means the same everywhere.
struct ZahlImText {
    std::u16string_view zeile; // as written, blanks at its start kept
    ZahlUndEinheit teile;
};
Ergebnis<ZahlImText> zahlImText(std::u16string_view text, Feldsinn sinn);

// Decimals of a read number text ("1.2345", "1.5e-3") that are not
// trailing zeros, after its exponent: what it holds below one unit.
int nachkommastellen(std::u16string_view zahl);

} // namespace pv
