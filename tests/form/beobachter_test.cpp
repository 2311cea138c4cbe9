// The form tells every observer after each event it handled, and its typing
// path (the scenario driver's keys, the plan window's "Übernehmen") is the
// user's: key handler, key filter, change handler, the widget shown first.
#include <gtest/gtest.h>

#include "form_driver.h"

namespace pv {
namespace {

TEST(Beobachter, EveryObserverIsToldAfterEachEventHandled)
{
    FormDriver d;
    d.setze("K_Summe", "20000");
    int erster = 0, zweiter = 0;
    std::string gesehen; // what the first observer finds: the change already made
    d.form().beobachte([&] {
        ++erster;
        gesehen = d.text("K_Rate");
    });
    d.form().beobachte([&] { ++zweiter; });
    d.tippe("K_Summe", "0"); // 200000: the key, then the change it makes
    EXPECT_EQ(erster, 2);
    EXPECT_EQ(zweiter, 2);
    EXPECT_EQ(gesehen, "1333.33");
    d.klicke("K_Rate"); // the amount computed back from the rate
    d.seitenwechsel();
    EXPECT_EQ(erster, 4);
    const std::string summe = d.text("K_Summe");
    // A key the filter discards changes no text, yet its handler ran: told too.
    d.tippe("K_Summe", "x");
    EXPECT_EQ(d.text("K_Summe"), summe);
    EXPECT_EQ(erster, 5);
    EXPECT_EQ(zweiter, 5);
}

TEST(Beobachter, TypingReplacingGoesThroughTheKeyFilterAndShowsEachTextFirst)
{
    FormDriver d;
    Edit& zins = d.feld("K_Zins");
    std::vector<std::string> gezeigt;
    zins.spiegel = [&](const std::u16string& t) { gezeigt.push_back(utf8(t)); };
    d.form().tippeErsetzend(zins, u"7,5");
    // "," became "." in the key filter; the widget saw every step.
    EXPECT_EQ(d.text("K_Zins"), "7.5");
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"", "7", "7.", "7.5"}));
    // The page computed as after the same keys typed by the driver.
    FormDriver vergleich;
    vergleich.setze("K_Zins", "7,5");
    EXPECT_EQ(d.form().modell(), vergleich.form().modell());
    EXPECT_EQ(d.text("K_Rate"), vergleich.text("K_Rate"));
}

} // namespace
} // namespace pv
