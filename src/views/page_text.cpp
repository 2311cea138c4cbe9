/*
 * Builds the clipboard text of a page. pageAsText gathers the page's edits in tab order, names
 * each by its caption or accessible name, takes the unit from the accessible description or from
 * what the name adds after the caption, and joins day, month and year edits under one caption into
 * one date line. shownPageText supplies the edits' shown text from the main window and falls back
 * to a memo's text when the page yields no lines.
 */
#include "page_text.h"

#include <algorithm>
#include <vector>

#include "accessible_names.h"
#include "edit.h"

namespace pv {

std::string pageAsText(const Seite& seite, const std::function<std::u16string(const Steuerelement&)>& textOf)
{
    std::vector<const Steuerelement*> edits;
    for (const Steuerelement& c : seite.controls)
        if (c.art == Art::Edit)
            edits.push_back(&c);
    // A stable sort keeps the page's control order among edits with equal tab order.
    std::stable_sort(edits.begin(), edits.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });

    struct Line {
        std::string head, value, unit;
    };
    std::vector<Line> lines;
    for (const Steuerelement* edit : edits) {
        const AccessibleText said = accessibleText(seite, *edit);
        const Steuerelement* caption = captionOf(seite, *edit);
        // A caption such as "Kreditsumme:" loses its trailing colon, so the line reads
        // "Kreditsumme 100000.00 Euro".
        std::string head = caption ? std::string(trimmed(caption->text)) : said.name;
        if (!head.empty() && head.back() == ':')
            head.pop_back();
        // A row of several edits names the part after the caption ("Jahre",
        // "Tag"): that is the value's unit here.
        std::string unit = said.description;
        // An accessible name "Gesamtlaufzeit Jahre" under the caption "Gesamtlaufzeit" gives the
        // unit "Jahre".
        if (unit.empty() && said.name.size() > head.size() && said.name.starts_with(head))
            unit = std::string(trimmed(std::string_view(said.name).substr(head.size())));
        lines.push_back({head, std::string(trimmed(utf8(textOf(*edit)))), unit});
    }

    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        // A date is written as the page shows it: day, month and year in one.
        if (i + 2 < lines.size() && l.unit == "Tag" && lines[i + 1].unit == "Monat" &&
            lines[i + 2].unit == "Jahr" && lines[i + 1].head == l.head && lines[i + 2].head == l.head) {
            text += l.head + ' ' + l.value + '.' + lines[i + 1].value + '.' + lines[i + 2].value + '\n';
            // Skips the month and year lines already written into the date.
            i += 2;
            continue;
        }
        text += l.head + ' ' + l.value + (l.unit.empty() ? std::string() : ' ' + l.unit) + '\n';
    }
    return text;
}

} // namespace pv

#include "blatt.h"
#include "hauptfenster.h"

namespace pv {

std::string shownPageText(THauptFenster& form, Blatt blatt)
{
    const Seite& seite = *THauptFenster::seiten()[static_cast<std::size_t>(nummer(blatt))];
    std::string text = pageAsText(seite, [&form](const Steuerelement& c) {
        const Edit* edit = form.feld(c.name);
        // An edit the window does not hold gives an empty value rather than dropping the line.
        return edit ? edit->text() : std::u16string();
    });
    // Text is empty only when the page has no edits; then the first memo's text, if any, is
    // returned.
    if (text.empty())
        for (const Steuerelement& c : seite.controls)
            if (c.art == Art::Memo)
                return std::string(c.text) + '\n';
    return text;
}

} // namespace pv
