#pragma once
// What the user does on page "Kredit", written as a list of steps, so that
// each case of the tests reads as a row of a table.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "action.h"
#include "form_driver.h"
#include "test_helpers.h"

namespace pv::test {

// A step is a player's action (action.h) on a field.
using Schritt = replay::Action;
using replay::Kind;

inline Schritt setze(std::string feld, std::string text)
{
    return {Kind::Set, 0, std::move(feld), std::move(text), {}};
}
inline Schritt tippe(std::string feld, std::string text)
{
    return {Kind::Type, 0, std::move(feld), std::move(text), {}};
}
inline Schritt leere(std::string feld)
{
    return {Kind::Clear, 0, std::move(feld), {}, {}};
}
// The form's own paste: any text, cut to the field's limit, no check.
inline Schritt einfuegen(std::string feld, std::string text)
{
    return {Kind::PasteUnchecked, 0, std::move(feld), std::move(text), {}};
}
inline Schritt enter(std::string feld)
{
    return {Kind::Enter, 0, std::move(feld), {}, {}};
}
inline Schritt klicke(std::string feld)
{
    return {Kind::Click, 0, std::move(feld), {}, {}};
}
// Backspace once with the caret at the end.
inline Schritt rueck(std::string feld)
{
    return {Kind::Backspace, 0, std::move(feld), {}, {}};
}

inline void spiele(FormDriver& d, const std::vector<Schritt>& schritte)
{
    for (const Schritt& s : schritte)
        d.spiele(s);
}

// A case: the steps from the start state, the texts expected afterwards and
// the messages reported on the way, in order.
struct Fall {
    std::string name;
    std::vector<Schritt> schritte;
    std::vector<std::pair<std::string, std::string>> texte;
    std::vector<std::string> meldungen = {};
};

inline void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

} // namespace pv::test
