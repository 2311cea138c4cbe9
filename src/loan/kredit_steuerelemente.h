#pragma once
// The stored description of page "Kredit": every edit and label as data.

#include <string_view>

#include "steuerelement.h"

namespace pv {

const Seite& kreditSeite();

} // namespace pv
