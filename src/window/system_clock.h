#pragma once
// Today's local date from the system clock, for the start-up reset.

#include "hauptfenster.h"

namespace pv {

Datum systemDate();

} // namespace pv
