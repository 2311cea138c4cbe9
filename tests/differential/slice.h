#pragma once
// A differential run: the boundary sweeps and a seeded random slice, each
// input checked against the reference by every conversion it fits.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pv::diff {

struct Report {
    std::map<std::string, std::uint64_t> inputs; // per conversion
    std::uint64_t mismatches = 0;
    std::vector<std::string> examples; // the first few mismatches

    void record(const std::string& conversion, const std::string& mismatch);
    std::uint64_t total() const;
    std::string summary() const;
};

// Every power of two and ten of the interesting ranges with its neighbours,
// every short text, every cent of a range; `full` widens each range to its end.
void runSweeps(Report& report, bool full);

// `rounds` rounds of random inputs from `seed`; each round feeds every conversion.
void runRandom(Report& report, std::uint64_t seed, std::uint64_t rounds);

} // namespace pv::diff
