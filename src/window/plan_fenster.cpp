#include "plan_fenster.h"

#include <algorithm>

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "context_menu_key.h"
#include "farbkontrast.h"
#include "fenster_texte.h"
#include "fensterrahmen.h"
#include "hauptfenster.h"
#include "plan_diagramm.h"
#include "plan_tabellen_ansicht.h"
#include "plan_tabellen_modell.h"
#include "print_preview_loader.h"
#include "qt_farbe.h"
#include "qt_text.h"
#include "schreibe_datei.h"
#include "system_clock.h"
#include "vergleich_fenster.h"

namespace pv {

namespace {

void meldeNichtGeschrieben(QWidget* fenster, const QString& datei, const QString& fehler)
{
    QMessageBox::warning(fenster, fenster->windowTitle(),
                         qs(fenstertext::nichtGeschrieben(datei.toStdString(), fehler.toStdString())));
}

QLineEdit* kleinesFeld(QWidget* parent, const QString& name, int zeichen)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAccessibleName(name);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(zeichen, QLatin1Char('9'))) + 14);
    openContextMenuWithShiftF10(*e);
    return e;
}

} // namespace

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
    inhalt_ = new QWidget(rollen_);
    auto* spalte = new QVBoxLayout(inhalt_);
    spalte->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rollen_, 1);

    kopf_ = new QLabel(inhalt_);
    kopf_->setObjectName(QStringLiteral("Kopf"));
    kopf_->setTextFormat(Qt::PlainText);
    spalte->addWidget(kopf_);

    // The plan window's own inputs: for each page, rows of edits with their
    // labels and units, shown with that page's plan.
    for (const PlanEingabe& e : planEingabeFelder()) {
        auto gleich = [&e](const EingabeZeile& z) { return z.blatt == e.blatt && z.zeile == e.zeile; };
        auto z = std::find_if(eingabeZeilen_.begin(), eingabeZeilen_.end(), gleich);
        if (z == eingabeZeilen_.end()) {
            auto* w = new QWidget(inhalt_);
            auto* reihe = new QHBoxLayout(w);
            reihe->setContentsMargins(0, 0, 0, 0);
            reihe->addStretch(1);
            spalte->addWidget(w);
            eingabeZeilen_.push_back({e.blatt, e.zeile, w});
            z = eingabeZeilen_.end() - 1;
        }
        auto* reihe = static_cast<QHBoxLayout*>(z->widget->layout());
        QLineEdit* feld = kleinesFeld(z->widget, qs(e.name), e.zeichen);
        if (!e.platzhalter.empty())
            feld->setPlaceholderText(qs(e.platzhalter));
        auto* l = new QLabel(qs(e.beschriftung), z->widget);
        l->setBuddy(feld);
        const int vorDemEnde = reihe->count() - 1; // before the stretch
        reihe->insertWidget(vorDemEnde, l);
        reihe->insertWidget(vorDemEnde + 1, feld);
        if (!e.einheit.empty())
            reihe->insertWidget(vorDemEnde + 2, new QLabel(qs(e.einheit), z->widget));
        connect(feld, &QLineEdit::textChanged, this, [this] { vormerken(); });
        eingaben_.push_back(feld);
    }

    // The loan's offers and the rate from an instalment.
    angebotsKnoepfe_ = new QWidget(inhalt_);
    {
        auto* reihe = new QHBoxLayout(angebotsKnoepfe_);
        reihe->setContentsMargins(0, 0, 0, 0);
        uebernehmen_ = new QPushButton(qs(fenstertext::Uebernehmen), angebotsKnoepfe_);
        uebernehmen_->setObjectName(QStringLiteral("Uebernehmen"));
        uebernehmen_->setToolTip(qs(fenstertext::UebernehmenHinweis));
        auto* merken = new QPushButton(qs(fenstertext::AngebotMerken), angebotsKnoepfe_);
        merken->setObjectName(QStringLiteral("AngebotMerken"));
        auto* vergleich = new QPushButton(qs(fenstertext::Vergleich), angebotsKnoepfe_);
        vergleich->setObjectName(QStringLiteral("Vergleich"));
        auto* csv = new QPushButton(qs(fenstertext::VergleichExportieren), angebotsKnoepfe_);
        reihe->addWidget(uebernehmen_);
        reihe->addStretch(1);
        reihe->addWidget(merken);
        reihe->addWidget(vergleich);
        reihe->addWidget(csv);
        connect(uebernehmen_, &QPushButton::clicked, this, [this] {
            const Uebernahme u = zinsUebernahme(form_.Kredit, eingaben().kredit);
            if (!u.meldung.empty())
                hinweisen(u.meldung);
            else if (uebernehmen)
                uebernehmen(u.zins, u.tilgung);
        });
        connect(merken, &QPushButton::clicked, this, [this] {
            const std::string m = angebotMerken();
            if (!m.empty())
                hinweisen(m);
        });
        connect(vergleich, &QPushButton::clicked, this, [this] { zeigeVergleich(); });
        connect(csv, &QPushButton::clicked, this, [this] { vergleichExportierenMitDialog(); });
    }
    spalte->addWidget(angebotsKnoepfe_);

    meldung_ = new QLabel(inhalt_);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setWordWrap(true);
    QFont fett = meldung_->font();
    fett.setBold(true);
    meldung_->setFont(fett);
    spalte->addWidget(meldung_);

    hauptModell_ = new PlanTabellenModell(this);
    jahresModell_ = new PlanTabellenModell(this);
    tabellen_ = new QSplitter(Qt::Horizontal, inhalt_);
    tabellen_->setChildrenCollapsible(false);
    tabellen_->installEventFilter(this);
    haupt_ = new PlanTabellenAnsicht(hauptModell_, QStringLiteral("Plan"), tabellen_);
    jahre_ = new PlanTabellenAnsicht(jahresModell_, QStringLiteral("Jahre"), tabellen_);
    // Enough rows to read a few months even in the smallest window.
    for (QTableView* t : {static_cast<QTableView*>(haupt_), static_cast<QTableView*>(jahre_)})
        t->setMinimumHeight(t->horizontalHeader()->sizeHint().height() +
                            4 * t->verticalHeader()->defaultSectionSize());
    tabellen_->addWidget(haupt_);
    tabellen_->addWidget(jahre_);
    neben_ = new QWidget(tabellen_);
    neben_->setObjectName(QStringLiteral("Neben"));
    auto* nebenSpalte = new QVBoxLayout(neben_);
    nebenSpalte->setContentsMargins(0, 0, 0, 0);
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
    nebenSpalte->addWidget(nebenTitel_);
    nebenSpalte->addWidget(nebenMeldung_);
    nebenSpalte->addWidget(nebenErgebnis_);
    nebenSpalte->addWidget(nebenTabelle_, 1);
    tabellen_->addWidget(neben_);
    spalte->addWidget(tabellen_, 1);

    summen_ = new QLabel(inhalt_);
    summen_->setObjectName(QStringLiteral("Totals"));
    summen_->setWordWrap(true);
    summen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(summen_);
    hinweis_ = new QLabel(inhalt_);
    hinweis_->setWordWrap(true);
    spalte->addWidget(hinweis_);
    kennzahlen_ = new QLabel(inhalt_);
    kennzahlen_->setObjectName(QStringLiteral("Kennzahlen"));
    kennzahlen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kennzahlen_->hide();
    spalte->addWidget(kennzahlen_);

    diagramm_ = new PlanDiagramm(inhalt_);
    // The legend, the axis labels and a plot between them: however small the
    // window, the buttons below never cover them.
    diagramm_->setMinimumHeight(8 * diagramm_->fontMetrics().height());
    spalte->addWidget(diagramm_);

    rollen_->setWidget(inhalt_);
    inhalt_->installEventFilter(this);
    rollen_->installEventFilter(this);

    knoepfe_ = new QHBoxLayout;
    auto* knoepfe = knoepfe_;
    exportieren_ = new QPushButton(qs(fenstertext::Exportieren), this);
    nebenExportieren_ = new QPushButton(this); // its text comes with the further plan
    nebenExportieren_->setObjectName(QStringLiteral("NebenExportieren"));
    drucken_ = new QPushButton(qs(fenstertext::Drucken), this);
    jahreExportieren_ = new QPushButton(qs(fenstertext::JahreExportieren), this);
    pdf_ = new QPushButton(qs(fenstertext::AlsPdf), this);
    jahreExportieren_->setObjectName(QStringLiteral("JahreExportieren"));
    auto* schliessen = new QPushButton(qs(fenstertext::Schliessen), this);
    knoepfe->addWidget(exportieren_);
    knoepfe->addWidget(jahreExportieren_);
    knoepfe->addWidget(nebenExportieren_);
    knoepfe->addWidget(drucken_);
    knoepfe->addWidget(pdf_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    aussen->addLayout(knoepfe);
    connect(exportieren_, &QPushButton::clicked, this, [this] { exportierenMitDialog(false); });
    connect(jahreExportieren_, &QPushButton::clicked, this, [this] { exportierenMitDialog(true); });
    connect(nebenExportieren_, &QPushButton::clicked, this, [this] { nebenExportierenMitDialog(); });
    connect(drucken_, &QPushButton::clicked, this, [this] { druckenMitVorschau(printPreviewDirs()); });
    connect(pdf_, &QPushButton::clicked, this, [this] { pdfMitDialog(); });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Closed as any document window is; Ctrl+Q, ending the program, is the form's (main_window_plan.cpp).
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { close(); });

    farbenAnpassen();
    resize(1140, 660); // until the plan is known: standardGroesse() then
    ansicht_.blatt = rechenblatt_();
}

