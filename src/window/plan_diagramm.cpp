#include "plan_diagramm.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "legende.h"
#include "qt_farbe.h"
#include "qt_text.h"

namespace pv {

namespace {

// A series as it reads on the chart's background.
QColor reihe(const Farbe& f, const Diagrammgrund& grund)
{
    return qfarbe(reihenfarbe(f, grund.hintergrund));
}

QString achse(double v, double oben)
{
    return qs(achsenText(v, oben));
}

void legende(QPainter& p, qreal& x, qreal y, const QColor& farbe, const QString& text, bool alsLinie,
             const QColor& schrift)
{
    const QFontMetricsF fm(p.font());
    const qreal h = fm.ascent();
    if (alsLinie) {
        p.setPen(QPen(farbe, 2));
        p.drawLine(QPointF(x, y - h / 2), QPointF(x + h, y - h / 2));
    } else {
        p.fillRect(QRectF(x, y - h, h, h), farbe);
    }
    p.setPen(schrift);
    p.drawText(QPointF(x + h + 4, y), text);
    x += h + 4 + fm.horizontalAdvance(text) + 14;
}

// Where everything stands: the plot between the axes' labels, and where
// bar i stands in it, evenly side by side or at its day on the time axis.
struct Geometrie {
    const Diagramm& d;
    const Diagrammgrund& grund;
    QFontMetricsF fm;
    std::size_t n;
    double hoch, linieHoch, zeitHoch;
    bool zeitachse;
    qreal zeile;
    QRectF plot;
    qreal breite = 0, balken = 0;
    std::vector<int> legende = {}; // the line of each entry, the bars first

