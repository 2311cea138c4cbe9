// What a screen reader says for each edit, read off the control tables.
#include <gtest/gtest.h>

#include "accessible_names.h"
#include "hauptfenster.h"

namespace pv {
namespace {

struct Erwartet {
    const char* edit;
    const char* name;
    const char* einheit;
};

// clang-format off
const Erwartet Edits[] = {
    {"K_Summe",         "Kreditsumme",           "Euro"},
    {"K_Zins",          "Nominalzins",           "% p.a."},
    {"K_Effektivzins",  "Effektivzins",          "% p.a."},
    {"K_Rate",          "Monatsrate",            "Euro"},
    {"K_Gesamt_Jahre",  "Gesamtlaufzeit Jahre",  ""},
    {"K_Monate",        "Nach Laufzeit Monate",  ""},
    {"S_Zins",          "Jahreszins",            "% p.a."},
    {"S_Jahre",         "Laufzeit Jahre",        ""},
    {"R_Kaufkurs",      "Kaufkurs",              "%"},
    {"R_tt1",           "Kaufdatum Tag",         ""},
    {"R_mm1",           "Kaufdatum Monat",       ""},
    {"R_jj2",           "F\u00E4lligkeit Jahr",  ""},
};
// clang-format on

const Steuerelement* suche(std::string_view name, const Seite** seite)
{
    for (const Seite* s : THauptFenster::seiten())
        for (const Steuerelement& c : s->controls)
            if (c.name == name) {
                *seite = s;
                return &c;
            }
    return nullptr;
}

TEST(AccessibleNames, EveryEditIsNamedAfterItsRowAndPart)
{
    for (const Erwartet& e : Edits) {
        const Seite* seite = nullptr;
        const Steuerelement* c = suche(e.edit, &seite);
        ASSERT_NE(c, nullptr) << e.edit;
        const AccessibleText t = accessibleText(*seite, *c);
        EXPECT_EQ(t.name, e.name) << e.edit;
        EXPECT_EQ(t.description, e.einheit) << e.edit;
        const Steuerelement* caption = captionOf(*seite, *c);
        ASSERT_NE(caption, nullptr) << e.edit;
        EXPECT_EQ(trimmed(caption->text).back(), ':') << e.edit;
    }
}

TEST(AccessibleNames, EveryEditOfEveryPageHasAName)
{
    for (const Seite* s : THauptFenster::seiten())
        for (const Steuerelement& c : s->controls) {
            if (c.art == Art::Edit) {
                EXPECT_FALSE(accessibleText(*s, c).name.empty()) << c.name;
            }
        }
}

TEST(AccessibleNames, TrimmedDropsBlanksAtBothEndsOnly)
{
    EXPECT_EQ(trimmed("  Laufzeit: \t"), "Laufzeit:");
    EXPECT_EQ(trimmed(" a b "), "a b");
    EXPECT_EQ(trimmed("   "), "");
    EXPECT_EQ(trimmed(""), "");
}

} // namespace
} // namespace pv
