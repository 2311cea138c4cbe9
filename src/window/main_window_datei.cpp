// The calculation file's ties to the window (main_window.h): gathering the
// calculation from the form and the plan window's parts, and bringing one
// back. The format, its checks and its messages live below the window
// (src/rechnung).
#include "angebots_leiste.h"
#include "main_window.h"
#include "page_tabs.h"
#include "plan_eingaben_leiste.h"
#include "plan_fenster.h"
#include "rechnung_lesen.h"
#include "rechnung_schreiben.h"

namespace pv {

Rechnung MainWindow::rechnung()
{
    Rechnung r;
    r.seite = blattNummer(formular_->currentIndex()).value_or(Blatt::Kredit);
    r.planSeite = letzteRechenseite_;
    r.formular = form_.stand();
    if (plan_) {
        r.plan = plan_->eingabenLeiste()->eingaben();
        r.angebote = plan_->angebotsLeiste()->angebote().liste();
    }
    return r;
}

void MainWindow::stelleHer(const Rechnung& r)
{
    form_.FormActivate(); // the reset, once, before: never after what comes back
    seiteWirdHergestellt_ = true;
    // On "Info" the plan window shows the plan of the page shown before.
    formular_->setCurrentIndex(nummer(r.planSeite));
    formular_->setCurrentIndex(nummer(r.seite));
    seiteWirdHergestellt_ = false;
    form_.stelleHer(r.formular);
    PlanFenster& p = planFenster();
    p.eingabenLeiste()->setzeEingaben(r.plan);
    p.angebotsLeiste()->setzeAngebote(r.angebote);
    p.vormerken();
}

namespace {
// What a file holds, the page shown aside.
std::string inhaltOhneSeite(Rechnung r)
{
    r.seite = r.planSeite = Blatt::Kredit;
    return rechnungsText(r);
}
} // namespace

Ergebnis<void> MainWindow::speichern(const std::string& pfad)
{
    const Rechnung r = rechnung();
    if (Ergebnis<void> gespeichert = speichereRechnung(pfad, r); !gespeichert)
        return gespeichert;
    datei_ = pfad;
    dateiInhalt_ = inhaltOhneSeite(r);
    return {};
}

Ergebnis<void> MainWindow::oeffnen(const std::string& pfad)
{
    const Ergebnis<Rechnung> r = oeffneRechnung(pfad);
    if (!r)
        return Grund{r.grund()};
    stelleHer(*r);
    datei_ = pfad;
    dateiInhalt_ = inhaltOhneSeite(*r);
    return {};
}

bool MainWindow::geaendertSeitDatei()
{
    return !datei_.empty() && inhaltOhneSeite(rechnung()) != dateiInhalt_;
}

} // namespace pv
