#pragma once
// The nominal rate behind a quoted instalment: the rate z (% p.a.) at which
// an annuity of `rate` a month pays the loan in exactly `monate` months,
// Kreditsumme = Rate x (1 - q^-n) / (q - 1) with q = 1 + z/1200, and the
// initial repayment that goes with it, as texts for the page's fields.

#include <cstdint>
#include <optional>
#include <string>

#include "kredit_plan_eingaben.h"

namespace pv {

struct KreditDaten;

struct ZinsAusRate {
    std::optional<std::int64_t> tausendstel; // z rounded to three decimals, halves up: 6.125 % as 6125
    long double genau = 0;                   // z in percent, to 1e-10
    std::optional<std::int64_t> tilgung;     // Rate x 1200 / Kreditsumme - z, in hundredths of a percent
    std::string meldung;                     // why there is none (empty also when an input is empty)
    std::int64_t kreditsumme = 0, rate = 0;  // cents, as given

    // What "Übernehmen" types into K_Zins ("6.125") and K_Tilgung ("2.00").
    std::string zinsText() const;
    std::string tilgungText() const;
};

// Rate x 1200 / Kreditsumme - z for a rate z of `tausendstel` (thousandths
// of a percent), in hundredths of a percent, halves away from zero.
std::int64_t anfangstilgung(std::int64_t kreditsumme, std::int64_t rate, std::int64_t tausendstel);

// From cents and months; bisection to 1e-10 of z, which always ends.
ZinsAusRate berechneZinsAusRate(std::int64_t kreditsumme, std::int64_t rate, int monate);

// From the page's Kreditsumme and the window's RateVorgabe and
// LaufzeitVorgabe; nothing (and no message) unless both are set.
ZinsAusRate berechneZinsAusRate(const KreditDaten& kredit, const KreditPlanEingaben& eingaben);

} // namespace pv
