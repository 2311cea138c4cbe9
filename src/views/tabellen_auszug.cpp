/*
 * Turns a selection of a Tabelle into tab-separated text with one line per row. Row and column
 * indices are first clamped to the table, sorted and made unique.
 */
#include "tabellen_auszug.h"

#include <algorithm>

namespace pv {

namespace {

void geordnet(std::vector<int>& v, int anzahl)
{
    // Indices outside [0, anzahl) are dropped before sorting and removing duplicates, so {2, 0, 2,
    // 9} with 3 rows gives {0, 2}.
    std::erase_if(v, [anzahl](int i) { return i < 0 || i >= anzahl; });
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// A cell never carries a tab or a line break into the clipboard's grid.
std::string einzeilig(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

} // namespace

std::string tabellenAuszug(const Tabelle& tabelle, std::vector<int> zeilen, std::vector<int> spalten)
{
    // A sum row, when there is one, counts as one more row after the body rows.
    const int zeilenzahl = static_cast<int>(tabelle.zeilen.size() + (tabelle.summe.empty() ? 0 : 1));
    geordnet(zeilen, zeilenzahl);
    geordnet(spalten, static_cast<int>(tabelle.kopf.size()));
    if (zeilen.empty() || spalten.empty())
        return {};

    std::string text;
    auto zeile = [&](auto&& zelle) {
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            if (i > 0)
                text += '\t';
            text += einzeilig(zelle(static_cast<std::size_t>(spalten[i])));
        }
        text += '\n';
    };
    // The indices are unique and in range here, so an equal count means every row, the sum row
    // included, is selected.
    if (static_cast<int>(zeilen.size()) == zeilenzahl)
        zeile([&](std::size_t s) { return tabelle.kopf[s]; });
    for (int z : zeilen) {
        // An index equal to zeilen.size() stands for the sum row.
        const auto& werte = static_cast<std::size_t>(z) < tabelle.zeilen.size()
                                ? tabelle.zeilen[static_cast<std::size_t>(z)]
                                : tabelle.summe;
        // Cells past the end of a short row are printed empty.
        zeile([&](std::size_t s) { return s < werte.size() ? werte[s].anzeige(',') : std::string(); });
    }
    return text;
}

} // namespace pv
