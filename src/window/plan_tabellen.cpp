/*
 * Fills and arranges the plan window's tables. zeige loads a view into the three models, hides the
 * yearly table and the further plan when the view has none, sizes the columns and then calls
 * ordne. ordne measures the shown tables, turns the splitter horizontal or vertical, and sets each
 * child's share; resizeEvent calls it again at every new size. vonHand_ links the two: a drag of
 * the handle sets it, and while the direction stays the same, ordne then keeps the user's sizes. A
 * new view or a change of direction clears it. farbenAnpassen runs once at construction and again
 * on each palette or style change.
 */
#include "plan_tabellen.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "farbkontrast.h"
#include "plan_tabellen_ansicht.h"
#include "plan_tabellen_modell.h"
#include "qt_farbe.h"
#include "qt_text.h"

namespace pv {

PlanTabellen::PlanTabellen(QWidget* parent) : QSplitter(Qt::Horizontal, parent)
{
    // No table can be dragged down to nothing; each keeps at least its minimum size.
    setChildrenCollapsible(false);
    hauptModell_ = new PlanTabellenModell(this);
    jahresModell_ = new PlanTabellenModell(this);
    haupt_ = new PlanTabellenAnsicht(hauptModell_, QStringLiteral("Plan"), this);
    jahre_ = new PlanTabellenAnsicht(jahresModell_, QStringLiteral("Jahre"), this);
    // Enough rows to read a few months even in the smallest window.
    for (QTableView* t : {static_cast<QTableView*>(haupt_), static_cast<QTableView*>(jahre_)})
        t->setMinimumHeight(t->horizontalHeader()->sizeHint().height() +
                            4 * t->verticalHeader()->defaultSectionSize());
    addWidget(haupt_);
    addWidget(jahre_);
    addWidget(baueNeben());
    farbenAnpassen();
    // setSizes in ordne does not emit this signal, so only a drag by the user marks the sizes as
    // chosen by hand.
    connect(this, &QSplitter::splitterMoved, this, [this] { vonHand_ = true; });
}

QWidget* PlanTabellen::baueNeben()
{
    neben_ = new QWidget(this);
    neben_->setObjectName(QStringLiteral("Neben"));
    auto* spalte = new QVBoxLayout(neben_);
    spalte->setContentsMargins(0, 0, 0, 0);
    nebenTitel_ = new QLabel(neben_);
    nebenTitel_->setTextFormat(Qt::PlainText);
    QFont titelSchrift = nebenTitel_->font();
    titelSchrift.setBold(true);
    nebenTitel_->setFont(titelSchrift);
    nebenErgebnis_ = new QLabel(neben_);
    nebenErgebnis_->setObjectName(QStringLiteral("NebenErgebnis"));
    nebenErgebnis_->setWordWrap(true);
    nebenErgebnis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nebenMeldung_ = new QLabel(neben_);
    nebenMeldung_->setObjectName(QStringLiteral("NebenMeldung"));
    nebenMeldung_->setWordWrap(true);
    nebenMeldung_->setFont(titelSchrift); // bold, in the message colour (farbenAnpassen)
    nebenModell_ = new PlanTabellenModell(this);
    nebenTabelle_ = new PlanTabellenAnsicht(nebenModell_, QStringLiteral("Nebenplan"), neben_);
    spalte->addWidget(nebenTitel_);
    spalte->addWidget(nebenMeldung_);
    spalte->addWidget(nebenErgebnis_);
    // Stretch 1: the table takes all the height the three labels leave.
    spalte->addWidget(nebenTabelle_, 1);
    return neben_;
}

void PlanTabellen::zeige(const PlanAnsicht& a)
{
    jahre_->setVisible(a.jahre.has_value());
    hauptModell_->setze(a.haupt.tabelle, a.haupt.markiert, a.haupt.zinsbindungsEnde,
                        qs(a.haupt.zinsbindungsText));
    // A view without a yearly overview gets an empty table, so the hidden view keeps no rows from
    // an earlier page.
    jahresModell_->setze(a.jahre ? a.jahre->tabelle : Tabelle{});
    neben_->setVisible(a.neben.has_value());
    if (a.neben) {
        nebenTitel_->setText(qs(a.neben->titel));
        nebenErgebnis_->setText(qs(a.neben->ergebnis));
        nebenErgebnis_->setVisible(!a.neben->ergebnis.empty());
        nebenMeldung_->setText(qs(a.neben->meldung));
        nebenMeldung_->setVisible(!a.neben->meldung.empty());
    }
    // -1 stands for no marked row, here and in zentriere below.
    nebenModell_->setze(a.neben ? a.neben->tabelle.tabelle : Tabelle{},
                        a.neben ? a.neben->tabelle.markiert : -1);
    haupt_->zentriere(a.haupt.markiert);
    nebenTabelle_->zentriere(a.neben ? a.neben->tabelle.markiert : -1);
    // Widths are set before ordne, since masse() measures the tables at these widths.
    spaltenbreiten(haupt_);
    spaltenbreiten(jahre_);
    spaltenbreiten(nebenTabelle_);
    // A new view drops the handle position the user dragged, so ordne lays the tables out afresh.
    vonHand_ = false;
    ordne();
}

std::vector<QWidget*> PlanTabellen::gezeigte() const
{
    std::vector<QWidget*> w;
    for (QWidget* t : {static_cast<QWidget*>(haupt_), static_cast<QWidget*>(jahre_), neben_})
        if (t->isVisibleTo(window()))
            w.push_back(t);
    return w;
}

std::vector<TabellenMass> PlanTabellen::masse() const
{
    std::vector<TabellenMass> m;
    for (QWidget* t : gezeigte()) {
        // The main and yearly tables measure themselves; only the further plan has labels above
        // its table to add.
        if (t != neben_) {
            m.push_back(static_cast<PlanTabellenAnsicht*>(t)->mass());
            continue;
        }
        // The heading, the result and the message above the table, at the table's width.
        const int breite = nebenTabelle_->volleBreite();
        int darueber = 0;
        for (QLabel* l : {nebenTitel_, nebenMeldung_, nebenErgebnis_})
            if (l->isVisibleTo(window()))
                darueber += (l->hasHeightForWidth() ? l->heightForWidth(breite) : l->sizeHint().height()) +
                            neben_->layout()->spacing();
        // The labels' height, each followed by the layout spacing, is added to the table's own
        // measure as the part above it.
        m.push_back(nebenTabelle_->mass(darueber));
    }
    return m;
}

int PlanTabellen::volleBreite() const
{
    // Starting at minus one handle makes n tables count n-1 handles: widths 300 and 200 with a
    // 5-pixel handle give -5+5+300+5+200 = 505.
    int breite = -handleWidth();
    for (const TabellenMass& t : masse())
        breite += handleWidth() + t.volleBreite;
    // With no table shown the sum would stay at minus one handle, so it is clamped to 0.
    return std::max(0, breite);
}

int PlanTabellen::schmalsteBreite() const
{
    int breite = 0;
    for (const TabellenMass& t : masse())
        breite = std::max(breite, t.volleBreite);
    return breite;
}

int PlanTabellen::zeilenhoehe() const
{
    return haupt_->verticalHeader()->defaultSectionSize();
}

void PlanTabellen::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    ordne();
}

