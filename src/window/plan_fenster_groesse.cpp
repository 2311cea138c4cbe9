// The plan window's size: measured for the page shown, computed below the
// window (fensterlage.h), and the least size that keeps every part whole,
// with the content scrolling on a screen smaller than that.
#include <algorithm>

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

#include "angebots_leiste.h"
#include "fensterlage.h"
#include "fensterrahmen.h"
#include "plan_eingaben_leiste.h"
#include "plan_fenster.h"
#include "plan_tabellen.h"

namespace pv {

PlanMasse PlanFenster::masse() const
{
    const QMargins rand = layout()->contentsMargins();
    PlanMasse m;
    m.tabellen = tabellen_->masse();
    m.abstand = hauptteil_->handleWidth();
    m.seitenleiste = seitenWunsch_;
    m.raender = rand.left() + rand.right();
    // Above the tables each part shown with the space after it; below, the buttons.
    const QLayout* spalte = inhalt_->layout();
    int oben = 0, breitest = knoepfe_->sizeHint().width();
    for (QWidget* w : {static_cast<QWidget*>(kopf_), static_cast<QWidget*>(eingaben_),
                       static_cast<QWidget*>(angebote_), static_cast<QWidget*>(meldung_)}) {
        if (!w->isVisibleTo(this))
            continue;
        breitest = std::max(breitest, w == meldung_ || w == kopf_ ? 0 : w->sizeHint().width());
        oben += (w->hasHeightForWidth() ? w->heightForWidth(breitest) : w->sizeHint().height()) +
                spalte->spacing();
    }
    m.uebrigeHoehe = rand.top() + oben + layout()->spacing() + knoepfe_->sizeHint().height() + rand.bottom();
    m.mindestBreite = breitest + m.raender;
    return m;
}

QSize PlanFenster::verfuegbar() const
{
    return screen()->availableGeometry().size() - (frameGeometry().size() - geometry().size());
}

QSize PlanFenster::mindestGroesse() const
{
    const QSize frei = verfuegbar();
    const Groesse g = planGroessen(masse(), {frei.width(), frei.height()}).mindestens;
    return QSize(g.breite, g.hoehe).expandedTo(minimumSize());
}

int PlanFenster::mindestBreite() const
{
    return mindestGroesse().width();
}

QSize PlanFenster::standardGroesse() const
{
    // Every table a dozen rows and more at first sight, whichever page; the
    // screen may still make it smaller.
    const QSize frei = verfuegbar();
    const Groesse g = planGroessen(masse(), {frei.width(), frei.height()}).gewuenscht;
    return {std::max(g.breite, minimumSizeHint().width()), g.hoehe};
}

void PlanFenster::folgeDerSeite()
{
    // Another page's plan: the window takes that plan's size where it stands,
    // on the screen. Maximised or full screen it stays so.
    if (!isVisible() || isMaximized() || isFullScreen())
        return;
    const QMargins r = fensterrahmen(*this);
    const QSize rahmen(r.left() + r.right(), r.top() + r.bottom());
    const QSize frei = verfuegbar();
    const PlanGroessen g = planGroessen(masse(), {frei.width(), frei.height()});
    const QSize gewuenscht =
        QSize(std::max(g.gewuenscht.breite, minimumWidth()), g.gewuenscht.hoehe) + rahmen;
    const QSize mindestens = mindestGroesse() + rahmen;
    const Rechteck lage = neueGroesseAmOrt(rechteck(frameGeometry()), rechteck(screen()->availableGeometry()),
                                           {gewuenscht.width(), gewuenscht.height()},
                                           {mindestens.width(), mindestens.height()});
    setGeometry(QRect(lage.x, lage.y, lage.breite, lage.hoehe).marginsRemoved(r));
}

void PlanFenster::mindestgroesse()
{
    // The content's own minimum leaves out that the wrapped totals grow as
    // the window narrows: taken at the narrowest width, the chart keeps its
    // least height and nothing overlaps. Never more than the screen holds
    // (with the window's frame, once the desktop has drawn one), though:
    // there the content scrolls, beside the buttons that stay.
    const QSize vorher = minimumSize(); // before the layouts below set theirs
    QLayout* innen = inhalt_->layout();
    innen->activate();
    const QSize frei = screen()->availableGeometry().size() - (frameGeometry().size() - geometry().size());
    const QMargins rand = layout()->contentsMargins();
    const int platzBreite = frei.width() - rand.left() - rand.right();
    const int platzHoehe =
        frei.height() - rand.top() - rand.bottom() - knoepfe_->minimumSize().height() - layout()->spacing();
    const int breite = innen->totalMinimumSize().width();
    int hoehe = innen->totalMinimumHeightForWidth(breite);
    if (hoehe < 0) // nothing shown wraps yet (the window not yet shown): no height for a width
        hoehe = innen->totalMinimumSize().height();
    inhalt_->setMinimumSize(breite, hoehe);
    // The upright scroll bar stands beside the content, not over it.
    const int leiste = hoehe > platzHoehe ? rollen_->verticalScrollBar()->sizeHint().width() : 0;
    rollen_->setMinimumSize(std::max(0, std::min(breite + leiste, platzBreite)),
                            std::max(0, std::min(hoehe, platzHoehe)));
    layout()->activate();
    setMinimumSize(layout()->totalMinimumSize().boundedTo(frei));
    inhaltEinpassen();
    aufDenBildschirm(vorher);
}

void PlanFenster::aufDenBildschirm(const QSize& vorher)
{
    // Grown by it (another page's plan, a longer text), the window grows to
    // the right and down: moved back as far as it goes over the screen's
    // edge. Only then: where the user has put it stays theirs.
    const bool gewachsen = minimumWidth() > vorher.width() || minimumHeight() > vorher.height();
    if (!gewachsen || !isVisible() || isMaximized() || isFullScreen())
        return;
    const QRect bildschirm = screen()->availableGeometry();
    QRect rahmen = frameGeometry();
    rahmen.setSize(rahmen.size().expandedTo(minimumSize() + (frameGeometry().size() - geometry().size())));
    const int dx =
        std::max(bildschirm.left() - rahmen.left(), std::min(0, bildschirm.right() - rahmen.right()));
    const int dy =
        std::max(bildschirm.top() - rahmen.top(), std::min(0, bildschirm.bottom() - rahmen.bottom()));
    if (dx != 0 || dy != 0)
        move(pos() + QPoint(dx, dy));
}

int PlanFenster::zeilenZugabe() const
{
    return 12 * tabellen_->zeilenhoehe();
}

void PlanFenster::inhaltEinpassen()
{
    // The room there is, less a scroll bar for each way the least size does
    // not fit (one that comes may make the other needed); the content fills
    // it or keeps its least size and scrolls.
    QSize mindest = inhalt_->minimumSize();
    QSize platz = rollen_->contentsRect().size();
    const int senkrecht = rollen_->verticalScrollBar()->sizeHint().width();
    const int waagrecht = rollen_->horizontalScrollBar()->sizeHint().height();
    bool hoch = mindest.height() > platz.height();
    const bool breit = mindest.width() > platz.width() - (hoch ? senkrecht : 0);
    hoch = hoch || (breit && mindest.height() > platz.height() - waagrecht);
    platz -= QSize(hoch ? senkrecht : 0, breit ? waagrecht : 0);
    // Scrolling anyway, the tables keep the dozen rows more they have at
    // the window's own size, rather than the few that only keep them apart.
    if (hoch)
        mindest.rheight() += zeilenZugabe();
    inhalt_->resize(platz.expandedTo(mindest));
}

} // namespace pv
