// The plan window's ties to the form: F9, the plan entries of the context
// menus, "Übernehmen", and what the plan follows: the form and the page shown.
#include <QMenu>
#include <QScreen>
#include <QShortcut>

#include "angebots_leiste.h"
#include "datei_befehle.h"
#include "fenster_platzieren.h"
#include "field_edit.h"
#include "hilfe_text.h"
#include "kredit_angebote.h"
#include "main_window.h"
#include "nach_vorne.h"
#include "page_tabs.h"
#include "plan_ansicht.h"
#include "plan_eingaben_leiste.h"
#include "plan_fenster.h"
#include "qt_text.h"
#include "window_commands.h"

namespace pv {

PlanFenster& MainWindow::planFenster()
{
    if (!plan_) {
        // A window of its own, gone with the form.
        plan_ = new PlanFenster(
            form_, [this] { return letzteRechenseite_; }, this);
        plan_->setWindowIcon(windowIcon());
        // "Übernehmen" types the rate from an instalment into page "Kredit"
        // through the form's own typing, as the user would: each field's
        // text selected, Backspace, the new one key by key, every key
        // through its handlers. The keyboard focus stays where it is.
        plan_->uebernehmen = [this](const std::string& zins, const std::string& tilgung) {
            zeigeKredit();
            form_.tippeErsetzend(*form_.feld("K_Zins"), utf16(zins));
            form_.tippeErsetzend(*form_.feld("K_Tilgung"), utf16(tilgung));
        };
        // F9 opens the plan from the form; in the plan it goes back to the
        // form, so the keyboard alone moves between the two.
        auto* zurueck = new QShortcut(QKeySequence(Qt::Key_F9), plan_);
        connect(zurueck, &QShortcut::activated, this, [this] { nachVorne(*this); });
        // F1 in the plan and its comparison: the help at the plan's section.
        plan_->hilfe = [this] { commands_->showHelp(qs(PlanAnker)); };
        // Ends the program from the plan as from the form.
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), plan_, this, [this] { close(); });
        planDateiAnschliessen(*plan_);
        plan_->angebotsLeiste()->laden = [this](const Angebot& a) { angebotZurueck(a); };
    }
    return *plan_;
}

void MainWindow::zeigeKredit()
{
    if (const int kredit = pageIndex(caption(Blatt::Kredit));
        kredit >= 0 && formular_->currentIndex() != kredit)
        formular_->setCurrentIndex(kredit);
    form_.FormActivate();
}

void MainWindow::angebotZurueck(const Angebot& a)
{
    // Shown on page "Kredit", as "Übernehmen" does: the user sees what came back.
    zeigeKredit();
    form_.stelleHer(ladeStand(a.formular, form_.stand()));
    PlanEingaben e = plan_->eingabenLeiste()->eingaben();
    e.kredit = a.eingaben;
    plan_->eingabenLeiste()->setzeEingaben(e);
}

void MainWindow::planPlatzieren(PlanFenster& p)
{
    // Its least size: the tables one above the other, each whole with a
    // dozen rows, and no narrower than the rows of inputs and buttons.
    platziereNeben(p, *this, p.standardGroesse(), p.mindestGroesse());
}

void MainWindow::zeigePlan()
{
    PlanFenster& p = planFenster();
    p.aktuell(); // as shown, or computed now: its size and place follow from it
    const bool oeffnet = !p.isVisible();
    if (oeffnet)
        planPlatzieren(p); // where it opens; once open, where the user keeps it
    // Back from the task bar when minimised, in front of every other window.
    p.setWindowState((p.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    p.show();
    if (oeffnet)
        planPlatzieren(p); // once more with its own frame, where the desktop has told it
    nachVorne(p);
}

void MainWindow::planEintraege(QMenu& menu)
{
    // The plan of the page shown; on "Info", of the calculator page shown last.
    const Blatt shown = blattNummer(formular_->currentIndex()).value_or(letzteRechenseite_);
    const Blatt blatt = hatPlan(shown) ? shown : letzteRechenseite_;
    menu.addSeparator();
    QAction* a =
        menu.addAction(qs(planTitel(blatt)) + QStringLiteral("\u2026"), this, [this] { zeigePlan(); });
    a->setShortcut(QKeySequence(Qt::Key_F9));
}

void MainWindow::planFeldAnschliessen(FieldEdit& f)
{
    f.extendMenu = [this](QMenu& menu) {
        commands_->extendEditMenu(menu);
        planEintraege(menu);
        menu.addSeparator();
        dateiBefehle_->fuelleMenue(menu);
    };
}

void MainWindow::planAnschliessen()
{
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(f9, &QShortcut::activated, this, [this] { zeigePlan(); });

    // Whatever the form handled (a key, a change, a click, the reset) and
    // every page change: after each, the plan follows (an open one once the
    // keys pause; a hidden one when it is shown or exported).
    form_.beobachte([this] {
        if (plan_)
            plan_->vormerken();
    });
    connect(formular_, &QTabWidget::currentChanged, this, [this](int index) {
        if (const auto blatt = blattNummer(index); blatt && hatPlan(*blatt))
            letzteRechenseite_ = *blatt;
        if (plan_)
            plan_->vormerken();
    });
}

} // namespace pv
