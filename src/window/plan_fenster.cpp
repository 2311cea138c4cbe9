#include "plan_fenster.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "angebots_leiste.h"
#include "farbkontrast.h"
#include "fenster_texte.h"
#include "fensterlage.h"
#include "kennzahlen_feld.h"
#include "plan_diagramm.h"
#include "plan_eingaben_leiste.h"
#include "plan_tabellen.h"
#include "plan_tabellen_ansicht.h"
#include "print_preview_loader.h"
#include "qt_farbe.h"
#include "qt_text.h"

namespace pv {

PlanFenster::PlanFenster(const THauptFenster& form, std::function<Blatt()> rechenblatt, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), rechenblatt_(std::move(rechenblatt))
{
    setObjectName(QStringLiteral("PlanFenster"));
    folgen_ = new QTimer(this);
    folgen_->setSingleShot(true);
    folgen_->setInterval(Ruhezeit);
    connect(folgen_, &QTimer::timeout, this, [this] {
        if (isVisible() && veraltet_)
            aktualisieren(); // hidden: computed when shown or exported
    });
    // Everything but the buttons scrolls: on a screen smaller than the plan
    // (scale 2 on full HD) the window is the screen's size and its content
    // keeps its own, rather than squeezing the tables away and the buttons
    // onto the chart. Where the screen has room no scroll bar shows.
    auto* aussen = new QVBoxLayout(this);
    rollen_ = new QScrollArea(this);
    rollen_->setObjectName(QStringLiteral("Inhalt"));
    rollen_->setFrameShape(QFrame::NoFrame);
    // Sized by inhaltEinpassen(), not by the scroll area: that would give it
    // its preferred height for the width (the tables at a dozen rows) and so
    // scroll where its least size fits.
    rollen_->setWidgetResizable(false);
    aussen->addWidget(rollen_, 1);
    baueInhalt();
    baueKnoepfe();
    aussen->addLayout(knoepfe_);
    // Closed as any document window is; Ctrl+Q, ending the program, is the form's (main_window_plan.cpp).
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { close(); });
    new QShortcut(QKeySequence(Qt::Key_F1), this, [this] {
        if (hilfe)
            hilfe();
    });

    farbenAnpassen();
    resize(1140, 660); // until the plan is known: standardGroesse() then
    ansicht_.blatt = rechenblatt_();
}

void PlanFenster::baueInhalt()
{
    inhalt_ = new QWidget(rollen_);
    auto* spalte = new QVBoxLayout(inhalt_);
    spalte->setContentsMargins(0, 0, 0, 0);
    kopf_ = new QLabel(inhalt_);
    kopf_->setObjectName(QStringLiteral("Kopf"));
    kopf_->setTextFormat(Qt::PlainText);
    spalte->addWidget(kopf_);
    eingaben_ = new PlanEingabenLeiste(inhalt_);
    connect(eingaben_, &PlanEingabenLeiste::geaendert, this, [this] { vormerken(); });
    spalte->addWidget(eingaben_);
    angebote_ = new AngebotsLeiste(form_, *eingaben_, inhalt_);
    angebote_->hilfe = [this] {
        if (hilfe)
            hilfe();
    };
    angebote_->uebernehmen = [this](const std::string& zins, const std::string& tilgung) {
        if (uebernehmen)
            uebernehmen(zins, tilgung);
    };
    spalte->addWidget(angebote_);
    meldung_ = new QLabel(inhalt_);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setWordWrap(true);
    QFont fett = meldung_->font();
    fett.setBold(true);
    meldung_->setFont(fett);
    spalte->addWidget(meldung_);
    // The tables take the height; the key figures and the chart stand in a
    // panel beside them, so that every table shows a dozen rows at first sight.
    hauptteil_ = new QSplitter(Qt::Horizontal, inhalt_);
    hauptteil_->setObjectName(QStringLiteral("Hauptteil"));
    hauptteil_->setChildrenCollapsible(false);
    tabellen_ = new PlanTabellen(hauptteil_);
    hauptteil_->addWidget(tabellen_);
    hauptteil_->addWidget(baueSeitenleiste());
    hauptteil_->setStretchFactor(0, 1);
    hauptteil_->setStretchFactor(1, 0);
    hauptteil_->installEventFilter(this);
    connect(hauptteil_, &QSplitter::splitterMoved, this, [this] { seiteVonHand_ = true; });
    spalte->addWidget(hauptteil_, 1);
    rollen_->setWidget(inhalt_);
    inhalt_->installEventFilter(this);
    rollen_->installEventFilter(this);
}

