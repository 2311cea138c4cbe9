/*
 * Report counts each recorded input under its conversion label and counts every mismatch, but
 * keeps only the first 20 mismatch texts for summary.
 */
#include <sstream>

#include "slice.h"

namespace pv::diff {

void Report::record(const std::string& conversion, const std::string& mismatch)
{
    // Counted before the test, so matching inputs count too.
    ++inputs[conversion];
    if (mismatch.empty())
        return;
    ++mismatches;
    if (examples.size() < 20)
        examples.push_back(mismatch);
}

std::uint64_t Report::total() const
{
    std::uint64_t n = 0;
    for (const auto& [name, count] : inputs)
        n += count;
    return n;
}

std::string Report::summary() const
{
    std::ostringstream s;
    for (const auto& [name, count] : inputs)
        s << "  " << name << ": " << count << " inputs\n";
    s << "  total: " << total() << " inputs, " << mismatches << " mismatches\n";
    for (const auto& e : examples)
        s << "  MISMATCH " << e << "\n";
    return s.str();
}

} // namespace pv::diff
