// Page "Sparen" as the user finds it: its controls, the start, and the keys
// each field takes.
#include <gtest/gtest.h>

#include <algorithm>

#include "spar_fall.h"

namespace pv::test {
namespace {

TEST(Seite, EditsAreBuiltFromTheirRowsInTabOrder)
{
    const Seite& seite = RatenBlatt::seite();
    EXPECT_EQ(seite.name, "RatenBlatt");
    EXPECT_EQ(seite.caption, "Sparen");
    EXPECT_EQ(seite.schriftPx, 16);

    FormDriver d;
    RatenBlatt& s = d.form().Sparen;
    const Edit* edits[] = {&s.S_Startkapital, &s.S_Rate, &s.S_Zins, &s.S_Jahre, &s.S_Monate, &s.S_Endkapital};
    for (int tab = 0; tab < 6; ++tab) {
        const Steuerelement& zeile = edits[tab]->beschreibung();
        SCOPED_TRACE(std::string(zeile.name));
        EXPECT_TRUE(std::any_of(seite.controls.begin(), seite.controls.end(),
                                [&](const Steuerelement& c) { return &c == &zeile; }));
        EXPECT_EQ(zeile.art, Art::Edit);
        EXPECT_EQ(zeile.tabOrder, tab);
        EXPECT_FALSE(zeile.readOnly);
    }

    std::vector<std::string> rot;
    for (const Steuerelement& c : seite.controls) {
        EXPECT_EQ(c.schriftPx, 0) << c.name; // all in the page's font
        if (c.rot)
            rot.emplace_back(c.name);
    }
    EXPECT_EQ(rot, (std::vector<std::string>{"S_Label2", "S_Label5"}));
}

TEST(Seite, StartsWithDefaultTextsThatAgreeWithTheModel)
{
    FormDriver d;
    const RatenBlatt& s = d.form().Sparen;
    EXPECT_EQ(d.text("S_Startkapital"), "0.00");
    EXPECT_EQ(d.text("S_Rate"), "0.00");
    EXPECT_EQ(d.text("S_Zins"), "0.00");
    EXPECT_EQ(d.text("S_Jahre"), "0");
    EXPECT_EQ(d.text("S_Monate"), "0");
    EXPECT_EQ(d.text("S_Endkapital"), "0.00");
    const std::string null = Real6().hex();
    for (const Real6* r : {&s.SparStartkapital, &s.SparRate, &s.SparZins, &s.SparEndkapital})
        EXPECT_EQ(r->hex(), null);
    EXPECT_EQ(s.SparJahre, 0);
    EXPECT_EQ(s.SparMonate, 0);
}

TEST(Tasten, EachFieldTakesWhatItsFilterAndLengthAllow)
{
    struct Fall {
        std::string feld, getippt, ergebnis;
    };
    const Fall faelle[] = {
        // Decimal fields: a comma becomes a point, a second point is dropped,
        // letters, signs and blanks never arrive.
        {"S_Startkapital", "1,5.5", "1.55"},
        {"S_Startkapital", "-1e3 x+", "13"},
        {"S_Zins", "4.5.", "4.5"},
        // Length limits: 10, 8 and 5 characters; none for the final capital.
        {"S_Startkapital", "123456789012", "1234567890"},
        {"S_Rate", "123456789012", "12345678"},
        {"S_Zins", "123456789012", "12345"},
        {"S_Endkapital", "123456789012", "123456789012"},
        // Whole-number fields: digits only, at most two.
        {"S_Jahre", "1.5", "15"},
        {"S_Jahre", "123", "12"},
        {"S_Monate", "-,1", "1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld + " " + f.getippt);
        FormDriver d;
        d.leere(f.feld);
        d.tippe(f.feld, f.getippt);
        EXPECT_EQ(d.text(f.feld), f.ergebnis);
    }
}

TEST(Tasten, TheSecondPointCheckSeesOnlyTheFirst15Characters)
{
    // In the final capital, whose length is unlimited, a point beyond the
    // 15th character does not stop another one.
    FormDriver d;
    d.setze("S_Endkapital", "1234567890123456.5.");
    EXPECT_EQ(d.text("S_Endkapital"), "1234567890123456.5.");
    EXPECT_EQ(utf8(d.form().kontext.Eingabetext), "123456789012345");
    d.setze("S_Endkapital", "12.5.");
    EXPECT_EQ(d.text("S_Endkapital"), "12.5");
}

TEST(Tasten, EnterInAnInputFieldChangesNothing)
{
    FormDriver d;
    gebeEin(d, {"1000.00", "100.00", "5.00", "10", "0"});
    for (const char* feld : {"S_Startkapital", "S_Rate", "S_Zins", "S_Jahre", "S_Monate"})
        d.enter(feld);
    EXPECT_EQ(d.text("S_Startkapital"), "1000.00");
    EXPECT_EQ(d.text("S_Rate"), "100.00");
    EXPECT_EQ(d.text("S_Endkapital"), "17131.15");
    EXPECT_TRUE(d.meldungen().empty());
}

TEST(Tasten, EveryKeyRecomputesWithTheTextSoFar)
{
    // On the way to "12.5" the text "12." reads as 12.
    FormDriver d;
    gebeEin(d, {"0", "0", "0", "0", "1"});
    d.setze("S_Rate", "12.");
    EXPECT_EQ(d.text("S_Endkapital"), "12.00");
    d.tippe("S_Rate", "5");
    EXPECT_EQ(d.text("S_Endkapital"), "12.50");
    d.leere("S_Rate");
    EXPECT_EQ(d.text("S_Endkapital"), "0.00");
}

} // namespace
} // namespace pv::test
