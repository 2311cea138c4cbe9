#pragma once
// The stored offers side by side over one common period: their terms and
// costs, the effective rate, and interest, repayment, remaining debt and
// expense over the period, each row's best value marked, the balances of
// every offer month by month for the chart, and the table the CSV export
// writes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "angebote.h"
#include "tabelle.h"

namespace pv {

struct Vergleichszeile {
    std::string name;         // "Kreditsumme", "Sollzins", ...
    std::vector<Zelle> werte; // one per offer; empty where not defined
    std::vector<bool> bester; // the marked best value(s); none when all agree or one offer has a value
};

struct Vergleich {
    std::string meldung;        // why there is no comparison; empty when there is one
    std::vector<char> angebote; // the letters, one column each
    int zeitraum = 0;           // months of the common period
    std::vector<Vergleichszeile> zeilen;
    std::vector<std::string> hinweise;             // an offer's plan message, "Angebot B: ..."
    std::vector<std::vector<std::int64_t>> salden; // per offer: the balance from month 0 to its end, cents
};

// The period: `vergleichszeitraum` (whole years) when set, else the
// shortest fixed-rate period among the offers that have one, else the
// shortest "Nach Laufzeit" period of the pages.
Vergleich berechneVergleich(const Angebote& angebote, std::u16string_view vergleichszeitraum);

// Header "Angebot;A;B;...", then one row per figure, the label first.
Tabelle vergleichsTabelle(const Vergleich& v);

} // namespace pv
