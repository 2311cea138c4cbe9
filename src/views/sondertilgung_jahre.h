#pragma once
// What "von Jahr" and "bis Jahr" of the special repayments were taken for,
// said beside them: with a payout month a year may be typed as a plan year
// (1 the year of the first instalment) or as a calendar year, and the user
// sees which calendar years the plan uses.

#include <string>

#include "kredit_plan_eingaben.h"

namespace pv {

// "Sondertilgungen von Jahr 2 (2025) bis zum Ende"; empty without a special
// repayment, without a payout month, or when an input does not read (the
// plan's message says why then).
std::string sondertilgungsJahreText(const KreditPlanEingaben& eingaben);

} // namespace pv
