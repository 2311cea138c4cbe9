#pragma once
// The savings plan year by year. Each row's capital is what page "Sparen"
// itself computes for a term of that many years (and, in the last row, for
// the whole term), so the plan and the page never disagree by a cent.

#include <cstdint>
#include <string>
#include <vector>

#include "tabelle.h"

namespace pv {

class RatenBlatt;

struct Sparjahr {
    int jahr;   // 0: the start, with the starting capital as its deposit
    int monate; // months of that year: 12, or the months after the last full year
    std::int64_t einzahlungen, zinsen, kapital; // cents; kapital at the row's end
};

struct Sparplan {
    std::string meldung; // why there is no plan; empty when there is one
    std::vector<Sparjahr> jahre;
    std::int64_t summeEinzahlungen = 0, summeZinsen = 0;
};

// Reads the page's model values and leaves the page untouched: every row is
// computed on a copy of them.
Sparplan berechneSparplan(const RatenBlatt& seite);

Tabelle sparTabelle(const Sparplan& plan);

} // namespace pv
