#pragma once
// Whether the loan page can be stored as an offer. An offer keeps the page's
// amount, rate, repayment and instalment; an empty one, or an instalment
// left over from before a fault, would be compared as if it were the
// offer's own.

#include "ergebnis.h"

namespace pv {

class THauptFenster;

// Done, or the reason naming the field: one of the loan's inputs is empty,
// or the loan page shows a fault.
Ergebnis<void> angebotMoeglich(const THauptFenster& form);

} // namespace pv
