// Page "Rente" as it comes up: its controls and the dates the start-up
// writes into it, on any day the clock may show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "form_driver.h"
#include "rente_blatt.h"

namespace pv::test {
namespace {

// Returns the first control with that name; an unknown name throws invalid_argument, so a misspelt
// name ends the test instead of yielding a reference to nothing.
const Steuerelement& element(std::string_view name)
{
    for (const Steuerelement& s : WertPapierBlatt::seite().controls)
        if (s.name == name)
            return s;
    throw std::invalid_argument(std::string(name));
}

// Checks the page's name, caption and font size, then the edits and their tab order.
TEST(RenteSeite, ElfEditsUndAchtzehnLabels)
{
    const Seite& s = WertPapierBlatt::seite();
    EXPECT_EQ(s.name, "WertPapierBlatt");
    EXPECT_EQ(s.caption, "Rente");
    EXPECT_EQ(s.schriftPx, 16);
    std::vector<std::string_view> edits;
    int labels = 0;
    // Only Edit and Label controls are counted; controls of any other kind are skipped by both
    // branches.
    for (const Steuerelement& c : s.controls) {
        if (c.art == Art::Edit)
            edits.push_back(c.name);
        else if (c.art == Art::Label)
            ++labels;
    }
    EXPECT_EQ(labels, 18);
    // Edits in tab order 0 to 10, which is the order the window lists them.
    EXPECT_EQ(edits, (std::vector<std::string_view>{"R_Nominalwert", "R_Kaufkurs", "R_Kaufpreis", "R_tt1",
                                                    "R_mm1", "R_jj1", "R_tt2", "R_mm2", "R_jj2",
                                                    "R_Nominalzins", "R_Effektivzins"}));
    // Each edit's tabOrder must equal its position in the list above, so "R_tt1" must have tab
    // order 3.
    for (std::size_t i = 0; i < edits.size(); ++i)
        EXPECT_EQ(element(edits[i]).tabOrder, static_cast<int>(i)) << edits[i];
}

TEST(RenteSeite, ErgebnisLabelsRotUndGrenzen)
{
    // Exactly the two result labels are red; every other control, edits included, must not be.
    for (const Steuerelement& c : WertPapierBlatt::seite().controls)
        EXPECT_EQ(c.rot, c.name == "R_Label3" || c.name == "R_Label6") << c.name;
    EXPECT_EQ(element("R_Label3").text, "Kaufpreis:");
    EXPECT_EQ(element("R_Label6").text, "Effektivzins:");
    EXPECT_EQ(element("R_Label10").text, "Fälligkeit:");

    EXPECT_EQ(element("R_Nominalwert").maxLength, 10);
    EXPECT_EQ(element("R_Kaufkurs").maxLength, 6);
    EXPECT_EQ(element("R_Kaufpreis").maxLength, 10);
    EXPECT_EQ(element("R_Nominalzins").maxLength, 5);
    // All six date fields take two characters in a 13-pixel font, smaller than the page's 16.
    for (const char* datum : {"R_tt1", "R_mm1", "R_jj1", "R_tt2", "R_mm2", "R_jj2"}) {
        EXPECT_EQ(element(datum).maxLength, 2) << datum;
        EXPECT_EQ(element(datum).schriftPx, 13) << datum;
    }
    // The yield is output only: read-only, with no length limit, and starting at "6.00".
    const Steuerelement& effektiv = element("R_Effektivzins");
    EXPECT_TRUE(effektiv.readOnly);
    EXPECT_EQ(effektiv.maxLength, 0);
    EXPECT_EQ(effektiv.tabOrder, 10);
    EXPECT_EQ(effektiv.text, "6.00");
}

// heute is the clock's date at start-up; tt, mm and jj are the texts both date rows must show;
// tag, monat and jahr are the values both rows must store.
struct Starttag {
    Datum heute;
    const char* tt;
    const char* mm;
    const char* jj;
    std::uint16_t tag, monat, jahr;
};

class RenteStart : public ::testing::TestWithParam<Starttag> {};

TEST_P(RenteStart, BeideDatumszeilenZeigenHeute)
{
    const Starttag& s = GetParam();
    // The driver starts the page on the given day, so both date rows get that date.
    FormDriver d(s.heute);
    EXPECT_EQ(d.text("R_tt1"), s.tt);
    EXPECT_EQ(d.text("R_tt2"), s.tt);
    EXPECT_EQ(d.text("R_mm1"), s.mm);
    EXPECT_EQ(d.text("R_mm2"), s.mm);
    EXPECT_EQ(d.text("R_jj1"), s.jj);
    EXPECT_EQ(d.text("R_jj2"), s.jj);
    const WertPapierBlatt& r = d.form().Rente;
    EXPECT_EQ(r.RenteKaufTag, s.tag);
    EXPECT_EQ(r.RenteFaelligTag, s.tag);
    EXPECT_EQ(r.RenteKaufMonat, s.monat);
    EXPECT_EQ(r.RenteFaelligMonat, s.monat);
    EXPECT_EQ(r.RenteKaufJahr, s.jahr);
    EXPECT_EQ(r.RenteFaelligJahr, s.jahr);
    // Purchase and maturity are the same day, so the term is zero and the yield falls back to the
    // coupon, 6.00.
    EXPECT_EQ(r.RenteRestlaufzeitJahre, 0);
    EXPECT_EQ(r.RenteRestlaufzeitTage, 0);
    EXPECT_EQ(d.text("R_Kaufpreis"), "10000.00");
    EXPECT_EQ(d.text("R_Effektivzins"), "6.00");
    EXPECT_EQ(r.RenteEffektivzins, Real6(Extended(6)));
    EXPECT_TRUE(d.meldungen().empty());
}

// Worked cases: 31.05.02 is stored and shown as day 30. Year 2105 stores 105, and its text keeps
// the first two digits, "10". Year 1999 gives 1999 - 2000 = -1, which wraps to 65535 in 16 bits
// and shows as "65".
INSTANTIATE_TEST_SUITE_P(
    Tage, RenteStart,
    ::testing::Values(Starttag{{2002, 5, 5}, "05", "05", "02", 5, 5, 2},
                      // the 31st counts as the 30th
                      Starttag{{2002, 5, 31}, "30", "05", "02", 30, 5, 2},
                      Starttag{{2025, 12, 31}, "30", "12", "25", 30, 12, 25},
                      Starttag{{2000, 1, 1}, "01", "01", "00", 1, 1, 0},
                      Starttag{{2009, 10, 17}, "17", "10", "09", 17, 10, 9},
                      // from 2100 on only the first two digits of year - 2000 are shown and read back
                      Starttag{{2100, 3, 4}, "04", "03", "10", 4, 3, 10},
                      Starttag{{2105, 3, 4}, "04", "03", "10", 4, 3, 10},
                      // a clock before 2000 wraps: 1999 - 2000 is 65535
                      Starttag{{1999, 12, 31}, "30", "12", "65", 30, 12, 65}));

} // namespace
} // namespace pv::test
