/*
 * Shows a VergleichAnsicht in a window of its own: a heading, an optional message, the table with
 * each row's best cells marked, a verdict, notes, a line chart of the offers, and buttons acting
 * on the offer chosen in the list. zeige fills every part from the view and keeps a copy. A
 * palette or style change repaints the colours from that copy. VergleichDiagramm keeps only the
 * years, lines and top value it was last given, and draws them on each paint. The buttons pass the
 * chosen offer's letter to entfernen, benennen or laden.
 */
#include "vergleich_fenster.h"

#include <algorithm>
#include <iterator>

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "diagramm.h"
#include "farbkontrast.h"
#include "fenster_texte.h"
#include "qt_farbe.h"
#include "qt_text.h"

namespace pv {

VergleichDiagramm::VergleichDiagramm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VergleichDiagramm"));
    setMinimumHeight(160);
}

void VergleichDiagramm::setze(const VergleichAnsicht& v)
{
    jahre_ = v.jahre;
    linien_ = v.linien;
    // A top value of zero or less would make the scaling divide by zero. With 1 the chart stays
    // drawable, and every line lies on the bottom axis.
    hoechstwert_ = v.hoechstwert > 0 ? v.hoechstwert : 1;
    update();
}

void VergleichDiagramm::paintEvent(QPaintEvent*)
{
    // On the desktop's colours by the same rule as the plan's chart.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Diagrammgrund grund =
        diagrammgrund(farbe(palette().color(QPalette::Base)), farbe(palette().color(QPalette::Text)));
    p.fillRect(rect(), qfarbe(grund.hintergrund));
    // Fewer than two years leave no span for the x axis, because n below would be 0. With no lines
    // there is nothing to draw, so only the background shows.
    if (jahre_.size() < 2 || linien_.empty())
        return;
    const QFontMetricsF fm(font());
    const QString oben = qs(achsenText(hoechstwert_, hoechstwert_));
    // The year labels stand centred under their points: the last one's
    // half beyond the plot stays inside the chart.
    const qreal rechts = fm.horizontalAdvance(qs(jahre_.back())) / 2 + 6;
    // The left margin is the top label's width plus 10. The top leaves 1.5 text lines for the
    // legend, and the bottom leaves 2 lines below the axis for the year labels.
    const QRectF plot(fm.horizontalAdvance(oben) + 10, fm.height() * 1.5,
                      width() - fm.horizontalAdvance(oben) - 10 - rechts, height() - fm.height() * 3.5);
    p.setPen(qfarbe(grund.text));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawText(QPointF(2, plot.top() + fm.ascent() / 2), oben);
    p.drawText(QPointF(2, plot.bottom() + fm.ascent() / 2), qs(achsenText(0, hoechstwert_)));
    // n counts the gaps between years: with 11 years the points stand at tenths of the plot's
    // width.
    const auto n = static_cast<double>(jahre_.size() - 1);
    qreal breitestes = 0;
    for (const std::string& jahr : jahre_)
        breitestes = std::max(breitestes, fm.horizontalAdvance(qs(jahr)));
    // The function gets the room per year and the widest label plus 6. Each index it returns is
    // labelled, centred under its point.
    for (std::size_t j : beschrifteteKategorien(jahre_, plot.width() / n, breitestes + 6)) {
        const QString jahr = qs(jahre_[j]);
        p.drawText(
            QPointF(plot.left() + plot.width() * static_cast<double>(j) / n - fm.horizontalAdvance(jahr) / 2,
                    plot.bottom() + fm.height()),
            jahr);
    }
    // x moves along the legend at the top. Each entry is a 16-pixel swatch, the name at +20, then
    // 12 pixels of gap, hence 32 plus the name's width.
    qreal x = plot.left();
    for (std::size_t i = 0; i < linien_.size(); ++i) {
        // Colours repeat through Vergleichsfarben when there are more lines than colours. Each is
        // adjusted by reihenfarbe against the background.
        const QColor farbe =
            qfarbe(reihenfarbe(Vergleichsfarben[i % std::size(Vergleichsfarben)], grund.hintergrund));
        QPainterPath pfad;
        const auto& w = linien_[i].werte;
        for (std::size_t j = 0; j < w.size(); ++j) {
            const QPointF pt(plot.left() + plot.width() * static_cast<double>(j) / n,
                             plot.bottom() - plot.height() * std::max(0.0, w[j]) / hoechstwert_);
            // The first point starts the path, and each later one joins it with a straight
            // segment.
            j == 0 ? pfad.moveTo(pt) : pfad.lineTo(pt);
        }
        p.setPen(QPen(farbe, 2));
        p.drawPath(pfad);
        // The legend swatch uses the line's pen before the pen switches back to the text colour
        // for the name.
        p.drawLine(QPointF(x, fm.height() * 0.6), QPointF(x + 16, fm.height() * 0.6));
        p.setPen(qfarbe(grund.text));
        const QString name = qs(linien_[i].name);
        p.drawText(QPointF(x + 20, fm.height() * 0.6 + fm.ascent() / 2 - 1), name);
        x += 32 + fm.horizontalAdvance(name);
    }
}