void PlanFenster::seiteEinpassen()
{
    // The panel at its own width, the tables at the rest; on a small screen
    // the panel narrows first. Where the user has dragged the handle it stays.
    if (seiteVonHand_)
        return;
    const int platz = hauptteil_->width() - hauptteil_->handleWidth();
    const int breite =
        seitenleistenBreite(platz, tabellen_->schmalsteBreite(), 0, seitenWunsch_, seite_->minimumWidth());
    hauptteil_->setSizes({platz - breite, breite});
}

QWidget* PlanFenster::baueSeitenleiste()
{
    seite_ = new QWidget(hauptteil_);
    seite_->setObjectName(QStringLiteral("Seitenleiste"));
    auto* spalte = new QVBoxLayout(seite_);
    spalte->setContentsMargins(0, 0, 0, 0);
    // However many figures there are, they scroll in their part of the panel
    // rather than pushing the chart away.
    zahlenRollen_ = new QScrollArea(seite_);
    zahlenRollen_->setObjectName(QStringLiteral("KennzahlenRollen"));
    zahlenRollen_->setFrameShape(QFrame::NoFrame);
    zahlenRollen_->setWidgetResizable(true);
    zahlenRollen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zahlen_ = new KennzahlenFeld(zahlenRollen_);
    zahlenRollen_->setWidget(zahlen_);
    spalte->addWidget(zahlenRollen_, 3);
    diagramm_ = new PlanDiagramm(seite_);
    // The legend, the axis labels and a plot between them.
    diagramm_->setMinimumHeight(8 * diagramm_->fontMetrics().height());
    spalte->addWidget(diagramm_, 2);
    seitenWunsch_ = SeitenleisteZeichen * fontMetrics().averageCharWidth();
    seite_->setMinimumWidth(seitenWunsch_ * 5 / 12); // a chart still, with its axis labels
    seite_->setMaximumWidth(2 * seitenWunsch_);
    zahlenRollen_->setMinimumHeight(4 * fontMetrics().height());
    return seite_;
}

void PlanFenster::baueKnoepfe()
{
    knoepfe_ = new QHBoxLayout;
    exportieren_ = new QPushButton(qs(fenstertext::Exportieren), this);
    nebenExportieren_ = new QPushButton(this); // its text comes with the further plan
    nebenExportieren_->setObjectName(QStringLiteral("NebenExportieren"));
    drucken_ = new QPushButton(qs(fenstertext::Drucken), this);
    jahreExportieren_ = new QPushButton(qs(fenstertext::JahreExportieren), this);
    pdf_ = new QPushButton(qs(fenstertext::AlsPdf), this);
    jahreExportieren_->setObjectName(QStringLiteral("JahreExportieren"));
    auto* schliessen = new QPushButton(qs(fenstertext::Schliessen), this);
    for (QPushButton* k : {exportieren_, jahreExportieren_, nebenExportieren_, drucken_, pdf_})
        knoepfe_->addWidget(k);
    knoepfe_->addStretch(1);
    knoepfe_->addWidget(schliessen);
    connect(exportieren_, &QPushButton::clicked, this, [this] { exportierenMitDialog(false); });
    connect(jahreExportieren_, &QPushButton::clicked, this, [this] { exportierenMitDialog(true); });
    connect(nebenExportieren_, &QPushButton::clicked, this, [this] { nebenExportierenMitDialog(); });
    connect(drucken_, &QPushButton::clicked, this, [this] { druckenMitVorschau(printPreviewDirs()); });
    connect(pdf_, &QPushButton::clicked, this, [this] { pdfMitDialog(); });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
}

