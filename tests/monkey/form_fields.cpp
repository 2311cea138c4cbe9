/*
 * Picks the form's field rows by kind, walking feldzeilen() in its order, finds a row by its
 * edit's name, gathers the 6-byte model values of the three calculator pages, maps a field name to
 * its page and makes UTF-16 text printable for violation messages. The three row lists keep the
 * row order that feldzeilen() gives, which is the replay order.
 */
#include "form_fields.h"

#include <cstdio>

namespace pv::monkey {

namespace {
// Filters the rows with the predicate, keeping their order; a predicate that matches nothing gives
// an empty list.
template <class Wanted> std::vector<const Feld*> rows(const THauptFenster& f, Wanted wanted)
{
    std::vector<const Feld*> found;
    for (const Feld& row : f.feldzeilen())
        if (wanted(row))
            found.push_back(&row);
    return found;
}
} // namespace

std::vector<const Feld*> decimalInputs(const THauptFenster& f)
{
    // Rows with uebernahme set are left out: their typed text waits for Enter or a click, so it is
    // not read on every change.
    return rows(f, [](const Feld& r) { return r.art == Feldart::Dezimal && !r.uebernahme; });
}

std::vector<const Feld*> wholeInputs(const THauptFenster& f)
{
    return rows(f, [](const Feld& r) { return r.art == Feldart::Ganzzahl; });
}

std::vector<const Feld*> takeOverFields(const THauptFenster& f)
{
    return rows(f, [](const Feld& r) { return r.uebernahme; });
}

const Feld* rowOf(const THauptFenster& f, std::string_view field)
{
    for (const Feld& row : f.feldzeilen())
        if (row.edit->name() == field)
            return &row;
    return nullptr;
}

std::vector<std::pair<std::string, const Real6*>> realValues(THauptFenster& f)
{
    std::vector<std::pair<std::string, const Real6*>> values;
    // Generic over the page type; w.real6 is a pointer to member, applied to this page to reach
    // its stored value, and entries without one are skipped.
    auto add = [&values](auto& blatt) {
        for (const auto& w : blatt.modellwerte())
            if (w.real6)
                values.emplace_back(std::string(w.name), &(blatt.*w.real6));
    };
    add(f.Kredit);
    add(f.Sparen);
    add(f.Rente);
    return values;
}

const char* const pageNames[4] = {"Kredit", "Sparen", "Rente", "Info"};

int pageOf(std::string_view field)
{
    // Only the first letter decides: 'K' gives 0, 'S' gives 1 and any other letter gives 2, so 3
    // ("Info") never comes back; the name must not be empty.
    return field[0] == 'K' ? 0 : field[0] == 'S' ? 1 : 2;
}

std::string narrow(std::u16string_view s)
{
    std::string t = utf8(s);
    std::string out;
    for (unsigned char c : t) {
        // A tab, for example, becomes "\x09"; bytes from 0x80 up, the parts of multi-byte UTF-8,
        // pass through unchanged.
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    // The count appended is of UTF-16 units in the input, not of bytes in the output.
    if (out.size() > 120)
        out = out.substr(0, 120) + "...(" + std::to_string(s.size()) + " units)";
    return out;
}

} // namespace pv::monkey
