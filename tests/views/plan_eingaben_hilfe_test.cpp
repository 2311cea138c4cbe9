// The plan window's inputs explained where they are: each tooltip says what
// the input means, its unit and what empty stands for; and the years of the
// special repayments said as the plan took them.
#include <gtest/gtest.h>

#include "edit.h"
#include "effektivzins.h"
#include "hilfe_text.h"
#include "plan_druck_html.h"
#include "plan_eingaben.h"
#include "plan_eingaben_hilfe.h"
#include "sondertilgung_jahre.h"

namespace pv {
namespace {

TEST(PlanEingabeHilfe, EveryInputSaysItsUnitAndWhatEmptyMeans)
{
    for (const PlanEingabe& e : planEingabeFelder()) {
        SCOPED_TRACE(std::string(e.name));
        const std::string_view hilfe = planEingabeHilfe(e.name);
        ASSERT_GT(hilfe.size(), 40u);
        // The unit shown after the input, in the same words.
        if (!e.einheit.empty()) {
            EXPECT_NE(hilfe.find(e.einheit), std::string_view::npos);
        }
        // What an empty input stands for, and the greyed default is among it.
        const std::size_t leer = hilfe.find("Leer");
        ASSERT_NE(leer, std::string_view::npos);
        if (!e.platzhalter.empty()) {
            EXPECT_NE(hilfe.find(e.platzhalter), std::string_view::npos);
        }
        // The F1 help names the input by its label (without the mnemonic's "&").
        std::string label(e.beschriftung);
        std::erase(label, '&');
        if (label.ends_with(':'))
            label.pop_back();
        EXPECT_NE(hilfeHtml().find(label), std::string::npos) << label;
    }
    EXPECT_EQ(planEingabeHilfe("K_Summe"), "");
    // The tooltip wraps: rich text, its quotes and signs escaped.
    EXPECT_EQ(planEingabeTooltip("Disagio"), "<p>" + html(planEingabeHilfe("Disagio")) + "</p>");
    EXPECT_EQ(planEingabeTooltip("K_Summe"), "");
}

TEST(PlanHilfe, SaysWhatTheEffectiveRatesAssumeAndTheFileKeys)
{
    // The key figures' tooltip and the F1 help say the same assumptions,
    // each rate on a line of its own.
    const std::string h = planHilfeHtml();
    const std::string annahmen = EffektivzinsAnnahmen;
    const std::size_t umbruch = annahmen.find('\n');
    ASSERT_NE(umbruch, std::string::npos);
    EXPECT_NE(h.find(html(annahmen.substr(0, umbruch)) + "<br>" + html(annahmen.substr(umbruch + 1))),
              std::string::npos);
    for (const char* taste : {"Strg+S ", "Strg+Umschalt+S ", "Strg+O "})
        EXPECT_NE(h.find(taste), std::string::npos) << taste;
}

TEST(SondertilgungsJahre, SaidAsTheCalendarYearsThePlanTook)
{
    struct Fall {
        const char16_t *betrag, *auszahlung, *von, *bis;
        const char* text;
    } faelle[] = {
        // Nothing to say without a special repayment or without a payout month.
        {u"", u"03.2024", u"2", u"", ""},
        {u"5000", u"", u"2", u"", ""},
        // Year 1 is the year of the first instalment (04.2024).
        {u"5000", u"03.2024", u"", u"", "Sondertilgungen von Jahr 1 (2024) bis zum Ende"},
        {u"5000", u"03.2024", u"2", u"5", "Sondertilgungen von Jahr 2 (2025) bis Jahr 5 (2028)"},
        // Paid out in December: the first instalment falls in the next year.
        {u"5000", u"12.2024", u"2", u"", "Sondertilgungen von Jahr 2 (2026) bis zum Ende"},
        // Four digits: a calendar year, said with its plan year.
        {u"5000", u"03.2024", u"2026", u"", "Sondertilgungen von 2026 (Jahr 3) bis zum Ende"},
        {u"5000", u"03.2024", u"2", u"2030", "Sondertilgungen von Jahr 2 (2025) bis 2030 (Jahr 7)"},
        {u"5000", u"03.2024", u"3", u"2026", "Sondertilgung nur im Jahr 2026 (Planjahr 3)"},
        {u"5000", u"03.2024", u"2020", u"", "Sondertilgungen von 2020 bis zum Ende"},
        // An input that does not read, or years the wrong way round: the
        // plan's message speaks instead.
        {u"5000", u"03.2024", u"101", u"", ""},
        {u"5000", u"03.2024", u"5", u"3", ""},
        {u"5000", u"13.2024", u"2", u"", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(utf8(f.auszahlung) + " " + utf8(f.von) + "-" + utf8(f.bis));
        KreditPlanEingaben e;
        e.sonder = {f.betrag, {}, f.von, f.bis};
        e.auszahlung = f.auszahlung;
        EXPECT_EQ(sondertilgungsJahreText(e), f.text);
    }
}

} // namespace
} // namespace pv
