#pragma once
// The loan's repayment schedule as a bank keeps it: month by month in whole
// cents, each month's interest rounded (halves up) from the exact decimal
// rate, with special repayments that shorten the term.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tabelle.h"

namespace pv {

class KreditBlatt;

// What the plan reads from page "Kredit": the texts it shows, and the
// period after which the page shows the remaining debt.
struct KreditDaten {
    std::u16string summe, zins, rate, restschuld;
    std::uint16_t jahre = 0, monate = 0;
};
KreditDaten kreditDaten(const KreditBlatt& seite);

// The plan window's own inputs; all empty by default. An empty month means
// December, an empty "von" the first year, an empty "bis" every year.
struct Sondertilgungen {
    std::u16string betrag, monat, von, bis;
};

// The longest plan: a hundred years.
constexpr int HoechsteMonate = 1200;

// What the empty special-repayment inputs stand for: December, from the
// first year to the last one a plan can have.
constexpr int SondertilgungStandardMonat = 12;
constexpr int SondertilgungStandardVon = 1;
constexpr int SondertilgungStandardBis = HoechsteMonate / 12;

struct Tilgungsmonat {
    int monat;
    std::int64_t rate, zinsen, tilgung, sondertilgung, restschuld; // cents
};

struct Tilgungsjahr {
    int jahr;
    std::int64_t raten, zinsen, tilgung, sondertilgungen, restschuld; // restschuld at the year's end
};

struct Tilgungsplan {
    std::string meldung; // why there is no plan; empty when there is one
    std::int64_t kreditsumme = 0;
    std::vector<Tilgungsmonat> monate;
    std::vector<Tilgungsjahr> jahre;
    Tilgungsjahr summe{0, 0, 0, 0, 0, 0}; // the totals; restschuld unused

    // The page's "Nach Laufzeit" period, in months, the plan's balance after
    // it, and the page's own remaining debt in cents where it is a plain number.
    int markierterMonat = 0;
    std::int64_t restschuldNachLaufzeit = 0;
    std::optional<std::int64_t> formularRestschuld;
};

Tilgungsplan berechneTilgungsplan(const KreditDaten& kredit, const Sondertilgungen& sonder);

// The tables: one row per month (the CSV export), one per year.
Tabelle monatsTabelle(const Tilgungsplan& plan);
Tabelle jahresTabelle(const Tilgungsplan& plan);

} // namespace pv
