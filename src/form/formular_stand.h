#pragma once
// What the form holds, as plain data: every edit's text as it stands and
// every model value behind the edits, stored bytes and all. Taken from the
// form and given back to it (THauptFenster::stand, stelleHer), it brings
// back exactly the form that was: the same texts, the same values, so that
// typing on gives what it would have given before. The calculation file
// keeps one; a stored offer may keep one to be loaded back.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "real6.h"

namespace pv {

struct Feldinhalt {
    std::string name;    // "K_Summe"
    std::u16string text; // as the edit holds it, half a surrogate pair and all
    bool operator==(const Feldinhalt&) const = default;
};

struct Modellinhalt {
    std::string name; // "Kreditsumme"
    std::variant<Real6, std::uint16_t> wert;
    bool operator==(const Modellinhalt&) const = default;
};

struct FormularStand {
    std::vector<Feldinhalt> felder;  // every edit, pages in order, each page's in tab order
    std::vector<Modellinhalt> werte; // every model value, in the order of the reset
    // The edit whose last event ended in a fault (THauptFenster::feldMitFehler);
    // empty when none.
    std::string feldMitFehler;
    bool operator==(const FormularStand&) const = default;
};

} // namespace pv
