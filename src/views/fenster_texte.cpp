/*
 * Builds the plan window's composed messages and suggested file names from fixed German phrases,
 * with umlauts and curly quotes written as Unicode escapes so the bytes do not depend on the
 * source file's encoding.
 */
#include "fenster_texte.h"

#include <cctype>

#include "plan_ansicht.h"

namespace pv::fenstertext {

std::string nameFuer(char buchstabe)
{
    return std::string("Name f\u00FCr Angebot ") + buchstabe + " (leer: keiner):";
}

std::string nichtGeschrieben(std::string_view datei, std::string_view grund)
{
    return "Die Datei \u201E" + std::string(datei) +
           "\u201C lie\u00DF sich nicht schreiben: " + std::string(grund) + ".";
}

std::string keineDruckvorschau(std::string_view grund)
{
    return "Die Druckvorschau ist nicht verf\u00FCgbar: " + std::string(grund) + ".";
}

std::string dateiVorschlag(Blatt blatt, Ausgabe ausgabe)
{
    std::string name = planTitel(blatt);
    // Lowercases byte by byte; the cast to unsigned char keeps std::tolower defined for the bytes
    // of multi-byte letters.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    switch (ausgabe) {
    case Ausgabe::Plan:
        return name + ".csv";
    case Ausgabe::Jahre:
        return name + "-jahre.csv";
    // Pdf falls through to the shared return below, which also answers any value outside the
    // three.
    case Ausgabe::Pdf:
        break;
    }
    return name + ".pdf";
}

std::string exportierenTitel(std::string_view plan)
{
    return std::string(plan) + " exportieren";
}

} // namespace pv::fenstertext
