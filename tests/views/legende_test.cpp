// A chart's legend in a narrow chart: every entry whole, on further lines.
#include <gtest/gtest.h>

#include "legende.h"

namespace pv {
namespace {

TEST(Legende, EntriesThatDoNotFitGoOnTheNextLineWhole)
{
    const struct {
        const char* fall;
        std::vector<double> breiten;
        double platz;
        std::vector<int> zeilen;
    } faelle[] = {
        {"alle auf einer Zeile", {60, 60, 80}, 300, {0, 0, 0}},
        // Tilgung, Zinsen, Sondertilgung, Restschuld in a narrow panel.
        {"schmal", {70, 60, 120, 90}, 250, {0, 0, 1, 1}},
        {"genau passend", {100, 100}, 210, {0, 0}},
        {"Abstand zaehlt", {100, 100}, 209, {0, 1}},
        {"breiter als die Zeile", {400, 50, 50}, 300, {0, 1, 1}},
        {"jede allein", {200, 200, 200}, 250, {0, 1, 2}},
        {"keine", {}, 300, {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(legendenZeilen(f.breiten, f.platz, 10), f.zeilen) << f.fall;
}

} // namespace
} // namespace pv
