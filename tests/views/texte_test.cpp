// The words of the F1 help, the command line and the save dialogs, read
// without a display.
#include <gtest/gtest.h>

#include "befehlszeile_texte.h"
#include "fenster_texte.h"
#include "hilfe_text.h"

namespace pv::test {
namespace {

TEST(Hilfe, NamesThePlansAndHowToKeepThem)
{
    // Each word is searched for as a plain substring of the whole HTML, so it passes wherever in
    // the text it stands.
    const std::string h = hilfeHtml();
    for (const char* wort :
         {"F9", "Tilgungsplan\u2026", "Umschalt+F10", "Exportieren\u2026",
          "Jahres\u00FCbersicht exportieren\u2026", "Drucken\u2026", "Als PDF\u2026", "Strg+Umschalt+C"})
        EXPECT_NE(h.find(wort), std::string::npos) << wort;
}

TEST(Hilfe, AboutNamesBothVersionsAndThePlans)
{
    // The head wraps name and version in bold; the body must carry the program's version, the Qt
    // version with its licence, the plan key and both output formats.
    EXPECT_EQ(ueberKopf("2.0"), "<b>Pennaventa 2.0</b>");
    const std::string t = ueberText("2.0", "6.4.2");
    for (const char* wort : {"Version 2.0<br>", "Qt 6.4.2 (LGPL-3.0)", "F9", "CSV", "PDF", "Lizenz"})
        EXPECT_NE(t.find(wort), std::string::npos) << wort;
}

TEST(Befehlszeile, SaysWhatWasWrongAndHowToCall)
{
    // One positional argument and no toolkit options; the call error and help text below are
    // derived from these fields.
    const ProgramInfo info{.name = "pennaventa-replay",
                           .usage = "pennaventa-replay DATEI",
                           .description = "Spielt ein Szenario ab.",
                           .maxPositional = 1,
                           .positionalHelp = "DATEI  das Szenario",
                           .qtOptions = false};
    // fehlenderWert and optionsFehler take the option from between single quotes in Qt's English
    // message; without quotes, as after --style, only the general wording is left, and a message
    // of unknown shape becomes the sentence that the command line cannot be read.
    const struct {
        std::string gesagt, erwartet;
    } faelle[] = {
        {unbekannteOption("x"), "unbekannte Option \u201Ex\u201C."},
        {fehlenderWert("Missing value after '-platform'."),
         "der Option \u201E-platform\u201C fehlt ihr Wert."},
        {fehlenderWert("Missing value after --style."), "einer Option fehlt ihr Wert."},
        // Qt's parser in English, said in German.
        {optionsFehler("Unexpected value after '--help'."),
         "die Option \u201E--help\u201C nimmt keinen Wert."},
        {optionsFehler("Missing value after '-style'."), "der Option \u201E-style\u201C fehlt ihr Wert."},
        {optionsFehler("Unknown option 'x'."), "unbekannte Option \u201Ex\u201C."},
        {optionsFehler("Something new."), "die Befehlszeile l\u00E4sst sich nicht lesen."},
        {aufrufFehler(info, ZuVieleArgumente),
         "pennaventa-replay: zu viele Argumente.\nAufruf: pennaventa-replay DATEI\n"
         "Mehr mit: pennaventa-replay --help\n"},
        {keineAnzeige("pennaventa"), "pennaventa: Keine Anzeige erreichbar (DISPLAY oder WAYLAND_DISPLAY "
                                     "pr\u00FCfen, oder -platform offscreen angeben).\n"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f.gesagt, f.erwartet);

    const std::string hilfe = befehlszeilenHilfe(info);
    // The help starts with the usage line and then the description, up to the first blank line.
    EXPECT_EQ(hilfe.substr(0, hilfe.find("\n\n")),
              "Aufruf: pennaventa-replay DATEI\nSpielt ein Szenario ab.");
    EXPECT_NE(hilfe.find("Argumente:\n  DATEI  das Szenario\n"), std::string::npos) << hilfe;
    // With qtOptions false the help may not mention Qt at all; switched on, the toolkit's
    // -platform option is listed.
    EXPECT_EQ(hilfe.find("Qt"), std::string::npos) << "no toolkit options where it takes none";
    ProgramInfo mitQt = info;
    mitQt.qtOptions = true;
    EXPECT_NE(befehlszeilenHilfe(mitQt).find("-platform"), std::string::npos);
}

TEST(Speichern, SuggestsTheTitleOfThePlanInSmallLetters)
{
    // The name is derived from the sheet and the output kind: CSV for the plan and the yearly
    // table, PDF for the Pdf output.
    EXPECT_EQ(fenstertext::dateiVorschlag(Blatt::Kredit, fenstertext::Ausgabe::Plan), "tilgungsplan.csv");
    EXPECT_EQ(fenstertext::dateiVorschlag(Blatt::Sparen, fenstertext::Ausgabe::Jahre), "sparplan-jahre.csv");
    EXPECT_EQ(fenstertext::dateiVorschlag(Blatt::Rente, fenstertext::Ausgabe::Pdf), "zahlungsplan.pdf");
}

} // namespace
} // namespace pv::test
