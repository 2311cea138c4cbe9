#include "plan_tabellen_ansicht.h"

#include <algorithm>
#include <numeric>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#include "context_menu_key.h"
#include "fenster_texte.h"
#include "plan_tabellen_modell.h"
#include "qt_text.h"
#include "tabellen_auszug.h"

namespace pv {

PlanTabellenAnsicht::PlanTabellenAnsicht(PlanTabellenModell* modell, const QString& name, QWidget* parent)
    : QTableView(parent)
{
    setObjectName(name);
    setAccessibleName(name);
    setModel(modell);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    // Tab leaves the table as it leaves any control; the arrows move inside.
    setTabKeyNavigation(false);
    openContextMenuWithShiftF10(*this);
    // The user's own scrolling (bar, wheel) ends keeping the marked row in the middle.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { zentrierenOffen_ = false; });
}

TabellenMass PlanTabellenAnsicht::mass(int darueber) const
{
    return {volleBreite(), horizontalHeader()->sizeHint().height() + 2 * frameWidth() + darueber,
            verticalHeader()->defaultSectionSize()};
}

void PlanTabellenAnsicht::zentriere(int zeile)
{
    markiert_ = zeile;
    zentrierenOffen_ = zeile >= 0;
    zentrieren();
}

void PlanTabellenAnsicht::zentrieren()
{
    if (!zentrierenOffen_ || markiert_ >= model()->rowCount())
        return;
    zentriertGerade_ = true;
    QTableView::scrollTo(model()->index(markiert_, 0), PositionAtCenter);
    zentriertGerade_ = false;
}

void PlanTabellenAnsicht::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Scrolled to another row (by the keys, by a program): that row is the user's now.
    if (!zentriertGerade_)
        zentrierenOffen_ = false;
    QTableView::scrollTo(index, hint);
}

void PlanTabellenAnsicht::focusInEvent(QFocusEvent* event)
{
    const QModelIndex vorher = currentIndex(); // Qt sets one of its own where there is none
    QTableView::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason || model()->rowCount() == 0)
        return;
    // Entered by the keyboard: the current cell on a row in view (Qt would
    // take the first row, scrolled away from the marked one), and selected
    // where nothing is, so that the focus shows.
    const int erste = rowAt(0);
    int letzte = rowAt(viewport()->height() - 1);
    if (letzte < 0)
        letzte = model()->rowCount() - 1;
    const int zeile = fokusZeile(vorher.isValid() ? vorher.row() : -1, markiert_, erste, letzte);
    if (zeile < 0)
        return;
    const QModelIndex ziel = model()->index(zeile, vorher.isValid() ? vorher.column() : 0);
    const bool ohneAuswahl = !selectionModel()->hasSelection();
    const bool offen = zentrierenOffen_;
    selectionModel()->setCurrentIndex(ziel, ohneAuswahl ? QItemSelectionModel::ClearAndSelect
                                                        : QItemSelectionModel::NoUpdate);
    zentrierenOffen_ = offen; // a row in view: nothing scrolled
}

void PlanTabellenAnsicht::setzeSpaltenbreiten(std::vector<int> breiten)
{
    breiten_ = std::move(breiten);
    verteileBreite();
}

int PlanTabellenAnsicht::volleBreite() const
{
    const int spalten = std::accumulate(breiten_.begin(), breiten_.end(), 0);
    return spalten + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void PlanTabellenAnsicht::verteileBreite()
{
    if (breiten_.empty())
        return;
    // The room beyond the columns' own widths, shared out evenly: a table of
    // four columns fills a wide window instead of leaving it three quarters empty.
    const int summe = std::accumulate(breiten_.begin(), breiten_.end(), 0);
    const int frei = std::max(0, viewport()->width() - summe);
    const int n = static_cast<int>(breiten_.size());
    for (int c = 0; c < n; ++c)
        setColumnWidth(c, breiten_[static_cast<std::size_t>(c)] + frei / n + (c < frei % n ? 1 : 0));
}

void PlanTabellenAnsicht::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    verteileBreite();
    zentrieren();
}

QString PlanTabellenAnsicht::auswahlText() const
{
    std::vector<int> zeilen, spalten;
    for (const QModelIndex& i : selectionModel()->selectedIndexes()) {
        zeilen.push_back(i.row());
        spalten.push_back(i.column());
    }
    const auto* modell = static_cast<const PlanTabellenModell*>(model());
    return qs(tabellenAuszug(modell->tabelle(), std::move(zeilen), std::move(spalten)));
}

void PlanTabellenAnsicht::kopieren() const
{
    const QString text = auswahlText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void PlanTabellenAnsicht::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        kopieren(); // every selected cell, not the current one alone
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void PlanTabellenAnsicht::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* kopieren = menu->addAction(qs(fenstertext::Kopieren), this, [this] { this->kopieren(); });
    kopieren->setShortcut(QKeySequence::Copy);
    kopieren->setEnabled(selectionModel()->hasSelection());
    QAction* alles = menu->addAction(qs(fenstertext::AllesAuswaehlen), this, [this] { selectAll(); });
    alles->setShortcut(QKeySequence::SelectAll);
    menu->popup(event->globalPos());
}

} // namespace pv
