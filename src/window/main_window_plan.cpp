// The plan window's ties to the form: F9, the plan entries of the context
// menus, and the signals after which the plan follows the form.
#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShortcut>

#include "fensterlage.h"
#include "fensterrahmen.h"
#include "field_edit.h"
#include "main_window.h"
#include "page_tabs.h"
#include "plan_ansicht.h"
#include "plan_fenster.h"
#include "qt_text.h"
#include "window_commands.h"

namespace pv {

namespace {

void taste(FieldEdit& e, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&e, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&e, &up);
}

// Replaces the field's text key by key, through its key handler and
// filter, as a user who selects it all and types would: the page then
// computes as it always does.
void tippeEin(FieldEdit& e, const std::string& text)
{
    e.setFocus(Qt::OtherFocusReason);
    e.selectAll();
    taste(e, Qt::Key_Backspace, QStringLiteral("\b"));
    e.deselect();
    e.end(false);
    for (const QChar c : QString::fromStdString(text))
        taste(e, Qt::Key(c.toUpper().unicode()), QString(c));
}

Rechteck rechteck(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

PlanFenster& MainWindow::planFenster()
{
    if (!plan_) {
        // A window of its own, gone with the form.
        plan_ = new PlanFenster(
            form_, [this] { return letzteRechenseite_; }, this);
        plan_->setWindowIcon(windowIcon());
        // "Übernehmen" types the rate from an instalment into page "Kredit".
        plan_->uebernehmen = [this](const std::string& zins, const std::string& tilgung) {
            if (const int kredit = pageIndex("Kredit"); kredit >= 0 && formular_->currentIndex() != kredit)
                formular_->setCurrentIndex(kredit);
            tippeEin(*field("K_Zins"), zins);
            tippeEin(*field("K_Tilgung"), tilgung);
        };
        // F9 opens the plan from the form; in the plan it goes back to the
        // form, so the keyboard alone moves between the two.
        auto* zurueck = new QShortcut(QKeySequence(Qt::Key_F9), plan_);
        connect(zurueck, &QShortcut::activated, this, [this] {
            raise();
            activateWindow();
        });
        // Ends the program from the plan as from the form.
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), plan_, this, [this] { close(); });
    }
    return *plan_;
}

void MainWindow::planPlatzieren(PlanFenster& p)
{
    // Frames as the desktop draws them: the plan's own once it has one,
    // before that the form's, the same kind of window.
    const QRect form = frameGeometry();
    const QMargins eigener = fensterrahmen(p);
    const QMargins rahmen = eigener.isNull() ? fensterrahmen(*this) : eigener;
    const QSize r(rahmen.left() + rahmen.right(), rahmen.top() + rahmen.bottom());
    const QSize gewuenscht = p.standardGroesse() + r;
    // Its least size: the tables one above the other, each whole, and no
    // narrower than the rows of inputs and buttons.
    const QSize mindestens = QSize(std::max(p.mindestBreite(), p.minimumWidth()), p.minimumHeight()) + r;
    const QScreen* bildschirm = screen();
    const Rechteck lage =
        planFensterLage(rechteck(form), rechteck(bildschirm->availableGeometry()),
                        {gewuenscht.width(), gewuenscht.height()}, {mindestens.width(), mindestens.height()});
    const QRect ziel = QRect(lage.x, lage.y, lage.breite, lage.hoehe).marginsRemoved(rahmen);
    // On a screen smaller than its least size the screen wins.
    p.setMinimumSize(p.minimumSize().boundedTo(ziel.size()));
    p.setGeometry(ziel);
}

void MainWindow::zeigePlan()
{
    PlanFenster& p = planFenster();
    p.aktualisieren();
    const bool oeffnet = !p.isVisible();
    if (oeffnet)
        planPlatzieren(p); // where it opens; once open, where the user keeps it
    // Back from the task bar when minimised, in front of every other window.
    p.setWindowState((p.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    p.show();
    if (oeffnet)
        planPlatzieren(p); // once more with its own frame, where the desktop has told it
    p.raise();
    p.activateWindow();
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
    connect(&f, &QLineEdit::textChanged, this, [this] {
        if (plan_)
            plan_->vormerken();
    });
    f.extendMenu = [this](QMenu& menu) {
        commands_->extendEditMenu(menu);
        planEintraege(menu);
    };
}

void MainWindow::planAnschliessen()
{
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(f9, &QShortcut::activated, this, [this] { zeigePlan(); });

    // Every text the form shows, typed or written by it, and every page
    // change: after each, an open plan follows (once per turn of the loop).
    // (The edits are hooked as their page is built: planFeldAnschliessen.)
    connect(formular_, &QTabWidget::currentChanged, this, [this](int index) {
        if (const auto blatt = blattNummer(index); blatt && hatPlan(*blatt))
            letzteRechenseite_ = *blatt;
        if (plan_)
            plan_->vormerken();
    });
}

} // namespace pv
