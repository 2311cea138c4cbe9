// Pastes into numeric fields: a clean text goes in as it is, a number as
// people write it is read for the field it lands in, anything else is
// refused with the reason the user is told. Never a cut or a silent guess.
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "deutsche_zahl.h"
#include "edit.h"
#include "einfuegen.h"
#include "form_driver.h"

namespace pv {
namespace {

constexpr auto Ganz = Zahlenart::Ganzzahl;
constexpr auto Dez = Zahlenart::Dezimal;
constexpr std::nullopt_t Abgelehnt = std::nullopt;

struct Fall {
    const char* eingefuegt;
    std::optional<const char*> ergebnis; // nullopt: refused
    Feldsinn sinn = Feldsinn::Betrag;
    Zahlenart art = Dez;
    std::size_t grenze = 10;     // Kreditsumme's limit, the field empty or all selected
    const char* grund = nullptr; // the reason of a refusal, where it matters
};

std::ostream& operator<<(std::ostream& os, const Fall& f)
{
    return os << '"' << f.eingefuegt << '"';
}

class Einfuegen : public testing::TestWithParam<Fall> {};

TEST_P(Einfuegen, FeldDanach)
{
    const Fall& f = GetParam();
    const Einfuegung e = einfuegung(utf16(f.eingefuegt), {f.art, f.sinn, f.grenze, 0});
    if (!f.ergebnis) {
        EXPECT_FALSE(e.text.has_value()) << utf8(*e.text);
        EXPECT_FALSE(e.grund.empty()); // a refusal always says why
        if (f.grund) {
            EXPECT_EQ(e.grund, f.grund);
        }
    } else {
        ASSERT_TRUE(e.text.has_value()) << e.grund;
        EXPECT_EQ(utf8(*e.text), *f.ergebnis);
        EXPECT_EQ(e.grund, "");
    }
}

// Fields as the pages have them.
constexpr Fall summe(const char* t, std::optional<const char*> e)
{
    return {t, e, Feldsinn::Betrag, Dez, 10};
}
constexpr Fall zins(const char* t, std::optional<const char*> e)
{
    return {t, e, Feldsinn::Satz, Dez, 5};
}
constexpr Fall jahre(const char* t, std::optional<const char*> e)
{
    return {t, e, Feldsinn::Jahre, Ganz, 2};
}
constexpr Fall monate(const char* t, std::optional<const char*> e)
{
    return {t, e, Feldsinn::Monate, Ganz, 2};
}
constexpr Fall datum(const char* t, std::optional<const char*> e)
{
    return {t, e, Feldsinn::Datumsteil, Ganz, 2};
}

// clang-format off
// What people paste, and what they mean by it.
INSTANTIATE_TEST_SUITE_P(WieGemeint, Einfuegen, testing::Values(
    summe("300.000 EUR", "300000"),
    summe("€300,000", "300000"),
    summe("1,500 €", "1500"),
    summe("2,000 EUR", "2000"),
    summe("300.000", "300000"),           // parses as 300, but no one pastes three decimals of a Euro
    summe("-2.000", "-2000"),
    summe("+1.500", "+1500"),
    zins("3,125 %", "3.125"),
    zins("3.125", "3.125"),
    Fall{"98,765", "98.765", Feldsinn::Satz, Dez, 6},        // R_Kaufkurs
    Fall{"98.765", "98765", Feldsinn::Betrag, Dez, 10},      // R_Kaufpreis
    Fall{"0.500", "0.500", Feldsinn::Betrag, Dez, 8},        // S_Rate: a leading 0 is no thousand
    summe("1.5", "1.5"),
    summe("12.345.678", "12345678"),
    summe("300.000,50", "300000.50"),
    summe("1234.5", "1234.5"),             // four digits before the point: a decimal point
    Fall{"1,500", "1.500", Feldsinn::Zahl, Dez, 10}));       // a plain number keeps the decimal comma

// Refused, with the reason the field shows.
INSTANTIATE_TEST_SUITE_P(Abgelehnt, Einfuegen, testing::Values(
    Fall{"1234567", Abgelehnt, Feldsinn::Satz, Dez, 5, "Zu lang f\u00FCr dieses Feld (h\u00F6chstens 5 Zeichen)"},
    summe("12345678901", Abgelehnt),
    jahre("123", Abgelehnt),
    monate("+100", Abgelehnt),
    datum("2031", Abgelehnt),              // not 20 (2020): a date in the past
    Fall{"5 %", Abgelehnt, Feldsinn::Betrag, Dez, 10,
         "Falsche Einheit \u201E%\u201C: dieses Feld nimmt einen Betrag in Euro"},
    Fall{"100 €", Abgelehnt, Feldsinn::Satz, Dez, 5,
         "Falsche Einheit \u201E\u20AC\u201C: dieses Feld nimmt einen Satz in Prozent"},
    zins("2 p.a.", "2"),
    jahre("3 Monate", Abgelehnt),          // months are no years
    monate("3 Jahre", Abgelehnt),
    datum("5 Jahre", Abgelehnt),
    datum("5 €", Abgelehnt),
    summe("12 Jahre", Abgelehnt),
    Fall{"abc", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Keine Zahl"},
    Fall{"2,5", Abgelehnt, Feldsinn::Monate, Ganz, 2, "Keine ganze Zahl"},
    jahre("1.000", Abgelehnt),             // a thousand years do not fit
    summe("12abc", Abgelehnt),
    summe("1.2.3", Abgelehnt),
    summe("1,23,4", Abgelehnt),
    summe("1500 USD", Abgelehnt),
    summe("€ 1500 €", Abgelehnt)));        // one unit only

INSTANTIATE_TEST_SUITE_P(Tabelle, Einfuegen, testing::Values(
    summe("1500.00 €", "1500.00"),
    summe("1.500,00 €", "1500.00"),
    summe("1,500.00", "1500.00"),
    summe("EUR 250.000,00", "250000.00"),
    summe("EUR 250.000", "250000"),
    summe("2,5", "2.5"),
    summe("1.234", "1234"),
    summe("-5000", "-5000"),
    summe("1e3", "1e3"),
    summe(" 7", " 7"),                    // leading blanks parse: kept as they are
    jahre("12 Jahre", "12")));

INSTANTIATE_TEST_SUITE_P(Einheiten, Einfuegen, testing::Values(
    summe("1500 EUR", "1500"),
    summe("1500 eur", "1500"),
    summe("1500 Euro", "1500"),
    summe("EURO 1500", "1500"),
    summe("€1500", "1500"),
    summe("1500€", "1500"),
    zins("6,5 %", "6.5"),
    zins("6,5%", "6.5"),
    zins("6.5 % p.a.", "6.5"),
    zins("6,5 % P.A.", "6.5"),
    zins("6,5 p.a.", "6.5"),
    summe("\u00A0 1500,00 €\t", "1500.00"),   // blanks of every kind at both ends
    jahre("1 Jahr", "1"),
    monate("11 Monate", "11"),
    monate("1 monat", "1"),
    jahre("Jahre 5", "5"),
    Fall{"12 Jahre", Abgelehnt, Feldsinn::Zahl, Ganz, 10}));

INSTANTIATE_TEST_SUITE_P(Gruppen, Einfuegen, testing::Values(
    summe("1.234.567", "1234567"),
    summe("1,234,567", "1234567"),
    summe("1.234.567,89", "1234567.89"),
    summe("1,234,567.89", "1234567.89"),
    summe("1 500,00", "1500.00"),
    summe("1\u00A0500,00", "1500.00"),
    summe("1\u202F500.5", "1500.5"),
    summe("1'500.50", "1500.50"),
    summe("1'500'000", "1500000"),
    summe("1.50,00", Abgelehnt),              // a group of two digits
    summe("1.5000,00", Abgelehnt),            // a group of four
    summe("1.500.00,5", Abgelehnt),
    summe("1,5.00,5", Abgelehnt),             // the decimal separator twice
    summe("1.500,00.5", Abgelehnt),
    summe("1,500.000.0", Abgelehnt),
    summe(",5", ".5"),
    summe("1 ,5", Abgelehnt),                 // a blank not between digits
    summe("1  500", Abgelehnt)));

INSTANTIATE_TEST_SUITE_P(VorzeichenUndExponenten, Einfuegen, testing::Values(
    summe("-1.500,00 €", "-1500.00"),
    summe("+2,5", "+2.5"),
    summe("- 5", Abgelehnt),
    summe("-", Abgelehnt),
    summe("1,5e3", "1.5e3"),
    zins("1,5E-2 %", Abgelehnt),             // "1.5E-2" has six characters
    Fall{"1,5E-2 %", "1.5E-2", Feldsinn::Satz, Dez, 6},
    summe("1e", Abgelehnt),
    summe("1e5000", "1e5000"),                // too large: the change handler reports it, as ever
    summe("1,5e5000", "1.5e5000")));

INSTANTIATE_TEST_SUITE_P(Ganzzahlfelder, Einfuegen, testing::Values(
    datum("-1", "-1"),                        // clean: the field clamps it, as it always has
    jahre("12", "12"),
    jahre(" 12", "12"),                      // too long with its blank, which the reading drops
    jahre("1.000", Abgelehnt),
    Fall{"1.000", "1000", Feldsinn::Jahre, Ganz, 5},       // with room for it, a thousand it is
    Fall{"1.000.000", "1000000", Feldsinn::Zahl, Ganz, 7},
    datum("3 ", "3"),
    datum("x", Abgelehnt)));

INSTANTIATE_TEST_SUITE_P(Laenge, Einfuegen, testing::Values(
    summe("", ""),
    Fall{"", "", Feldsinn::Jahre, Ganz, 0},
    summe("12345678901234", Abgelehnt),       // never cut to ten digits
    summe("1234.5678901", Abgelehnt),
    Fall{"1500.00 €", Abgelehnt, Feldsinn::Betrag, Dez, 5},    // read, but too long
    Fall{"1.500,00 €", "1500.00", Feldsinn::Betrag, Dez, 7},
    Fall{"1.500,00 €", Abgelehnt, Feldsinn::Betrag, Dez, 6},
    Fall{"EUR 250.000,00", "250000.00", Feldsinn::Betrag, Dez, 9},
    Fall{"1500,00", "1500.00", Feldsinn::Betrag, Dez, 0},      // no limit
    zins("1.234,56 %", Abgelehnt),            // not "1.234": that would be a wrong rate
    zins("1234.5", Abgelehnt),
    Fall{"12\xF0\x9F\x98\x80", Abgelehnt, Feldsinn::Betrag, Dez, 3})); // never "12" and half a character
// What a paste of a table's cells, two lines, a month or a stray blank used
// to become silently: now the number a German reader reads, or the reason.
INSTANTIATE_TEST_SUITE_P(EineZahlOderDerGrund, Einfuegen, testing::Values(
    Fall{"250000\t3,5", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Mehrere Werte \u2013 bitte nur eine Zahl"},
    Fall{"5000\n300", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Mehrere Werte \u2013 bitte nur eine Zahl"},
    Fall{"12 34", Abgelehnt, Feldsinn::Betrag, Dez, 10,
         "Leerzeichen trennen nur Dreiergruppen von Ziffern (wie in 250 000)"},
    Fall{"1 5", Abgelehnt, Feldsinn::Satz, Dez, 5,
         "Leerzeichen trennen nur Dreiergruppen von Ziffern (wie in 250 000)"},
    summe("1 5000", Abgelehnt),
    summe("1'50", Abgelehnt),
    summe("1,500 000", Abgelehnt),            // blanks in the decimals
    summe("250 000", "250000"),
    summe("250\u202F000", "250000"),
    summe("1 250 000,50", "1250000.50"),
    Fall{"\n250000", "250000", Feldsinn::Betrag, Dez, 10},
    Fall{" \t ", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Nichts zum Einf\u00FCgen: nur Leerzeichen"},
    Fall{"\n", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Nichts zum Einf\u00FCgen: nur Leerzeichen"},
    Fall{"e5", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Vor dem Exponenten fehlen Ziffern"},
    Fall{"-E5", Abgelehnt, Feldsinn::Satz, Dez, 5, "Vor dem Exponenten fehlen Ziffern"},
    Fall{".e5", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Vor dem Exponenten fehlen Ziffern"},
    Fall{"03.2024", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Ein Monat oder Datum ist kein Betrag"},
    Fall{"3/2024", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Ein Monat oder Datum ist kein Betrag"},
    Fall{"05.05.2002", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Ein Monat oder Datum ist kein Betrag"},
    summe("3.2", "3.2"),                      // no year: an amount
    summe("13.2024", Abgelehnt),              // no month, but four decimals of a Euro
    Fall{"$F", Abgelehnt, Feldsinn::Monate, Ganz, 2, "Hexadezimale Zahlen gelten hier nicht"},
    Fall{"$A", Abgelehnt, Feldsinn::Jahre, Ganz, 2, "Hexadezimale Zahlen gelten hier nicht"},
    Fall{"1234.567", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Zu viele Nachkommastellen f\u00FCr einen Betrag"},
    Fall{"0,005", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Zu viele Nachkommastellen f\u00FCr einen Betrag"},
    Fall{"15e-3", Abgelehnt, Feldsinn::Betrag, Dez, 10, "Zu viele Nachkommastellen f\u00FCr einen Betrag"},
    summe("1.2345e3", "1.2345e3"),            // 1234.5
    summe("1500e-3", "1500e-3"),              // 1.5
    summe("12,50", "12.50"),
    Fall{"3,1234", "3.1234", Feldsinn::Satz, Dez, 6}));   // a rate keeps its decimals
// clang-format on

TEST(EinfuegenWasBleibt, DerRestDesFeldesZaehltZurGrenze)
{
    // Pasted at the caret beside three characters that stay: two fit a field of five.
    EXPECT_EQ(einfuegung(u"12", {Dez, Feldsinn::Satz, 5, 3}).text, u"12");
    const Einfuegung zuviel = einfuegung(u"123", {Dez, Feldsinn::Satz, 5, 3});
    EXPECT_FALSE(zuviel.text);
    EXPECT_EQ(zuviel.grund, "Zu lang f\u00FCr dieses Feld (h\u00F6chstens 5 Zeichen)");
    // A full field takes nothing but an empty paste.
    EXPECT_FALSE(einfuegung(u"1", {Dez, Feldsinn::Betrag, 10, 10}).text);
    EXPECT_EQ(einfuegung(u"", {Dez, Feldsinn::Betrag, 10, 10}).text, u"");
}

TEST(EinfuegenZeile, EineZeileMitEinerZahl)
{
    const Einfuegung zwei = einfuegung(u"1.500 €\r\n2.000 €", {Dez, Feldsinn::Betrag, 10, 0});
    EXPECT_FALSE(zwei.text);
    EXPECT_EQ(zwei.grund, "Mehrere Werte \u2013 bitte nur eine Zahl");
    // Empty lines before the number and a line break after it (a copied
    // cell) do not count.
    EXPECT_EQ(einfuegung(u"\n7", {Dez, Feldsinn::Betrag, 10, 0}).text, u"7");
    EXPECT_EQ(einfuegung(u"\r\n \n7\r\n", {Dez, Feldsinn::Betrag, 10, 0}).text, u"7");
}

TEST(EinfuegenParse, SauberHeisstGanzGelesen)
{
    EXPECT_TRUE(parstSauber(u"1.5", Zahlenart::Dezimal));
    EXPECT_FALSE(parstSauber(u"1.5", Zahlenart::Ganzzahl));
    EXPECT_FALSE(parstSauber(u"", Zahlenart::Dezimal));
    EXPECT_FALSE(parstSauber(u"12.", Zahlenart::Dezimal));
    EXPECT_TRUE(parstSauber(u"1e99999", Zahlenart::Dezimal));
}

TEST(DeutscheZahl, EinzelnerTrennerNurMitDreiZiffernDahinter)
{
    for (const char16_t* ja : {u"300.000", u"1,500", u"-2.000", u"+999,999", u"1.000"})
        EXPECT_TRUE(einzelnerTrenner(ja)) << utf8(ja);
    for (const char16_t* nein : {u"0.500", u"1.5", u"1000.000", u"12.345.678", u"300.000,50", u"1.5000",
                                 u".500", u"1.50", u"1 500", u"1e3.000"})
        EXPECT_FALSE(einzelnerTrenner(nein)) << utf8(nein);
}

// Every input field of every page knows what it stands for, and the row
// agrees with its parse: what a paste reads depends on it.
TEST(EinfuegenFelder, JedesEingabefeldHatSeinenSinn)
{
    FormDriver d;
    const std::map<std::string, Feldsinn> erwartet = {
        {"K_Summe", Feldsinn::Betrag},        {"K_Rate", Feldsinn::Betrag},
        {"S_Startkapital", Feldsinn::Betrag}, {"S_Rate", Feldsinn::Betrag},
        {"S_Endkapital", Feldsinn::Betrag},   {"R_Nominalwert", Feldsinn::Betrag},
        {"R_Kaufpreis", Feldsinn::Betrag},    {"K_Zins", Feldsinn::Satz},
        {"K_Tilgung", Feldsinn::Satz},        {"S_Zins", Feldsinn::Satz},
        {"R_Nominalzins", Feldsinn::Satz},    {"R_Kaufkurs", Feldsinn::Satz},
        {"K_Jahre", Feldsinn::Jahre},         {"S_Jahre", Feldsinn::Jahre},
        {"K_Monate", Feldsinn::Monate},       {"S_Monate", Feldsinn::Monate},
        {"R_tt1", Feldsinn::Datumsteil},      {"R_mm1", Feldsinn::Datumsteil},
        {"R_jj1", Feldsinn::Datumsteil},      {"R_tt2", Feldsinn::Datumsteil},
        {"R_mm2", Feldsinn::Datumsteil},      {"R_jj2", Feldsinn::Datumsteil}};
    std::size_t eingaben = 0;
    for (const Feld& f : d.form().feldzeilen()) {
        if (f.art == Feldart::Ergebnis)
            continue;
        ++eingaben;
        const std::string name(f.edit->name());
        ASSERT_TRUE(erwartet.count(name)) << name;
        EXPECT_EQ(f.sinn, erwartet.at(name)) << name;
        EXPECT_EQ(f.edit->sinn, f.sinn) << name;
    }
    EXPECT_EQ(eingaben, erwartet.size());
}

// The edit's own paste decision: its limit, what stays of its text, and a
// read-only field that takes nothing and says nothing.
TEST(EinfuegenFelder, DasEditEntscheidetMitSeinerGrenze)
{
    FormDriver d;
    Edit& tilgung = d.feld("K_Tilgung");
    EXPECT_EQ(tilgung.einfuegung(u"1234567", tilgung.text().size()).grund,
              "Zu lang f\u00FCr dieses Feld (h\u00F6chstens 5 Zeichen)");
    EXPECT_EQ(tilgung.einfuegung(u"3,125 %", tilgung.text().size()).text, u"3.125");
    EXPECT_FALSE(tilgung.einfuegung(u"3,125 %", 0).text); // beside "2.00" there is no room
    const Einfuegung ergebnis = d.feld("K_Effektivzins").einfuegung(u"5", 0);
    EXPECT_FALSE(ergebnis.text);
    EXPECT_EQ(ergebnis.grund, "");

    d.einfuegenWieFenster("K_Summe", "300.000 EUR");
    EXPECT_EQ(d.text("K_Summe"), "300000");
    d.einfuegenWieFenster("K_Summe", "5 %");
    EXPECT_EQ(d.text("K_Summe"), "300000");
    d.einfuegenWieFenster("R_jj1", "2031");
    EXPECT_EQ(d.text("R_jj1"), "02");
}

} // namespace
} // namespace pv
