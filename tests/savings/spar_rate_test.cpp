// The instalment for a wanted final capital, taken over by Enter or a click.
#include <gtest/gtest.h>

#include "spar_fall.h"
#include "test_helpers.h"

namespace pv::test {
namespace {

enum class Uebernahme { Enter, Klick };

struct RateFall {
    SparEingaben eingaben;
    std::string gewuenscht; // typed into S_Endkapital
    std::string rate;       // S_Rate afterwards
    std::string endkapital; // S_Endkapital afterwards
};

std::ostream& operator<<(std::ostream& os, const RateFall& f)
{
    return os << f.eingaben << " -> " << f.gewuenscht;
}

class Rueckrechnung : public ::testing::TestWithParam<std::tuple<RateFall, Uebernahme>> {};

TEST_P(Rueckrechnung, InstalmentInWholeCentsThenTheFinalCapitalItReaches)
{
    const auto& [fall, wie] = GetParam();
    FormDriver d;
    gebeEin(d, fall.eingaben);
    d.setze("S_Endkapital", fall.gewuenscht);
    if (wie == Uebernahme::Enter)
        d.enter("S_Endkapital");
    else
        d.klicke("S_Endkapital");

    EXPECT_EQ(d.text("S_Rate"), fall.rate);
    EXPECT_EQ(d.text("S_Endkapital"), fall.endkapital);
    const RatenBlatt& s = d.form().Sparen;
    // Both model values agree with what the fields show.
    EXPECT_EQ(s.SparRate.hex(), gespeichert(fall.rate));
    EXPECT_EQ(s.SparEndkapital.hex(), gespeichert(fall.endkapital));
    EXPECT_TRUE(d.meldungen().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, Rueckrechnung,
    ::testing::Combine(::testing::Values(
                           // The rounded instalment reaches a little more than wanted.
                           RateFall{{"1000.00", "100.00", "5.00", "10", "0"}, "20000", "118.51", "20000.61"},
                           // The capital alone already reaches it: no instalment.
                           RateFall{{"1000.00", "100.00", "5.00", "10", "0"}, "1500", "0.00", "1628.89"},
                           // No term: the whole difference as one payment, which then counts
                           // in no month.
                           RateFall{{"1000.00", "100.00", "5.00", "0", "0"}, "1500", "500.00", "1000.00"},
                           // Without interest the instalments just add up.
                           RateFall{{"1000.00", "0.00", "0.00", "10", "0"}, "13000", "100.00", "13000.00"},
                           // A half cent of instalment goes to the even cent.
                           RateFall{{"0", "0.00", "0", "0", "2"}, "0.25", "0.12", "0.24"},
                           RateFall{{"0", "0.00", "0", "0", "2"}, "0.75", "0.38", "0.76"},
                           // A comma typed into the final capital arrives as a point.
                           RateFall{
                               {"1000.00", "100.00", "5.00", "10", "0"}, "20000,5", "118.51", "20000.61"}),
                       ::testing::Values(Uebernahme::Enter, Uebernahme::Klick)));

TEST(Rueckrechnung, UnchangedInstalmentTextLeavesTheTypedFinalCapital)
{
    // The instalment stays 0.00, so its field is not rewritten and nothing
    // recomputes: the typed value stays in the field and in the model.
    FormDriver d;
    gebeEin(d, {"1000.00", "0.00", "5.00", "10", "0"});
    d.setze("S_Endkapital", "1500");
    d.enter("S_Endkapital");
    EXPECT_EQ(d.text("S_Rate"), "0.00");
    EXPECT_EQ(d.text("S_Endkapital"), "1500");
    EXPECT_EQ(d.form().Sparen.SparEndkapital.hex(), gespeichert("1500"));
    EXPECT_TRUE(d.meldungen().empty());
}

TEST(Rueckrechnung, TypingIntoTheFinalCapitalAloneComputesNothing)
{
    FormDriver d;
    gebeEin(d, {"1000.00", "100.00", "5.00", "10", "0"});
    const std::string vorher = d.form().Sparen.SparEndkapital.hex();
    d.setze("S_Endkapital", "20000");
    EXPECT_EQ(d.text("S_Endkapital"), "20000");
    EXPECT_EQ(d.form().Sparen.SparEndkapital.hex(), vorher);
    EXPECT_EQ(d.text("S_Rate"), "100.00");
}

struct KlickFall {
    SparEingaben eingaben;
    std::string rate;       // S_Rate after the click
    std::string endkapital; // S_Endkapital after the click
};

TEST(Rueckrechnung, ClickIntoTheComputedFinalCapital)
{
    const KlickFall faelle[] = {
        // The computed final capital gives back the instalment already held.
        {{"1000.00", "100.00", "5.00", "10", "0"}, "100.00", "17131.15"},
        // ... rewritten only where its text differs.
        {{"1000.00", "100", "5.00", "10", "0"}, "100.00", "17131.15"},
        // Without a term the instalment counts for nothing and becomes 0.00.
        {{"1000.00", "100.00", "5.00", "0", "0"}, "0.00", "1000.00"},
    };
    for (const KlickFall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.eingaben));
        FormDriver d;
        gebeEin(d, f.eingaben);
        d.klicke("S_Endkapital");
        EXPECT_EQ(d.text("S_Rate"), f.rate);
        EXPECT_EQ(d.text("S_Endkapital"), f.endkapital);
        EXPECT_EQ(d.form().Sparen.SparRate.hex(), gespeichert(f.rate));
        EXPECT_TRUE(d.meldungen().empty());
    }
}

TEST(Seitenwechsel, ReplacesAWantedFinalCapitalNotTakenOver)
{
    FormDriver d;
    gebeEin(d, {"1000.00", "100.00", "5.00", "10", "0"});
    d.setze("S_Endkapital", "20000");
    d.seitenwechsel();
    EXPECT_EQ(d.text("S_Endkapital"), "17131.15");
    EXPECT_EQ(d.form().Sparen.SparEndkapital.hex(), gespeichert("17131.15"));
    EXPECT_EQ(d.text("S_Rate"), "100.00");
}

TEST(Seitenwechsel, RecomputesFromTheFieldsAfterATakenOverFinalCapital)
{
    // The instalment stayed 0.00, so the typed 1500 held; a page change puts
    // the computed final capital back.
    FormDriver d;
    gebeEin(d, {"1000.00", "0.00", "5.00", "10", "0"});
    d.setze("S_Endkapital", "1500");
    d.enter("S_Endkapital");
    d.seitenwechsel();
    EXPECT_EQ(d.text("S_Endkapital"), "1628.89");
    EXPECT_EQ(d.form().Sparen.SparEndkapital.hex(), gespeichert("1628.89"));
}

} // namespace
} // namespace pv::test
