#pragma once
// The controls of page "Rente" as the form stores them.

#include <string_view>

#include "fields/control.h"

namespace pv {

// The page: caption, font and every label and edit, top to bottom.
const Seite& renteSeite();

// The description of one control of the page, by name; the name must exist.
const Steuerelement& renteSteuerelement(std::string_view name);

} // namespace pv
