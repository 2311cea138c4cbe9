// 100,000 random user actions against the form, checked after each one.

#include <gtest/gtest.h>

#include "monkey.h"

namespace pv::monkey {
namespace {

TEST(Monkey, HundredThousandActionsBreakNothing)
{
    Options o;
    o.seed = 20020505;
    o.actions = 100000;
    const Findings f = run(o);
    std::cout << f.summary();
    EXPECT_EQ(f.actions, o.actions);
    EXPECT_EQ(f.violationCount, 0u) << f.summary();
}

TEST(Monkey, TheSameSeedPlaysTheSameRun)
{
    Options o;
    o.seed = 7;
    o.actions = 5000;
    o.lockstep = false;
    const Findings first = run(o);
    const Findings second = run(o);
    EXPECT_EQ(first.digest, second.digest);
    EXPECT_EQ(first.faults, second.faults);
    o.seed = 8;
    EXPECT_NE(run(o).digest, first.digest); // the digest does tell runs apart
}

} // namespace
} // namespace pv::monkey
