#pragma once
// A plan's table for a QTableView: numbers right-aligned with a point, as
// the form shows them, the totals row in bold at the end, and one row
// marked (the loan's balance after the form's period).

#include <QAbstractTableModel>
#include <QColor>

#include "tabelle.h"

namespace pv {

class PlanTabellenModell : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // markiert: the row to stand out, or -1; zweite: another one (the end
    // of the loan's fixed period) with its tooltip, or -1.
    void setze(Tabelle tabelle, int markiert = -1, int zweite = -1, QString tipp = {});
    const Tabelle& tabelle() const { return tabelle_; }
    int markiert() const { return markiert_; }
    // The marked row's colours, readable on the table's palette (farbkontrast.h).
    void setzeMarkierung(const QColor& hintergrund, const QColor& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Zelle* zelle(const QModelIndex& index) const;
    bool summenzeile(int row) const;
    bool istMarkiert(int row) const { return row >= 0 && (row == markiert_ || row == zweite_); }

    Tabelle tabelle_;
    int markiert_ = -1, zweite_ = -1;
    QString tipp_;
    QColor markiertHintergrund_{255, 243, 176}, markiertText_{Qt::black};
};

} // namespace pv
