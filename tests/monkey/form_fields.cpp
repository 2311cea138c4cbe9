#include "form_fields.h"

#include <cstdio>

namespace pv::monkey {

const DecimalInput decimalInputs[9] = {
    {"K_Summe", [](THauptFenster& f) -> Real6& { return f.Kredit.Kreditsumme; }},
    {"K_Zins", [](THauptFenster& f) -> Real6& { return f.Kredit.KreditZins; }},
    {"K_Tilgung", [](THauptFenster& f) -> Real6& { return f.Kredit.KreditTilgung; }},
    {"S_Startkapital", [](THauptFenster& f) -> Real6& { return f.Sparen.SparStartkapital; }},
    {"S_Rate", [](THauptFenster& f) -> Real6& { return f.Sparen.SparRate; }},
    {"S_Zins", [](THauptFenster& f) -> Real6& { return f.Sparen.SparZins; }},
    {"R_Nominalwert", [](THauptFenster& f) -> Real6& { return f.Rente.RenteNominalwert; }},
    {"R_Kaufkurs", [](THauptFenster& f) -> Real6& { return f.Rente.RenteKaufkurs; }},
    {"R_Nominalzins", [](THauptFenster& f) -> Real6& { return f.Rente.RenteNominalzins; }},
};

const WholeInput wholeInputs[10] = {
    {"K_Jahre", [](THauptFenster& f) -> std::uint16_t& { return f.Kredit.KreditJahre; }, 65535},
    {"K_Monate", [](THauptFenster& f) -> std::uint16_t& { return f.Kredit.KreditMonate; }, 11},
    {"S_Jahre", [](THauptFenster& f) -> std::uint16_t& { return f.Sparen.SparJahre; }, 65535},
    {"S_Monate", [](THauptFenster& f) -> std::uint16_t& { return f.Sparen.SparMonate; }, 11},
    {"R_tt1", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteKaufTag; }, 30},
    {"R_mm1", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteKaufMonat; }, 12},
    {"R_jj1", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteKaufJahr; }, 99},
    {"R_tt2", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteFaelligTag; }, 30},
    {"R_mm2", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteFaelligMonat; }, 12},
    {"R_jj2", [](THauptFenster& f) -> std::uint16_t& { return f.Rente.RenteFaelligJahr; }, 99},
};

std::vector<std::pair<const char*, const Real6*>> realValues(THauptFenster& f)
{
    return {{"Kreditsumme", &f.Kredit.Kreditsumme},
            {"KreditZins", &f.Kredit.KreditZins},
            {"KreditTilgung", &f.Kredit.KreditTilgung},
            {"KreditRate", &f.Kredit.KreditRate},
            {"SparStartkapital", &f.Sparen.SparStartkapital},
            {"SparRate", &f.Sparen.SparRate},
            {"SparZins", &f.Sparen.SparZins},
            {"SparEndkapital", &f.Sparen.SparEndkapital},
            {"RenteNominalwert", &f.Rente.RenteNominalwert},
            {"RenteKaufkurs", &f.Rente.RenteKaufkurs},
            {"RenteKaufpreis", &f.Rente.RenteKaufpreis},
            {"RenteNominalzins", &f.Rente.RenteNominalzins},
            {"RenteEffektivzins", &f.Rente.RenteEffektivzins}};
}

const char* const takeOverFields[3] = {"K_Rate", "S_Endkapital", "R_Kaufpreis"};

const char* const decimalKeyFields[12] = {"K_Summe",        "K_Zins",     "K_Tilgung",     "K_Rate",
                                          "S_Startkapital", "S_Rate",     "S_Zins",        "S_Endkapital",
                                          "R_Nominalwert",  "R_Kaufkurs", "R_Nominalzins", "R_Kaufpreis"};
const char* const digitKeyFields[10] = {"K_Jahre", "K_Monate", "S_Jahre", "S_Monate", "R_tt1",
                                        "R_mm1",   "R_jj1",    "R_tt2",   "R_mm2",    "R_jj2"};

const char* const knownMessages[3] = {"Fehler bei Gleitkomma-Operation.", "Gleitkommadivision durch Null.",
                                      "Überlauf bei Gleitkomma-Operation."};

const char* const pageNames[4] = {"Kredit", "Sparen", "Rente", "Info"};

int pageOf(std::string_view field)
{
    return field[0] == 'K' ? 0 : field[0] == 'S' ? 1 : 2;
}

bool pageBuilt(THauptFenster& f, int page)
{
    static const char* const firstInput[] = {"K_Summe", "S_Startkapital", "R_Nominalwert"};
    const Edit* first = f.feld(firstInput[page]);
    return first && first->onChange;
}

std::string narrow(std::u16string_view s)
{
    std::string t = utf8(s);
    std::string out;
    for (unsigned char c : t) {
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (out.size() > 120)
        out = out.substr(0, 120) + "...(" + std::to_string(s.size()) + " units)";
    return out;
}

} // namespace pv::monkey
