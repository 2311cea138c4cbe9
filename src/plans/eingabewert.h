#pragma once
// Numbers typed into the inputs beside the form (the plan window's special
// repayment, and every input of that kind added later), read as Germans
// write them: "5.000" is five thousand Euro, "5.000,50", "5000,50" and
// "5000.50" are the same amount, "5 000 €" too; a rate keeps every decimal
// exactly ("3,125 %"). What is no such number gives a German message that
// names the input and what is wrong, never a silent 0, a rounded amount or a
// cut number. Blanks at the ends do not count. Typed or pasted, the text is
// read by the rules of the form's paste (deutsche_zahl.h): two lines or two
// cells of a table are refused, not joined into one number, and blanks
// group only thousands.
//
// Each function takes the input's name as the subject of its message, with
// its article: "Die Sondertilgung", "Der Monat der Sondertilgung".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "betrag.h"
#include "ergebnis.h"

namespace pv {

// Nothing typed but blanks. An input that may stay empty is then not used,
// and is not read at all (the readers below would say it is missing).
bool leereEingabe(std::u16string_view text);

// An input that may stay empty: no value when nothing is typed, else what
// `lies` reads from it, or why it reads nothing.
template <class Lies>
auto freiwillig(std::u16string_view text, Lies lies)
    -> Ergebnis<std::optional<typename decltype(lies(text))::value_type>>
{
    using T = typename decltype(lies(text))::value_type;
    if (leereEingabe(text))
        return std::optional<T>();
    auto gelesen = lies(text);
    if (!gelesen)
        return Grund{gelesen.grund()};
    return std::optional<T>(*std::move(gelesen));
}

// An amount in whole cents, 0 or more; "€", "EUR" or "Euro" may stand at
// its end or start. More decimals than a cent are refused unless they are
// zeros ("5,500" is 5.50 Euro in no one's eyes: "5.500" is 5500 Euro).
Ergebnis<std::int64_t> liesBetrag(std::u16string_view text, std::string_view name);

// A rate in percent as an exact decimal with at most `stellen` decimals
// (trailing zeros do not count); "%", "% p.a." or "p.a." may stand beside
// it. One separator alone is the decimal separator ("3,125").
Ergebnis<Dezimal> liesSatz(std::u16string_view text, std::string_view name, int stellen = 6,
                           bool negativErlaubt = false);

// The text in German quotes; a long one cut after 40 characters, so that
// a pasted page of text gives a message of one line, not a page.
std::string zitiert(std::u16string_view eingabe);

// A whole number from `von` to `bis`; a unit "Jahre" or "Monate" (and their
// singulars) when `einheit` says so. "5.0", "5,5" and "5." are no whole
// numbers; the message says what is allowed.
enum class Zeiteinheit { Keine, Jahre, Monate };
Ergebnis<int> liesGanzeZahl(std::u16string_view text, std::string_view name, int von, int bis,
                            Zeiteinheit einheit = Zeiteinheit::Keine);

// A month of a year written "MM.JJJJ" (or "M.JJJJ", "MM/JJJJ"), the year
// from `vonJahr` to `bisJahr`.
struct MonatJahr {
    int monat = 1;
    int jahr = 2000;
    friend bool operator==(const MonatJahr&, const MonatJahr&) = default;
};
Ergebnis<MonatJahr> liesMonatJahr(std::u16string_view text, std::string_view name, int vonJahr = 1900,
                                  int bisJahr = 2199);

} // namespace pv