QTableView* PlanFenster::haupttabelle() const
{
    return haupt_;
}

QTableView* PlanFenster::jahrestabelle() const
{
    return jahre_;
}

QTableView* PlanFenster::nebentabelle() const
{
    return nebenTabelle_;
}

void PlanFenster::farbenAnpassen()
{
    const QPalette& p = haupt_->palette();
    const Zeilenfarben m = markierteZeile(farbe(p.color(QPalette::Base)), farbe(p.color(QPalette::Text)));
    hauptModell_->setzeMarkierung(qfarbe(m.hintergrund), qfarbe(m.text));
    jahresModell_->setzeMarkierung(qfarbe(m.hintergrund), qfarbe(m.text));
    QPalette rot = meldung_->palette();
    rot.setColor(QPalette::WindowText, qfarbe(meldungsfarbe(farbe(palette().color(QPalette::Window)))));
    meldung_->setPalette(rot);
    nebenMeldung_->setPalette(rot);
    nebenModell_->setzeMarkierung(qfarbe(m.hintergrund), qfarbe(m.text));
}

void PlanFenster::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        farbenAnpassen();
}

int PlanFenster::mindestBreite() const
{
    const QMargins rand = layout()->contentsMargins();
    return std::max(haupt_->volleBreite(), jahre_->isVisibleTo(this) ? jahre_->volleBreite() : 0) +
           rand.left() + rand.right();
}

