#pragma once
// The instalment of a loan quoted by its term ("36 Monate"): the annuity
// that pays the amount at the nominal rate in exactly that many months,
// Kreditsumme x i / (1 - (1 + i)^-n) with i = rate / 1200, rounded half up
// to the cent. Rounded, it leaves a few cents over or short at the end: the
// last instalment settles the rest.

#include <cstdint>
#include <optional>

#include "betrag.h"
#include "ergebnis.h"
#include "kredit_plan_eingaben.h"

namespace pv {

// Cents of the annuity; a reason when there is none (no amount, no term, a
// negative rate, or an instalment beyond what the plans carry).
Ergebnis<std::int64_t> rateAusLaufzeit(std::int64_t kreditsumme, Dezimal zins, int monate);

// The months of the window's LaufzeitVorgabe when it stands alone (no
// RateVorgabe: with one, the two quote a rate instead); none when it does
// not; a reason when it does not read.
Ergebnis<std::optional<int>> laufzeitAlleinVorgabe(const KreditPlanEingaben& eingaben);

} // namespace pv
