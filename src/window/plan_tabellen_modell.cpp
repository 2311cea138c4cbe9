#include "plan_tabellen_modell.h"

#include <QBrush>
#include <QFont>

namespace pv {

void PlanTabellenModell::setze(Tabelle tabelle, int markiert)
{
    // A reset, not row-by-row changes: the view asks only for what it shows,
    // so even 1200 months cost next to nothing here.
    beginResetModel();
    tabelle_ = std::move(tabelle);
    markiert_ = markiert;
    endResetModel();
}

void PlanTabellenModell::setzeMarkierung(const QColor& hintergrund, const QColor& text)
{
    markiertHintergrund_ = hintergrund;
    markiertText_ = text;
    if (markiert_ >= 0)
        emit dataChanged(index(markiert_, 0), index(markiert_, columnCount() - 1));
}

int PlanTabellenModell::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(tabelle_.zeilen.size() + (tabelle_.summe.empty() ? 0 : 1));
}

int PlanTabellenModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(tabelle_.kopf.size());
}

bool PlanTabellenModell::summenzeile(int row) const
{
    return !tabelle_.summe.empty() && row == static_cast<int>(tabelle_.zeilen.size());
}

const Zelle* PlanTabellenModell::zelle(const QModelIndex& index) const
{
    const auto row = static_cast<std::size_t>(index.row());
    const auto col = static_cast<std::size_t>(index.column());
    const std::vector<Zelle>& zeile = summenzeile(index.row()) ? tabelle_.summe : tabelle_.zeilen[row];
    return col < zeile.size() ? &zeile[col] : nullptr;
}

QVariant PlanTabellenModell::data(const QModelIndex& index, int role) const
{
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
        if (summenzeile(index.row()) || index.row() == markiert_) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::BackgroundRole:
        if (index.row() == markiert_)
            return QBrush(markiertHintergrund_);
        return {};
    case Qt::ForegroundRole:
        // Its own text colour with its own background: the palette's text
        // on a fixed background could be white on pale yellow.
        if (index.row() == markiert_)
            return QBrush(markiertText_);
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