    qreal mitte(std::size_t i) const
    {
        if (zeitachse)
            return plot.left() + plot.width() * d.positionen[i] / zeitHoch;
        return plot.left() + breite * (static_cast<qreal>(i) + 0.5);
    }
};

Geometrie geometrie(const QRectF& flaeche, const Diagramm& d, const QFont& schrift,
                    const Diagrammgrund& grund)
{
    const std::size_t n = d.kategorien.size();
    const bool zeitachse = d.positionen.size() == n;
    Geometrie g{d,
                grund,
                QFontMetricsF(schrift),
                n,
                d.balkenHoechstwert(),
                d.linienHoechstwert(),
                zeitachse ? d.positionenHoechstwert() : 1,
                zeitachse,
                0,
                {}};
    // Room for the widest label of each axis: "12,5 Tsd." at half of "25 Tsd.".
    auto breitestes = [&g](double oben) {
        qreal b = 0;
        for (int k = 0; k <= 2; ++k)
            b = std::max(b, g.fm.horizontalAdvance(achse(oben * k / 2, oben)));
        return b;
    };
    g.zeile = g.fm.height();
    const qreal links = breitestes(g.hoch) + 8;
    const qreal rechts = d.linien.empty() ? 8 : breitestes(g.linieHoch) + 8;
    // A legend wider than the chart goes on as many lines as it needs.
    std::vector<double> eintraege;
    for (const std::vector<Reihe>* reihen : {&d.balken, &d.linien})
        for (const Reihe& r : *reihen)
            eintraege.push_back(g.fm.ascent() + 4 + g.fm.horizontalAdvance(qs(r.name)));
    g.legende = legendenZeilen(eintraege, flaeche.width() - links, 14);
    const qreal mehr = g.legende.empty() ? 0 : g.legende.back();
    g.plot = QRectF(flaeche.left() + links, flaeche.top() + g.zeile * (1.6 + mehr),
                    flaeche.width() - links - rechts,
                    flaeche.height() - g.zeile * ((zeitachse ? 4.0 : 3.0) + mehr));
    g.breite = g.plot.width() / static_cast<qreal>(n);
    g.balken = zeitachse ? std::clamp<qreal>(g.plot.width() / 40, 2, 24) : std::max<qreal>(1, g.breite * 0.7);
    return g;
}

// Legend above the plot: the bars bottom-up, then the lines.
void zeichneLegende(QPainter& p, const Geometrie& g, const QRectF& flaeche)
{
    qreal x = g.plot.left();
    const QColor schrift = qfarbe(g.grund.text);
    std::size_t k = 0;
    auto eintrag = [&](const Reihe& r, bool alsLinie) {
        const int zeile = k < g.legende.size() ? g.legende[k] : 0;
        if (k > 0 && zeile != g.legende[k - 1])
            x = g.plot.left();
        ++k;
        legende(p, x, flaeche.top() + g.zeile * (1 + zeile), reihe(r.farbe, g.grund), qs(r.name), alsLinie,
                schrift);
    };
    for (const Reihe& r : g.d.balken)
        eintrag(r, false);
    for (const Reihe& r : g.d.linien)
        eintrag(r, true);
}

// Axes: zero, half and top, as thin grid lines.
void zeichneAchsen(QPainter& p, const Geometrie& g)
{
    const QColor raster = qfarbe(g.grund.raster);
    for (int k = 0; k <= 2; ++k) {
        const qreal gy = g.plot.bottom() - g.plot.height() * k / 2;
        p.setPen(QPen(raster, 0));
        p.drawLine(QPointF(g.plot.left(), gy), QPointF(g.plot.right(), gy));
        p.setPen(qfarbe(g.grund.text));
        const QString t = achse(g.hoch * k / 2, g.hoch);
        p.drawText(QPointF(g.plot.left() - 4 - g.fm.horizontalAdvance(t), gy + g.fm.ascent() / 2 - 1), t);
        if (!g.d.linien.empty()) {
            p.setPen(qfarbe(lesbar(g.d.linien.front().farbe, g.grund.hintergrund)));
            p.drawText(QPointF(g.plot.right() + 4, gy + g.fm.ascent() / 2 - 1),
                       achse(g.linieHoch * k / 2, g.linieHoch));
        }
    }
}

// Bars: each series stacked on the ones before.
void zeichneBalken(QPainter& p, const Geometrie& g)
{
    for (std::size_t i = 0; i < g.n; ++i) {
        const qreal bx = std::clamp(g.mitte(i) - g.balken / 2, g.plot.left(), g.plot.right() - g.balken);
        qreal boden = g.plot.bottom();
        for (const Reihe& r : g.d.balken) {
            const qreal h = i < r.werte.size() ? g.plot.height() * std::max(0.0, r.werte[i]) / g.hoch : 0;
            p.fillRect(QRectF(bx, boden - h, g.balken, h), reihe(r.farbe, g.grund));
            boden -= h;
        }
    }
}

// The lines, through the bars' centres.
void zeichneLinien(QPainter& p, const Geometrie& g)
{
    for (const Reihe& r : g.d.linien) {
        QPainterPath pfad;
        for (std::size_t i = 0; i < r.werte.size() && i < g.n; ++i) {
            const QPointF pt(g.mitte(i),
                             g.plot.bottom() - g.plot.height() * std::max(0.0, r.werte[i]) / g.linieHoch);
            i == 0 ? pfad.moveTo(pt) : pfad.lineTo(pt);
        }
        p.setPen(QPen(reihe(r.farbe, g.grund), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pfad);
    }
}

// The marked point on the lines' axis: a dashed rule up from the axis, a
// dot on the line and its label beside it, kept inside the plot.
void zeichneMarke(QPainter& p, const Geometrie& g)
{
    if (!g.d.marke || g.d.marke->kategorie >= g.n || g.d.linien.empty())
        return;
    const Diagramm::Marke& m = *g.d.marke;
    const QPointF pt(g.mitte(m.kategorie),
                     g.plot.bottom() - g.plot.height() * std::max(0.0, m.wert) / g.linieHoch);
    const QColor f = reihe(g.d.linien.front().farbe, g.grund);
    p.setPen(QPen(f, 1, Qt::DashLine));
    p.drawLine(QPointF(pt.x(), g.plot.bottom()), QPointF(pt.x(), g.plot.top()));
    p.setPen(QPen(f, 2));
    p.setBrush(f);
    p.drawEllipse(pt, 4, 4);
    const QString t = qs(m.text);
    const qreal w = g.fm.horizontalAdvance(t);
    const qreal x = pt.x() + 6 + w <= g.plot.right() ? pt.x() + 6 : std::max(g.plot.left(), pt.x() - 6 - w);
    p.setPen(qfarbe(g.grund.text));
    p.drawText(QPointF(x, g.plot.top() + g.fm.ascent()), t);
}

// Category labels: one step for the whole axis, then the time axis's name.
void zeichneKategorien(QPainter& p, const Geometrie& g, const QRectF& flaeche)
{
    p.setPen(qfarbe(g.grund.text));
    qreal breitestes = 0;
    for (const std::string& k : g.d.kategorien)
        breitestes = std::max(breitestes, g.fm.horizontalAdvance(qs(k)));
    // On the time axis a label has the room of the narrowest gap; one that
    // would still touch its neighbour (a gap wider than the step) is left out.
    const qreal platz = g.zeitachse ? g.plot.width() * g.d.kleinsterAbstand() / g.zeitHoch : g.breite;
    const std::vector<std::size_t> stellen = beschrifteteKategorien(g.d.kategorien, platz, breitestes + 6);
    qreal frei = g.plot.left() - 1e9;
    for (std::size_t i : stellen) {
        const QString k = qs(g.d.kategorien[i]);
        const qreal w = g.fm.horizontalAdvance(k);
        const qreal lx = std::clamp(g.mitte(i) - w / 2, flaeche.left(), flaeche.right() - w);
        if (lx < frei)
            continue;
        p.drawText(QPointF(lx, g.plot.bottom() + g.fm.ascent() + 3), k);
        frei = lx + w + 6;
    }
    if (g.zeitachse && !g.d.achsenName.empty()) {
        const QString t = qs(g.d.achsenName);
        p.drawText(QPointF(g.plot.right() - g.fm.horizontalAdvance(t),
                           g.plot.bottom() + g.zeile + g.fm.ascent() + 3),
                   t);
    }
    p.setPen(QPen(qfarbe(g.grund.text), 0));
    p.drawLine(g.plot.bottomLeft(), g.plot.bottomRight());
}

} // namespace

void zeichneDiagramm(QPainter& p, const QRectF& flaeche, const Diagramm& d, const QFont& schrift,
                     const Diagrammgrund& grund)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(schrift);
    p.fillRect(flaeche, qfarbe(grund.hintergrund));
    if (d.kategorien.empty()) {
        // No empty box: the reason, centred.
        p.setPen(qfarbe(grund.text));
        p.drawText(flaeche.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, qs(d.meldung));
        p.restore();
        return;
    }
    const Geometrie g = geometrie(flaeche, d, schrift, grund);
    if (g.plot.width() >= 10 && g.plot.height() >= 10) {
        zeichneLegende(p, g, flaeche);
        zeichneAchsen(p, g);
        zeichneBalken(p, g);
        zeichneLinien(p, g);
        zeichneMarke(p, g);
        zeichneKategorien(p, g, flaeche);
    }
    p.restore();
}

PlanDiagramm::PlanDiagramm(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(150);
    setAccessibleName(QStringLiteral("Diagramm"));
}

void PlanDiagramm::setze(Diagramm d)
{
    daten_ = std::move(d);
    // Read out where the picture shows only a message.
    setAccessibleDescription(qs(daten_.meldung));
    update();
}

void PlanDiagramm::paintEvent(QPaintEvent*)
{
    // On the desktop's base colour, as the comparison's chart and the tables.
    QPainter p(this);
    const QPalette& f = palette();
    zeichneDiagramm(p, QRectF(rect()), daten_, font(),
                    diagrammgrund(farbe(f.color(QPalette::Base)), farbe(f.color(QPalette::Text))));
}

} // namespace pv
