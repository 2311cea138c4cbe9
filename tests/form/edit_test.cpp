// The program's text write: an equal text runs nothing, a different one runs
// the change handler once, nested; a fault there ends only that handler.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit.h"
#include "form_driver.h"
#include "test_helpers.h"

namespace pv {
namespace {

// Starts with the text "1", which StartsWithTheDefaultText checks; FeldB starts empty.
const Steuerelement FeldA{"A_Feld", Art::Edit, "1", 0, 0, 80, 20, 0, false, 2};
const Steuerelement FeldB{"B_Feld", Art::Edit, "", 0, 0, 80, 20};

// Both edits share one context, which collects reported faults in meldungen; every handler and A's
// mirror append to ablauf, so each test checks the order of what ran.
class TextWrite : public testing::Test {
protected:
    test::Aufzeichnung meldungen;
    FeldKontext kontext{meldungen};
    Edit a{FeldA, kontext};
    Edit b{FeldB, kontext};
    std::vector<std::string> ablauf;

    void SetUp() override
    {
        // Each handler logs the text it sees when it runs, so "A:12" shows the text was stored
        // before the handler started.
        a.onChange = [this] { ablauf.push_back("A:" + utf8(a.text())); };
        b.onChange = [this] { ablauf.push_back("B:" + utf8(b.text())); };
        // Only A has a mirror; its entry comes before the handler's in every expectation, so the
        // widget shows the new text before onChange runs.
        a.spiegel = [this](const std::u16string& t) { ablauf.push_back("spiegel A:" + utf8(t)); };
    }
};

TEST_F(TextWrite, StartsWithTheDefaultText)
{
    EXPECT_EQ(a.text(), u"1");
}

TEST_F(TextWrite, AnEqualTextRunsNothing)
{
    // The first write equals the default "1" and the second equals the first, so neither the
    // mirror nor the handler runs.
    a.setText(u"1");
    a.setText(u"1");
    EXPECT_TRUE(ablauf.empty());
}

TEST_F(TextWrite, ADifferentTextRunsTheHandlerOnceBeforeTheWriteReturns)
{
    a.setText(u"12");
    // Marks where setText returned: the handler entry before it ran inside the call, and the equal
    // write after it adds nothing.
    ablauf.push_back("writer goes on");
    a.setText(u"12");
    EXPECT_EQ(ablauf, (std::vector<std::string>{"spiegel A:12", "A:12", "writer goes on"}));
}

TEST_F(TextWrite, IsNotLimitedByMaxLength)
{
    a.setText(u"1234567890.00");
    EXPECT_EQ(a.text(), u"1234567890.00");
}

TEST_F(TextWrite, AnEditWithoutHandlerJustTakesTheText)
{
    // With no onChange and no mirror set, the write only stores the text, non-ASCII included.
    Edit ohne{FeldB, kontext};
    ohne.setText(u"Überlauf");
    EXPECT_EQ(ohne.text(), u"\u00dcberlauf");
}

TEST_F(TextWrite, NestedWritesRunNestedHandlers)
{
    // A's handler writes B, so B's handler runs nested between "A start" and "A end"; B has no
    // mirror and logs no mirror entry.
    a.onChange = [this] {
        ablauf.push_back("A start");
        b.setText(a.text() + u"0");
        ablauf.push_back("A end");
    };
    a.setText(u"5");
    EXPECT_EQ(ablauf, (std::vector<std::string>{"spiegel A:5", "A start", "B:50", "A end"}));
}

TEST_F(TextWrite, AFaultInTheNestedHandlerIsReportedOnceAndTheWriterGoesOn)
{
    a.onChange = [this] {
        ablauf.push_back("A before fault");
        wirf(FaultKind::Ueberlauf);
    };
    b.onChange = [this] {
        ablauf.push_back("B before fault");
        wirf(FaultKind::DivisionDurchNull);
    };
    // The writer is itself a handler run by the event dispatch.
    mitFehlergrenze(meldungen, [this] {
        a.setText(u"7");
        ablauf.push_back("writer after A");
        b.setText(u"8");
        ablauf.push_back("writer after B");
    });
    EXPECT_EQ(ablauf, (std::vector<std::string>{"spiegel A:7", "A before fault", "writer after A",
                                                "B before fault", "writer after B"}));
    EXPECT_EQ(meldungen.meldungen, (std::vector<std::string>{"Überlauf bei Gleitkomma-Operation.",
                                                             "Gleitkommadivision durch Null."}));
    EXPECT_EQ(a.text(), u"7"); // what was written before the fault stays
    EXPECT_EQ(b.text(), u"8");
}

TEST_F(TextWrite, AFaultTwoLevelsDownEndsOnlyTheInnermostHandler)
{
    // B's fault two levels down is reported and ends only B's handler; A goes on after its write.
    a.onChange = [this] {
        b.setText(u"x");
        ablauf.push_back("A goes on");
    };
    b.onChange = [] { wirf(FaultKind::Ungueltig); };
    a.setText(u"3");
    EXPECT_EQ(ablauf, (std::vector<std::string>{"spiegel A:3", "A goes on"}));
    EXPECT_EQ(meldungen.meldungen, std::vector<std::string>{"Fehler bei Gleitkomma-Operation."});
}

// A fault of the writer after setText returned is not caught by the write's own handling: it
// reaches this try, and nothing is reported.
TEST_F(TextWrite, AFaultOfTheWriterItselfReachesItsOwnBoundary)
{
    bool gefangen = false;
    try {
        a.setText(u"9");
        wirf(FaultKind::Ungueltig);
    } catch (const Fault&) {
        gefangen = true;
    }
    EXPECT_TRUE(gefangen);
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(TextWrite, UserChangesRunTheHandlerWithoutCatchingItsFault)
{
    // The user's change has no mirror entry and lets the handler's fault leave uncaught and
    // unreported, while the new text is already stored.
    a.vomBenutzerGeaendert(u"14");
    EXPECT_EQ(ablauf, std::vector<std::string>{"A:14"}); // the widget already shows it
    a.onChange = [] { wirf(FaultKind::Ueberlauf); };
    EXPECT_THROW(a.vomBenutzerGeaendert(u"145"), Fault);
    EXPECT_EQ(a.text(), u"145");
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST(Utf, ConvertsBothWays)
{
    // Empty, ASCII and UTF-8 sequences of two, three and four bytes; the four-byte one becomes a
    // surrogate pair in UTF-16.
    for (const char* s : {"", "Kredit", "Überlauf", "\xE2\x82\xAC 5", "\xF0\x9F\x92\xB6"}) {
        EXPECT_EQ(utf8(utf16(s)), s);
    }
    EXPECT_EQ(utf16("\xE2\x82\xAC"), u"\u20ac");
    EXPECT_EQ(utf16("\xF0\x9F\x92\xB6"), u"\U0001F4B6");
}

TEST(Utf, HalfASurrogatePairBecomesTheReplacementCharacter)
{
    // The output must stay valid UTF-8: never the three-byte form of a surrogate.
    struct Fall {
        std::u16string text;
        std::string utf8;
    };
    // hoch is a high surrogate, tief a low one; an unpaired unit becomes the three bytes EF BF BD,
    // a high one followed by a low one becomes one four-byte sequence, as in hoch+hoch+tief, where
    // only the second hoch pairs.
    const std::u16string hoch(1, char16_t(0xD83D)), tief(1, char16_t(0xDE00));
    const Fall faelle[] = {
        {u"12345678901234" + hoch, "12345678901234\xEF\xBF\xBD"}, // the 15-unit copy cut a pair
        {tief, "\xEF\xBF\xBD"},
        {tief + hoch, "\xEF\xBF\xBD\xEF\xBF\xBD"}, // the wrong order is no pair
        {hoch + hoch + tief, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {hoch + u"1" + tief, "\xEF\xBF\xBD"
                             "1"
                             "\xEF\xBF\xBD"},
        {hoch + tief, "\xF0\x9F\x98\x80"},
        {std::u16string(1, char16_t(0xD7FF)) + std::u16string(1, char16_t(0xE000)),
         "\xED\x9F\xBF\xEE\x80\x80"}, // the neighbours of the range are characters
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(utf8(f.text), f.utf8) << f.utf8;
}

} // namespace
} // namespace pv
