// Faults on page "Sparen": the message, and what survives of fields and model.
#include <gtest/gtest.h>

#include "extended.h"
#include "spar_fall.h"
#include "test_helpers.h"

namespace pv::test {
namespace {

TEST(Fehler, FinalCapitalBeyondTheCentsRangeKeepsThePreviousText)
{
    // The faulting input is typed last, so that the fault shows once.
    struct Fall {
        SparEingaben eingaben;
        std::string feld, text;       // then typed into this cleared field
        std::string endkapitalVorher; // the result of the text before the last key
        std::string unrundet;         // SparEndkapital keeps the value stored before the rounding
    };
    const Fall faelle[] = {
        {{"0", "0", "0", "0", "0"}, "S_Startkapital", "21474837", "2147483.00", "21474837"},
        {{"0", "21474837", "0", "0", "0"}, "S_Monate", "1", "0.00", "21474837"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.eingaben) + ", " + f.feld + " " + f.text);
        FormDriver d;
        gebeEin(d, f.eingaben);
        ASSERT_TRUE(d.meldungen().empty());
        d.setze(f.feld, f.text);
        EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ungueltig});
        EXPECT_EQ(d.text("S_Endkapital"), f.endkapitalVorher);
        EXPECT_EQ(d.form().Sparen.SparEndkapital.hex(), gespeichert(f.unrundet));
    }
}

TEST(Fehler, HighRateOverManyYearsFaultsAtTheLastYear)
{
    FormDriver d;
    gebeEin(d, {"1000", "0", "99.99", "2", "0"});
    EXPECT_EQ(d.text("S_Endkapital"), "3999.60");
    d.tippe("S_Jahre", "0");
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ungueltig});
    EXPECT_EQ(d.text("S_Endkapital"), "3999.60");
    EXPECT_EQ(d.form().Sparen.SparJahre, 20);
}

TEST(Fehler, FinalCapitalBeyondTheStorableRangeKeepsTheModelValue)
{
    FormDriver d;
    gebeEin(d, {"1000", "0", "99999", "0", "0"});
    ASSERT_EQ(d.text("S_Endkapital"), "1000.00");
    d.einfuegen("S_Jahre", "99");
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ueberlauf});
    EXPECT_EQ(d.text("S_Endkapital"), "1000.00");
    EXPECT_EQ(d.form().Sparen.SparEndkapital.hex(), gespeichert("1000"));
    EXPECT_EQ(d.form().Sparen.SparJahre, 99);
}

TEST(Fehler, PowerBeyondTheDoubleRangeIsAnOverflow)
{
    // A pasted "-1" is 65535 years: 1.05 to that power leaves the double range.
    FormDriver d;
    gebeEin(d, {"1000", "100", "5", "10", "0"});
    d.einfuegen("S_Jahre", "-1");
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ueberlauf});
    EXPECT_EQ(d.text("S_Endkapital"), "17131.15");
}

TEST(Fehler, ParsedValueTooLargeToStoreKeepsTheOldOne)
{
    FormDriver d;
    gebeEin(d, {"1000.00", "100.00", "5.00", "10", "0"});

    d.einfuegen("S_Startkapital", "1e5000"); // beyond even the extended range
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ueberlauf});
    EXPECT_EQ(d.form().Sparen.SparStartkapital.hex(), gespeichert("1000"));
    EXPECT_EQ(d.text("S_Endkapital"), "17131.15");

    d.einfuegen("S_Startkapital", "2e38"); // an extended value, but no Real6
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ueberlauf});
    EXPECT_EQ(d.form().Sparen.SparStartkapital.hex(), gespeichert("1000"));
    EXPECT_EQ(d.text("S_Endkapital"), "17131.15");
}

TEST(Fehler, WantedFinalCapitalTooLargeToStore)
{
    // Only the final capital has no length limit, so only there can such a
    // number be typed.
    FormDriver d;
    gebeEin(d, {"1000.00", "100.00", "5.00", "10", "0"});
    const std::string riesig = "2" + std::string(38, '0');
    d.setze("S_Endkapital", riesig);
    d.enter("S_Endkapital");
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ueberlauf});
    EXPECT_EQ(d.form().Sparen.SparEndkapital.hex(), gespeichert("17131.15"));
    EXPECT_EQ(d.text("S_Rate"), "100.00");
    EXPECT_EQ(d.text("S_Endkapital"), riesig);
}

TEST(Fehler, InstalmentBeyondTheCentsRangeIsNotWritten)
{
    FormDriver d;
    gebeEin(d, {"0", "0.00", "0", "0", "1"});
    d.setze("S_Endkapital", "30000000.123");
    d.klicke("S_Endkapital");
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ungueltig});
    const RatenBlatt& s = d.form().Sparen;
    EXPECT_EQ(s.SparRate.hex(), gespeichert("30000000.123")); // stored, but not rounded
    EXPECT_EQ(d.text("S_Rate"), "0.00");
    EXPECT_EQ(d.text("S_Endkapital"), "30000000.123");
    EXPECT_EQ(s.SparEndkapital.hex(), gespeichert("30000000.123"));
}

TEST(Fehler, FaultInTheRecomputationAfterTheInstalmentEndsOnlyThatRecomputation)
{
    // The instalment 21474836.47 still rounds; twice that as final capital
    // does not. The instalment stays written, the typed final capital stays.
    FormDriver d;
    gebeEin(d, {"0", "0.00", "0", "0", "2"});
    d.setze("S_Endkapital", "42949672.94");
    d.enter("S_Endkapital");
    EXPECT_EQ(d.meldungen(), std::vector<std::string>{Ungueltig});
    const RatenBlatt& s = d.form().Sparen;
    EXPECT_EQ(d.text("S_Rate"), "21474836.47");
    EXPECT_EQ(s.SparRate.hex(), gespeichert("21474836.47"));
    EXPECT_EQ(d.text("S_Endkapital"), "42949672.94");
    EXPECT_EQ(s.SparEndkapital.hex(), Real6(s.SparRate * Extended(2)).hex());
}

TEST(Fehler, MonthClampReportsAFaultTwice)
{
    // Writing "11" runs the handler nested; its computation faults, and so
    // does the same computation once more when the outer run goes on.
    FormDriver d;
    gebeEin(d, {"0", "21474836", "0", "0", "1"});
    ASSERT_EQ(d.text("S_Endkapital"), "21474836.00");
    d.tippe("S_Monate", "2");
    EXPECT_EQ(d.meldungen(), (std::vector<std::string>{Ungueltig, Ungueltig}));
    const RatenBlatt& s = d.form().Sparen;
    EXPECT_EQ(d.text("S_Monate"), "11");
    EXPECT_EQ(s.SparMonate, 11);
    EXPECT_EQ(d.text("S_Endkapital"), "21474836.00");
    EXPECT_EQ(s.SparEndkapital.hex(), gespeichert("236223196"));
}

TEST(Fehler, TheFormWorksOnAfterAFault)
{
    FormDriver d;
    d.setze("S_Startkapital", "21474837");
    ASSERT_EQ(d.meldungen().size(), 1u);
    d.tippe("S_Startkapital", "\b"); // Backspace
    EXPECT_EQ(d.text("S_Endkapital"), "2147483.00");
    EXPECT_TRUE(d.meldungen().empty());
}

} // namespace
} // namespace pv::test
