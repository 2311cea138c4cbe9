// The plan window's numbers as people type them: read as meant or refused.
#include <gtest/gtest.h>

#include "edit.h"
#include "eingabezahl.h"

namespace pv::test {
namespace {

// One row of the parameter table; mantisse and stellen are checked only when meldung is empty.
struct Fall {
    const char* text;
    Zahlart art;
    std::int64_t mantisse;
    int stellen;
    const char* meldung; // empty when it reads
};

class Lesen : public ::testing::TestWithParam<Fall> {};

TEST_P(Lesen, AsMeantOrRefused)
{
    const Fall f = GetParam();
    const Eingabezahl e = leseEingabezahl(utf16(f.text), f.art, "Der Wert");
    // The message is compared on every row, so a text that reads must also give an empty message.
    EXPECT_EQ(e.meldung, f.meldung);
    if (*f.meldung == '\0') {
        // ASSERT keeps an empty wert from being dereferenced.
        ASSERT_TRUE(e.wert);
        EXPECT_EQ(e.wert->mantisse, f.mantisse);
        EXPECT_EQ(e.wert->stellen, f.stellen);
    } else {
        EXPECT_FALSE(e.wert);
    }
}

// In an amount a lone separator groups: "5.000" is 5000 and "1,234" is 1234, but "0,125" keeps
// three decimals after its leading 0. In a rate "26.375" is 26375 with three. "€", "EUR", "Euro",
// "% p.a." and "Jahre" are dropped, and "-3" reads as a rate. Seventeen digits have too many
// places; "2,5" is no whole number of years.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Lesen,
    ::testing::Values(Fall{"5.000", Zahlart::Betrag, 5000, 0, ""}, Fall{"1.234,56 \u20AC", Zahlart::Betrag, 123456, 2, ""},
                      Fall{"EUR 250.000", Zahlart::Betrag, 250000, 0, ""}, Fall{"5,00", Zahlart::Betrag, 500, 2, ""},
                      Fall{"1,234", Zahlart::Betrag, 1234, 0, ""}, Fall{"0,125", Zahlart::Betrag, 125, 3, ""},
                      Fall{"1 000 Euro", Zahlart::Betrag, 1000, 0, ""}, Fall{"26.375", Zahlart::Prozent, 26375, 3, ""},
                      Fall{"26,375 % p.a.", Zahlart::Prozent, 26375, 3, ""}, Fall{" 2 % ", Zahlart::Prozent, 2, 0, ""},
                      Fall{"25 Jahre", Zahlart::Jahre, 25, 0, ""}, Fall{"-3", Zahlart::Prozent, -3, 0, ""},
                      Fall{"1.23.4", Zahlart::Betrag, 0, 0, "Der Wert \u201E1.23.4\u201C ist keine Zahl."},
                      Fall{"1,000.5,0", Zahlart::Betrag, 0, 0, "Der Wert \u201E1,000.5,0\u201C ist keine Zahl."},
                      Fall{"%", Zahlart::Prozent, 0, 0, "Der Wert \u201E%\u201C ist keine Zahl."},
                      Fall{"12345678901234567", Zahlart::Betrag, 0, 0,
                           "Der Wert \u201E12345678901234567\u201C hat zu viele Stellen."},
                      Fall{"2,5", Zahlart::Jahre, 0, 0, "Der Wert \u201E2,5\u201C ist keine ganze Zahl von Jahren."}));

TEST(Lesen, AMillionCharactersAreRefusedAtOnce)
{
    // A million digits get the length message, not the too-many-places message that seventeen
    // digits get.
    const Eingabezahl e = leseEingabezahl(std::u16string(1'000'000, u'1'), Zahlart::Betrag, "Die Entnahme");
    EXPECT_EQ(e.meldung, "Die Entnahme ist zu lang f\u00FCr eine Zahl.");
}

} // namespace
} // namespace pv::test
