#pragma once
// A plan table as the user works with it: cells selected as in a
// spreadsheet, Ctrl+C copying them for one (tabellen_auszug.h), Ctrl+A
// selecting all, arrows moving between cells and Tab on to the next
// control; the same in its context menu (Menu key, Shift+F10). Its columns
// are as wide as their longest text and share out any width left over. The
// marked row stands in the middle of the view until the user scrolls, and
// Tab brings the focus onto a row in view.

#include <vector>

#include <QTableView>

#include "fensterlage.h"

namespace pv {

class PlanTabellenModell;

class PlanTabellenAnsicht : public QTableView {
    Q_OBJECT

public:
    PlanTabellenAnsicht(PlanTabellenModell* modell, const QString& name, QWidget* parent);

    // Each column's width for its longest text; the view widens them to fill
    // any room beyond.
    void setzeSpaltenbreiten(std::vector<int> breiten);
    // The width that shows every column whole (frame and scroll bar included).
    int volleBreite() const;
    // Its width, the height beside its rows (`darueber`: a heading above it
    // that belongs to it) and a row's height.
    TabellenMass mass(int darueber = 0) const;

    // The row to keep in the middle of the view (-1: none); it stays there
    // as the view grows or shrinks, until the user scrolls or moves.
    void zentriere(int zeile);
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // The selected cells, as Ctrl+C puts them on the clipboard.
    QString auswahlText() const;
    void kopieren() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void verteileBreite();
    void zentrieren();

    std::vector<int> breiten_;
    int markiert_ = -1;
    bool zentrierenOffen_ = false; // until the user scrolls
    bool zentriertGerade_ = false;
};

} // namespace pv
