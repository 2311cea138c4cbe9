// QT_SCALE_FACTOR: a number from 0.1 to 10 goes on to Qt, anything else is
// dropped with the reason.
#include <gtest/gtest.h>

#include "skalierung.h"

namespace pv::test {
namespace {

TEST(Skalierung, NurZahlenVon01Bis10GehenAnQt)
{
    const std::optional<std::string_view> gut[] = {std::nullopt, "", "0.1", "1", "1.5", "2", "10", "1e0"};
    for (const auto& wert : gut)
        EXPECT_TRUE(pruefeSkalierung(wert)) << wert.value_or("(nicht gesetzt)");
    const std::string_view schlecht[] = {"0",     "nan", "inf", "1000", "-2", "0.09",
                                         "10.01", "1,5", " 2",  "2x",   "abc"};
    for (const auto& wert : schlecht) {
        const Ergebnis<void> e = pruefeSkalierung(wert);
        EXPECT_FALSE(e) << wert;
        EXPECT_EQ(e.grund(), "QT_SCALE_FACTOR \u201E" + std::string(wert) +
                                 "\u201C wird nicht beachtet: erlaubt ist eine Zahl von 0.1 bis 10.");
    }
}

} // namespace
} // namespace pv::test
