#pragma once
// What the comparison concludes: the cheaper offer by its effective rate
// over the common period, in one sentence with each offer's cost and
// remaining debt at the period's end, and the table the window and the
// printout show, with the rate over the period and each offer's
// difference to the cheapest.

#include <optional>
#include <string>

#include "angebote.h"
#include "tabelle.h"
#include "vergleich.h"

namespace pv {

// The offer (its index) with the lowest effective rate over the period,
// the first of equal ones; none when no offer has that rate.
std::optional<std::size_t> guenstigstesAngebot(const Vergleich& v);

// "Über 10 Jahre ist Angebot A günstiger: effektiv 4,02 % statt 4,09 %;
// Kosten 93.102,27 € und Restschuld 168.102,27 € gegen …". With more than
// two offers it names the cheapest and compares it with the next best;
// offers equal to two decimals are said to be equally cheap. Without a
// comparison its reason; with one offer that can be rated, its figures and
// that a second one is missing.
std::string vergleichsUrteil(const Vergleich& v, const Angebote& angebote);

// The comparison as shown: the CSV's rows with the rate over the period
// after the effective rate, then for every other offer a column of its
// value less the cheapest one's ("B − A"), where both are numbers. Its
// marks per row and offer in `bester`.
struct Vergleichsanzeige {
    Tabelle tabelle;
    std::vector<std::vector<bool>> bester;
    std::vector<std::string> differenzen; // the difference columns' heads
};
Vergleichsanzeige vergleichsAnzeige(const Vergleich& v);

} // namespace pv
