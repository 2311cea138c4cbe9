// The field rows against the control tables: every edit of every page has
// exactly one row, in tab order, and its handlers are bound as the row says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "form_driver.h"

namespace pv::test {
namespace {

TEST(Feldzeilen, JedesEditDerTabellenEinmalInTabReihenfolge)
{
    std::vector<std::string> ausTabellen;
    for (const Seite* seite : THauptFenster::seiten()) {
        std::vector<std::pair<int, std::string>> edits;
        for (const Steuerelement& s : seite->controls)
            if (s.art == Art::Edit)
                edits.emplace_back(s.tabOrder, std::string(s.name));
        std::stable_sort(edits.begin(), edits.end());
        for (auto& [tab, name] : edits)
            ausTabellen.push_back(name);
    }
    FormDriver d;
    std::vector<std::string> ausZeilen;
    for (const Feld& z : d.form().feldzeilen())
        ausZeilen.emplace_back(z.edit->name());
    EXPECT_EQ(ausZeilen, ausTabellen);
}

TEST(Feldzeilen, HandlerUndModellwertWieDieZeileSagt)
{
    FormDriver d;
    for (const Feld& z : d.form().feldzeilen()) {
        const Edit& e = *z.edit;
        SCOPED_TRACE(std::string(e.name()));
        switch (z.art) {
        case Feldart::Ergebnis:
            EXPECT_TRUE(e.readOnly());
            EXPECT_FALSE(e.onKeyPress || e.onChange || e.onClick);
            EXPECT_FALSE(z.dezimal || z.ganz);
            break;
        case Feldart::Dezimal:
        case Feldart::Ganzzahl:
            EXPECT_FALSE(e.readOnly());
            EXPECT_TRUE(e.onKeyPress);
            // Read on every change, or only once taken over by Enter or a click.
            EXPECT_EQ(static_cast<bool>(e.onChange), !z.uebernahme);
            EXPECT_EQ(static_cast<bool>(e.onClick), z.uebernahme);
            EXPECT_EQ(z.dezimal != nullptr, z.art == Feldart::Dezimal);
            EXPECT_EQ(z.ganz != nullptr, z.art == Feldart::Ganzzahl);
            break;
        }
    }
}

} // namespace
} // namespace pv::test
