// The inputs beside the form read numbers as Germans write them, or say in
// German what is wrong: never a silent 0, a rounded amount or a cut number.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "edit.h"
#include "eingabewert.h"

namespace pv {
namespace {

// The subject that starts every expected message, as in "Die Sondertilgung fehlt.".
constexpr const char* Sonder = "Die Sondertilgung";
constexpr const char* Monat = "Der Monat der Sondertilgung";

// With a value, the Ergebnis must hold an equal one and an empty grund(); without, it must be
// empty and grund() must match meldung exactly. T is deduced from both arguments, so calls passing
// std::nullopt or a bare int name T explicitly.
template <class T> void pruefe(const Ergebnis<T>& e, const std::optional<T>& wert, const char* meldung)
{
    if (wert) {
        // ASSERT stops this call before an empty Ergebnis is dereferenced, and prints its reason.
        ASSERT_TRUE(e) << e.grund();
        EXPECT_EQ(*e, *wert);
        EXPECT_EQ(e.grund(), "");
    } else {
        EXPECT_FALSE(e);
        EXPECT_EQ(e.grund(), meldung);
    }
}

TEST(Eingabewert, BetragInCent)
{
    struct Fall {
        const char* text;
        std::optional<std::int64_t> cent;
        // Empty by default, so rows that read give only the text and the cents.
        const char* meldung = "";
    };
    // "5.000" is 500000 cents because a lone point before three digits groups thousands; "1,500 €"
    // is 150000 as the lone comma groups too; "12,5" is 1250; "0.500" is 50 because a leading 0
    // starts no group; "5000,500" passes as only zeros follow the cent. Thirteen nines are the
    // largest value read here; fourteen digits are too big.
    const Fall faelle[] = {
        // As people write it.
        {"5.000", 500000},
        {"5.000,50", 500050},
        {"5000,50", 500050},
        {"5000.50", 500050},
        {"5 000 \u20AC", 500000},
        {"12,5", 1250},
        {"300.000 EUR", 30000000},
        {"\u20AC300,000", 30000000},
        {"1,500 \u20AC", 150000},
        {"2,000 EUR", 200000},
        {"1.234.567,89", 123456789},
        {"1,234,567.89", 123456789},
        {"Euro 250", 25000},
        {" 7 ", 700},
        {"0", 0},
        {"-0", 0},
        {"0.500", 50}, // a leading 0 is no thousand
        {"0,05", 5},
        {"5000,500", 500050}, // only zeros beyond the cent
        {"9999999999999", 999999999999900},
        // Wrong, and said so.
        {"", std::nullopt, "Die Sondertilgung fehlt."},
        {"   ", std::nullopt, "Die Sondertilgung fehlt."},
        {"abc", std::nullopt, "Die Sondertilgung \u201Eabc\u201C ist keine Zahl."},
        {"5.", std::nullopt, "Die Sondertilgung \u201E5.\u201C ist keine Zahl."},
        {"1e3", std::nullopt, "Die Sondertilgung \u201E1e3\u201C ist keine Zahl."},
        {"1.2.3", std::nullopt, "Die Sondertilgung \u201E1.2.3\u201C ist keine Zahl."},
        {"1.50,00", std::nullopt, "Die Sondertilgung \u201E1.50,00\u201C ist keine Zahl."},
        {"\u20AC", std::nullopt, "Die Sondertilgung \u201E\u20AC\u201C ist keine Zahl."},
        {"5 %", std::nullopt, "Die Sondertilgung \u201E5 %\u201C ist kein Betrag in Euro."},
        {"5 Jahre", std::nullopt, "Die Sondertilgung \u201E5 Jahre\u201C ist kein Betrag in Euro."},
        {"-5", std::nullopt, "Die Sondertilgung darf nicht negativ sein."},
        {"-1.000", std::nullopt, "Die Sondertilgung darf nicht negativ sein."},
        {"0,005", std::nullopt,
         "Die Sondertilgung \u201E0,005\u201C hat mehr als zwei Nachkommastellen: Betr\u00E4ge gelten auf "
         "den Cent."},
        {"1.000,005", std::nullopt,
         "Die Sondertilgung \u201E1.000,005\u201C hat mehr als zwei Nachkommastellen: Betr\u00E4ge gelten "
         "auf den "
         "Cent."},
        // Typed or pasted, read as a German reader reads it: two lines or two
        // cells are two values, blanks group thousands only.
        {"250 000", 25000000},
        {"250\u00A0000,50", 25000050},
        {"\n\n5000\r\n", 500000},
        {"5000\n300", std::nullopt,
         "Die Sondertilgung \u201E5000 300\u201C: Mehrere Werte \u2013 bitte nur eine Zahl."},
        {"5000\t300", std::nullopt,
         "Die Sondertilgung \u201E5000 300\u201C: Mehrere Werte \u2013 bitte nur eine Zahl."},
        {"5000 300", std::nullopt,
         "Die Sondertilgung \u201E5000 300\u201C: Leerzeichen trennen nur Dreiergruppen von Ziffern (wie in "
         "250 000)."},
        {"12 34", std::nullopt,
         "Die Sondertilgung \u201E12 34\u201C: Leerzeichen trennen nur Dreiergruppen von Ziffern (wie in "
         "250 000)."},
        {"e5", std::nullopt, "Die Sondertilgung \u201Ee5\u201C: Vor dem Exponenten fehlen Ziffern."},
        {"$F", std::nullopt, "Die Sondertilgung \u201E$F\u201C: Hexadezimale Zahlen gelten hier nicht."},
        {"03.2024", std::nullopt,
         "Die Sondertilgung \u201E03.2024\u201C: Ein Monat oder Datum ist kein Betrag."},
        {"05.05.2002", std::nullopt,
         "Die Sondertilgung \u201E05.05.2002\u201C: Ein Monat oder Datum ist kein Betrag."},
        {"12345678901234", std::nullopt, "Die Sondertilgung \u201E12345678901234\u201C ist zu gro\u00DF."},
        {"123456789012345678901", std::nullopt,
         "Die Sondertilgung \u201E123456789012345678901\u201C ist zu gro\u00DF."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // Line breaks and tabs between two numbers give "Mehrere Werte", with the text shown
        // joined by one blank; a typed blank that groups no three digits gets the grouping message
        // instead.
        pruefe(liesBetrag(utf16(f.text), Sonder), f.cent, f.meldung);
    }
}

TEST(Eingabewert, SatzGenauAlsDezimal)
{
    struct Fall {
        const char* text;
        // Empty marks a row that must be refused; stellen then stays 0 and is not checked.
        std::optional<std::int64_t> mantisse;
        int stellen = 0;
        const char* meldung = "";
    };
    // Rates keep their exact digits with trailing zeros dropped: "2,50" is 25 with 1 decimal, and
    // "1.000" is 1 with 0, since a rate's lone separator is its decimal point.
    const Fall faelle[] = {
        {"3,125 %", 3125, 3},
        {"3.125", 3125, 3},
        {"6 % p.a.", 6, 0},
        {"6,5 p.a.", 65, 1},
        {"2,50", 25, 1},
        {"0,000001", 1, 6},
        {"1.000", 1, 0}, // a rate's lone separator is its decimal point
        {"100 \u20AC", std::nullopt, 0, "Der Zins \u201E100 \u20AC\u201C ist kein Satz in Prozent."},
        {"1,1234567", std::nullopt, 0, "Der Zins \u201E1,1234567\u201C hat mehr als 6 Nachkommastellen."},
        {"-1", std::nullopt, 0, "Der Zins darf nicht negativ sein."},
        {"1234567", std::nullopt, 0, "Der Zins \u201E1234567\u201C ist zu gro\u00DF."},
        {"x %", std::nullopt, 0, "Der Zins \u201Ex %\u201C ist keine Zahl."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // With the defaults, "-1" is refused as negative and seven decimals as more than 6.
        const auto e = liesSatz(utf16(f.text), "Der Zins");
        if (f.mantisse) {
            ASSERT_TRUE(e) << e.grund();
            EXPECT_EQ(e->mantisse, *f.mantisse);
            EXPECT_EQ(e->stellen, f.stellen);
        } else {
            EXPECT_FALSE(e);
            EXPECT_EQ(e.grund(), f.meldung);
        }
    }
    // With 6 and true passed, "-0,5 %" reads as -5 with one decimal, where the default call
    // refuses any negative.
    const auto negativ = liesSatz(u"-0,5 %", "Der Zins", 6, true);
    ASSERT_TRUE(negativ);
    EXPECT_EQ(negativ->mantisse, -5);
    EXPECT_EQ(negativ->stellen, 1);
}

TEST(Eingabewert, GanzeZahlImBereich)
{
    // Every refused text in the loop gets this one message with the text in German quotes, whether
    // it is out of range, has decimals, a unit or letters; "5.000" is five thousand, outside 1 to
    // 12.
    const char* const falsch = "Der Monat der Sondertilgung muss eine ganze Zahl von 1 bis 12 sein, nicht ";
    struct Fall {
        const char* text;
        std::optional<int> wert;
    };
    const Fall faelle[] = {
        {"5", 5},    {" 05 ", 5},      {"12", 12},       {"1", 1},
        {"+3", 3},   {"5.0", {}},      {"5,5", {}},      {"5.", {}},
        {"13", {}},  {"0", {}},        {"-1", {}},       {"5.000", {}}, // five thousand, not five
        {"abc", {}}, {"5 \u20AC", {}}, {"3 Monate", {}}, {"99999999999", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // Held in a std::string so the c_str() pointer handed to pruefe stays valid for the whole
        // iteration.
        const std::string meldung = falsch + std::string("\u201E") + f.text + "\u201C.";
        pruefe(liesGanzeZahl(utf16(f.text), Monat, 1, 12), f.wert, meldung.c_str());
    }
    // A blank input says "fehlt" rather than giving the range message.
    pruefe<int>(liesGanzeZahl(u"  ", Monat, 1, 12), std::nullopt, "Der Monat der Sondertilgung fehlt.");
    // A term may carry its unit, only its own.
    pruefe<int>(liesGanzeZahl(u"3 Jahre", "Die Zinsbindung", 1, 40, Zeiteinheit::Jahre), 3, "");
    // With Zeiteinheit::Jahre the point still groups thousands: "1.000" is 1000, inside 1 to 4000.
    pruefe<int>(liesGanzeZahl(u"1.000", "Die Zinsbindung", 1, 4000, Zeiteinheit::Jahre), 1000, "");
    // A unit other than the one passed is refused with the plain range message.
    pruefe<int>(liesGanzeZahl(u"3 Monate", "Die Zinsbindung", 1, 40, Zeiteinheit::Jahre), std::nullopt,
                "Die Zinsbindung muss eine ganze Zahl von 1 bis 40 sein, nicht \u201E3 Monate\u201C.");
    pruefe<int>(liesGanzeZahl(u"6 Monate", "Die Pause", 1, 12, Zeiteinheit::Monate), 6, "");
}

// M.JJJJ, MM.JJJJ and MM/JJJJ read, with blanks around them; a month outside 1 to 12 or a year
// outside 1900 to 2199 gets its own message, and any other shape, such as a two-digit year, a
// comma or a trailing sign, gets the form message.
TEST(Eingabewert, MonatUndJahr)
{
    const char* const form =
        "Der Beginn muss ein Monat in der Form MM.JJJJ sein (zum Beispiel 03.2049), nicht \u201E";
    struct Fall {
        const char* text;
        std::optional<MonatJahr> wert;
        // A std::string because most expected messages are built by concatenation; its c_str()
        // lives as long as the row.
        std::string meldung = "";
    };
    const Fall faelle[] = {
        {"03.2025", MonatJahr{3, 2025}},
        {"3.2025", MonatJahr{3, 2025}},
        {" 12/2030 ", MonatJahr{12, 2030}},
        {"13.2025", {}, "Der Beginn \u201E13.2025\u201C: der Monat muss zwischen 1 und 12 liegen."},
        {"00.2025", {}, "Der Beginn \u201E00.2025\u201C: der Monat muss zwischen 1 und 12 liegen."},
        {"03.1899", {}, "Der Beginn \u201E03.1899\u201C: das Jahr muss zwischen 1900 und 2199 liegen."},
        {"03.25", {}, form + std::string("03.25\u201C.")},
        {"2025-03", {}, form + std::string("2025-03\u201C.")},
        {"3,2025", {}, form + std::string("3,2025\u201C.")},
        {"03.2025 \u20AC", {}, form + std::string("03.2025 \u20AC\u201C.")},
        {"", {}, "Der Beginn fehlt."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        pruefe(liesMonatJahr(utf16(f.text), "Der Beginn"), f.wert, f.meldung.c_str());
    }
}

} // namespace
} // namespace pv
