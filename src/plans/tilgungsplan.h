#pragma once
// The loan's repayment schedule as a bank keeps it: month by month in whole
// cents, each month's interest rounded (halves up) from the exact decimal
// rate, with special repayments that shorten the term, a fixed-rate period
// with its follow-up rate and instalment, a payout month that puts every
// instalment into its calendar month, and the fees withheld from the payout.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalendermonat.h"
#include "kredit_plan_eingaben.h"
#include "tabelle.h"

namespace pv {

class KreditBlatt;

// What the plan reads from page "Kredit": the texts it shows, and the
// period after which the page shows the remaining debt.
struct KreditDaten {
    std::u16string summe, zins, rate, restschuld;
    std::uint16_t jahre = 0, monate = 0;
    bool operator==(const KreditDaten&) const = default;
};
KreditDaten kreditDaten(const KreditBlatt& seite);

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
    int jahr; // the plan year from 1, or the calendar year with a payout month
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

    // The fixed-rate period in months (0: none) and the instalment after it:
    // 0 when the loan is paid off by then; none without a fixed period.
    int zinsbindung = 0;
    std::optional<std::int64_t> anschlussrate;
    // The payout month: instalment k falls k months after it.
    std::optional<Kalendermonat> auszahlung;
    std::int64_t disagio = 0, bearbeitungsgebuehr = 0; // cents
    // With a term alone (LaufzeitVorgabe): the instalment from it, and the
    // month whose instalment settles the rest.
    std::optional<std::int64_t> rateAusLaufzeit;
    int schlussMonat = 0;
    // False when the rows end before the debt is paid (see
    // berechneTilgungsverlauf); the message then says why.
    bool getilgt = true;

    // What the borrower receives: the loan less the fees withheld.
    std::int64_t auszahlungsbetrag() const { return kreditsumme - disagio - bearbeitungsgebuehr; }
    // The calendar month of plan month k; only with a payout month.
    Kalendermonat datum(int monat) const { return auszahlung->plus(monat); }
};

// "von Jahr" and "bis Jahr" of the special repayments: plan years, 1 being
// the year of the first instalment (with a payout month the calendar year it
// falls in, as the yearly table counts); with a payout month a calendar year
// of four digits is read as such. A German message for anything else.
struct SondertilgungsJahr {
    int planjahr = 0;             // 1 the first year of instalments; below 1 for a calendar year before it
    int kalenderjahr = 0;         // with a payout month only
    bool alsKalenderjahr = false; // typed as a calendar year
};
Ergebnis<SondertilgungsJahr> sondertilgungsJahr(std::u16string_view text, std::string_view name,
                                                std::optional<Kalendermonat> auszahlung);

Tilgungsplan berechneTilgungsplan(const KreditDaten& kredit, const Sondertilgungen& sonder);
Tilgungsplan berechneTilgungsplan(const KreditDaten& kredit, const KreditPlanEingaben& eingaben);
// The plan as berechneTilgungsplan gives it, from the course computed
// already (berechneTilgungsverlauf): one that does not end keeps only its message.
Tilgungsplan tilgungsplanAus(Tilgungsplan verlauf);

// The same schedule, but a debt not paid within 1200 months (or one that a
// follow-up instalment below the interest would let grow) keeps the rows as
// far as they go, with getilgt false and the reason in `meldung`; the plan
// above shows the message alone. The key figures of a period need them.
Tilgungsplan berechneTilgungsverlauf(const KreditDaten& kredit, const KreditPlanEingaben& eingaben);

// The tables: one row per month (the CSV export; with a payout month a last
// column "Datum"), one per year (calendar years with a payout month).
Tabelle monatsTabelle(const Tilgungsplan& plan);
Tabelle jahresTabelle(const Tilgungsplan& plan);

} // namespace pv