QTableView* PlanFenster::haupttabelle() const
{
    return tabellen_->haupt();
}

QTableView* PlanFenster::jahrestabelle() const
{
    return tabellen_->jahre();
}

QTableView* PlanFenster::nebentabelle() const
{
    return tabellen_->neben();
}

QLabel* PlanFenster::summen() const
{
    return zahlen_->summen();
}

QLabel* PlanFenster::kennzahlen() const
{
    return zahlen_->kennzahlen();
}

QLineEdit* PlanFenster::eingabe(std::string_view name) const
{
    return eingaben_->eingabe(name);
}

void PlanFenster::farbenAnpassen()
{
    QPalette rot = meldung_->palette();
    rot.setColor(QPalette::WindowText, qfarbe(meldungsfarbe(farbe(palette().color(QPalette::Window)))));
    meldung_->setPalette(rot);
}

void PlanFenster::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        farbenAnpassen();
}

bool PlanFenster::eventFilter(QObject* objekt, QEvent* event)
{
    // A text grew or a part came or went: the least size follows, measured
    // as the style draws it (once shown, every part is polished).
    if (objekt == inhalt_ && event->type() == QEvent::LayoutRequest)
        mindestgroesse();
    if (objekt == rollen_ && event->type() == QEvent::Resize)
        inhaltEinpassen();
    if (objekt == hauptteil_ && event->type() == QEvent::Resize)
        seiteEinpassen();
    return QWidget::eventFilter(objekt, event);
}

void PlanFenster::vormerken()
{
    // Drawing the tables costs milliseconds, a keystroke microseconds: the
    // form answers every key at once and the plan catches up in the pause.
    veraltet_ = true;
    if (isVisible())
        folgen_->start();
}

void PlanFenster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (veraltet_)
        aktualisieren();
    else
        mindestgroesse();
}

const PlanAnsicht& PlanFenster::aktuell()
{
    if (veraltet_)
        aktualisieren();
    return ansicht_;
}

void PlanFenster::aktualisieren()
{
    veraltet_ = false;
    folgen_->stop();
    ansicht_ = planAnsicht(form_, rechenblatt_(), eingaben_->eingaben());
    zeige(ansicht_);
}

void PlanFenster::zeige(const PlanAnsicht& a)
{
    setWindowTitle(qs(a.fensterTitel));
    eingaben_->zeigeFuer(a.blatt);
    eingaben_->setzeNachsatz("SondertilgungBis", qs(a.sondertilgungsJahre));
    kopf_->setText(qs(a.kopf));
    meldung_->setText(qs(a.meldung));
    tabellen_->zeige(a);
    nebenExportieren_->setVisible(a.neben.has_value());
    if (a.neben)
        nebenExportieren_->setText(qs(a.neben->exportKnopf));
    diagramm_->setze(a.diagramm);
    zahlen_->zeige(a);
    meldung_->setVisible(!a.meldung.empty());
    angebote_->setVisible(a.moeglich.angebote);
    angebote_->erlaubeUebernahme(a.moeglich.uebernehmen);
    exportieren_->setEnabled(a.moeglich.exportieren);
    jahreExportieren_->setEnabled(a.moeglich.jahreExportieren);
    nebenExportieren_->setEnabled(a.moeglich.nebenExportieren);
    drucken_->setEnabled(a.moeglich.drucken);
    pdf_->setEnabled(a.moeglich.drucken);
    seiteEinpassen();
    mindestgroesse();
    // Another page, or the further plan come or gone: the window's size follows.
    const auto gezeigt = std::make_pair(a.blatt, a.neben.has_value());
    if (gezeigt_ && *gezeigt_ != gezeigt)
        folgeDerSeite();
    gezeigt_ = gezeigt;
}

} // namespace pv
