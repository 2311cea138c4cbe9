#pragma once
// What the window benchmarks share: a fault reporter that only counts (a
// message box would wait for the user) and the fixed day the window starts
// on. Their main (window_bench_main.cpp) runs them on the offscreen platform.

#include "hauptfenster.h"

namespace pv::bench {

class Stumm : public FaultReporter {
public:
    void melde(const Fault&) override { ++meldungen; }
    long meldungen = 0;
};

inline Datum heute()
{
    return {2002, 5, 5};
}

} // namespace pv::bench
