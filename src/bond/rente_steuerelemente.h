#pragma once
// The controls of page "Rente" as the form stores them.

#include <string_view>

#include "steuerelement.h"

namespace pv {

// The page: caption, font and every label and edit, top to bottom.
const Seite& renteSeite();

} // namespace pv
