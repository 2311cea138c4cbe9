#pragma once
// A chart's legend in a narrow chart: its entries in order, as many on a
// line as fit, the rest on further lines, so that every entry stays whole.

#include <vector>

namespace pv {

// The line (0, 1, ...) each entry stands on, the entries `breiten` wide with
// `abstand` between two on a line, on lines `platz` wide. An entry wider
// than a line stands alone on its own.
std::vector<int> legendenZeilen(const std::vector<double>& breiten, double platz, double abstand);

} // namespace pv
