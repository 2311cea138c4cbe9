// The long run of the software extended arithmetic against the x87 unit:
//   pennaventa-soft-x87 [--seed S] [--rounds N]
// Runs the boundary sweeps, then N random rounds from seed S (each feeds
// every operation once), and prints the operations compared and every
// mismatch. Exit code 1 when anything differs.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "soft_x87.h"

int main(int argc, char** argv)
{
    std::uint64_t seed = 1;
    std::uint64_t rounds = 1000000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--rounds" && i + 1 < argc)
            rounds = std::strtoull(argv[++i], nullptr, 10);
        else {
            std::cerr << "usage: pennaventa-soft-x87 [--seed S] [--rounds N]\n";
            return 2;
        }
    }
    pv::diff::Report sweeps;
    pv::diff::runSoftX87Sweeps(sweeps);
    std::cout << "sweeps:\n" << sweeps.summary();
    pv::diff::Report random;
    const std::uint64_t chunk = 1000000;
    for (std::uint64_t done = 0; done < rounds; done += chunk) {
        const std::uint64_t n = std::min(chunk, rounds - done);
        pv::diff::runSoftX87Random(random, seed + done, n);
        std::cout << "random rounds " << done + n << "/" << rounds << ": " << random.total()
                  << " operations, " << random.mismatches << " mismatches" << std::endl;
    }
    std::cout << "random (seed " << seed << ", " << rounds << " rounds):\n" << random.summary();
    return sweeps.mismatches + random.mismatches == 0 ? 0 : 1;
}
