/*
 * Builds the German texts of the command line: the window program's description, the help, the
 * three-line wrong-call message, and German readings of the option parser's English complaints.
 * Those complaints are recognised by their leading words and by the option named between single
 * quotes.
 */
#include "befehlszeile_texte.h"

#include <optional>

#include "quote.h"

namespace pv {

ProgramInfo fensterProgramm()
{
    return ProgramInfo{.name = "pennaventa",
                       .usage = "pennaventa [Optionen] [DATEI]",
                       .description = "Pennaventa 2.0: Kredit, Sparplan und festverzinsliche Wertpapiere\n"
                                      "berechnen. Ohne Optionen \u00F6ffnet sich das Fenster.",
                       .maxPositional = 1,
                       .positionalHelp =
                           "DATEI          Eine gespeicherte Rechnung (.pennaventa), die sich \u00F6ffnet.",
                       .qtOptions = true};
}

std::string befehlszeilenHilfe(const ProgramInfo& info)
{
    std::string text = "Aufruf: " + info.usage + "\n" + info.description + "\n\n";
    // A program without positional arguments gets no Argumente section at all.
    if (!info.positionalHelp.empty())
        text += "Argumente:\n  " + info.positionalHelp + "\n\n";
    text += "Optionen:\n"
            "  -h, --help     Zeigt diese Hilfe an und beendet das Programm.\n"
            "  -v, --version  Zeigt die Version an und beendet das Programm.\n";
    // The help mentions Qt's options only when the program passes them on.
    if (info.qtOptions)
        text += "\nDie Optionen von Qt (etwa -platform, -style, -display) gelten wie bei\n"
                "jedem Qt-Programm.\n";
    return text;
}

std::string aufrufFehler(const ProgramInfo& info, std::string_view problem)
{
    return info.name + ": " + std::string(problem) + "\nAufruf: " + info.usage + "\nMehr mit: " + info.name +
           " --help\n";
}

std::string unbekannteOption(std::string_view name)
{
    return "unbekannte Option " + inAnfuehrung(name) + ".";
}

namespace {

// The option a parser's text names between single quotes, if any.
std::optional<std::string_view> genannteOption(std::string_view parserText)
{
    // Taking the first and the last quote keeps a name that itself contains a quote whole; with
    // one quote, bis equals von and no option is named. Example: "Missing value after '--x'."
    // gives "--x".
    const std::size_t von = parserText.find('\''), bis = parserText.rfind('\'');
    if (von == std::string_view::npos || bis <= von)
        return std::nullopt;
    return parserText.substr(von + 1, bis - von - 1);
}

bool beginntMit(std::string_view text, std::string_view anfang)
{
    // substr clamps to the text's length, so a text shorter than anfang simply compares unequal.
    return text.substr(0, anfang.size()) == anfang;
}

} // namespace

std::string fehlenderWert(std::string_view parserText)
{
    const auto option = genannteOption(parserText);
    if (!option)
        return "einer Option fehlt ihr Wert.";
    return "der Option " + inAnfuehrung(*option) + " fehlt ihr Wert.";
}

std::string unerwarteterWert(std::string_view parserText)
{
    const auto option = genannteOption(parserText);
    if (!option)
        return "eine Option hat einen Wert, den sie nicht nimmt.";
    return "die Option " + inAnfuehrung(*option) + " nimmt keinen Wert.";
}

std::string optionsFehler(std::string_view parserText)
{
    if (beginntMit(parserText, "Missing value"))
        return fehlenderWert(parserText);
    if (beginntMit(parserText, "Unexpected value"))
        return unerwarteterWert(parserText);
    // An unknown option whose name cannot be found falls through to the general line.
    if (beginntMit(parserText, "Unknown option")) {
        if (const auto option = genannteOption(parserText))
            return unbekannteOption(*option);
    }
    return "die Befehlszeile l\u00E4sst sich nicht lesen.";
}

std::string keineAnzeige(std::string_view programm)
{
    // Ends in a newline like aufrufFehler, so the caller prints it as it is.
    return std::string(programm) + ": Keine Anzeige erreichbar (DISPLAY oder WAYLAND_DISPLAY pr\u00FCfen, "
                                   "oder -platform offscreen angeben).\n";
}

} // namespace pv
