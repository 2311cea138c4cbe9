#include "accessible_names.h"

#include <algorithm>
#include <vector>

#include <QStringList>

namespace pv {

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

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

bool isWord(const QString& s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
}

// The part of a date row from the format hint beside it: the n-th group of
// "(tt.mm.jj)" for the row's n-th edit.
QString datePart(const Seite& seite, const Steuerelement& edit, qsizetype index)
{
    for (const Steuerelement* label : row(seite, edit, Art::Label)) {
        QString hint = qs(label->text).trimmed();
        if (!hint.startsWith(QLatin1Char('(')) || !hint.endsWith(QLatin1Char(')')))
            continue;
        const QStringList groups = hint.mid(1, hint.size() - 2).split(QLatin1Char('.'));
        if (index >= groups.size())
            return {};
        const QString g = groups[index];
        if (g == QLatin1String("tt"))
            return QStringLiteral("Tag");
        if (g == QLatin1String("mm"))
            return QStringLiteral("Monat");
        if (g == QLatin1String("jj") || g == QLatin1String("jjjj"))
            return QStringLiteral("Jahr");
    }
    return {};
}

} // namespace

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
    if (!qs(first->text).trimmed().endsWith(QLatin1Char(':')))
        return nullptr;
    return first;
}

AccessibleText accessibleText(const Seite& seite, const Steuerelement& edit)
{
    AccessibleText text;
    const Steuerelement* caption = captionOf(seite, edit);
    if (!caption)
        return text;
    text.name = qs(caption->text).trimmed();
    text.name.chop(1); // the colon

    const auto edits = row(seite, edit, Art::Edit);
    const Steuerelement* unit = labelRightOf(seite, edit);
    const QString unitText = unit ? qs(unit->text).trimmed() : QString();
    if (edits.size() == 1) {
        text.description = unitText;
        return text;
    }
    // Several edits in one row: years and months, or day, month and year.
    const qsizetype index = std::find(edits.begin(), edits.end(), &edit) - edits.begin();
    const QString part = isWord(unitText) ? unitText : datePart(seite, edit, index);
    if (!part.isEmpty())
        text.name += QLatin1Char(' ') + part;
    return text;
}

} // namespace pv
