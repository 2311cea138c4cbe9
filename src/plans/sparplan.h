#pragma once
// The savings plan year by year. Each row's capital is what page "Sparen"
// itself computes for a term of that many years (and, in the last row, for
// the whole term), through the same functions the page's routine calls, so
// the plan and the page never disagree by a cent.

#include <cstdint>
#include <string>
#include <vector>

#include "spar_formeln.h"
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

// From the page's model values; the page is only read.
Sparplan berechneSparplan(const SparWerte& werte);
Sparplan berechneSparplan(const RatenBlatt& seite);

Tabelle sparTabelle(const Sparplan& plan);
// The same years for a spreadsheet: "Jahr" and "Monate" (of that year) as
// whole numbers in columns of their own; the sums count the months.
Tabelle sparJahresTabelle(const Sparplan& plan);
// The Jahr cell: the year, or "3 (6 Monate)" for the months after the last full year.
Zelle sparjahrZelle(int jahr, int monate);

} // namespace pv
