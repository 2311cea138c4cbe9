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
    std::stable_sort(edits.begin(), edits.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });

    QString text;
    for (const Steuerelement* edit : edits) {
        const AccessibleText said = accessibleText(seite, *edit);
        const Steuerelement* caption = captionOf(seite, *edit);
        QString head =
            caption ? QString::fromUtf8(caption->text.data(), qsizetype(caption->text.size())).trimmed()
                    : said.name;
        if (head.endsWith(QLatin1Char(':')))
            head.chop(1);
        // A row of several edits names the part after the caption ("Jahre",
        // "Tag"): that is the value's unit here.
        QString unit = said.description;
        if (unit.isEmpty() && said.name.size() > head.size() && said.name.startsWith(head))
            unit = said.name.mid(head.size()).trimmed();
        QString line = head + QLatin1Char(' ') + textOf(*edit).trimmed();
        if (!unit.isEmpty())
            line += QLatin1Char(' ') + unit;
        text += line + QLatin1Char('\n');
    }
    return text;
}

} // namespace pv
