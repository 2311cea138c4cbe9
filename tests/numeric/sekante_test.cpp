// The secant iteration on its own: its stop rule and its bound.
#include <gtest/gtest.h>

#include <vector>

#include "fault.h"
#include "sekante.h"

namespace pv {
namespace {

TEST(Sekante, HaeltSobaldEinSchrittWenigerAlsEinMillionstelAendert)
{
    // A straight line is hit in one step; the next step confirms it.
    std::vector<double> gesehen;
    const double x = sekantenNullstelle([](double v) { return 2.0 * v - 3.0; }, 0.0, 1.0,
                                        [&](double s) { gesehen.push_back(s); });
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(gesehen, (std::vector<double>{1.5, 1.5}));
}

TEST(Sekante, EineIterationOhneEndeWirdBegrenzt)
{
    // A target that moves with every step: the estimates alternate between
    // 0 and 1 for ever, neither converging nor overflowing.
    int aufrufe = 0;
    auto wandernd = [&](double v) {
        const double ziel = (aufrufe++ / 2) % 2 == 0 ? 0.0 : 1.0;
        return v - ziel;
    };
    int schritte = 0;
    try {
        sekantenNullstelle(wandernd, 5.0, 6.0, [&](double) { ++schritte; });
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Ungueltig);
    }
    EXPECT_EQ(schritte, MaxSekantenSchritte);
}

TEST(Sekante, GleicheFunktionswerteTeilenDurchNull)
{
    try {
        sekantenNullstelle([](double) { return 5.0; }, 0.0, 1.0, {});
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::DivisionDurchNull);
    }
}

} // namespace
} // namespace pv
