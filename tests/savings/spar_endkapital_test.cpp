// The final capital as the user types the inputs of page "Sparen".
#include <gtest/gtest.h>

#include "spar_fall.h"
#include "test_helpers.h"

namespace pv::test {
namespace {

struct EndkapitalFall {
    SparEingaben eingaben;
    std::string endkapital;
};

std::ostream& operator<<(std::ostream& os, const EndkapitalFall& f)
{
    return os << f.eingaben;
}

class Endkapital : public ::testing::TestWithParam<EndkapitalFall> {};

TEST_P(Endkapital, ShownInWholeCentsAndStoredAsShown)
{
    FormDriver d;
    gebeEin(d, GetParam().eingaben);
    EXPECT_EQ(d.text("S_Endkapital"), GetParam().endkapital);
    EXPECT_EQ(d.form().Sparen.SparEndkapital.hex(), gespeichert(GetParam().endkapital));
    EXPECT_TRUE(d.meldungen().empty());
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Endkapital,
                         ::testing::Values(
                             // Ten full years: annual compounding, simple interest within each year.
                             EndkapitalFall{{"1000.00", "100.00", "5.00", "10", "0"}, "17131.15"},
                             // Further months earn simple interest on everything built up by then.
                             EndkapitalFall{{"1000.00", "100.00", "5.00", "10", "6"}, "18168.18"},
                             EndkapitalFall{{"1000.00", "100.00", "5.00", "10", "11"}, "19043.82"},
                             // 1050.00 from the capital and 100 x 12.325 from the instalments; the
                             // factor is a hair below 12.325 as a double, the cents still 2282.50.
                             EndkapitalFall{{"1000.00", "100.00", "5.00", "1", "0"}, "2282.50"},
                             EndkapitalFall{{"1000.00", "100.00", "5.00", "0", "6"}, "1633.75"},
                             // The single instalment earns one month's interest.
                             EndkapitalFall{{"1000.00", "100.00", "5.00", "0", "1"}, "1104.58"},
                             // Without interest the instalments just add up.
                             EndkapitalFall{{"1000.00", "100.00", "0.00", "10", "0"}, "13000.00"},
                             // No term: the capital stays as it is, whatever the instalment and rate.
                             EndkapitalFall{{"1000.00", "100.00", "5.00", "0", "0"}, "1000.00"},
                             // Empty fields count as 0.
                             EndkapitalFall{{"1000.00", "100.00", "", "10", "0"}, "13000.00"},
                             EndkapitalFall{{"1000.00", "100.00", "5.00", "", ""}, "1000.00"},
                             EndkapitalFall{{"", "", "5.00", "10", "0"}, "0.00"},
                             // A typed comma arrives as a point.
                             EndkapitalFall{{"1000,00", "100,00", "5,00", "10", "0"}, "17131.15"},
                             // The largest final capital that still rounds to cents.
                             EndkapitalFall{{"21474836.4", "0", "0", "0", "0"}, "21474836.40"},
                             // A half cent goes to the even cent (the two-decimal format alone
                             // would show 0.13 for 0.125).
                             EndkapitalFall{{"0", "0.125", "0", "0", "1"}, "0.12"},
                             EndkapitalFall{{"0", "0.375", "0", "0", "1"}, "0.38"}));

// Inputs where one single rounding step shows in the cents; each expectation
// was checked against an exact rational re-computation of every step.
INSTANTIATE_TEST_SUITE_P(Rundungen, Endkapital,
                         ::testing::Values(
                             // The growth factor is rounded to a double (unrounded: ...10).
                             EndkapitalFall{{"8165907.64", "0", "4.25", "12", "3"}, "13599009.11"},
                             // The instalment factor is rounded to a double (unrounded: ...12).
                             EndkapitalFall{{"0", "16408.07", "6", "30", "11"}, "17142087.11"},
                             // q is rounded to a double before q - 1 divides (unrounded: ...88).
                             EndkapitalFall{{"0", "57473.75", "5", "10", "0"}, "8909725.87"}));

// Years and months: a whole-number parse keeping the low 16 bits, and the
// months clamped to eleven (writing "11" back runs the handler once more).
struct GanzzahlFall {
    SparEingaben eingaben;
    std::string feld;
    bool einfuegen; // pasted past the key filter, else typed into the cleared field
    std::string text;
    std::string feldtext;
    int jahre, monate;
    std::string endkapital;
};

std::ostream& operator<<(std::ostream& os, const GanzzahlFall& f)
{
    return os << f.eingaben << ", " << f.feld << (f.einfuegen ? " pasted " : " typed ") << f.text;
}

class Ganzzahlfeld : public ::testing::TestWithParam<GanzzahlFall> {};

TEST_P(Ganzzahlfeld, StoresTheLow16BitsAndClampsTheMonths)
{
    const GanzzahlFall& f = GetParam();
    FormDriver d;
    gebeEin(d, f.eingaben);
    if (f.einfuegen)
        d.einfuegen(f.feld, f.text);
    else
        d.setze(f.feld, f.text);
    EXPECT_EQ(d.text(f.feld), f.feldtext);
    EXPECT_EQ(d.form().Sparen.SparJahre, f.jahre);
    EXPECT_EQ(d.form().Sparen.SparMonate, f.monate);
    EXPECT_EQ(d.text("S_Endkapital"), f.endkapital);
    EXPECT_TRUE(d.meldungen().empty());
}

const SparEingaben ZehnJahre{"1000.00", "100.00", "5.00", "10", "0"};

INSTANTIATE_TEST_SUITE_P(
    Beispiele, Ganzzahlfeld,
    ::testing::Values(
        // Twelve months and more are a full year's worth: eleven remain.
        GanzzahlFall{ZehnJahre, "S_Monate", false, "12", "11", 10, 11, "19043.82"},
        GanzzahlFall{ZehnJahre, "S_Monate", false, "99", "11", 10, 11, "19043.82"},
        // A pasted "-1" is 65535 months, clamped as well ...
        GanzzahlFall{ZehnJahre, "S_Monate", true, "-1", "11", 10, 11, "19043.82"},
        // ... and 65535 years, which without interest are 786420 instalments.
        GanzzahlFall{{"0", "1", "0", "0", "0"}, "S_Jahre", true, "-1", "-1", 65535, 0, "786420.00"},
        // What the parse could read: "1a" is 1 year, hexadecimal "$A" 10.
        GanzzahlFall{ZehnJahre, "S_Jahre", true, "1a", "1a", 1, 0, "2282.50"},
        GanzzahlFall{ZehnJahre, "S_Jahre", true, "$A", "$A", 10, 0, "17131.15"}));

} // namespace
} // namespace pv::test
