#include "accessible_names.h"

#include <algorithm>
#include <vector>

namespace pv {

namespace {

// A label belongs to the edit's row when its middle lies within the edit's
// height: the captions sit a few pixels lower than their edits, and the rows
// are at least 24 pixels apart.
bool inRow(const Steuerelement& label, const Steuerelement& edit)
{
    const int middle = label.top + label.height / 2;
    return middle >= edit.top && middle < edit.top + edit.height;
}

std::vector<const Steuerelement*> row(const Seite& seite, const Steuerelement& edit, Art art)
{
    std::vector<const Steuerelement*> found;
    for (const Steuerelement& c : seite.controls)
        if (c.art == art && inRow(c, edit))
            found.push_back(&c);
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->left < b->left; });
    return found;
}

// The label that directly follows the edit on its right, or null.
const Steuerelement* labelRightOf(const Seite& seite, const Steuerelement& edit)
{
    for (const Steuerelement* label : row(seite, edit, Art::Label))
        if (label->left >= edit.left + edit.width - 2)
            return label;
    return nullptr;
}

// A word of letters alone ("Jahre", "Monate"), not a unit such as "% p.a.".
// The captions are German: any byte of a multi-byte character is an umlaut's.
bool isWord(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
    });
}

// The part of a date row from the format hint beside it: the n-th group of
// "(tt.mm.jj)" for the row's n-th edit.
std::string datePart(const Seite& seite, const Steuerelement& edit, std::size_t index)
{
    for (const Steuerelement* label : row(seite, edit, Art::Label)) {
        std::string_view hint = trimmed(label->text);
        if (hint.size() < 2 || hint.front() != '(' || hint.back() != ')')
            continue;
        hint = hint.substr(1, hint.size() - 2);
        for (std::size_t i = 0; i < index; ++i) {
            const std::size_t punkt = hint.find('.');
            if (punkt == std::string_view::npos)
                return {};
            hint = hint.substr(punkt + 1);
        }
        const std::string_view g = hint.substr(0, hint.find('.'));
        if (g == "tt")
            return "Tag";
        if (g == "mm")
            return "Monat";
        if (g == "jj" || g == "jjjj")
            return "Jahr";
    }
    return {};
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

const Steuerelement* captionOf(const Seite& seite, const Steuerelement& edit)
{
    // The row's caption is its first label, left of every edit, ending in a colon.
    const auto labels = row(seite, edit, Art::Label);
    const auto edits = row(seite, edit, Art::Edit);
    if (labels.empty() || edits.empty())
        return nullptr;
    const Steuerelement* first = labels.front();
    if (first->left + first->width > edits.front()->left + 2)
        return nullptr;
    const std::string_view text = trimmed(first->text);
    if (text.empty() || text.back() != ':')
        return nullptr;
    return first;
}

AccessibleText accessibleText(const Seite& seite, const Steuerelement& edit)
{
    AccessibleText text;
    const Steuerelement* caption = captionOf(seite, edit);
    if (!caption)
        return text;
    const std::string_view name = trimmed(caption->text);
    text.name = std::string(name.substr(0, name.size() - 1)); // without the colon

    const auto edits = row(seite, edit, Art::Edit);
    const Steuerelement* unit = labelRightOf(seite, edit);
    const std::string unitText(unit ? trimmed(unit->text) : std::string_view());
    if (edits.size() == 1) {
        text.description = unitText;
        return text;
    }
    // Several edits in one row: years and months, or day, month and year.
    const auto index = static_cast<std::size_t>(std::find(edits.begin(), edits.end(), &edit) - edits.begin());
    const std::string part = isWord(unitText) ? unitText : datePart(seite, edit, index);
    if (!part.empty())
        text.name += ' ' + part;
    return text;
}

AccessibleText accessibleText(const PlanEingabe& eingabe)
{
    std::string name;
    const std::string_view b = eingabe.beschriftung;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i] == '&' && i + 1 < b.size())
            ++i; // the mnemonic's mark; "&&" stands for one "&"
        name += b[i];
    }
    std::string_view kurz = trimmed(name);
    if (!kurz.empty() && kurz.back() == ':')
        kurz = trimmed(kurz.substr(0, kurz.size() - 1));
    return {std::string(kurz), std::string(trimmed(eingabe.einheit))};
}

} // namespace pv
