#pragma once
// A calculation as the user keeps it in a file: the page shown, the form
// (every edit's text and every value behind it), every input of the plan
// window, the stored offers with their names, and with them the comparison
// period (a plan input). Opening the file brings back exactly this.
//
// The file (rechnung_schreiben.h, rechnung_lesen.h) is UTF-8 text, one item
// a line in a fixed order, so that two of them compare line by line:
//
//     Pennaventa-Rechnung 1
//     seite Kredit
//     planseite Sparen                   (only on page "Info": the plan shown)
//     feld K_Summe "100000.00"
//     ...
//     wert Kreditsumme 91 00 00 00 50 43
//     wert KreditJahre 10
//     ...
//     plan Sondertilgung "5000"       (only the inputs that are not empty)
//     ...
//     angebot A name "Hausbank"
//     angebot A feld K_Summe "100000.00"
//     ...
//     ende
//
// The first line says what it is and its format; `ende` closes it, so that
// a file cut off is told from a whole one.

#include <cstddef>
#include <string_view>
#include <vector>

#include "angebote.h"
#include "blatt.h"
#include "formular_stand.h"
#include "plan_eingaben.h"

namespace pv {

struct Rechnung {
    Blatt seite = Blatt::Kredit;
    // On "Info": the calculator page shown last, whose plan the plan window
    // shows. Otherwise the page shown itself.
    Blatt planSeite = Blatt::Kredit;
    FormularStand formular;
    PlanEingaben plan;
    std::vector<Angebot> angebote; // by their letters
};

namespace rechnungsdatei {
inline constexpr std::string_view Endung = ".pennaventa";
inline constexpr std::string_view MimeTyp = "application/x-pennaventa";
// The first line's word, then the format's number.
inline constexpr std::string_view Kennung = "Pennaventa-Rechnung";
inline constexpr int Format = 1;
inline constexpr std::string_view Ende = "ende";
// A larger file is no calculation of ours (a whole one is a few KiB): it is
// refused before it is read.
inline constexpr std::size_t HoechsteGroesse = 1024 * 1024;
} // namespace rechnungsdatei

} // namespace pv
