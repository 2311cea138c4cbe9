// What a screen reader says for each edit, read off the control tables.
#include <algorithm>

#include <gtest/gtest.h>

#include "accessible_names.h"
#include "hauptfenster.h"

namespace pv {
namespace {

// One expected row: the edit's control name, the name a screen reader announces, and the unit
// given as its description, empty where the edit has none.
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
    // Searches every page of the main window in order and returns the first control with this
    // name, storing its page in seite; with no match it returns null and leaves seite untouched.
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
        // Besides the name, each edit must have a caption control whose text, blanks trimmed, ends
        // in a colon.
        const Steuerelement* caption = captionOf(*seite, *c);
        ASSERT_NE(caption, nullptr) << e.edit;
        EXPECT_EQ(trimmed(caption->text).back(), ':') << e.edit;
    }
}

TEST(AccessibleNames, EveryEditOfEveryPageHasAName)
{
    for (const Seite* s : THauptFenster::seiten())
        for (const Steuerelement& c : s->controls) {
            // Controls of other kinds are not checked here.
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

TEST(AccessibleNames, PlanInputsAreNamedByTheirLabels)
{
    // Each case pairs a label and unit with the expected name and description: a single '&' is
    // dropped, '&&' becomes one '&', blanks at both ends and a trailing colon go, and the unit
    // passes through as the description.
    const struct {
        std::string_view beschriftung, einheit;
        std::string name, beschreibung;
    } faelle[] = {
        {"&Sondertilgung je Jahr:", "Euro", "Sondertilgung je Jahr", "Euro"},
        {"danach &Anschlusszins", "% p.a.", "danach Anschlusszins", "% p.a."},
        {"Bearbeitungs&geb\u00FChr", "Euro", "Bearbeitungsgeb\u00FChr", "Euro"},
        {"Zins && Tilgung:", {}, "Zins & Tilgung", ""},
        {" im &Monat ", {}, "im Monat", ""},
    };
    for (const auto& f : faelle) {
        const PlanEingabe e{"X", f.beschriftung, f.einheit, 3, {}, Blatt::Kredit, 0};
        const AccessibleText t = accessibleText(e);
        EXPECT_EQ(t.name, f.name) << f.beschriftung;
        EXPECT_EQ(t.description, f.beschreibung) << f.beschriftung;
    }
    // Every input of the window has a name a listener can tell from the others'.
    std::vector<std::string> namen;
    for (const PlanEingabe& e : planEingabeFelder()) {
        const std::string n = accessibleText(e).name;
        EXPECT_FALSE(n.empty()) << e.name;
        EXPECT_EQ(n.find('&'), std::string::npos) << e.name;
        // The page number is appended, so the same name on two pages counts as distinct; only a
        // name repeated within one page makes the test fail.
        namen.push_back(n + " " + std::to_string(static_cast<int>(e.blatt)));
    }
    // After sorting, equal names are neighbours, so adjacent_find reaching the end proves that
    // none repeats.
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(std::adjacent_find(namen.begin(), namen.end()), namen.end());
}

} // namespace
} // namespace pv
