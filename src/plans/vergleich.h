#pragma once
// The stored offers side by side over one common period: their terms and
// costs, the effective rate, and interest, repayment, remaining debt and
// expense over the period, each row's best value marked, the balances of
// every offer month by month for the chart, and the table the CSV export
// writes.

#include <cstdint>
#include <optional>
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

// What an offer costs over the common period, for the verdict: the
// effective rate over the period (special repayments and the remaining
// debt paid at its end included), interest plus Disagio and fee, and the
// remaining debt at its end. Empty where the offer's plan does not reach it.
struct Zeitraumkosten {
    std::optional<std::int64_t> effektivzins; // hundredths of a percent
    std::optional<std::int64_t> kosten, restschuld;
};

struct Vergleich {
    std::string meldung;        // why there is no comparison; empty when there is one
    std::vector<char> angebote; // the letters, one column each
    int zeitraum = 0;           // months of the common period
    std::vector<Vergleichszeile> zeilen;
    std::vector<std::string> hinweise;             // an offer's plan message, "Angebot B: ..."
    std::vector<std::vector<std::int64_t>> salden; // per offer: the balance from month 0 to its end, cents
    std::vector<Zeitraumkosten> kosten;            // per offer
    // The effective rates over the period as a row of their own, marked as
    // the others; not part of the CSV file, whose rows stay as they were.
    Vergleichszeile zeitraumZins;
};

// Rows are marked only where a lower value is plainly better whatever
// else differs: the effective rates. A lower nominal rate, fee, interest
// or remaining debt may come with a higher other cost.
//
// The period: `vergleichszeitraum` (whole years) when set, else the
// shortest fixed-rate period among the offers that have one, else the
// shortest "Nach Laufzeit" period of the pages.
Vergleich berechneVergleich(const Angebote& angebote, std::u16string_view vergleichszeitraum);

// Header "Angebot;A;B;...", then one row per figure, the label first.
Tabelle vergleichsTabelle(const Vergleich& v);

} // namespace pv