VergleichFenster::VergleichFenster(std::function<void(char)> entfernen, QWidget* parent)
    : QWidget(parent, Qt::Window), entfernen_(std::move(entfernen))
{
    setObjectName(QStringLiteral("VergleichFenster"));
    // The parts stand top to bottom, and the table takes the stretch (factor 1), so it alone grows
    // with the window.
    auto* spalte = new QVBoxLayout(this);
    kopf_ = new QLabel(this);
    spalte->addWidget(kopf_);
    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setWordWrap(true);
    QFont fett = meldung_->font();
    fett.setBold(true);
    meldung_->setFont(fett); // in the message colour of the palette in use (zeige)
    spalte->addWidget(meldung_);
    tabelle_ = new QTableWidget(this);
    tabelle_->setObjectName(QStringLiteral("Vergleich"));
    tabelle_->setAccessibleName(QStringLiteral("Vergleich"));
    tabelle_->verticalHeader()->hide();
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table as it leaves any control; the arrows move inside.
    tabelle_->setTabKeyNavigation(false);
    spalte->addWidget(tabelle_, 1);
    urteil_ = new QLabel(this);
    urteil_->setObjectName(QStringLiteral("Urteil"));
    urteil_->setWordWrap(true);
    urteil_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(urteil_);
    hinweise_ = new QLabel(this);
    hinweise_->setWordWrap(true);
    spalte->addWidget(hinweise_);
    diagramm_ = new VergleichDiagramm(this);
    spalte->addWidget(diagramm_);
    spalte->addLayout(knopfreihe());
    // Escape and Ctrl+W close the window as the Close button does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { close(); });
    resize(640, 560);
}

QHBoxLayout* VergleichFenster::knopfreihe()
{
    auto* knoepfe = new QHBoxLayout;
    auswahl_ = new QComboBox(this);
    auswahl_->setObjectName(QStringLiteral("Angebot"));
    auto* l = new QLabel(qs(fenstertext::Angebot), this);
    l->setBuddy(auswahl_);
    entfernenKnopf_ = new QPushButton(qs(fenstertext::AngebotEntfernen), this);
    entfernenKnopf_->setObjectName(QStringLiteral("AngebotEntfernen"));
    benennenKnopf_ = new QPushButton(qs(fenstertext::AngebotBenennen), this);
    benennenKnopf_->setObjectName(QStringLiteral("AngebotBenennen"));
    ladenKnopf_ = new QPushButton(qs(fenstertext::AngebotLaden), this);
    ladenKnopf_->setObjectName(QStringLiteral("AngebotLaden"));
    ladenKnopf_->setToolTip(qs(fenstertext::AngebotLadenHinweis));
    auto* schliessen = new QPushButton(qs(fenstertext::Schliessen), this);
    knoepfe->addWidget(l);
    knoepfe->addWidget(auswahl_);
    knoepfe->addWidget(ladenKnopf_);
    knoepfe->addWidget(benennenKnopf_);
    knoepfe->addWidget(entfernenKnopf_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    // Each button acts only when an offer is chosen (letter not 0). Benennen and laden are also
    // skipped while their callbacks are unset.
    connect(entfernenKnopf_, &QPushButton::clicked, this, [this] {
        if (const char b = gewaehlt())
            entfernen_(b);
    });
    connect(benennenKnopf_, &QPushButton::clicked, this, [this] {
        if (const char b = gewaehlt(); b && benennen)
            benennen(b);
    });
    connect(ladenKnopf_, &QPushButton::clicked, this, [this] {
        if (const char b = gewaehlt(); b && laden)
            laden(b);
    });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    return knoepfe;
}

char VergleichFenster::gewaehlt() const
{
    // The list stores each offer's letter as int data. An empty list gives an invalid QVariant and
    // so 0.
    const QVariant b = auswahl_->currentData();
    return b.isValid() ? static_cast<char>(b.toInt()) : 0;
}

void VergleichFenster::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The marked cells' and the message's colours follow the desktop's palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        zeige(ansicht_);
}

