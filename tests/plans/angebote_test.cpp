// The stored offers: a second press with nothing changed stores nothing, a
// fifth is refused as before, and names are taken as written or refused
// with their reason.
#include <gtest/gtest.h>

#include "angebote.h"

namespace pv::test {
namespace {

// Base loan that every case starts from; each test builds its own copy, so a change in one case
// never reaches another.
KreditDaten kredit()
{
    return {u"200000", u"3.5", u"1166.67", u"150000.00", 10, 0};
}

// Equality is judged on the figures alone: the repeat is refused with letter 0, and once A has a
// name the refusal quotes that name too.
TEST(Angebote, AnEqualOfferIsRefusedNamingTheStoredOne)
{
    Angebote a;
    KreditPlanEingaben e;
    e.zinsbindung = u"10";
    // ASSERT, since every later check assumes the first offer was stored under A.
    ASSERT_EQ(a.merken(kredit(), u"3.50", e).buchstabe, 'A');
    const Angebote::Gemerkt zweites = a.merken(kredit(), u"3.50", e);
    EXPECT_EQ(zweites.buchstabe, 0);
    EXPECT_EQ(zweites.meldung, "Kein Angebot gemerkt: Angebot A hat dieselben Angaben.");
    // An empty return means the name was taken.
    ASSERT_EQ(a.benennen("A", "Hausbank"), "");
    EXPECT_EQ(a.merken(kredit(), u"3.50", e).meldung,
              "Kein Angebot gemerkt: Angebot A \u201EHausbank\u201C hat dieselben Angaben.");
    // A refused offer adds nothing, so exactly one offer remains.
    EXPECT_EQ(a.liste().size(), 1u);
}

// Each change that shapes the loan makes another offer; the comparison
// period and the instalment asked about shape none of its figures.
TEST(Angebote, WhatMakesAnotherOffer)
{
    // aendere changes one input on the loan, the repayment text or the plan inputs; anderes says
    // whether that change must count as a new offer.
    struct Fall {
        const char* was;
        void (*aendere)(KreditDaten&, std::u16string&, KreditPlanEingaben&);
        bool anderes;
    };
    const Fall faelle[] = {
        {"Kreditsumme", [](KreditDaten& k, std::u16string&, KreditPlanEingaben&) { k.summe = u"200001"; },
         true},
        {"Zins", [](KreditDaten& k, std::u16string&, KreditPlanEingaben&) { k.zins = u"3.4"; }, true},
        {"Rate", [](KreditDaten& k, std::u16string&, KreditPlanEingaben&) { k.rate = u"1166.68"; }, true},
        {"Jahre", [](KreditDaten& k, std::u16string&, KreditPlanEingaben&) { k.jahre = 11; }, true},
        {"Tilgung", [](KreditDaten&, std::u16string& t, KreditPlanEingaben&) { t = u"3.6"; }, true},
        {"Sondertilgung",
         [](KreditDaten&, std::u16string&, KreditPlanEingaben& e) { e.sonder.betrag = u"5000"; }, true},
        {"SondertilgungBis",
         [](KreditDaten&, std::u16string&, KreditPlanEingaben& e) { e.sonder.bis = u"5"; }, true},
        {"Zinsbindung", [](KreditDaten&, std::u16string&, KreditPlanEingaben& e) { e.zinsbindung = u"15"; },
         true},
        {"Anschlusszins",
         [](KreditDaten&, std::u16string&, KreditPlanEingaben& e) { e.anschlusszins = u"5"; }, true},
        {"Anschlusstilgung",
         [](KreditDaten&, std::u16string&, KreditPlanEingaben& e) { e.anschlusstilgung = u"2"; }, true},
        {"Auszahlung",
         [](KreditDaten&, std::u16string&, KreditPlanEingaben& e) { e.auszahlung = u"01.2027"; }, true},
        {"Bearbeitungsgebuehr",
         [](KreditDaten&, std::u16string&, KreditPlanEingaben& e) { e.bearbeitungsgebuehr = u"500"; }, true},
        {"Disagio", [](KreditDaten&, std::u16string&, KreditPlanEingaben& e) { e.disagio = u"1"; }, true},
        {"Vergleichszeitraum",
         [](KreditDaten&, std::u16string&, KreditPlanEingaben& e) { e.vergleichszeitraum = u"5"; }, false},
        {"RateVorgabe", [](KreditDaten&, std::u16string&, KreditPlanEingaben& e) { e.rateVorgabe = u"900"; },
         false},
        {"LaufzeitVorgabe",
         [](KreditDaten&, std::u16string&, KreditPlanEingaben& e) { e.laufzeitVorgabe = u"300"; }, false},
    };
    // A fresh Angebote per case keeps the letters starting at A, so B always means the second
    // stored offer.
    for (const Fall& f : faelle) {
        Angebote a;
        KreditDaten k = kredit();
        std::u16string tilgung = u"3.50";
        KreditPlanEingaben e;
        ASSERT_EQ(a.merken(k, tilgung, e).buchstabe, 'A');
        f.aendere(k, tilgung, e);
        // A change that shapes the loan is stored as B; any other is refused with letter 0.
        EXPECT_EQ(a.merken(k, tilgung, e).buchstabe, f.anderes ? 'B' : 0) << f.was;
        // gleiches finds the stored offer equal to the current inputs: B after a real change,
        // still A after a change the comparison ignores.
        ASSERT_NE(a.gleiches(k, tilgung, e), nullptr) << f.was;
        EXPECT_EQ(a.gleiches(k, tilgung, e)->buchstabe, f.anderes ? 'B' : 'A') << f.was;
    }
}

TEST(Angebote, AFifthIsRefusedAsBeforeEvenWhenItEqualsOne)
{
    Angebote a;
    KreditPlanEingaben e;
    // Four different rates fill the letters A to D.
    for (const char16_t* zins : {u"3", u"4", u"5", u"6"}) {
        KreditDaten k = kredit();
        k.zins = zins;
        ASSERT_NE(a.merken(k, u"2", e).buchstabe, 0);
    }
    KreditDaten k = kredit();
    k.zins = u"3";
    // The full store is reported before equality is checked, although this rate equals A's.
    EXPECT_EQ(a.merken(k, u"2", e).meldung,
              "Es lassen sich h\u00F6chstens vier Angebote (A bis D) merken; entfernen Sie zuerst eines.");
    // One removed: its letter is free again, and an equal offer is still refused.
    ASSERT_EQ(a.entfernen("B"), "");
    // With room again, the equality check applies once more and names A.
    EXPECT_EQ(a.merken(k, u"2", e).meldung, "Kein Angebot gemerkt: Angebot A hat dieselben Angaben.");
    k.zins = u"7";
    // B is the only free letter, so the new offer takes it.
    EXPECT_EQ(a.merken(k, u"2", e).buchstabe, 'B');
}

TEST(Angebote, NamesAreTakenAsWrittenOrRefusedWithTheirReason)
{
    Angebote a;
    // Default plan inputs are enough here; only the name of A is tested.
    ASSERT_EQ(a.merken(kredit(), u"3.50", {}).buchstabe, 'A');
    struct Fall {
        std::string name;
        std::string meldung; // empty: taken
        std::string danach;  // the name stored afterwards
    };
    // The cases run in order on the same offer A, so after a refusal danach still shows the name
    // the case before left: leading blanks and a trailing no-break space are cut, more than 40
    // characters quote the first 40 with an ellipsis, and control characters are refused.
    const Fall faelle[] = {
        {"  Hausbank\u00A0", "", "Hausbank"},
        {"Sparkasse M\u00FCnchen \u2013 Angebot 2", "", "Sparkasse M\u00FCnchen \u2013 Angebot 2"},
        {std::string(40, 'x'), "", std::string(40, 'x')},
        {std::string(41, 'x'),
         "Der Name \u201E" + std::string(40, 'x') + "\u2026\u201C ist l\u00E4nger als 40 Zeichen.",
         std::string(40, 'x')},
        {"Bank\nZwei",
         "Der Name \u201EBank\nZwei\u201C enth\u00E4lt einen Zeilenumbruch oder ein Steuerzeichen.",
         std::string(40, 'x')},
        {"Tab\there",
         "Der Name \u201ETab\there\u201C enth\u00E4lt einen Zeilenumbruch oder ein Steuerzeichen.",
         std::string(40, 'x')},
        {"   ", "", ""}, // blanks alone take the name away
    };
    // The loop relies on that order; reordering the cases changes what danach must be.
    for (const Fall& f : faelle) {
        EXPECT_EQ(a.benennen("A", f.name), f.meldung) << f.name;
        EXPECT_EQ(a.angebot("A")->name, f.danach) << f.name;
    }
    // An unknown letter is refused with a message, and angebot gives nullptr for it and for a text
    // longer than one letter.
    EXPECT_EQ(a.benennen("B", "x"), "Es gibt kein Angebot \u201EB\u201C.");
    EXPECT_EQ(a.angebot("B"), nullptr);
    EXPECT_EQ(a.angebot("AB"), nullptr);
    // 40 characters counted as the window counts them: "€" is one, "𝄞" two.
    EXPECT_EQ(a.benennen("A", std::string(38, 'x') + "\U0001D11E"), "");
    EXPECT_NE(a.benennen("A", std::string(39, 'x') + "\U0001D11E"), "");
}

TEST(Angebote, BezeichnungNamesTheLetterAndTheName)
{
    // Without a name only the letter is shown; a name follows in German quotes.
    Angebot o;
    o.buchstabe = 'C';
    EXPECT_EQ(bezeichnung(o), "Angebot C");
    o.name = "Hausbank";
    EXPECT_EQ(bezeichnung(o), "Angebot C \u201EHausbank\u201C");
}

} // namespace
} // namespace pv::test
