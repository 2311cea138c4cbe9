#include "plan_fenster.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "betrag.h"
#include "csv.h"
#include "main_window.h"
#include "plan_diagramm.h"
#include "plan_tabellen_modell.h"
#include "print_preview_loader.h"
#include "schreibe_datei.h"
#include "sparplan.h"
#include "tilgungsplan.h"
#include "zahlungsplan.h"

namespace pv {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

QString euro(std::int64_t cents)
{
    return qs(centText(cents)) + QStringLiteral(" Euro");
}

QLineEdit* kleinesFeld(QWidget* parent, const QString& name, int zeichen)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAccessibleName(name);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(zeichen, QLatin1Char('9'))) + 14);
    return e;
}

QTableView* tabellenansicht(QWidget* parent, PlanTabellenModell* modell, const QString& name)
{
    auto* v = new QTableView(parent);
    v->setObjectName(name);
    v->setAccessibleName(name);
    v->setModel(modell);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 4);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAlternatingRowColors(true);
    v->setWordWrap(false);
    return v;
}

} // namespace

PlanFenster::PlanFenster(MainWindow& form, QWidget* parent) : QWidget(parent, Qt::Window), form_(form)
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

    // The special repayments: the loan's only inputs of its own.
    sonderZeile_ = new QWidget(this);
    auto* zeile = new QHBoxLayout(sonderZeile_);
    zeile->setContentsMargins(0, 0, 0, 0);
    betrag_ = kleinesFeld(sonderZeile_, QStringLiteral("Sondertilgung"), 10);
    monat_ = kleinesFeld(sonderZeile_, QStringLiteral("SondertilgungMonat"), 2);
    von_ = kleinesFeld(sonderZeile_, QStringLiteral("SondertilgungVon"), 3);
    bis_ = kleinesFeld(sonderZeile_, QStringLiteral("SondertilgungBis"), 3);
    monat_->setPlaceholderText(QStringLiteral("12"));
    von_->setPlaceholderText(QStringLiteral("1"));
    auto beschriftet = [this, zeile](const QString& text, QLineEdit* feld) {
        auto* l = new QLabel(text, sonderZeile_);
        l->setBuddy(feld);
        zeile->addWidget(l);
        zeile->addWidget(feld);
    };
    beschriftet(QStringLiteral("&Sondertilgung je Jahr:"), betrag_);
    zeile->addWidget(new QLabel(QStringLiteral("Euro"), sonderZeile_));
    beschriftet(QStringLiteral("im &Monat"), monat_);
    beschriftet(QStringLiteral("&von Jahr"), von_);
    beschriftet(QStringLiteral("&bis Jahr"), bis_);
    zeile->addStretch(1);
    spalte->addWidget(sonderZeile_);
    for (QLineEdit* e : {betrag_, monat_, von_, bis_})
        connect(e, &QLineEdit::textChanged, this, [this] { vormerken(); });

    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setWordWrap(true);
    meldung_->setStyleSheet(QStringLiteral("color: #cc0000; font-weight: bold;"));
    spalte->addWidget(meldung_);

    hauptModell_ = new PlanTabellenModell(this);
    jahresModell_ = new PlanTabellenModell(this);
    tabellen_ = new QSplitter(Qt::Horizontal, this);
    haupt_ = tabellenansicht(tabellen_, hauptModell_, QStringLiteral("Plan"));
    jahre_ = tabellenansicht(tabellen_, jahresModell_, QStringLiteral("Jahre"));
    tabellen_->addWidget(haupt_);
    tabellen_->addWidget(jahre_);
    spalte->addWidget(tabellen_, 1);

    summen_ = new QLabel(this);
    summen_->setObjectName(QStringLiteral("Summen"));
    summen_->setWordWrap(true);
    summen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(summen_);
    hinweis_ = new QLabel(this);
    hinweis_->setWordWrap(true);
    spalte->addWidget(hinweis_);

    diagramm_ = new PlanDiagramm(this);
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
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
    // F9 opens the plan from the form; here it goes back to the form, so the
    // keyboard alone moves between the two.
    new QShortcut(QKeySequence(Qt::Key_F9), this, [this] {
        form_.raise();
        form_.activateWindow();
    });

    resize(1140, 660); // both tables of the loan side by side, every column in full
    art_ = artDerSeite(form_.letzteRechenseite());
}

QString PlanFenster::titel(Art art)
{
    switch (art) {
    case Art::Kredit:
        return QStringLiteral("Tilgungsplan");
    case Art::Sparen:
        return QStringLiteral("Sparplan");
    case Art::Rente:
        return QStringLiteral("Zahlungsplan");
    }
    return {};
}

