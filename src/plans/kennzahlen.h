#pragma once
// The loan's key figures beside its plan: what is paid out, the follow-up
// instalment, interest, repayment and remaining debt over a period (the
// fixed-rate period, else the page's "Nach Laufzeit"), the totals, the
// effective rate with fees and the rate behind a quoted instalment. The
// window shows them and the player prints them as `Name=value` lines.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kalendermonat.h"
#include "kredit_plan_eingaben.h"
#include "zins_aus_rate.h"

namespace pv {

struct KreditDaten;
struct Tilgungsplan;

// Interest, repayment (regular and special) and the remaining debt after
// the first `monate` months of a plan's course; the remaining debt is
// unknown when the rows end before the period does without paying the debt.
struct Zeitraumzahlen {
    std::int64_t zinsen = 0, tilgung = 0;
    std::optional<std::int64_t> restschuld;
};
Zeitraumzahlen imZeitraum(const Tilgungsplan& verlauf, int monate);

// Each figure is empty where it is not defined.
struct Kennzahlen {
    std::string meldung; // why figures are missing; empty when all are there
    std::optional<std::int64_t> auszahlungsbetrag, anschlussrate;
    std::optional<int> zeitraum; // months
    std::optional<std::int64_t> zinsenImZeitraum, tilgungImZeitraum, restschuldNachZeitraum;
    std::optional<std::int64_t> gesamtzinsen, summeAllerZahlungen;
    std::optional<int> laufzeit; // months until the debt is paid
    std::optional<Kalendermonat> schuldenfreiIm;
    std::optional<std::int64_t> effektivzins; // hundredths of a percent
    std::string effektivzinsMeldung;
    ZinsAusRate zinsAusRate;
    // A loan quoted by its term: the instalment and the last one, which settles the rest.
    std::optional<std::int64_t> rateAusLaufzeit, schlussrate;
    // What the loan costs (interest, Disagio and fee) over the period and
    // over the whole term; the interest the special repayments save over
    // the whole term (none when the plan pays none).
    std::optional<std::int64_t> kostenImZeitraum, gesamtkosten, zinsersparnisSondertilgung;
    std::string zinsersparnisMeldung; // why there is no saving
    // The first and the last instalment: "MM.JJJJ" with a payout month,
    // else the plan month; empty where the plan has none.
    std::string ersteRateIm, letzteRateIm;
    // What the borrower really pays over the period, special repayments
    // and the remaining debt at its end included.
    std::optional<std::int64_t> effektivzinsImZeitraum; // hundredths of a percent
    std::string effektivzinsImZeitraumMeldung;
    std::optional<std::int64_t> monatsrate; // the plan's first instalment
};

Kennzahlen berechneKennzahlen(const KreditDaten& kredit, const KreditPlanEingaben& eingaben);
// The same from the course computed already for these inputs
// (berechneTilgungsverlauf): the plan window computes it once for all.
Kennzahlen berechneKennzahlen(const KreditDaten& kredit, const KreditPlanEingaben& eingaben,
                              const Tilgungsplan& verlauf);

// Name and value of every figure in their fixed order, amounts with two
// decimals and a point, an undefined figure as an empty value.
std::vector<std::pair<std::string, std::string>> kennzahlenWerte(const Kennzahlen& k);

// The same as lines "Name=value\n", as the player prints them.
std::string kennzahlenText(const Kennzahlen& k);

} // namespace pv
