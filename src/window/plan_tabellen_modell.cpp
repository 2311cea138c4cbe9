/*
 * Serves a Tabelle to a QTableView as its data rows, followed by one totals row when the table has
 * totals. The marked row and the second row are shown bold in their own colours. setze replaces
 * everything under a model reset, while setzeMarkierung only recolours those two rows. Every role
 * looks its cell up through zelle, which picks the totals vector or the data row and yields null
 * for a column beyond that row's cells.
 */
#include "plan_tabellen_modell.h"

#include <QBrush>
#include <QFont>

namespace pv {

void PlanTabellenModell::setze(Tabelle tabelle, int markiert, int zweite, QString tipp)
{
    // A reset, not row-by-row changes: the view asks only for what it shows,
    // so even 1200 months cost next to nothing here.
    beginResetModel();
    tabelle_ = std::move(tabelle);
    markiert_ = markiert;
    zweite_ = zweite;
    tipp_ = std::move(tipp);
    endResetModel();
}

void PlanTabellenModell::setzeMarkierung(const QColor& hintergrund, const QColor& text)
{
    markiertHintergrund_ = hintergrund;
    markiertText_ = text;
    // Only these two rows show the marking colours, so only they are repainted. A row of -1 is
    // skipped, and when neither row is set nothing is emitted.
    for (int row : {markiert_, zweite_})
        if (row >= 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int PlanTabellenModell::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The totals add one row: 12 data rows and a totals row give 13.
    return static_cast<int>(tabelle_.zeilen.size() + (tabelle_.summe.empty() ? 0 : 1));
}

int PlanTabellenModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(tabelle_.kopf.size());
}

bool PlanTabellenModell::summenzeile(int row) const
{
    // The totals row sits just after the last data row, at index zeilen.size(), and only exists
    // when summe has cells.
    return !tabelle_.summe.empty() && row == static_cast<int>(tabelle_.zeilen.size());
}

const Zelle* PlanTabellenModell::zelle(const QModelIndex& index) const
{
    const auto row = static_cast<std::size_t>(index.row());
    const auto col = static_cast<std::size_t>(index.column());
    const std::vector<Zelle>& zeile = summenzeile(index.row()) ? tabelle_.summe : tabelle_.zeilen[row];
    // A row shorter than the header leaves its extra columns empty instead of reading past its
    // end.
    return col < zeile.size() ? &zeile[col] : nullptr;
}

QVariant PlanTabellenModell::data(const QModelIndex& index, int role) const
{
    // An index left over from before a reset may point past the current rows, and it yields
    // nothing.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Zelle* z = zelle(index);
    if (!z)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(z->lesbar());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(z->istZahl() ? Qt::AlignRight | Qt::AlignVCenter
                                                              : Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::FontRole:
        if (summenzeile(index.row()) || istMarkiert(index.row())) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::BackgroundRole:
        if (istMarkiert(index.row()))
            return QBrush(markiertHintergrund_);
        return {};
    case Qt::ForegroundRole:
        // Its own text colour with its own background: the palette's text
        // on a fixed background could be white on pale yellow.
        if (istMarkiert(index.row()))
            return QBrush(markiertText_);
        return {};
    case Qt::ToolTipRole:
        // Only the second marked row carries the tooltip, and only when one was given.
        if (index.row() == zweite_ && !tipp_.isEmpty())
            return tipp_;
        return {};
    default:
        return {};
    }
}

QVariant PlanTabellenModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(tabelle_.kopf[static_cast<std::size_t>(section)]);
    return {};
}

} // namespace pv
