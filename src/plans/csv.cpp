/*
 * Writes a table as semicolon-separated lines: the header, the body rows, and the sum row only
 * where it has cells. Each cell is shown with a decimal comma, and csvDatei puts the byte-order
 * mark in front.
 */
#include "csv.h"

namespace pv {

namespace {

// Texts are quoted only where a spreadsheet would otherwise split them.
std::string feld(const std::string& text)
{
    // A field holding ';', a quote or a line break is quoted, with each inner quote doubled: a"b
    // becomes "a""b".
    if (text.find_first_of(";\"\n\r") == std::string::npos)
        return text;
    std::string q = "\"";
    for (char c : text) {
        if (c == '"')
            q += '"';
        q += c;
    }
    return q + '"';
}

void zeile(std::string& out, const std::vector<std::string>& felder)
{
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i > 0)
            out += ';';
        out += feld(felder[i]);
    }
    out += '\n';
}

void zeile(std::string& out, const std::vector<Zelle>& zellen)
{
    std::vector<std::string> felder;
    felder.reserve(zellen.size());
    for (const Zelle& z : zellen)
        felder.push_back(z.anzeige(','));
    zeile(out, felder);
}

} // namespace

std::string csvText(const Tabelle& tabelle)
{
    std::string out;
    zeile(out, tabelle.kopf);
    for (const auto& z : tabelle.zeilen)
        zeile(out, z);
    if (!tabelle.summe.empty())
        zeile(out, tabelle.summe);
    return out;
}

std::string csvDatei(const Tabelle& tabelle)
{
    return std::string(Utf8Bom) + csvText(tabelle);
}

} // namespace pv
