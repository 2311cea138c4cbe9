#pragma once
// The stored description of page "Kredit": every edit and label as data.

#include <string_view>

#include "fields/control.h"

namespace pv {

const Seite& kreditSeite();
// The row of one control by its name ("K_Summe").
const Steuerelement& kreditSteuerelement(std::string_view name);

} // namespace pv
