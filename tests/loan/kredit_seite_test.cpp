// The page as built: its edits from the stored description, the start
// state, the key handlers and the texts of results too long for a field.
#include <gtest/gtest.h>

#include <set>

#include "ergebnistext.h"
#include "kredit_schritte.h"
#include "long_double.h"
#include "parse.h"
#include "real6.h"
#include "test_helpers.h"

namespace pv::test {
namespace {

TEST(KreditSeite, JedesEditKommtAusSeinerZeileInTabReihenfolge)
{
    FormDriver d;
    const KreditBlatt& k = d.form().Kredit;
    const Edit* edits[] = {&k.K_Summe,  &k.K_Zins,         &k.K_Effektivzins,  &k.K_Tilgung,
                           &k.K_Rate,   &k.K_Gesamt_Jahre, &k.K_Gesamt_Monate, &k.K_Jahre,
                           &k.K_Monate, &k.K_Restschuld};
    const Seite& seite = KreditBlatt::seite();
    EXPECT_EQ(seite.name, "KreditBlatt");
    EXPECT_EQ(seite.caption, "Kredit");
    EXPECT_EQ(seite.schriftPx, 13);

    std::set<std::string_view> namen;
    int tab = 0, labels = 0;
    for (const Steuerelement& s : seite.controls) {
        EXPECT_TRUE(namen.insert(s.name).second) << s.name;
        if (s.art == Art::Label) {
            ++labels;
            EXPECT_EQ(s.tabOrder, -1) << s.name;
            continue;
        }
        ASSERT_EQ(s.art, Art::Edit);
        ASSERT_LT(tab, 10);
        EXPECT_EQ(s.tabOrder, tab) << s.name;
        EXPECT_EQ(&edits[tab]->beschreibung(), &s) << s.name;
        EXPECT_EQ(utf8(edits[tab]->text()), s.text) << s.name;
        ++tab;
    }
    EXPECT_EQ(tab, 10);
    EXPECT_EQ(labels, 18);
}

TEST(KreditSeite, NurDieEingabefelderHabenHandler)
{
    FormDriver d;
    const KreditBlatt& k = d.form().Kredit;
    for (const Edit* e : {&k.K_Summe, &k.K_Zins, &k.K_Tilgung, &k.K_Jahre, &k.K_Monate}) {
        EXPECT_TRUE(e->onChange && e->onKeyPress) << e->name();
        EXPECT_FALSE(e->onClick) << e->name();
    }
    EXPECT_FALSE(k.K_Rate.onChange);
    EXPECT_TRUE(k.K_Rate.onKeyPress && k.K_Rate.onClick);
    for (const Edit* e : {&k.K_Effektivzins, &k.K_Gesamt_Jahre, &k.K_Gesamt_Monate, &k.K_Restschuld}) {
        EXPECT_TRUE(e->readOnly()) << e->name();
        EXPECT_FALSE(e->onChange || e->onKeyPress || e->onClick) << e->name();
    }
}

// The default texts and the reset values agree: each result routine run on
// the start values writes exactly the text that is already there. (The
// amount from the instalment is not among them: 666.67 gives 100000.50.)
TEST(KreditSeite, StartwerteErgebenDieVorgabetexte)
{
    FormDriver d;
    KreditBlatt& k = d.form().Kredit;
    const auto bytes = [&] {
        return std::vector<std::string>{k.Kreditsumme.hex(), k.KreditZins.hex(), k.KreditTilgung.hex(),
                                        k.KreditRate.hex()};
    };
    const auto vorher = bytes();
    k.BerechneKreditEffektivzins();
    k.BerechneKreditRate();
    k.BerechneKreditLaufzeit();
    k.BerechneKreditRestschuld();
    for (const Steuerelement& s : KreditBlatt::seite().controls) {
        if (s.art == Art::Edit) {
            EXPECT_EQ(d.text(std::string(s.name)), s.text) << s.name;
        }
    }
    EXPECT_EQ(bytes(), vorher);
    EXPECT_EQ(k.KreditRate.hex(), "8A AE 47 E1 AA 26");
}

TEST(KreditTasten, DezimalfelderMerkenSichDenTextVorDerTaste)
{
    FormDriver d;
    d.setze("K_Zins", "7.5");
    EXPECT_EQ(utf8(d.form().kontext.Eingabetext), "7.");
    d.tippe("K_Zins", ",."); // the field already holds a point
    EXPECT_EQ(d.text("K_Zins"), "7.5");
    d.tippe("K_Jahre", "3"); // whole-number fields leave the copy alone
    EXPECT_EQ(utf8(d.form().kontext.Eingabetext), "7.5");
    d.tippe("K_Rate", "1"); // the instalment of 7.5 percent
    EXPECT_EQ(utf8(d.form().kontext.Eingabetext), "791.67");
}

TEST(KreditTasten, EnterBleibtEineTaste)
{
    FormDriver d;
    Edit& rate = d.feld("K_Rate");
    char16_t key = TasteEnter;
    d.form().taste(rate, key);
    EXPECT_EQ(key, TasteEnter);
    EXPECT_EQ(d.text("K_Summe"), "100000.50"); // and the instalment was taken over

    // Enter in the other fields is let through and does nothing.
    key = TasteEnter;
    d.form().taste(d.feld("K_Summe"), key);
    EXPECT_EQ(key, TasteEnter);
    EXPECT_EQ(d.text("K_Summe"), "100000.50");
}

TEST(KreditTasten, VerworfeneTastenAendernNichts)
{
    FormDriver d;
    for (const char* feld : {"K_Summe", "K_Zins", "K_Tilgung", "K_Rate", "K_Jahre", "K_Monate"}) {
        const std::string vorher = d.text(feld);
        d.tippe(feld, "a-+e \x03\x16\x18\x1a");
        EXPECT_EQ(d.text(feld), vorher) << feld;
    }
    d.tippe("K_Jahre", ".,");
    EXPECT_EQ(d.text("K_Jahre"), "10");
    EXPECT_TRUE(d.meldungen().empty());
}

// A confirmed instalment whose amount text stays as it is: no handler runs,
// so the typed, unrounded instalment stays in the model and in the field.
TEST(KreditKaskade, UnveraenderteSummeLaesstDieGetippteRateStehen)
{
    FormDriver d;
    d.setze("K_Tilgung", "0");
    d.setze("K_Zins", "0");
    d.setze("K_Rate", "123.456");
    d.klicke("K_Rate");
    EXPECT_EQ(d.text("K_Summe"), "0.00");
    EXPECT_EQ(d.text("K_Rate"), "0.00"); // the first take-over changed the amount
    d.setze("K_Rate", "123.456");
    d.klicke("K_Rate");
    EXPECT_EQ(d.text("K_Rate"), "123.456");
    EXPECT_EQ(d.form().Kredit.KreditRate, wert("123.456"));
}

TEST(KreditKaskade, MonatsgrenzeSchreibtElfUndRechnetMitElf)
{
    FormDriver d;
    d.setze("K_Monate", "99");
    EXPECT_EQ(d.text("K_Monate"), "11");
    EXPECT_EQ(d.form().Kredit.KreditMonate, 11);
    EXPECT_EQ(d.text("K_Restschuld"), "69265.95");
    EXPECT_TRUE(d.meldungen().empty());
}

TEST(Ergebnistext, SchneidetNurNachkommastellenAb)
{
    EXPECT_EQ(utf8(ergebnistext(Extended(21474836) + test::ext(0.47L), 10)), "21474836.4");
    EXPECT_EQ(utf8(ergebnistext(Extended(1500000000) / Extended(150), 10)), "10000000.0");
    EXPECT_EQ(utf8(ergebnistext(Extended(666), 10)), "666.00");
    EXPECT_EQ(utf8(ergebnistext(test::ext(1e14L), 15)), "100000000000000");
    // One integer digit more than the field holds: all of them stay.
    EXPECT_EQ(utf8(ergebnistext(test::ext(1e15L), 15)), "1000000000000000");
    EXPECT_EQ(utf8(ergebnistext(test::ext(2.5e37L), 15)), " 2.5E+0037");
}

// Half a cent at 1000 percent: the instalment rounds to 0.00 and after six
// years the debt has grown to about 4.5e16, which keeps all 17 digits.
TEST(Ergebnistext, GrosseRestschuldBehaeltAlleStellen)
{
    FormDriver d;
    d.setze("K_Summe", "0.005");
    d.setze("K_Zins", "1000");
    d.setze("K_Jahre", "6");
    EXPECT_EQ(d.text("K_Rate"), "0.00");
    const std::string r = d.text("K_Restschuld");
    EXPECT_EQ(r.size(), 17u) << r;
    // The stored 1 + rate/1200 carries 40 bits into the 72nd power: only
    // about ten digits are the true value's.
    EXPECT_EQ(r.substr(0, 10), "4491106027") << r;
    EXPECT_TRUE(d.meldungen().empty());
}

} // namespace
} // namespace pv::test
