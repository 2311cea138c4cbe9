/*
 * These tests check the reading of saved calculation files. A sample calculation with something in
 * every part is written by rechnungsText, read back by liesRechnung and written again, and the
 * second text must equal the first to the byte. Changes that editors and mail programs make must
 * read the same: CRLF, a UTF-8 byte order mark, comment and blank lines. A table of damaged files
 * must each be refused, with a reason that quotes the file name and holds the expected parts of
 * the message.
 */
#include <gtest/gtest.h>

#include "form_driver.h"
#include "kredit_angebote.h"
#include "rechnung_lesen.h"
#include "rechnung_schreiben.h"

namespace pv {
namespace {

// A calculation with something in every part: a typed form, plan inputs of
// both plans, two offers with their own inputs.
Rechnung beispiel()
{
    // A fixed date keeps the form's dates, and so the written text, the same on each call. Because
    // of this, beispiel() can be called again at 747 and 750 and still compare equal.
    FormDriver d({2024, 2, 29});
    d.setze("K_Summe", "300000");
    // The value is typed with a comma, but the file holds K_Zins as "3.75", as the damaged cases
    // below expect.
    d.setze("K_Zins", "3,75");
    Rechnung r;
    r.seite = Blatt::Sparen;
    r.formular = d.form().stand();
    // Plan inputs are kept as the text that was typed and are not parsed: "2,5" comes back as
    // "2,5" at 756.
    r.plan.kredit.sonder.betrag = u"5000";
    r.plan.kredit.vergleichszeitraum = u"10";
    r.plan.sparen.inflation = u"2,5";
    // A with page "Kredit" as it stood, to be loaded back; C without (a file written by hand).
    Angebot a{'A', kreditDaten(d.form().Kredit),   u"2.00",
              {},  "Hausbank \u201EZentrum\u201C", kreditStand(d.form().stand())};
    // The offer's own inputs are written apart from its credit data, so a change here must survive
    // the round trip.
    a.eingaben.disagio = u"1";
    // C copies A's credit data but has no name and no page state, so the reader must accept an
    // offer with neither.
    Angebot c{'C', a.kredit, u"1.50", {}, "", {}};
    // Literal quote characters inside a value exercise the quoting of the writer and the reader.
    c.eingaben.sonder.bis = u"\"5\"";
    r.angebote = {a, c};
    return r;
}

TEST(RechnungLesen, GelesenWieGeschrieben)
{
    const std::string text = rechnungsText(beispiel());
    const Ergebnis<Rechnung> r = liesRechnung(text, "a.pennaventa");
    ASSERT_TRUE(r) << r.grund();
    // The central check: reading and writing again loses nothing and reorders nothing.
    EXPECT_EQ(rechnungsText(*r), text);
    EXPECT_EQ(r->seite, Blatt::Sparen);
    EXPECT_EQ(r->formular, beispiel().formular);
    ASSERT_EQ(r->angebote.size(), 2u);
    EXPECT_EQ(r->angebote[0].name, "Hausbank \u201EZentrum\u201C");
    EXPECT_EQ(r->angebote[0].formular, beispiel().angebote[0].formular);
    // An offer's page state holds the edits of page "Kredit" only.
    EXPECT_EQ(r->angebote[0].formular.felder.size(), 10u); // page "Kredit"'s edits, no other
    EXPECT_TRUE(r->angebote[1].formular.felder.empty());
    EXPECT_EQ(r->angebote[1].buchstabe, 'C');
    EXPECT_EQ(r->angebote[1].name, "");
    EXPECT_EQ(r->angebote[1].eingaben.sonder.bis, u"\"5\"");
    EXPECT_EQ(r->plan.sparen.inflation, u"2,5");
    EXPECT_TRUE(text.starts_with("Pennaventa-Rechnung 1\n"));
    EXPECT_TRUE(text.ends_with("\nende\n"));
}

// What an editor or a mail program may do to a whole file changes nothing.
TEST(RechnungLesen, NimmtZeilenendenUndKommentareHin)
{
    const std::string text = rechnungsText(beispiel());
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string kommentiert = text;
    kommentiert.insert(kommentiert.find('\n') + 1, "# Angebote der Hausbank\n\n");
    // The cases are CRLF endings, a byte order mark in front, a comment with a blank line after
    // the header, and extra blank lines at the end.
    for (const std::string& t : {crlf, "\xEF\xBB\xBF" + text, kommentiert, text + "\n\n"}) {
        const Ergebnis<Rechnung> r = liesRechnung(t, "a.pennaventa");
        ASSERT_TRUE(r) << r.grund();
        EXPECT_EQ(rechnungsText(*r), text);
    }
}

// This replaces the first occurrence only. If the pattern is missing, the expectation fails first,
// and replace then throws std::out_of_range, so a case built from a stale pattern cannot quietly
// pass.
std::string ersetzt(std::string text, const std::string& alt, const std::string& neu)
{
    const std::size_t stelle = text.find(alt);
    EXPECT_NE(stelle, std::string::npos) << alt;
    return text.replace(stelle, alt.size(), neu);
}

struct Kaputt {
    std::string inhalt;
    std::vector<std::string> meldung; // each part in the message
};

TEST(RechnungLesen, VerweigertJedeArtKaputterDatei)
{
    const std::string gut = rechnungsText(beispiel());
    // The written text ends in "\nende\n", so dropping 5 characters removes the end marker and
    // keeps the newline before it.
    const std::string ohneEnde = gut.substr(0, gut.size() - 5);
    // Each case breaks exactly one rule of the format: header and version, the end marker, text
    // encoding, size, unknown or repeated names, values a field cannot take, missing entries, the
    // offers' page state, and anything after the end.
    const Kaputt faelle[] = {
        {"", {"keine Pennaventa-Rechnung"}},
        {"Liebe Anna,\nanbei die Zahlen.\n", {"keine Pennaventa-Rechnung"}},
        {ersetzt(gut, "Pennaventa-Rechnung 1", "Pennaventa-Rechnung eins"), {"keine Pennaventa-Rechnung"}},
        {ersetzt(gut, "Pennaventa-Rechnung 1", "Pennaventa-Rechnung 0"), {"keine Pennaventa-Rechnung"}},
        {ersetzt(gut, "Pennaventa-Rechnung 1", "Pennaventa-Rechnung 2"), {"neueren Version", "Format 2)"}},
        {ohneEnde, {"unvollst\u00E4ndig", "nach Zeile 91 ab"}},
        {gut.substr(0, gut.size() / 2), {"unvollst\u00E4ndig", "bricht"}},
        {ersetzt(gut, "seite", std::string("se\0te", 5)), {"keine Textdatei"}},
        {ersetzt(gut, "K_Summe", "K_Summe\xFF"), {"keine Textdatei"}},
        {ersetzt(gut, "K_Summe", "K_Summe\xC0\x80"), {"keine Textdatei"}}, // an overlong form
        {gut + std::string(1024 * 1024, '#'), {"gr\u00F6\u00DFer als 1 MiB"}},
        {ersetzt(gut, "feld K_Summe", "feld K_Sume"), {"Zeile 3:", "'K_Sume'", "gibt es nicht"}},
        {ersetzt(gut, "wert Kreditsumme", "wert Kreditsume"), {"Zeile 30:", "'Kreditsume'"}},
        {ersetzt(gut, "plan Sondertilgung ", "plan Sondertilgungen "), {"Plan-Eingabe 'Sondertilgungen'"}},
        {ersetzt(gut, "angebot A plan Disagio", "angebot A plan Dynamik"), {"Plan-Eingabe 'Dynamik'"}},
        {ersetzt(gut, "angebot C name", "angebot E name"), {"Angebot 'E'"}},
        {ersetzt(gut, "angebot C K_Zins", "angebot C Zins"), {"Eintrag 'Zins'"}},
        {ersetzt(gut, "angebot C name \"\"", "angebot C name \"a\\u000Ab\""), {"Zeile 83:", "Steuerzeichen"}},
        {ersetzt(gut, "angebot C name \"\"", "angebot C name \"" + std::string(41, 'x') + "\""),
         {"l\u00E4nger als 40 Zeichen"}},
        {ersetzt(gut, "seite Sparen", "seite Sparbuch"), {"Seite 'Sparbuch'"}},
        {ersetzt(gut, "seite Sparen", "ansicht Sparen"), {"Zeile 2:", "ist unbekannt"}},
        {ersetzt(gut, "seite Sparen", "seite Info\nplanseite Info"), {"Zeile 3:", "Seite mit Plan 'Info'"}},
        {ersetzt(gut, "seite Sparen", "seite Info\nplanseite Rente\nplanseite Kredit"),
         {"'planseite' steht"}},
        {ersetzt(gut, "wert KreditJahre 10", "wert KreditJahre 65536"), {"'65536' kann KreditJahre nicht"}},
        {ersetzt(gut, "wert KreditJahre 10", "wert KreditJahre -1"), {"'-1' kann KreditJahre"}},
        {ersetzt(gut, "wert KreditJahre 10", "wert KreditJahre 1O"), {"KreditJahre nicht aufnehmen"}},
        {ersetzt(gut, "wert SparRate 00 00 00 00 00 00", "wert SparRate 00 00 00 00 00 01"),
         {"SparRate nicht"}},
        {ersetzt(gut, "wert SparRate 00 00 00 00 00 00", "wert SparRate 00 00 00 00 00"), {"SparRate nicht"}},
        {ersetzt(gut, "wert SparRate 00 00 00 00 00 00", "wert SparRate 1.5"), {"'1.5' kann SparRate"}},
        {ersetzt(gut, "feld K_Zins \"3.75\"", "feld K_Zins 3.75"), {"'3.75' kann K_Zins nicht"}},
        {ersetzt(gut, "feld K_Zins \"3.75\"", "feld K_Zins \"" + std::string(32768, '9') + "\""),
         {"kann K_Zins nicht"}},
        {ersetzt(gut, "feld K_Zins", "feld K_Summe"), {"'K_Summe' steht zweimal"}},
        {ersetzt(gut, "feld K_Zins \"3.75\"\n", ""), {"unvollst\u00E4ndig: das Feld K_Zins fehlt"}},
        {ersetzt(gut, "wert RenteKaufJahr 24\n", ""), {"der Wert RenteKaufJahr fehlt"}},
        {ersetzt(gut, "seite Sparen\n", ""), {"die Seite fehlt"}},
        {ersetzt(gut, "angebot C K_Rate", "# "), {"beim Angebot C K_Rate fehlt"}},
        // An offer's page "Kredit": only that page's edits and values, each once, all or none.
        {ersetzt(gut, "angebot A stand feld K_Zins", "angebot A stand feld S_Zins"), {"'stand feld S_Zins'"}},
        {ersetzt(gut, "angebot A stand wert KreditZins", "angebot A stand wert SparZins"),
         {"'stand wert SparZins'"}},
        {ersetzt(gut, "angebot A stand feld K_Zins", "angebot A stand feld K_Summe"),
         {"'K_Summe' steht zweimal"}},
        {ersetzt(gut, "angebot A stand wert KreditJahre 10", "angebot A stand wert KreditJahre x"),
         {"KreditJahre nicht aufnehmen"}},
        {ersetzt(gut, "angebot A stand feld K_Zins", "# "), {"beim Angebot A der Stand der Seite"}},
        {gut + "seite Kredit\n", {"Zeile 93:", "Nach \u201Eende\u201C"}},
        {gut + gut, {"Zeile 93:"}},
        {ersetzt(gut, "plan Inflation \"2,5\"\n", "plan Inflation \"2,5\"\nplan Inflation \"3\"\n"),
         {"'Inflation' steht zweimal"}},
    };
    for (const Kaputt& f : faelle) {
        // A name with a space and quotes checks that the reason quotes the file name unchanged
        // inside „…“.
        const Ergebnis<Rechnung> r = liesRechnung(f.inhalt, "/home/anna/Kredit \"neu\".pennaventa");
        // Only the first 200 characters are printed, since one case is larger than 1 MiB.
        ASSERT_FALSE(r) << f.inhalt.substr(0, 200);
        EXPECT_NE(r.grund().find("\u201E/home/anna/Kredit \"neu\".pennaventa\u201C"), std::string::npos)
            << r.grund();
        for (const std::string& teil : f.meldung)
            EXPECT_NE(r.grund().find(teil), std::string::npos) << r.grund() << "\n  lacks: " << teil;
    }
}

} // namespace
} // namespace pv
