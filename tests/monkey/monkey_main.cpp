// The monkey by hand, for long runs and for finding what went wrong:
//   pennaventa-monkey [--seed S] [--actions N] [--trace]
// --trace prints every action before it is played, in the scenario
// player's language where it has one. Exit code 1 on any violation.

#include <cstdlib>
#include <iostream>
#include <string>

#include "monkey.h"

int main(int argc, char** argv)
{
    pv::monkey::Options o;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc)
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--actions" && i + 1 < argc)
            o.actions = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--trace")
            trace = true;
        else {
            std::cerr << "usage: pennaventa-monkey [--seed S] [--actions N] [--trace]\n";
            return 2;
        }
    }
    if (trace)
        o.trace = [](std::uint64_t i, const pv::monkey::Action& a) {
            std::cout << i << ": " << a.scenario() << std::endl;
        };
    const pv::monkey::Findings f = pv::monkey::run(o);
    std::cout << "seed " << o.seed << ":\n" << f.summary();
    return f.violationCount == 0 ? 0 : 1;
}