QSize PlanFenster::standardGroesse() const
{
    const QMargins rand = layout()->contentsMargins();
    int breite = haupt_->volleBreite() + rand.left() + rand.right();
    if (jahre_->isVisibleTo(this))
        breite += tabellen_->handleWidth() + jahre_->volleBreite();
    // A dozen rows more than the tables' least, so that a plan reads at a
    // glance however many inputs and key figures stand above and below it;
    // the screen may still make it smaller.
    const int zeilen = zeilenZugabe();
    return {std::max(breite, minimumSizeHint().width()), std::max(660, minimumSizeHint().height() + zeilen)};
}

bool PlanFenster::eventFilter(QObject* objekt, QEvent* event)
{
    // The tables' room is the scrolled content's, not the window's.
    if (objekt == tabellen_ && event->type() == QEvent::Resize)
        ordneTabellen();
    // A text grew or a part came or went: the least size follows, measured
    // as the style draws it (once shown, every part is polished).
    if (objekt == inhalt_ && event->type() == QEvent::LayoutRequest)
        mindestgroesse();
    if (objekt == rollen_ && event->type() == QEvent::Resize)
        inhaltEinpassen();
    return QWidget::eventFilter(objekt, event);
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
    const int hoehe = innen->totalMinimumHeightForWidth(breite);
    inhalt_->setMinimumSize(breite, hoehe);
    // The upright scroll bar stands beside the content, not over it.
    const int leiste = hoehe > platzHoehe ? rollen_->verticalScrollBar()->sizeHint().width() : 0;
    rollen_->setMinimumSize(std::max(0, std::min(breite + leiste, platzBreite)),
                            std::max(0, std::min(hoehe, platzHoehe)));
    layout()->activate();
    setMinimumSize(layout()->totalMinimumSize().boundedTo(frei));
    inhaltEinpassen();
    // Grown by it (another page's plan, a longer text), the window grows to
    // the right and down: moved back as far as it goes over the screen's
    // edge. Only then: where the user has put it stays theirs.
    const bool gewachsen = minimumWidth() > vorher.width() || minimumHeight() > vorher.height();
    if (gewachsen && isVisible() && !isMaximized() && !isFullScreen()) {
        const QRect bildschirm = screen()->availableGeometry();
        QRect rahmen = frameGeometry();
        rahmen.setSize(
            rahmen.size().expandedTo(minimumSize() + (frameGeometry().size() - geometry().size())));
        const int dx =
            std::max(bildschirm.left() - rahmen.left(), std::min(0, bildschirm.right() - rahmen.right()));
        const int dy =
            std::max(bildschirm.top() - rahmen.top(), std::min(0, bildschirm.bottom() - rahmen.bottom()));
        if (dx != 0 || dy != 0)
            move(pos() + QPoint(dx, dy));
    }
}

