#pragma once
// QT_SCALE_FACTOR, checked before the application object reads it: Qt takes
// any number it can parse, and a window drawn at 0, at "nan" or at 1000
// times its size crashes or cannot be used. A factor from 0.1 to 10 is
// passed on; anything else is removed from the environment with a German
// warning, and the window opens at the screen's own scale.

#include <optional>
#include <string_view>

#include "ergebnis.h"

namespace pv {

inline constexpr double KleinsteSkalierung = 0.1;
inline constexpr double GroessteSkalierung = 10;

// Whether the variable's value (none: unset) may be passed on to Qt; if not,
// the warning's text. An empty value counts as unset, as Qt reads it.
Ergebnis<void> pruefeSkalierung(std::optional<std::string_view> wert);

// Checks the process's QT_SCALE_FACTOR: a value that may not be passed on
// is removed, with "<program>: <warning>" on standard error.
void beachteSkalierung(std::string_view program);

} // namespace pv
