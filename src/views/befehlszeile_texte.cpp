#include "befehlszeile_texte.h"

#include "quote.h"

namespace pv {

std::string befehlszeilenHilfe(const ProgramInfo& info)
{
    std::string text = "Aufruf: " + info.usage + "\n" + info.description + "\n\n";
    if (!info.positionalHelp.empty())
        text += "Argumente:\n  " + info.positionalHelp + "\n\n";
    text += "Optionen:\n"
            "  -h, --help     Zeigt diese Hilfe an und beendet das Programm.\n"
            "  -v, --version  Zeigt die Version an und beendet das Programm.\n";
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

std::string fehlenderWert(std::string_view parserText)
{
    const std::size_t von = parserText.find('\''), bis = parserText.rfind('\'');
    if (von == std::string_view::npos || bis <= von)
        return "einer Option fehlt ihr Wert.";
    return "der Option " + inAnfuehrung(parserText.substr(von + 1, bis - von - 1)) + " fehlt ihr Wert.";
}

std::string keineAnzeige(std::string_view programm)
{
    return std::string(programm) + ": Keine Anzeige erreichbar (DISPLAY oder WAYLAND_DISPLAY pr\u00FCfen, "
                                   "oder -platform offscreen angeben).\n";
}

} // namespace pv
