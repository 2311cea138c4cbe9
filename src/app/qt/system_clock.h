#pragma once
// Today's local date from the system clock, for the start-up reset.

#include "app/hauptfenster.h"

namespace pv {

Datum systemDate();

} // namespace pv
