#include <gtest/gtest.h>

#include "zeichenkette.h"

namespace pv {
namespace {

struct Fall {
    std::u16string text;
    std::string zeile;
};

// What the form and the plan window may hold comes back unit for unit, and
// its line holds no control character and no broken UTF-8.
TEST(Zeichenkette, KommtEinheitFuerEinheitZurueck)
{
    const Fall faelle[] = {
        {u"", "\"\""},
        {u"100000.00", "\"100000.00\""},
        {u" 1.234,56 \u20AC", "\" 1.234,56 \u20AC\""},
        {u"a\"b\\c", "\"a\\\"b\\\\c\""},
        {u"\t\r\n\x1B", "\"\\u0009\\u000D\\u000A\\u001B\""},
        {u"\x7F\x85", "\"\\u007F\\u0085\""},
        {u"x\xD83D", "\"x\\uD83D\""},              // a cut that split a character
        {u"\xDE00y", "\"\\uDE00y\""},              // its other half
        {u"\xD83D\xDE00", "\"\xF0\x9F\x98\x80\""}, // a whole pair is one character
        {u"\\u0041", "\"\\\\u0041\""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(alsZeichenkette(f.text), f.zeile);
        const std::optional<std::u16string> zurueck = ausZeichenkette(f.zeile);
        ASSERT_TRUE(zurueck) << f.zeile;
        EXPECT_EQ(*zurueck, f.text) << f.zeile;
    }
}

TEST(Zeichenkette, VerweigertWasKeineIst)
{
    for (const char* zeile : {"", "\"", "abc", "\"abc", "abc\"", "\"a\"b\"", "\"a\" ", " \"a\"", "\"\\\"",
                              "\"\\x41\"", "\"\\u00\"", "\"\\u00G1\"", "\"\\u12\"", "\"\\\""})
        EXPECT_FALSE(ausZeichenkette(zeile)) << zeile;
}

} // namespace
} // namespace pv
