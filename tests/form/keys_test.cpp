// The key filters of decimal and whole-number fields.

#include <gtest/gtest.h>

#include "keys.h"

namespace pv {
namespace {

// One row of the decimal-key table; PassesReplacesOrDiscards runs once per row.
struct TastenFall {
    const char16_t* textVorher; // the field's text before the key
    char16_t taste;
    char16_t ergebnis; // 0: discarded
};

class DezimalTaste : public testing::TestWithParam<TastenFall> {};

TEST_P(DezimalTaste, PassesReplacesOrDiscards)
{
    const TastenFall& f = GetParam();
    // The filter rewrites the key in place, so it works on a copy and compares that copy with the
    // expected key.
    char16_t taste = f.taste;
    PruefeDezimalTaste(taste, eingabetextVon(f.textVorher));
    // Both sides are cast to int so a failure prints numbers instead of raw char16_t values.
    EXPECT_EQ(static_cast<int>(taste), static_cast<int>(f.ergebnis))
        << "key " << static_cast<int>(f.taste) << " after " << eingabetextVon(f.textVorher).size()
        << " chars";
}

// For example, "1.5" then ',' gives 0 because the text already has a point, while
// "123456789012345." then '.' passes because eingabetextVon cuts it to "123456789012345", which
// has none.
INSTANTIATE_TEST_SUITE_P(
    Tasten, DezimalTaste,
    testing::Values(TastenFall{u"", u'0', u'0'}, TastenFall{u"12", u'9', u'9'}, TastenFall{u"", u'.', u'.'},
                    TastenFall{u"12", u',', u'.'}, // a comma arrives as a point
                    TastenFall{u"1.5", u'.', 0}, TastenFall{u"1.5", u',', 0}, TastenFall{u".", u'.', 0},
                    TastenFall{u"1.5", u'7', u'7'}, TastenFall{u"1.5", TasteRueck, TasteRueck},
                    TastenFall{u"1.5", TasteEnter, TasteEnter}, TastenFall{u"", TasteRueck, TasteRueck},
                    TastenFall{u"1", u'a', 0}, TastenFall{u"1", u'e', 0}, TastenFall{u"1", u'E', 0},
                    TastenFall{u"1", u'-', 0}, TastenFall{u"1", u'+', 0}, TastenFall{u"1", u' ', 0},
                    TastenFall{u"1", u'$', 0}, TastenFall{u"1", 3, 0}, TastenFall{u"1", 22, 0},
                    TastenFall{u"1", 24, 0}, TastenFall{u"1", 26, 0}, TastenFall{u"1", 27, 0},
                    TastenFall{u"1", 9, 0}, TastenFall{u"1", u'\u00e4', 0},
                    TastenFall{u"1", u'\u0663', 0}, // other letters and digits
                    // Only the first 15 characters are looked at for a point.
                    TastenFall{u"12345678901234.", u'.', 0}, TastenFall{u"123456789012345.", u'.', u'.'},
                    TastenFall{u"123456789012345.", u',', u'.'},
                    TastenFall{u"1234567890123456789.5", u'.', u'.'}));

TEST(ZiffernTaste, PassesOnlyDigitsBackspaceAndEnter)
{
    // Walks every code unit below 0x3000, so controls, letters and other scripts' digits are all
    // checked.
    for (char16_t c = 0; c < 0x3000; ++c) {
        char16_t taste = c;
        PruefeZiffernTaste(taste);
        // ASCII digits, TasteRueck and TasteEnter come back unchanged; every other key becomes 0.
        const bool durch = (c >= u'0' && c <= u'9') || c == TasteRueck || c == TasteEnter;
        EXPECT_EQ(static_cast<int>(taste), durch ? static_cast<int>(c) : 0) << static_cast<int>(c);
    }
}

TEST(Eingabetext, KeepsTheFirst15Characters)
{
    EXPECT_EQ(eingabetextVon(u""), u"");
    EXPECT_EQ(eingabetextVon(u"12.5"), u"12.5");
    // Eighteen characters give back the first 15, the same cut the decimal filter's point check
    // relies on.
    EXPECT_EQ(eingabetextVon(u"123456789012345678"), u"123456789012345");
}

} // namespace
} // namespace pv