int PlanFenster::zeilenZugabe() const
{
    return 12 * haupt_->verticalHeader()->defaultSectionSize();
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

void PlanFenster::ordneTabellen()
{
    const bool nebeneinander =
        !jahre_->isVisibleTo(this) ||
        tabellen_->width() >= haupt_->volleBreite() + tabellen_->handleWidth() + jahre_->volleBreite();
    const Qt::Orientation richtung = nebeneinander ? Qt::Horizontal : Qt::Vertical;
    if (tabellen_->orientation() == richtung)
        return;
    tabellen_->setOrientation(richtung);
    if (nebeneinander)
        tabellen_->setSizes({haupt_->volleBreite(), jahre_->volleBreite()});
    else
        tabellen_->setSizes({2, 1}); // the months above, the years below
}

QLineEdit* PlanFenster::eingabe(std::string_view name) const
{
    const auto& felder = planEingabeFelder();
    for (std::size_t i = 0; i < felder.size(); ++i)
        if (felder[i].name == name)
            return eingaben_[i];
    return nullptr;
}

PlanEingaben PlanFenster::eingaben() const
{
    PlanEingaben e;
    const auto& felder = planEingabeFelder();
    for (std::size_t i = 0; i < felder.size(); ++i)
        *eingabeText(e, felder[i].name) = eingaben_[i]->text().toStdU16String();
    return e;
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

void PlanFenster::aktualisieren()
{
    veraltet_ = false;
    folgen_->stop();
    ansicht_ = planAnsicht(form_, rechenblatt_(), eingaben());
    zeige(ansicht_);
}

void PlanFenster::zeige(const PlanAnsicht& a)
{
    setWindowTitle(qs(a.fensterTitel));
    for (const EingabeZeile& z : eingabeZeilen_)
        z.widget->setVisible(z.blatt == a.blatt);
    jahre_->setVisible(a.jahre.has_value());
    kopf_->setText(qs(a.kopf));
    meldung_->setText(qs(a.meldung));
    hauptModell_->setze(a.haupt.tabelle, a.haupt.markiert);
    jahresModell_->setze(a.jahre ? a.jahre->tabelle : Tabelle{});
    neben_->setVisible(a.neben.has_value());
    nebenExportieren_->setVisible(a.neben.has_value());
    if (a.neben) {
        nebenTitel_->setText(qs(a.neben->titel));
        nebenErgebnis_->setText(qs(a.neben->ergebnis));
        nebenErgebnis_->setVisible(!a.neben->ergebnis.empty());
        nebenMeldung_->setText(qs(a.neben->meldung));
        nebenMeldung_->setVisible(!a.neben->meldung.empty());
        nebenExportieren_->setText(qs(a.neben->exportKnopf));
    }
    nebenModell_->setze(a.neben ? a.neben->tabelle.tabelle : Tabelle{},
                        a.neben ? a.neben->tabelle.markiert : -1);
    if (a.haupt.markiert >= 0)
        haupt_->scrollTo(hauptModell_->index(a.haupt.markiert, 0), QAbstractItemView::PositionAtCenter);
    diagramm_->setze(a.diagramm);
    summen_->setText(qs(a.summen));
    hinweis_->setText(qs(a.hinweis));
    const QString zahlen = qs(a.kennzahlenInWorten);
    kennzahlen_->setText(zahlen);
    kennzahlen_->setVisible(!zahlen.isEmpty());
    meldung_->setVisible(!a.meldung.empty());
    angebotsKnoepfe_->setVisible(a.moeglich.angebote);
    uebernehmen_->setEnabled(a.moeglich.uebernehmen);
    exportieren_->setEnabled(a.moeglich.exportieren);
    jahreExportieren_->setEnabled(a.moeglich.jahreExportieren);
    nebenExportieren_->setEnabled(a.moeglich.nebenExportieren);
    drucken_->setEnabled(a.moeglich.drucken);
    pdf_->setEnabled(a.moeglich.drucken);
    spaltenbreiten(haupt_);
    spaltenbreiten(jahre_);
    spaltenbreiten(nebenTabelle_);
    ordneTabellen();
    mindestgroesse();
}

void PlanFenster::spaltenbreiten(PlanTabellenAnsicht* view)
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
        std::size_t laengste = 0;
        const Zelle* text = nullptr; // the longest text cell, measured as it is
        auto miss = [&](const std::vector<Zelle>& zeile) {
            if (c >= zeile.size())
                return;
            const std::size_t n = zeile[c].anzeige().size();
            if (n > laengste) {
                laengste = n;
                text = zeile[c].istZahl() ? nullptr : &zeile[c];
            }
        };
        for (const auto& zeile : t.zeilen)
            miss(zeile);
        miss(t.summe);
        const QString probe =
            text ? qs(text->anzeige()) : QString(static_cast<qsizetype>(laengste), QLatin1Char('0'));
        breite = std::max(breite, fm.horizontalAdvance(probe) + 14);
        breiten.push_back(breite);
    }
    view->setzeSpaltenbreiten(std::move(breiten));
}

