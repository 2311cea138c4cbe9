/*
 * Collects a page's edits, orders them by tab order, and gives each a heading (its caption label,
 * else its accessible name) and a unit (its accessible description, else what its name adds after
 * the heading). It then writes one line per edit, folding a run of day, month and year into one.
 */
#include "page_text.h"

#include <algorithm>
#include <vector>

#include "accessible_names.h"

namespace pv {

QString pageAsText(const Seite& seite, const std::function<QString(const Steuerelement&)>& textOf)
{
    std::vector<const Steuerelement*> edits;
    for (const Steuerelement& c : seite.controls)
        if (c.art == Art::Edit)
            edits.push_back(&c);
    // The stable sort keeps table order among edits with an equal tabOrder.
    std::stable_sort(edits.begin(), edits.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });

    struct Line {
        QString head, value, unit;
    };
    std::vector<Line> lines;
    for (const Steuerelement* edit : edits) {
        const AccessibleText said = accessibleText(seite, *edit);
        const Steuerelement* caption = captionOf(seite, *edit);
        QString head =
            caption ? QString::fromUtf8(caption->text.data(), qsizetype(caption->text.size())).trimmed()
                    : said.name;
        // A caption "Laufzeit:" reads as "Laufzeit".
        if (head.endsWith(QLatin1Char(':')))
            head.chop(1);
        // A row of several edits names the part after the caption ("Jahre",
        // "Tag"): that is the value's unit here.
        QString unit = said.description;
        // For example, a heading "Gesamtlaufzeit" and a name "Gesamtlaufzeit Jahre" give the unit
        // "Jahre".
        if (unit.isEmpty() && said.name.size() > head.size() && said.name.startsWith(head))
            unit = said.name.mid(head.size()).trimmed();
        lines.push_back({head, textOf(*edit).trimmed(), unit});
    }

    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        // A date is written as the page shows it: day, month and year in one.
        if (i + 2 < lines.size() && l.unit == QLatin1String("Tag") &&
            lines[i + 1].unit == QLatin1String("Monat") && lines[i + 2].unit == QLatin1String("Jahr") &&
            lines[i + 1].head == l.head && lines[i + 2].head == l.head) {
            text += l.head + QLatin1Char(' ') + l.value + QLatin1Char('.') + lines[i + 1].value +
                    QLatin1Char('.') + lines[i + 2].value + QLatin1Char('\n');
            i += 2;
            continue;
        }
        // A line without a unit ends right after its value, with no trailing space.
        text += l.head + QLatin1Char(' ') + l.value +
                (l.unit.isEmpty() ? QString() : QLatin1Char(' ') + l.unit) + QLatin1Char('\n');
    }
    return text;
}

} // namespace pv