void PlanTabellen::changeEvent(QEvent* event)
{
    QSplitter::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        farbenAnpassen();
}

void PlanTabellen::ordne()
{
    const std::vector<TabellenMass> m = masse();
    const bool nebeneinander = tabellenNebeneinander(m, handleWidth(), width());
    const Qt::Orientation richtung = nebeneinander ? Qt::Horizontal : Qt::Vertical;
    // A dragged handle is kept only while the direction is unchanged; a switch of direction always
    // recomputes the sizes.
    if (orientation() == richtung && vonHand_)
        return; // where the user put the handle
    if (orientation() != richtung)
        vonHand_ = false;
    setOrientation(richtung);
    // Every table whole side by side, the room beyond shared; one above the
    // other, each with as many rows as the other.
    std::vector<int> anteile;
    if (nebeneinander)
        for (const TabellenMass& t : m)
            anteile.push_back(t.volleBreite);
    else
        anteile = tabellenHoehen(m, handleWidth(), height());
    const std::vector<QWidget*> w = gezeigte();
    QList<int> groessen;
    // setSizes takes one entry per child, hidden ones included. Hidden children get 0, and shown
    // ones get their share by their index in gezeigte(), which lists them in the splitter's own
    // order.
    for (int i = 0; i < count(); ++i) {
        const auto stelle = std::find(w.begin(), w.end(), widget(i));
        groessen << (stelle == w.end() ? 0 : anteile[static_cast<std::size_t>(stelle - w.begin())]);
    }
    setSizes(groessen);
}