void VergleichFenster::zeige(const VergleichAnsicht& v)
{
    // A call from changeEvent passes ansicht_ itself, so copying it onto itself is skipped.
    if (&v != &ansicht_)
        ansicht_ = v;
    setWindowTitle(qs(v.titel));
    kopf_->setText(qs(v.kopf));
    meldung_->setText(qs(v.meldung));
    meldung_->setVisible(!v.meldung.empty());
    QPalette rot = meldung_->palette();
    // The message colour is derived by meldungsfarbe from the window's background colour in the
    // current palette.
    rot.setColor(QPalette::WindowText, qfarbe(meldungsfarbe(farbe(palette().color(QPalette::Window)))));
    meldung_->setPalette(rot);
    const QPalette& p = tabelle_->palette();
    // The best-value colours come from the table's own base and text colours.
    const Zeilenfarben bester = besterWert(farbe(p.color(QPalette::Base)), farbe(p.color(QPalette::Text)));
    hinweise_->setText(qs(v.hinweise));
    hinweise_->setVisible(!v.hinweise.empty());
    urteil_->setText(qs(v.urteil));
    const Tabelle& t = v.tabelle;
    // clear() drops every item and header label, so the table is rebuilt from scratch on each
    // call.
    tabelle_->clear();
    tabelle_->setColumnCount(static_cast<int>(t.kopf.size()));
    tabelle_->setRowCount(static_cast<int>(t.zeilen.size()));
    // The offers' names stand under their letters; the file keeps the letters alone.
    QStringList kopf;
    // The names are used only when there is one for every column; otherwise the table's own
    // headers stand.
    for (const std::string& k : v.spalten.size() == t.kopf.size() ? v.spalten : t.kopf)
        kopf << qs(k);
    tabelle_->setHorizontalHeaderLabels(kopf);
    for (std::size_t r = 0; r < t.zeilen.size(); ++r)
        for (std::size_t c = 0; c < t.zeilen[r].size(); ++c) {
            auto* zelle = new QTableWidgetItem(qs(t.zeilen[r][c].lesbar()));
            // Column 0 holds the row's label; the offers' values, from column 1 on, are
            // right-aligned.
            if (c > 0)
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The best value of a row stands out; the CSV marks nothing.
            if (c > 0 && r < v.bester.size() && c - 1 < v.bester[r].size() && v.bester[r][c - 1]) {
                QFont f = zelle->font();
                f.setBold(true);
                zelle->setFont(f);
                zelle->setBackground(qfarbe(bester.hintergrund));
                zelle->setForeground(qfarbe(bester.text));
                zelle->setToolTip(qs(fenstertext::BesterWert));
            }
            tabelle_->setItem(static_cast<int>(r), static_cast<int>(c), zelle);
        }
    tabelle_->resizeColumnsToContents();
    diagramm_->setze(v);
    // The offer chosen stays chosen while the comparison follows a change.
    const char vorher = gewaehlt();
    auswahl_->clear();
    for (std::size_t i = 0; i < v.angebote.size(); ++i)
        auswahl_->addItem(qs(i < v.auswahl.size() ? v.auswahl[i] : std::string(1, v.angebote[i])),
                          int(v.angebote[i]));
    if (const int i = auswahl_->findData(int(vorher)); i >= 0)
        auswahl_->setCurrentIndex(i);
    // With no offers every button is disabled, since none can be chosen.
    for (QPushButton* k : {entfernenKnopf_, benennenKnopf_, ladenKnopf_})
        k->setEnabled(!v.angebote.empty());
}

} // namespace pv