std::string PlanFenster::csv()
{
    aktualisieren();
    return planCsv(ansicht_);
}

bool PlanFenster::exportiere(const QString& datei, QString* fehler)
{
    return schreibe(datei, csv(), fehler);
}

bool PlanFenster::exportiereNeben(const QString& datei, QString* fehler)
{
    aktualisieren();
    const Ergebnis<std::string> csv = nebenCsv(ansicht_);
    if (!csv) {
        if (fehler)
            *fehler = qs(csv.grund());
        return false;
    }
    return schreibe(datei, *csv, fehler);
}

bool PlanFenster::schreibe(const QString& datei, const std::string& text, QString* fehler)
{
    // Written whole or not at all; an older file of that name stays as it was.
    const std::optional<std::string> grund = schreibeDatei(QFile::encodeName(datei).toStdString(), text);
    if (grund && fehler)
        *fehler = QString::fromStdString(*grund);
    return !grund;
}

std::string PlanFenster::jahreCsv()
{
    aktualisieren();
    return jahresCsv(ansicht_);
}

bool PlanFenster::exportiereJahre(const QString& datei, QString* fehler)
{
    const std::optional<std::string> grund =
        schreibeDatei(QFile::encodeName(datei).toStdString(), jahreCsv());
    if (grund && fehler)
        *fehler = QString::fromStdString(*grund);
    return !grund;
}

void PlanFenster::exportierenMitDialog(bool jahre)
{
    const QString vorschlag = qs(fenstertext::dateiVorschlag(ansicht_.blatt, jahre ? "-jahre.csv" : ".csv"));
    const QString datei = QFileDialog::getSaveFileName(
        this, qs(jahre ? fenstertext::JahreExportierenTitel : fenstertext::PlanExportierenTitel), vorschlag,
        qs(fenstertext::CsvFilter));
    if (datei.isEmpty())
        return;
    QString fehler;
    if (!(jahre ? exportiereJahre(datei, &fehler) : exportiere(datei, &fehler)))
        meldeNichtGeschrieben(this, datei, fehler);
}

