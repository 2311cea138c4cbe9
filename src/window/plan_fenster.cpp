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
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "context_menu_key.h"
#include "farbkontrast.h"
#include "hauptfenster.h"
#include "plan_diagramm.h"
#include "plan_tabellen_ansicht.h"
#include "plan_tabellen_modell.h"
#include "print_preview_loader.h"
#include "qt_text.h"
#include "schreibe_datei.h"

namespace pv {

namespace {

QLineEdit* kleinesFeld(QWidget* parent, const QString& name, int zeichen)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAccessibleName(name);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(zeichen, QLatin1Char('9'))) + 14);
    openContextMenuWithShiftF10(*e);
    return e;
}

Farbe farbe(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

QColor qfarbe(Farbe f)
{
    return QColor(f.rot, f.gruen, f.blau);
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
    auto* spalte = new QVBoxLayout(this);

    kopf_ = new QLabel(this);
    kopf_->setObjectName(QStringLiteral("Kopf"));
    kopf_->setTextFormat(Qt::PlainText);
    spalte->addWidget(kopf_);

    // The plan window's own inputs: for each page, rows of edits with their
    // labels and units, shown with that page's plan.
    for (const PlanEingabe& e : planEingabeFelder()) {
        auto gleich = [&e](const EingabeZeile& z) { return z.blatt == e.blatt && z.zeile == e.zeile; };
        auto z = std::find_if(eingabeZeilen_.begin(), eingabeZeilen_.end(), gleich);
        if (z == eingabeZeilen_.end()) {
            auto* w = new QWidget(this);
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

    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setWordWrap(true);
    QFont fett = meldung_->font();
    fett.setBold(true);
    meldung_->setFont(fett);
    spalte->addWidget(meldung_);

    hauptModell_ = new PlanTabellenModell(this);
    jahresModell_ = new PlanTabellenModell(this);
    tabellen_ = new QSplitter(Qt::Horizontal, this);
    tabellen_->setChildrenCollapsible(false);
    haupt_ = new PlanTabellenAnsicht(hauptModell_, QStringLiteral("Plan"), tabellen_);
    jahre_ = new PlanTabellenAnsicht(jahresModell_, QStringLiteral("Jahre"), tabellen_);
    // Enough rows to read a few months even in the smallest window.
    for (QTableView* t : {static_cast<QTableView*>(haupt_), static_cast<QTableView*>(jahre_)})
        t->setMinimumHeight(t->horizontalHeader()->sizeHint().height() + 4 * t->verticalHeader()->defaultSectionSize());
    tabellen_->addWidget(haupt_);
    tabellen_->addWidget(jahre_);
    spalte->addWidget(tabellen_, 1);

    summen_ = new QLabel(this);
    summen_->setObjectName(QStringLiteral("Totals"));
    summen_->setWordWrap(true);
    summen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(summen_);
    hinweis_ = new QLabel(this);
    hinweis_->setWordWrap(true);
    spalte->addWidget(hinweis_);
    kennzahlen_ = new QLabel(this);
    kennzahlen_->setObjectName(QStringLiteral("Kennzahlen"));
    kennzahlen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kennzahlen_->hide();
    spalte->addWidget(kennzahlen_);

    diagramm_ = new PlanDiagramm(this);
    // The legend, the axis labels and a plot between them: however small the
    // window, the buttons below never cover them.
    diagramm_->setMinimumHeight(8 * diagramm_->fontMetrics().height());
    spalte->addWidget(diagramm_);

    auto* knoepfe = new QHBoxLayout;
    exportieren_ = new QPushButton(QStringLiteral("&Exportieren\u2026"), this);
    drucken_ = new QPushButton(QStringLiteral("&Drucken\u2026"), this);
    pdf_ = new QPushButton(QStringLiteral("Als &PDF\u2026"), this);
    auto* schliessen = new QPushButton(QStringLiteral("Schl&ie\u00DFen"), this);
    knoepfe->addWidget(exportieren_);
    knoepfe->addWidget(drucken_);
    knoepfe->addWidget(pdf_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    spalte->addLayout(knoepfe);
    connect(exportieren_, &QPushButton::clicked, this, [this] { exportierenMitDialog(); });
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

void PlanFenster::farbenAnpassen()
{
    const QPalette& p = haupt_->palette();
    const Zeilenfarben m = markierteZeile(farbe(p.color(QPalette::Base)), farbe(p.color(QPalette::Text)));
    hauptModell_->setzeMarkierung(qfarbe(m.hintergrund), qfarbe(m.text));
    jahresModell_->setzeMarkierung(qfarbe(m.hintergrund), qfarbe(m.text));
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

int PlanFenster::mindestBreite() const
{
    const QMargins rand = layout()->contentsMargins();
    return std::max(haupt_->volleBreite(), jahre_->isVisibleTo(this) ? jahre_->volleBreite() : 0) + rand.left() +
           rand.right();
}

QSize PlanFenster::standardGroesse() const
{
    const QMargins rand = layout()->contentsMargins();
    int breite = haupt_->volleBreite() + rand.left() + rand.right();
    if (jahre_->isVisibleTo(this))
        breite += tabellen_->handleWidth() + jahre_->volleBreite();
    return {std::max(breite, minimumSizeHint().width()), std::max(660, minimumSizeHint().height())};
}

void PlanFenster::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ordneTabellen();
}

void PlanFenster::mindestgroesse()
{
    // The layout's own minimum leaves out that the wrapped totals grow as
    // the window narrows: taken at the narrowest width, the chart keeps its
    // least height and the buttons stay below it.
    // Never more than the screen holds, though: there the screen wins.
    layout()->activate();
    const QSize frei = screen()->availableGeometry().size();
    const int breite = std::min(layout()->totalMinimumSize().width(), frei.width());
    setMinimumSize(breite, std::min(layout()->totalMinimumHeightForWidth(breite), frei.height()));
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
    if (a.haupt.markiert >= 0)
        haupt_->scrollTo(hauptModell_->index(a.haupt.markiert, 0), QAbstractItemView::PositionAtCenter);
    diagramm_->setze(a.diagramm);
    summen_->setText(qs(a.summen));
    hinweis_->setText(qs(a.hinweis));
    QString zahlen;
    for (const auto& [name, wert] : a.kennzahlen)
        zahlen += (zahlen.isEmpty() ? QString() : QStringLiteral("\n")) + qs(name) + QStringLiteral(": ") + qs(wert);
    kennzahlen_->setText(zahlen);
    kennzahlen_->setVisible(!zahlen.isEmpty());
    meldung_->setVisible(!a.meldung.empty());
    exportieren_->setEnabled(a.moeglich.exportieren);
    drucken_->setEnabled(a.moeglich.drucken);
    pdf_->setEnabled(a.moeglich.drucken);
    spaltenbreiten(haupt_);
    spaltenbreiten(jahre_);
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
    const std::optional<std::string> grund = schreibeDatei(QFile::encodeName(datei).toStdString(), csv());
    if (grund && fehler)
        *fehler = QString::fromStdString(*grund);
    return !grund;
}

void PlanFenster::exportierenMitDialog()
{
    const QString vorschlag = qs(planTitel(ansicht_.blatt)).toLower() + QStringLiteral(".csv");
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Plan exportieren"), vorschlag,
                                                       QStringLiteral("CSV-Dateien (*.csv)"));
    if (datei.isEmpty())
        return;
    QString fehler;
    if (!exportiere(datei, &fehler))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Die Datei \u201E%1\u201C lie\u00DF sich nicht schreiben: %2.")
                                 .arg(datei, fehler));
}

void PlanFenster::pdfMitDialog()
{
    const QString vorschlag = qs(planTitel(ansicht_.blatt)).toLower() + QStringLiteral(".pdf");
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Plan als PDF speichern"),
                                                       vorschlag, QStringLiteral("PDF-Dateien (*.pdf)"));
    QString fehler;
    if (!datei.isEmpty() && !druckeNachPdf(datei, &fehler))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Die Datei \u201E%1\u201C lie\u00DF sich nicht schreiben: %2.")
                                 .arg(datei, fehler));
}

} // namespace pv
