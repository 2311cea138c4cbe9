// The calculation file's commands tied to the form (datei_befehle.h): the
// keys and menus, the title that follows every change, the question before
// closing, and a file dropped onto the window.
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include "angebots_leiste.h"
#include "datei_befehle.h"
#include "main_window.h"
#include "plan_eingaben_leiste.h"
#include "plan_fenster.h"

namespace pv {

namespace {

// The one local file a drag brings, or nothing: several files, or none, are no calculation to open.
QString eineDatei(const QMimeData* daten)
{
    if (!daten || !daten->hasUrls() || daten->urls().size() != 1 || !daten->urls().front().isLocalFile())
        return {};
    return daten->urls().front().toLocalFile();
}

} // namespace

void MainWindow::dateiAnschliessen()
{
    RechnungsAnschluss anschluss{[this](const std::string& pfad) { return speichern(pfad); },
                                 [this](const std::string& pfad) { return oeffnen(pfad); },
                                 [this] {
                                     const bool angebote =
                                         plan_ && !plan_->angebotsLeiste()->angebote().liste().empty();
                                     return RechnungsLage{datei(), geaendertSeitDatei(), angebote};
                                 }};
    dateiBefehle_ = new DateiBefehle(*this, std::move(anschluss), std::string(THauptFenster::Caption));
    setAcceptDrops(true);
    // Every change of the form may make or unmake the title's mark.
    form_.beobachte([this] { dateiBefehle_->titelNachfuehren(); });
}

void MainWindow::planDateiAnschliessen(PlanFenster& p)
{
    dateiBefehle_->auchIn(p);
    connect(p.eingabenLeiste(), &PlanEingabenLeiste::geaendert, dateiBefehle_,
            &DateiBefehle::titelNachfuehren);
    connect(p.angebotsLeiste(), &AngebotsLeiste::angeboteGeaendert, dateiBefehle_,
            &DateiBefehle::titelNachfuehren);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Ctrl+Q, Ctrl+W, "Beenden" and the close button all end here.
    if (dateiBefehle_->darfVerwerfen())
        event->accept();
    else
        event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!eineDatei(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString pfad = eineDatei(event->mimeData());
    if (pfad.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over: the question it may ask must not hold
    // the file manager's drag.
    QTimer::singleShot(0, this, [this, pfad] { dateiBefehle_->oeffneDatei(pfad); });
}

} // namespace pv
