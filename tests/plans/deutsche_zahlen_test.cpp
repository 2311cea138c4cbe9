// Numbers as people read them: grouping, decimal comma, whole cents with
// halves away from zero, exact rates, and one unit per chart axis.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "deutsche_zahlen.h"
#include "edit.h"

namespace pv::test {
namespace {

TEST(DeutscheZahlen, AmountsHaveGroupsOfThreeAndADecimalComma)
{
    const struct {
        std::int64_t cents;
        const char* text;
    } faelle[] = {
        {0, "0,00 \u20AC"},
        {1, "0,01 \u20AC"},
        {-1, "-0,01 \u20AC"},
        {99999, "999,99 \u20AC"},
        {100000, "1.000,00 \u20AC"},
        {-100000, "-1.000,00 \u20AC"},
        {19430723, "194.307,23 \u20AC"},
        {-19430723, "-194.307,23 \u20AC"},
        {150000000, "1.500.000,00 \u20AC"},
        {std::numeric_limits<std::int64_t>::max(), "92.233.720.368.547.758,07 \u20AC"},
        {std::numeric_limits<std::int64_t>::min(), "-92.233.720.368.547.758,08 \u20AC"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(euroText(f.cents), f.text) << f.cents;
}

TEST(DeutscheZahlen, ComputedAmountsRoundHalfCentsAwayFromZero)
{
    const struct {
        double euro;
        const char* text;
    } faelle[] = {
        {0.125, "0,13 \u20AC"},   // exactly half a cent in binary
        {-0.125, "-0,13 \u20AC"}, // away from zero, not up
        {0.375, "0,38 \u20AC"},
        {2.675, "2,67 \u20AC"}, // the double just below 2.675: no half to round
        {1234567.891, "1.234.567,89 \u20AC"},
        {-0.004, "0,00 \u20AC"},
        {1e300, "\u2013"},
        {std::nan(""), "\u2013"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(euroTextAus(f.euro), f.text) << f.euro;
}

TEST(DeutscheZahlen, RatesKeepEveryDecimalTheyHave)
{
    EXPECT_EQ(prozentText(387, 2), "3,87 %");
    EXPECT_EQ(prozentText(-50, 2), "-0,50 %");
    EXPECT_EQ(prozentText(1234567, 3), "1.234,567 %");
    const struct {
        Dezimal satz;
        const char* text;
    } faelle[] = {
        {{39, 1}, "3,90 %"},
        {{3875, 3}, "3,875 %"},
        {{3900, 3}, "3,90 %"},
        {{4, 0}, "4,00 %"},
        {{0, 0}, "0,00 %"},
        {{-125, 3}, "-0,125 %"},
        {{123456789, 8}, "1,23456789 %"},
        {{123456, 2}, "1.234,56 %"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(prozentText(f.satz), f.text) << f.satz.mantisse << "e-" << f.satz.stellen;
}

TEST(DeutscheZahlen, FormTextsAreShownInTheNormalFormOrAsTheyStand)
{
    const struct {
        const char* text;
        const char* betrag;
        const char* prozent;
    } faelle[] = {
        {"250000.00", "250.000,00 \u20AC", "250.000,00 %"},
        {"3.9", "3,90 \u20AC", "3,90 %"},
        {"3.875", "3,88 \u20AC", "3,875 %"},
        {"-0.005", "-0,01 \u20AC", "-0,005 %"},
        {"5.", "5,00 \u20AC", "5,00 %"},
        // What is no number of the form is never turned into one.
        {"", "", ""},
        {"abc", "abc", "abc"},
        {"1e5", "1e5", "1e5"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(formularBetrag(utf16(f.text)), f.betrag) << f.text;
        EXPECT_EQ(formularProzent(utf16(f.text)), f.prozent) << f.text;
    }
    EXPECT_EQ(formularZahl(u"101.5", 2), "101,50");
    EXPECT_EQ(formularZahl(u"1234.56789", 2), "1.234,56789");
    EXPECT_EQ(formularZahl(u"1,5", 2), "1,5");
}

TEST(DeutscheZahlen, PlanInputsAreShownInTheNormalFormNeverAsTyped)
{
    const struct {
        const char* text;
        const char* betrag;
        const char* prozent;
    } faelle[] = {
        {"5.000", "5.000,00 \u20AC", "5,00 %"}, // a lone point groups thousands only in an amount
        {"5000 Euro", "5.000,00 \u20AC", "5000 Euro"},
        {"3,9 %", "3,9 %", "3,90 %"},
        {"3.9", "3,90 \u20AC", "3,90 %"},
        // A lone comma before three digits groups thousands in an amount, as
        // the form's paste reads it; a rate keeps its three decimals.
        {"4,125", "4.125,00 \u20AC", "4,125 %"},
        {"1.234.567,5", "1.234.567,50 \u20AC", "1.234.567,5"},
        {"-0,5", "-0,5", "-0,50 %"},
        // Not a number: shown as typed, the plan says why it has none.
        {"abc", "abc", "abc"},
        {"5 Jahre", "5 Jahre", "5 Jahre"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(eingabeBetrag(utf16(f.text)), f.betrag) << f.text;
        EXPECT_EQ(eingabeProzent(utf16(f.text)), f.prozent) << f.text;
    }
}

TEST(DeutscheZahlen, AnAxisTakesOneUnitFromItsTop)
{
    const struct {
        double wert, oben;
        const char* text;
    } faelle[] = {
        {0, 25000, "0"},
        {12500, 25000, "12,5 Tsd."},
        {25000, 25000, "25 Tsd."},
        {6000, 12000, "6 Tsd."}, // the half in the top's unit, not "6000"
        {500, 1000, "500"},
        {4000, 8000, "4.000"},
        {750000, 1.5e6, "0,75 Mio."},
        {1.5e6, 1.5e6, "1,5 Mio."},
        {2.5e9, 5e9, "2.500 Mio."},
        {0.6, 1.2, "0,6"},
        {0.00005, 0.0001, "0,00005"},
        {-12500, 25000, "-12,5 Tsd."},
        {std::nan(""), 1, "\u2013"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(achsenText(f.wert, f.oben), f.text) << f.wert << " of " << f.oben;
}

} // namespace
} // namespace pv::test
