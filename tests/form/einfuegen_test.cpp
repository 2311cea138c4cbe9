// Pastes into numeric fields: a clean text goes in as it is, a number as
// people write it is tidied up, anything else is refused.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "edit.h"
#include "einfuegen.h"

namespace pv {
namespace {

struct Fall {
    const char* eingefuegt;
    std::optional<const char*> ergebnis; // nullopt: refused
    Zahlenart art = Zahlenart::Dezimal;
    bool zeitangabe = false;
    std::size_t platz = 10; // Kreditsumme's limit, the field empty or all selected
};

std::ostream& operator<<(std::ostream& os, const Fall& f)
{
    return os << '"' << f.eingefuegt << '"';
}

class Einfuegen : public testing::TestWithParam<Fall> {};

TEST_P(Einfuegen, FeldDanach)
{
    const Fall& f = GetParam();
    const auto text = einzufuegenderText(utf16(f.eingefuegt), {f.art, f.zeitangabe, f.platz});
    if (!f.ergebnis) {
        EXPECT_FALSE(text.has_value()) << utf8(*text);
    } else {
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(utf8(*text), *f.ergebnis);
    }
}

constexpr auto Ganz = Zahlenart::Ganzzahl;
constexpr std::nullopt_t Abgelehnt = std::nullopt;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabelle, Einfuegen, testing::Values(
    // The table every user meets first.
    Fall{"1500.00 €", "1500.00"},
    Fall{"1.500,00 €", "1500.00"},
    Fall{"1,500.00", "1500.00"},
    Fall{"EUR 250.000,00", "250000.00"},
    Fall{"EUR 250.000", "250.000"},   // one point alone stays a decimal point
    Fall{"2,5", "2.5"},
    Fall{"1.234", "1.234"},           // clean as it stands
    Fall{"-5000", "-5000"},
    Fall{"1e3", "1e3"},
    Fall{" 7", " 7"},                 // leading blanks parse: kept as they are
    Fall{"abc", Abgelehnt},
    Fall{"12abc", Abgelehnt},
    Fall{"1.2.3", Abgelehnt},
    Fall{"1,23,4", Abgelehnt},
    Fall{"12 Jahre", "12", Ganz, true, 2}));

INSTANTIATE_TEST_SUITE_P(Einheiten, Einfuegen, testing::Values(
    Fall{"1500 EUR", "1500"},
    Fall{"1500 eur", "1500"},
    Fall{"1500 Euro", "1500"},
    Fall{"EURO 1500", "1500"},
    Fall{"€1500", "1500"},
    Fall{"1500€", "1500"},
    Fall{"6,5 %", "6.5"},
    Fall{"6,5%", "6.5"},
    Fall{"6.5 % p.a.", "6.5"},
    Fall{"6,5 % P.A.", "6.5"},
    Fall{"6,5 p.a.", "6.5"},
    Fall{"\u00A0 1500,00\t€ ", "1500.00"},   // blanks of every kind at both ends
    Fall{"€ 1500 €", Abgelehnt},             // one unit only
    Fall{"1500 USD", Abgelehnt},
    Fall{"12 Jahre", Abgelehnt, Zahlenart::Dezimal, false}, // not a time field
    Fall{"12 Jahre", "12", Ganz, true, 2},
    Fall{"1 Jahr", "1", Ganz, true, 2},
    Fall{"11 Monate", "11", Ganz, true, 2},
    Fall{"1 monat", "1", Ganz, true, 2},
    Fall{"Jahre 5", "5", Ganz, true, 2},
    Fall{"12 Jahre", Abgelehnt, Ganz, false, 10},
    Fall{"12 Jahre", Abgelehnt, Ganz, false, 2})); // "12" after the cut, but only by dropping the rest

INSTANTIATE_TEST_SUITE_P(Gruppen, Einfuegen, testing::Values(
    Fall{"1.234.567", "1234567"},
    Fall{"1,234,567", "1234567"},
    Fall{"1.234.567,89", "1234567.89"},
    Fall{"1,234,567.89", "1234567.89"},
    Fall{"1 500,00", "1500.00"},
    Fall{"1\u00A0500,00", "1500.00"},
    Fall{"1\u202F500.5", "1500.5"},
    Fall{"1'500.50", "1500.50"},
    Fall{"1'500'000", "1500000"},
    Fall{"1.50,00", Abgelehnt},              // a group of two digits
    Fall{"1.5000,00", Abgelehnt},            // a group of four
    Fall{"1.500.00,5", Abgelehnt},
    Fall{"1,5.00,5", Abgelehnt},             // the decimal separator twice
    Fall{"1.500,00.5", Abgelehnt},
    Fall{"1,500.000.0", Abgelehnt},
    Fall{",5", ".5"},
    Fall{"1 ,5", Abgelehnt},                 // a blank not between digits
    Fall{"1  500", Abgelehnt}));

INSTANTIATE_TEST_SUITE_P(VorzeichenUndExponenten, Einfuegen, testing::Values(
    Fall{"-1.500,00 €", "-1500.00"},
    Fall{"+2,5", "+2.5"},
    Fall{"- 5", Abgelehnt},
    Fall{"-", Abgelehnt},
    Fall{"1,5e3", "1.5e3"},
    Fall{"1,5E-2 %", "1.5E-2"},
    Fall{"1e", Abgelehnt},
    Fall{"1e5000", "1e5000"},                // too large: the change handler reports it, as ever
    Fall{"1,5e5000", "1.5e5000"}));

INSTANTIATE_TEST_SUITE_P(Ganzzahlfelder, Einfuegen, testing::Values(
    Fall{"-1", "-1", Ganz, false, 2},
    Fall{"$F", "$F", Ganz, false, 2},
    Fall{"12", "12", Ganz, false, 2},
    Fall{"123", "12", Ganz, false, 2},       // a clean text is cut as always
    Fall{"2,5", Abgelehnt, Ganz, false, 2},
    Fall{"1.000", Abgelehnt, Ganz, false, 2},
    Fall{"1.000", Abgelehnt, Ganz, false, 5},
    Fall{"1.000.000", Abgelehnt, Ganz, false, 2},
    Fall{"1.000.000", "1000000", Ganz, false, 7},
    Fall{"3 ", "3", Ganz, false, 2},
    Fall{"x", Abgelehnt, Ganz, false, 2}));

INSTANTIATE_TEST_SUITE_P(Laenge, Einfuegen, testing::Values(
    Fall{"", ""},
    Fall{"", "", Ganz, false, 0},
    Fall{"12345678901234", "1234567890"},    // clean after the cut: pasted cut, as always
    Fall{"1234.5678901", "1234.56789"},
    Fall{"1500.00 €", Abgelehnt, Zahlenart::Dezimal, false, 5},     // tidied, but too long
    Fall{"1.500,00 €", "1500.00", Zahlenart::Dezimal, false, 7},
    Fall{"1.500,00 €", Abgelehnt, Zahlenart::Dezimal, false, 6},
    Fall{"EUR 250.000,00", "250000.00", Zahlenart::Dezimal, false, 9},
    Fall{"1500.00 €", Abgelehnt, Zahlenart::Dezimal, false, 0},    // a full field: no room for it
    Fall{"1500,00", "1500.00", Zahlenart::Dezimal, false, std::size_t(-1)},
    Fall{"1.234,56 %", Abgelehnt, Zahlenart::Dezimal, false, 5},   // not "1.234": that would be a wrong rate
    Fall{"12abc", Abgelehnt, Ganz, false, 2},
    Fall{"1234.5", Abgelehnt, Zahlenart::Dezimal, false, 5},       // "1234." would parse with a failing position
    Fall{"12\xF0\x9F\x98\x80", Abgelehnt, Zahlenart::Dezimal, false, 3}));  // never "12" and half a character
// clang-format on

TEST(EinfuegenNormalisiert, LaesstNichtsAusserTrennernWeg)
{
    EXPECT_EQ(normalisierteZahl(u"1.500,00 €", false), u"1500.00");
    EXPECT_EQ(normalisierteZahl(u"abc", false), u"abc"); // no number, but no separator fault either
    EXPECT_EQ(normalisierteZahl(u"1,23,4", false), std::nullopt);
}

TEST(EinfuegenParse, SauberHeisstGanzGelesen)
{
    EXPECT_TRUE(parstSauber(u"1.5", Zahlenart::Dezimal));
    EXPECT_FALSE(parstSauber(u"1.5", Zahlenart::Ganzzahl));
    EXPECT_FALSE(parstSauber(u"", Zahlenart::Dezimal));
    EXPECT_FALSE(parstSauber(u"12.", Zahlenart::Dezimal));
    EXPECT_TRUE(parstSauber(u"1e99999", Zahlenart::Dezimal));
}

} // namespace
} // namespace pv