void PlanFenster::nebenExportierenMitDialog()
{
    if (!ansicht_.neben)
        return;
    const QString datei =
        QFileDialog::getSaveFileName(this, qs(fenstertext::exportierenTitel(ansicht_.neben->titel)),
                                     qs(ansicht_.neben->dateiname), qs(fenstertext::CsvFilter));
    if (datei.isEmpty())
        return;
    QString fehler;
    if (!exportiereNeben(datei, &fehler))
        meldeNichtGeschrieben(this, datei, fehler);
}

void PlanFenster::pdfMitDialog()
{
    const QString vorschlag = qs(fenstertext::dateiVorschlag(ansicht_.blatt, ".pdf"));
    const QString datei =
        QFileDialog::getSaveFileName(this, qs(fenstertext::PdfTitel), vorschlag, qs(fenstertext::PdfFilter));
    QString fehler;
    if (!datei.isEmpty() && !druckeNachPdf(datei, systemDate(), &fehler))
        meldeNichtGeschrieben(this, datei, fehler);
}

std::string PlanFenster::angebotMerken()
{
    const std::string m = alsAngebotMerken(angebote_, form_.Kredit, eingaben().kredit);
    if (vergleichFenster_ && vergleichFenster_->isVisible())
        vergleichFenster_->zeige(vergleich());
    return m;
}

std::string PlanFenster::angebotEntfernen(std::string_view buchstabe)
{
    const std::string m = angebote_.entfernen(buchstabe);
    if (vergleichFenster_ && vergleichFenster_->isVisible())
        vergleichFenster_->zeige(vergleich());
    return m;
}

VergleichAnsicht PlanFenster::vergleich()
{
    return vergleichAnsicht(angebote_, eingaben().kredit.vergleichszeitraum);
}

bool PlanFenster::exportiereVergleich(const QString& datei, QString* fehler)
{
    const Ergebnis<std::string> csv = vergleichCsv(vergleich());
    if (!csv) {
        if (fehler)
            *fehler = qs(csv.grund());
        return false;
    }
    return schreibe(datei, *csv, fehler);
}

void PlanFenster::zeigeVergleich()
{
    if (!vergleichFenster_) {
        vergleichFenster_ = new VergleichFenster(
            [this](char b) {
                const std::string m = angebotEntfernen(std::string(1, b));
                if (!m.empty())
                    hinweisen(m);
            },
            this);
        vergleichFenster_->setWindowIcon(windowIcon());
    }
    vergleichFenster_->zeige(vergleich());
    if (!vergleichFenster_->isVisible()) {
        // Never larger than the screen (less a frame like the plan's own),
        // and on it: its buttons stay within reach at any scale.
        const QRect frei = screen()->availableGeometry();
        const QRect innen = frei.marginsRemoved(fensterrahmen(*this));
        QRect ziel(vergleichFenster_->geometry().topLeft(),
                   vergleichFenster_->size().boundedTo(innen.size()));
        ziel.moveLeft(std::clamp(ziel.left(), innen.left(), innen.right() + 1 - ziel.width()));
        ziel.moveTop(std::clamp(ziel.top(), innen.top(), innen.bottom() + 1 - ziel.height()));
        vergleichFenster_->setGeometry(ziel);
    }
    vergleichFenster_->show();
    vergleichFenster_->raise();
    vergleichFenster_->activateWindow();
}

void PlanFenster::vergleichExportierenMitDialog()
{
    const QString datei = QFileDialog::getSaveFileName(
        this, qs(fenstertext::VergleichTitel), qs(fenstertext::VergleichDatei), qs(fenstertext::CsvFilter));
    if (datei.isEmpty())
        return;
    QString fehler;
    if (!exportiereVergleich(datei, &fehler))
        meldeNichtGeschrieben(this, datei, fehler);
}

void PlanFenster::hinweisen(const std::string& meldung)
{
    QMessageBox::information(this, windowTitle(), qs(meldung));
}

} // namespace pv
