#pragma once
// What the user does on page "Kredit", written as a list of steps, so that
// each case of the tests reads as a row of a table.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "form_driver.h"

namespace pv::test {

struct Schritt {
    enum class Art { Setze, Tippe, Leere, Einfuegen, Enter, Klick, Rueck } art;
    std::string feld;
    std::string text;
};

inline Schritt setze(std::string feld, std::string text)
{
    return {Schritt::Art::Setze, std::move(feld), std::move(text)};
}
inline Schritt tippe(std::string feld, std::string text)
{
    return {Schritt::Art::Tippe, std::move(feld), std::move(text)};
}
inline Schritt leere(std::string feld)
{
    return {Schritt::Art::Leere, std::move(feld), {}};
}
inline Schritt einfuegen(std::string feld, std::string text)
{
    return {Schritt::Art::Einfuegen, std::move(feld), std::move(text)};
}
inline Schritt enter(std::string feld)
{
    return {Schritt::Art::Enter, std::move(feld), {}};
}
inline Schritt klicke(std::string feld)
{
    return {Schritt::Art::Klick, std::move(feld), {}};
}
// Backspace once with the caret at the end.
inline Schritt rueck(std::string feld)
{
    return {Schritt::Art::Rueck, std::move(feld), {}};
}

inline void spiele(FormDriver& d, const std::vector<Schritt>& schritte)
{
    for (const Schritt& s : schritte) {
        switch (s.art) {
        case Schritt::Art::Setze:
            d.setze(s.feld, s.text);
            break;
        case Schritt::Art::Tippe:
            d.tippe(s.feld, s.text);
            break;
        case Schritt::Art::Leere:
            d.leere(s.feld);
            break;
        case Schritt::Art::Einfuegen:
            d.einfuegen(s.feld, s.text);
            break;
        case Schritt::Art::Enter:
            d.enter(s.feld);
            break;
        case Schritt::Art::Klick:
            d.klicke(s.feld);
            break;
        case Schritt::Art::Rueck:
            d.tippe(s.feld, "\b");
            break;
        }
    }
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
