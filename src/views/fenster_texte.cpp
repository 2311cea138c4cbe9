#include "fenster_texte.h"

namespace pv::fenstertext {

std::string nichtGeschrieben(std::string_view datei, std::string_view grund)
{
    return "Die Datei \u201E" + std::string(datei) + "\u201C lie\u00DF sich nicht schreiben: " + std::string(grund) +
           ".";
}

std::string keineDruckvorschau(std::string_view grund)
{
    return "Die Druckvorschau ist nicht verf\u00FCgbar: " + std::string(grund) + ".";
}

std::string exportierenTitel(std::string_view plan)
{
    return std::string(plan) + " exportieren";
}

} // namespace pv::fenstertext