void PlanTabellen::farbenAnpassen()
{
    const QPalette& p = haupt_->palette();
    // All three models take their marked-row colours from the main table's palette, so the marking
    // looks the same in each.
    const Zeilenfarben m = markierteZeile(farbe(p.color(QPalette::Base)), farbe(p.color(QPalette::Text)));
    for (PlanTabellenModell* modell : {hauptModell_, jahresModell_, nebenModell_})
        modell->setzeMarkierung(qfarbe(m.hintergrund), qfarbe(m.text));
    QPalette rot = nebenMeldung_->palette();
    // The message colour is derived from the window background of the splitter's palette, not from
    // the label's own palette.
    rot.setColor(QPalette::WindowText, qfarbe(meldungsfarbe(farbe(palette().color(QPalette::Window)))));
    nebenMeldung_->setPalette(rot);
}

void PlanTabellen::spaltenbreiten(PlanTabellenAnsicht* view)
{
    // From the longest text of each column, measured once as digits in the
    // bold font of the sum row: measuring every cell of 1200 rows on every
    // change would cost more than computing them.
    QFont fett = view->font();
    fett.setBold(true);
    const QFontMetrics fm(fett);
    const auto* modell = static_cast<const PlanTabellenModell*>(view->model());
    const Tabelle& t = modell->tabelle();
    std::vector<int> breiten;
    for (std::size_t c = 0; c < t.kopf.size(); ++c) {
        // The heading as the style draws it (Fusion's padding is wider).
        int breite = std::max(fm.horizontalAdvance(qs(t.kopf[c])) + 16,
                              view->horizontalHeader()->sectionSizeHint(static_cast<int>(c)));
        // The longest cell as it reads; a number with each digit as wide as
        // the widest, so that no value of the column is cut.
        std::string laengste;
        auto miss = [&](const std::vector<Zelle>& zeile) {
            // A row with fewer cells than the header has nothing in this column and is skipped.
            if (c >= zeile.size())
                return;
            std::string text = zeile[c].lesbar();
            // Only a strictly longer text replaces the one kept, so with equal lengths the first
            // one found is measured.
            if (text.size() <= laengste.size())
                return;
            if (zeile[c].istZahl())
                std::replace_if(
                    text.begin(), text.end(), [](char z) { return z >= '1' && z <= '9'; }, '0');
            laengste = std::move(text);
        };
        for (const auto& zeile : t.zeilen)
            miss(zeile);
        // The sum row is measured as well, since it is often the column's longest value.
        miss(t.summe);
        const QString probe = qs(laengste);
        breite = std::max(breite, fm.horizontalAdvance(probe) + 14);
        breiten.push_back(breite);
    }
    view->setzeSpaltenbreiten(std::move(breiten));
}

} // namespace pv
