#pragma once
// A plan table as the user works with it: cells selected as in a
// spreadsheet, Ctrl+C copying them for one (tabellen_auszug.h), Ctrl+A
// selecting all, arrows moving between cells and Tab on to the next
// control; the same in its context menu (Menu key, Shift+F10). Its columns
// are as wide as their longest text and share out any width left over.

#include <vector>

#include <QTableView>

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

    // The selected cells, as Ctrl+C puts them on the clipboard.
    QString auswahlText() const;
    void kopieren() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void verteileBreite();

    std::vector<int> breiten_;
};

} // namespace pv
