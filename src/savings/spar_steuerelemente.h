#pragma once
// The stored description of page "Sparen": every label and edit as data.

#include "steuerelement.h"

namespace pv {

const Seite& sparSeite();

} // namespace pv