QLineEdit* PlanFenster::eingabe(std::string_view name) const
{
    for (QLineEdit* e : {betrag_, monat_, von_, bis_})
        if (e->objectName().toStdString() == name)
            return e;
    return nullptr;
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

PlanFenster::Art PlanFenster::artDerSeite(int seite)
{
    return seite == 1 ? Art::Sparen : seite == 2 ? Art::Rente : Art::Kredit;
}

void PlanFenster::aktualisieren()
{
    veraltet_ = false;
    folgen_->stop();
    art_ = artDerSeite(form_.letzteRechenseite());
    setWindowTitle(titel(art_) + QStringLiteral(" \u2013 ") +
                   QString::fromUtf8(THauptFenster::Caption.data()));
    sonderZeile_->setVisible(art_ == Art::Kredit);
    jahre_->setVisible(art_ == Art::Kredit);
    switch (art_) {
    case Art::Kredit:
        zeigeKredit();
        break;
    case Art::Sparen:
        zeigeSparen();
        break;
    case Art::Rente:
        zeigeRente();
        break;
    }
    meldung_->setVisible(!meldung_->text().isEmpty());
    const bool zeilen = hauptModell_->tabelle().zeilen.size() > 0;
    exportieren_->setEnabled(zeilen);
    drucken_->setEnabled(zeilen);
    pdf_->setEnabled(zeilen);
    spaltenbreiten(haupt_);
    spaltenbreiten(jahre_);
}

void PlanFenster::zeigeKredit()
{
    const KreditBlatt& k = form_.form().Kredit;
    const Sondertilgungen sonder{betrag_->text().toStdU16String(), monat_->text().toStdU16String(),
                                 von_->text().toStdU16String(), bis_->text().toStdU16String()};
    const Tilgungsplan plan = berechneTilgungsplan(kreditDaten(k), sonder);
    kopf_->setText(QStringLiteral("Kreditsumme %1 Euro, Nominalzins %2 % p.a., Monatsrate %3 Euro")
                       .arg(QString::fromStdU16String(k.K_Summe.text()),
                            QString::fromStdU16String(k.K_Zins.text()),
                            QString::fromStdU16String(k.K_Rate.text())));
    meldung_->setText(qs(plan.meldung));
    const int markiert =
        plan.markierterMonat >= 1 && plan.markierterMonat <= static_cast<int>(plan.monate.size())
            ? plan.markierterMonat - 1
            : -1;
    hauptModell_->setze(monatsTabelle(plan), markiert);
    jahresModell_->setze(jahresTabelle(plan));
    if (markiert >= 0)
        haupt_->scrollTo(hauptModell_->index(markiert, 0), QAbstractItemView::PositionAtCenter);

    Diagramm d;
    d.untenName = QStringLiteral("Tilgung");
    d.obenName = QStringLiteral("Zinsen");
    d.linieName = QStringLiteral("Restschuld");
    for (const Tilgungsjahr& j : plan.jahre) {
        d.kategorien << QString::number(j.jahr);
        d.unten.push_back(static_cast<double>(j.tilgung + j.sondertilgungen) / 100);
        d.oben.push_back(static_cast<double>(j.zinsen) / 100);
        d.linie.push_back(static_cast<double>(j.restschuld) / 100);
    }
    diagramm_->setze(std::move(d));

    if (!plan.meldung.empty()) {
        summen_->clear();
        hinweis_->clear();
        return;
    }
    const auto monate = static_cast<int>(plan.monate.size());
    QString text =
        QStringLiteral("Summe: Raten %1, Zinsen %2, Tilgung %3, Sondertilgungen %4. Laufzeit %5 Monate "
                       "(%6 Jahre, %7 Monate).")
            .arg(euro(plan.summe.raten), euro(plan.summe.zinsen), euro(plan.summe.tilgung),
                 euro(plan.summe.sondertilgungen))
            .arg(monate)
            .arg(monate / 12)
            .arg(monate % 12);
    text += QStringLiteral("\nRestschuld nach %1 Jahren %2 Monaten (Monat %3, markiert): %4")
                .arg(k.KreditJahre)
                .arg(k.KreditMonate)
                .arg(plan.markierterMonat)
                .arg(euro(plan.restschuldNachLaufzeit));
    if (plan.formularRestschuld) {
        const std::int64_t differenz = plan.restschuldNachLaufzeit - *plan.formularRestschuld;
        text += QStringLiteral("; im Formular %1, Differenz %2 Cent.")
                    .arg(euro(*plan.formularRestschuld))
                    .arg(differenz);
    } else {
        text += QStringLiteral(".");
    }
    summen_->setText(text);
    hinweis_->setText(
        QStringLiteral("Das Formular rechnet die Restschuld mit einer geschlossenen Formel ohne "
                       "Sondertilgungen; der Plan rundet die "
                       "Zinsen jeden Monat auf den Cent (halbe Cent aufwärts), wie eine Bank."));
}

void PlanFenster::zeigeSparen()
{
    const RatenBlatt& s = form_.form().Sparen;
    const Sparplan plan = berechneSparplan(s);
    kopf_->setText(
        QStringLiteral("Startkapital %1 Euro, Monatsrate %2 Euro, Jahreszins %3 % p.a., Laufzeit %4 Jahre "
                       "%5 Monate")
            .arg(QString::fromStdU16String(s.S_Startkapital.text()),
                 QString::fromStdU16String(s.S_Rate.text()), QString::fromStdU16String(s.S_Zins.text()))
            .arg(s.SparJahre)
            .arg(s.SparMonate));
    meldung_->setText(qs(plan.meldung));
    hauptModell_->setze(sparTabelle(plan));
    jahresModell_->setze({});

    Diagramm d;
    d.untenName = QStringLiteral("Einzahlungen");
    d.obenName = QStringLiteral("Zinsen");
    std::int64_t einzahlungen = 0;
    for (const Sparjahr& j : plan.jahre) {
        einzahlungen += j.einzahlungen;
        d.kategorien << QString::number(j.jahr);
        d.unten.push_back(static_cast<double>(einzahlungen) / 100);
        d.oben.push_back(static_cast<double>(j.kapital - einzahlungen) / 100);
    }
    diagramm_->setze(std::move(d));

    if (!plan.meldung.empty()) {
        summen_->clear();
        hinweis_->clear();
        return;
    }
    summen_->setText(
        QStringLiteral("Summe: Einzahlungen %1, Zinsen %2, Endkapital %3.")
            .arg(euro(plan.summeEinzahlungen), euro(plan.summeZinsen), euro(plan.jahre.back().kapital)));
    hinweis_->setText(
        QStringLiteral("Das Kapital jeder Zeile ist das Endkapital, das die Seite \u201ESparen\u201C "
                       "f\u00FCr diese Laufzeit zeigt; Zeile 0 ist das Startkapital."));
}

void PlanFenster::zeigeRente()
{
    const WertPapierBlatt& r = form_.form().Rente;
    const Zahlungsplan plan = berechneZahlungsplan(r);
    kopf_->setText(
        QStringLiteral("Nominalwert %1 Euro, Kaufkurs %2, Nominalzins %3 % p.a., Rendite %4 % p.a.")
            .arg(QString::fromStdU16String(r.R_Nominalwert.text()),
                 QString::fromStdU16String(r.R_Kaufkurs.text()),
                 QString::fromStdU16String(r.R_Nominalzins.text()),
                 QString::fromStdU16String(r.R_Effektivzins.text())));
    meldung_->setText(qs(plan.meldung));
    hauptModell_->setze(zahlungsTabelle(plan));
    jahresModell_->setze({});

    Diagramm d;
    d.untenName = QStringLiteral("Barwert je 100");
    d.obenName = QStringLiteral("Abzinsung");
    for (const Zahlung& z : plan.zahlungen) {
        d.kategorien << QString::number(z.tage);
        d.unten.push_back(z.barwert);
        d.oben.push_back(z.jeHundert - z.barwert);
    }
    diagramm_->setze(std::move(d));

    if (!plan.meldung.empty()) {
        summen_->clear();
        hinweis_->clear();
        return;
    }
    const auto vier = [](double x) {
        return qs(zahlText(skaliert(x, StellenJeHundert).value_or(0), StellenJeHundert));
    };
    summen_->setText(QStringLiteral("Summe der Barwerte je 100: %1 \u2013 Kaufkurs: %2.")
                         .arg(vier(plan.summeBarwerte), vier(plan.kurs)));
    hinweis_->setText(
        QStringLiteral("Die Barwerte sind mit der angezeigten, auf Hundertstel gerundeten Rendite "
                       "abgezinst; bei der ungerundeten Rendite ergeben sie genau den Kaufkurs. "
                       "Tage z\u00E4hlen ab dem Kaufdatum, 30 Tage je Monat, 360 je Jahr."));
}

void PlanFenster::spaltenbreiten(QTableView* view)
{
    // From the longest text of each column, measured once as digits in the
    // bold font of the sum row: measuring every cell of 1200 rows on every
    // change would cost more than computing them.
    QFont fett = view->font();
    fett.setBold(true);
    const QFontMetrics fm(fett);
    const auto* modell = static_cast<const PlanTabellenModell*>(view->model());
    const Tabelle& t = modell->tabelle();
    for (std::size_t c = 0; c < t.kopf.size(); ++c) {
        int breite = fm.horizontalAdvance(qs(t.kopf[c])) + 16;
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
        view->setColumnWidth(static_cast<int>(c), breite);
    }
}

std::string PlanFenster::csv()
{
    aktualisieren();
    return csvText(hauptModell_->tabelle());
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
    const QString vorschlag = titel(art_).toLower() + QStringLiteral(".csv");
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
    const QString vorschlag = titel(art_).toLower() + QStringLiteral(".pdf");
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Plan als PDF speichern"),
                                                       vorschlag, QStringLiteral("PDF-Dateien (*.pdf)"));
    QString fehler;
    if (!datei.isEmpty() && !druckeNachPdf(datei, &fehler))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Die Datei \u201E%1\u201C lie\u00DF sich nicht schreiben: %2.")
                                 .arg(datei, fehler));
}

} // namespace pv
