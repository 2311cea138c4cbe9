// The plan window's ties to the form: F9, the plan entries of the context
// menus, and the signals after which the plan follows the form.
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

#include "field_edit.h"
#include "main_window.h"
#include "page_tabs.h"
#include "plan_fenster.h"

namespace pv {

PlanFenster& MainWindow::planFenster()
{
    if (!plan_) {
        plan_ = new PlanFenster(*this, this); // a window of its own, gone with the form
        plan_->setWindowIcon(windowIcon());
    }
    return *plan_;
}

void MainWindow::zeigePlan()
{
    PlanFenster& p = planFenster();
    p.aktualisieren();
    p.show();
    p.raise();
    p.activateWindow();
}

void MainWindow::planEintraege(QMenu& menu)
{
    PlanFenster::Art art = plan_ ? plan_->art() : PlanFenster::Art::Kredit;
    switch (formular_->currentIndex()) {
    case 0:
        art = PlanFenster::Art::Kredit;
        break;
    case 1:
        art = PlanFenster::Art::Sparen;
        break;
    case 2:
        art = PlanFenster::Art::Rente;
        break;
    default:
        break;
    }
    menu.addSeparator();
    QAction* a =
        menu.addAction(PlanFenster::titel(art) + QStringLiteral("\u2026"), this, [this] { zeigePlan(); });
    a->setShortcut(QKeySequence(Qt::Key_F9));
}

void MainWindow::planFeldAnschliessen(FieldEdit& f)
{
    connect(&f, &QLineEdit::textChanged, this, [this] {
        if (plan_)
            plan_->vormerken();
    });
    f.extendMenu = [this](QMenu& menu) { planEintraege(menu); };
}

void MainWindow::planAnschliessen()
{
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(f9, &QShortcut::activated, this, [this] { zeigePlan(); });

    // Every text the form shows, typed or written by it, and every page
    // change: after each, an open plan follows (once per turn of the loop).
    // (The edits are hooked as their page is built: planFeldAnschliessen.)
    auto folgen = [this] {
        if (plan_)
            plan_->vormerken();
    };
    connect(formular_, &QTabWidget::currentChanged, this, [this, folgen](int index) {
        if (index >= 0 && index <= 2)
            letzteRechenseite_ = index;
        folgen();
    });
}

} // namespace pv
