// The pages by name: each name is the tab of that caption, in tab order.
#include <gtest/gtest.h>

#include "blatt.h"
#include "hauptfenster.h"

namespace pv {
namespace {

TEST(Blatt, EachNameIsTheTabOfItsCaptionInOrder)
{
    const auto& seiten = THauptFenster::seiten();
    ASSERT_EQ(seiten.size(), 4u);
    for (Blatt b : {Blatt::Kredit, Blatt::Sparen, Blatt::Rente, Blatt::Info}) {
        EXPECT_EQ(seiten[static_cast<std::size_t>(nummer(b))]->caption, caption(b));
        EXPECT_EQ(blattNummer(nummer(b)), b);
        EXPECT_EQ(blattMitCaption(caption(b)), b);
    }
    EXPECT_EQ(blattNummer(-1), std::nullopt);
    EXPECT_EQ(blattNummer(4), std::nullopt);
    EXPECT_EQ(blattMitCaption("kredit"), std::nullopt);
    EXPECT_FALSE(hatPlan(Blatt::Info));
    EXPECT_TRUE(hatPlan(Blatt::Rente));
}

} // namespace
} // namespace pv
