// Exact decimals in and out of the plans, and the CSV text built from them.
#include <gtest/gtest.h>

#include "betrag.h"
#include "csv.h"
#include "edit.h"

namespace pv::test {
namespace {

// Each row gives a text, whether einfacheZahl reads it, and the expected mantisse and count of
// decimals: "100000.00" reads as 10000000 with 2, and "" reads as 0 with 0.
TEST(EinfacheZahl, ReadsWhatTheFieldsShowAndNothingElse)
{
    struct Fall {
        const char* text;
        bool zahl;
        std::int64_t mantisse;
        int stellen;
    };
    // Refused rows cover a leading blank, any exponent, a second point, a sign alone, a plus sign,
    // a trailing minus, ten decimals and fourteen digits.
    for (const Fall& f :
         {Fall{"100000.00", true, 10000000, 2}, Fall{"5.", true, 5, 0}, Fall{".5", true, 5, 1},
          Fall{"", true, 0, 0}, Fall{"-0.01", true, -1, 2}, Fall{"007", true, 7, 0},
          Fall{" 2.5E+0037", false, 0, 0}, Fall{"1e5", false, 0, 0}, Fall{"1.2.3", false, 0, 0},
          Fall{"-", false, 0, 0}, Fall{"+5", false, 0, 0}, Fall{"5-", false, 0, 0},
          Fall{"0.0000000001", false, 0, 0}, Fall{"99999999999999", false, 0, 0}}) {
        SCOPED_TRACE(f.text);
        const auto d = einfacheZahl(utf16(f.text));
        // ASSERT ends the whole test at the first row whose readability differs, so the rows after
        // it go unchecked.
        ASSERT_EQ(d.has_value(), f.zahl);
        if (d) {
            EXPECT_EQ(d->mantisse, f.mantisse);
            EXPECT_EQ(d->stellen, f.stellen);
        }
    }
}

TEST(Gerundet, HalvesGoAwayFromZero)
{
    // 100.555 to two places drops a 5, a half, and goes up to 100.56; 100.545 goes to 100.55.
    EXPECT_EQ(gerundet({100555, 3}, 2), 10056);
    EXPECT_EQ(gerundet({100545, 3}, 2), 10055);
    // -0.005 rounds to -0.01, away from zero; fewer places than asked scale up, so 5 with none
    // becomes 500.
    EXPECT_EQ(gerundet({-5, 3}, 2), -1);
    EXPECT_EQ(gerundet({5, 0}, 2), 500);
}

TEST(Skaliert, RoundsTheDoublesExactValue)
{
    // 0.125 is exact: a true half. 0.005 as a double lies just above it,
    // 1.005 just below: what looks like a half is not one.
    EXPECT_EQ(skaliert(0.125, 2), 13);
    EXPECT_EQ(skaliert(-0.125, 2), -13);
    EXPECT_EQ(skaliert(0.005, 2), 1);
    EXPECT_EQ(skaliert(1.005, 2), 100);
    EXPECT_EQ(skaliert(17131.15, 2), 1713115);
    // 1e300 scaled by 100 has no int64 value, so there is none; 1e-300 rounds to 0.
    EXPECT_EQ(skaliert(1e300, 2), std::nullopt);
    EXPECT_EQ(skaliert(1e-300, 4), 0);
}

TEST(ZahlText, DecimalSeparatorOfChoiceAndNoThousandsSeparator)
{
    EXPECT_EQ(zahlText(123456789, 2), "1234567.89");
    EXPECT_EQ(zahlText(123456789, 2, ','), "1234567,89");
    // The sign comes before the padded zeros: -1 with two places is "-0.01".
    EXPECT_EQ(zahlText(-1, 2), "-0.01");
    EXPECT_EQ(zahlText(5, 4, ','), "0,0005");
    EXPECT_EQ(zahlText(42, 0), "42");
}

TEST(Csv, HeaderRowsSumRowAndQuotedTexts)
{
    Tabelle t;
    t.kopf = {"Jahr", "Betrag"};
    // The text cell holds a semicolon and quotes, so csvText wraps it in quotes and doubles the
    // inner ones; cents print with a comma, and leer gives an empty field after the last
    // separator.
    t.zeilen = {{Zelle::ganz(1), Zelle::cents(-150)}, {Zelle::von("2; \"halb\""), Zelle::cents(123456)}};
    t.summe = {Zelle::von("Summe"), Zelle::leer()};
    EXPECT_EQ(csvText(t), "Jahr;Betrag\n1;-1,50\n\"2; \"\"halb\"\"\";1234,56\nSumme;\n");
}

} // namespace
} // namespace pv::test
