// The long differential run, started by hand:
//   pennaventa-differential [--seed S] [--rounds N] [--full-sweeps]
// Runs the boundary sweeps (the full ranges with --full-sweeps), then N
// random rounds from seed S, and prints what it tried and every mismatch.
// Exit code 1 when anything differs.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "slice.h"

int main(int argc, char** argv)
{
    std::uint64_t seed = 1;
    std::uint64_t rounds = 1000000;
    bool full = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--rounds" && i + 1 < argc)
            rounds = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--full-sweeps")
            full = true;
        else {
            std::cerr << "usage: pennaventa-differential [--seed S] [--rounds N] [--full-sweeps]\n";
            return 2;
        }
    }
    pv::diff::Report sweeps;
    pv::diff::runSweeps(sweeps, full);
    std::cout << "sweeps" << (full ? " (full ranges)" : "") << ":\n" << sweeps.summary();
    pv::diff::Report random;
    // Report as it goes, so that a long run shows its progress.
    const std::uint64_t chunk = 100000;
    for (std::uint64_t done = 0; done < rounds; done += chunk) {
        const std::uint64_t n = std::min(chunk, rounds - done);
        pv::diff::runRandom(random, seed + done, n);
        std::cout << "random rounds " << done + n << "/" << rounds << ": " << random.total() << " inputs, "
                  << random.mismatches << " mismatches" << std::endl;
    }
    std::cout << "random (seed " << seed << ", " << rounds << " rounds):\n" << random.summary();
    return sweeps.mismatches + random.mismatches == 0 ? 0 : 1;
}
