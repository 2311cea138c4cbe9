#pragma once
// What each input of the plan window means, in its unit and with what an
// empty input stands for: the tooltip at the input, and the same words in
// the F1 help's section on the plan window.

#include <string>
#include <string_view>

namespace pv {

// The tooltip of the input called `name` (planEingabeFelder()); empty for
// another name.
std::string_view planEingabeHilfe(std::string_view name);

// The same as the tooltip shows it: as a paragraph of rich text, which the
// tooltip wraps at a readable width (plain text would stand on one line as
// wide as the screen).
std::string planEingabeTooltip(std::string_view name);

} // namespace pv
