#pragma once
// Numbers typed into the inputs beside the form (the plan window's special
// repayment, and every input of that kind added later), read as Germans
// write them: "5.000" is five thousand Euro, "5.000,50", "5000,50" and
// "5000.50" are the same amount, "5 000 €" too; a rate keeps every decimal
// exactly ("3,125 %"). What is no such number gives a German message that
// names the input and what is wrong, never a silent 0, a rounded amount or a
// cut number. Blanks at the ends do not count.
//
// Each function takes the input's name as the subject of its message, with
// its article: "Die Sondertilgung", "Der Monat der Sondertilgung".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "betrag.h"

namespace pv {

// An input's value, or the message why it has none.
template <class T> struct Eingabewert {
    std::optional<T> wert;
    std::string meldung; // empty when read

    explicit operator bool() const { return wert.has_value(); }
    bool fehler() const { return !meldung.empty(); }
    const T& operator*() const { return *wert; }
    const T* operator->() const { return &*wert; }
};

// Nothing typed but blanks. An input that may stay empty is then not used,
// and is not read at all (the readers below would say it is missing).
bool leereEingabe(std::u16string_view text);

// An amount in whole cents, 0 or more; "€", "EUR" or "Euro" may stand at
// its end or start. More decimals than a cent are refused unless they are
// zeros ("5,500" is 5.50 Euro in no one's eyes: "5.500" is 5500 Euro).
Eingabewert<std::int64_t> liesBetrag(std::u16string_view text, std::string_view name);

// A rate in percent as an exact decimal with at most `stellen` decimals
// (trailing zeros do not count); "%", "% p.a." or "p.a." may stand beside
// it. One separator alone is the decimal separator ("3,125").
Eingabewert<Dezimal> liesSatz(std::u16string_view text, std::string_view name, int stellen = 6,
                              bool negativErlaubt = false);

// A whole number from `von` to `bis`; a unit "Jahre" or "Monate" (and their
// singulars) when `einheit` says so. "5.0", "5,5" and "5." are no whole
// numbers; the message says what is allowed.
enum class Zeiteinheit { Keine, Jahre, Monate };
Eingabewert<int> liesGanzeZahl(std::u16string_view text, std::string_view name, int von, int bis,
                               Zeiteinheit einheit = Zeiteinheit::Keine);

// A month of a year written "MM.JJJJ" (or "M.JJJJ", "MM/JJJJ"), the year
// from `vonJahr` to `bisJahr`.
struct MonatJahr {
    int monat = 1;
    int jahr = 2000;
    friend bool operator==(const MonatJahr&, const MonatJahr&) = default;
};
Eingabewert<MonatJahr> liesMonatJahr(std::u16string_view text, std::string_view name, int vonJahr = 1900,
                                     int bisJahr = 2199);

} // namespace pv
