/*
 * A row of buttons for the loan plan's offers, which owns the stored offers in `angebote_` and
 * creates the comparison window on first use. Every change to the offers goes through
 * `vergleichNachfuehren`. That method emits `angeboteGeaendert` and, only while the window is
 * visible, shows the offers again with the current period, noting that period in
 * `gezeigterZeitraum_`. Input changes refresh only when the period differs from the one last
 * shown. The owner's callbacks `uebernehmen`, `laden` and `hilfe` are called only when they are
 * set. Otherwise the buttons still work and simply do nothing further.
 */
#include "angebots_leiste.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "angebot_pruefung.h"
#include "fenster_platzieren.h"
#include "fenster_texte.h"
#include "nach_vorne.h"
#include "plan_eingaben_leiste.h"
#include "qt_text.h"
#include "schreibe_datei.h"
#include "vergleich_fenster.h"

namespace pv {

// `form_` and `eingaben_` are held by reference, so both must outlive this widget.
AngebotsLeiste::AngebotsLeiste(const THauptFenster& form, const PlanEingabenLeiste& eingaben, QWidget* parent)
    : QWidget(parent), form_(form), eingaben_(eingaben)
{
    setObjectName(QStringLiteral("Angebote"));
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(0, 0, 0, 0);
    // Only this button is kept as a member, so that `erlaubeUebernahme` can enable it later; the
    // other buttons are locals owned by their Qt parent.
    uebernehmen_ = new QPushButton(qs(fenstertext::Uebernehmen), this);
    uebernehmen_->setObjectName(QStringLiteral("Uebernehmen"));
    uebernehmen_->setToolTip(qs(fenstertext::UebernehmenHinweis));
    auto* merken = new QPushButton(qs(fenstertext::AngebotMerken), this);
    merken->setObjectName(QStringLiteral("AngebotMerken"));
    auto* vergleich = new QPushButton(qs(fenstertext::Vergleich), this);
    vergleich->setObjectName(QStringLiteral("Vergleich"));
    auto* csv = new QPushButton(qs(fenstertext::VergleichExportieren), this);
    gemerkt_ = new QLabel(this);
    gemerkt_->setObjectName(QStringLiteral("Gemerkt"));
    reihe->addWidget(uebernehmen_);
    // The stretch pushes the confirmation label and the other three buttons to the right end of
    // the row.
    reihe->addStretch(1);
    reihe->addWidget(gemerkt_);
    reihe->addWidget(merken);
    reihe->addWidget(vergleich);
    reihe->addWidget(csv);
    connect(uebernehmen_, &QPushButton::clicked, this, [this] {
        // On failure the reason goes into a message box; on success the rate and instalment texts
        // are passed on only if `uebernehmen` is set.
        const Ergebnis<Uebernahme> u = zinsUebernahme(form_.Kredit, eingaben_.eingaben().kredit);
        if (!u)
            hinweisen(u.grund());
        else if (uebernehmen)
            uebernehmen(u->zins, u->tilgung);
    });
    connect(merken, &QPushButton::clicked, this, [this] {
        // The stored letter is not needed here: success already shows in `gemerkt_`, so only a
        // refusal needs a box.
        if (const Ergebnis<char> m = angebotMerken(); !m)
            hinweisen(m.grund());
    });
    connect(vergleich, &QPushButton::clicked, this, [this] { zeigeVergleich(); });
    connect(csv, &QPushButton::clicked, this, [this] { vergleichExportierenMitDialog(); });
    // A new period shows at once in the open comparison; other inputs shape
    // only offers stored later.
    connect(&eingaben_, &PlanEingabenLeiste::geaendert, this, [this] {
        if (eingaben_.eingaben().kredit.vergleichszeitraum != gezeigterZeitraum_)
            vergleichNachfuehren();
    });
}

void AngebotsLeiste::erlaubeUebernahme(bool ja)
{
    uebernehmen_->setEnabled(ja);
}

Ergebnis<char> AngebotsLeiste::angebotMerken()
{
    // A refusal takes back the last confirmation: it is no longer the news.
    gemerkt_->clear();
    // A form that cannot become an offer is refused before anything is stored, and its reason is
    // passed back as a `Grund`.
    if (Ergebnis<void> moeglich = angebotMoeglich(form_); !moeglich)
        return Grund{moeglich.grund()};
    Ergebnis<char> m = alsAngebotMerken(angebote_, form_.Kredit, eingaben_.eingaben().kredit, form_.stand());
    if (m)
        gemerkt_->setText(qs(angebotGemerkt(*m)));
    // The refresh runs whether or not storing succeeded.
    vergleichNachfuehren();
    return m;
}

std::string AngebotsLeiste::angebotLaden(std::string_view buchstabe)
{
    const Angebot* a = angebote_.angebot(buchstabe);
    if (!a)
        return Angebote::keinAngebot(buchstabe);
    // An offer stored without form fields cannot be put back into the form.
    if (a->formular.felder.empty())
        return angebotNichtLadbar(*a);
    if (laden)
        laden(Angebot(*a)); // a copy: what it sets may store or remove offers
    // Without a `laden` callback this still reports success, as an empty string.
    return {};
}

std::string AngebotsLeiste::angebotBenennen(std::string_view buchstabe, std::string_view name)
{
    // The refresh also runs when naming fails; the message is empty on success.
    const std::string m = angebote_.benennen(buchstabe, name);
    vergleichNachfuehren();
    return m;
}

std::string AngebotsLeiste::angebotEntfernen(std::string_view buchstabe)
{
    const std::string m = angebote_.entfernen(buchstabe);
    vergleichNachfuehren();
    return m;
}

void AngebotsLeiste::setzeAngebote(std::vector<Angebot> liste)
{
    angebote_.ersetzen(std::move(liste));
    vergleichNachfuehren();
}

VergleichAnsicht AngebotsLeiste::vergleich() const
{
    // Built anew on each call from the stored offers and the period currently in the inputs.
    return vergleichAnsicht(angebote_, eingaben_.eingaben().kredit.vergleichszeitraum);
}

void AngebotsLeiste::vergleichNachfuehren()
{
    // This is emitted before the visibility check, so listeners hear of every change even while
    // the window is closed.
    emit angeboteGeaendert();
    if (!vergleichFenster_ || !vergleichFenster_->isVisible())
        return;
    gezeigterZeitraum_ = eingaben_.eingaben().kredit.vergleichszeitraum;
    vergleichFenster_->zeige(vergleich());
}

bool AngebotsLeiste::exportiereVergleich(const QString& datei, QString* fehler)
{
    const Ergebnis<std::string> csv = vergleichCsv(vergleich());
    if (!csv) { // no offer, or a period that is none: no file
        if (fehler)
            *fehler = qs(csv.grund());
        return false;
    }
    // Written whole or not at all; an older file of that name stays as it was.
    const std::optional<std::string> grund = schreibeDatei(QFile::encodeName(datei).toStdString(), *csv);
    // `fehler` is optional; the result is true only when `schreibeDatei` gave no reason.
    if (grund && fehler)
        *fehler = QString::fromStdString(*grund);
    return !grund;
}

void AngebotsLeiste::zeigeVergleich()
{
    // The window is created once, with this widget as its parent, and its callbacks capture
    // `this`.
    if (!vergleichFenster_) {
        vergleichFenster_ = new VergleichFenster(
            [this](char b) {
                if (const std::string m = angebotEntfernen(std::string(1, b)); !m.empty())
                    hinweisen(m);
            },
            this);
        vergleichFenster_->benennen = [this](char b) { benennenMitDialog(b); };
        vergleichFenster_->laden = [this](char b) {
            if (const std::string m = angebotLaden(std::string(1, b)); !m.empty())
                hinweisen(m);
        };
        vergleichFenster_->setWindowIcon(window()->windowIcon());
        // The shortcut is bound to the comparison window, so F1 there calls `hilfe` only when it
        // is set.
        new QShortcut(QKeySequence(Qt::Key_F1), vergleichFenster_, this, [this] {
            if (hilfe)
                hilfe();
        });
    }
    // The period is noted before showing, so the `geaendert` handler does not refresh again for
    // the same period.
    gezeigterZeitraum_ = eingaben_.eingaben().kredit.vergleichszeitraum;
    vergleichFenster_->zeige(vergleich());
    // Beside the plan, on the screen: its buttons stay within reach at any
    // scale, and the plan's figures stay in view beside it. Placed before
    // and once shown, as the plan is beside the form.
    const bool oeffnet = !vergleichFenster_->isVisible();
    auto platzieren = [this] {
        platziereNeben(*vergleichFenster_, *window(), vergleichFenster_->size(),
                       vergleichFenster_->minimumSizeHint(), window()->parentWidget());
    };
    if (oeffnet)
        platzieren();
    vergleichFenster_->show();
    if (oeffnet)
        platzieren(); // once more with its own frame, where the desktop has told it
    nachVorne(*vergleichFenster_);
}

void AngebotsLeiste::vergleichExportierenMitDialog()
{
    const QString datei = QFileDialog::getSaveFileName(
        this, qs(fenstertext::VergleichTitel), qs(fenstertext::VergleichDatei), qs(fenstertext::CsvFilter));
    // An empty name means the dialog was cancelled.
    if (datei.isEmpty())
        return;
    QString fehler;
    if (!exportiereVergleich(datei, &fehler))
        QMessageBox::warning(window(), window()->windowTitle(),
                             qs(fenstertext::nichtGeschrieben(datei.toStdString(), fehler.toStdString())));
}

void AngebotsLeiste::benennenMitDialog(char buchstabe)
{
    // The offer may have been removed meanwhile; then nothing is asked.
    const Angebot* a = angebote_.angebot(std::string(1, buchstabe));
    if (!a)
        return;
    bool ok = false;
    // The dialog is prefilled with the current name and sits over the comparison window.
    const QString name =
        QInputDialog::getText(vergleichFenster_, qs(fenstertext::AngebotBenennenTitel),
                              qs(fenstertext::nameFuer(buchstabe)), QLineEdit::Normal, qs(a->name), &ok);
    if (!ok)
        return;
    if (const std::string m = angebotBenennen(std::string(1, buchstabe), name.toStdString()); !m.empty())
        QMessageBox::information(vergleichFenster_, window()->windowTitle(), qs(m));
}

void AngebotsLeiste::hinweisen(const std::string& meldung)
{
    // Message boxes take the main window's title as their caption.
    QMessageBox::information(window(), window()->windowTitle(), qs(meldung));
}

} // namespace pv
