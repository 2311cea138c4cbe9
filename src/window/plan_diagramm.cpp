#include "plan_diagramm.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "qt_text.h"

namespace pv {

namespace {

const QColor Unten(52, 101, 164); // blue
const QColor Oben(245, 121, 0);   // orange
const QColor Linie(204, 0, 0);    // red

QString achse(double v)
{
    return qs(achsenText(v));
}

void legende(QPainter& p, qreal& x, qreal y, const QColor& farbe, const QString& text, bool alsLinie)
{
    const QFontMetricsF fm(p.font());
    const qreal h = fm.ascent();
    if (alsLinie) {
        p.setPen(QPen(farbe, 2));
        p.drawLine(QPointF(x, y - h / 2), QPointF(x + h, y - h / 2));
    } else {
        p.fillRect(QRectF(x, y - h, h, h), farbe);
    }
    p.setPen(Qt::black);
    p.drawText(QPointF(x + h + 4, y), text);
    x += h + 4 + fm.horizontalAdvance(text) + 14;
}

} // namespace

void zeichneDiagramm(QPainter& p, const QRectF& flaeche, const Diagramm& d, const QFont& schrift)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(schrift);
    p.fillRect(flaeche, Qt::white);
    const QFontMetricsF fm(schrift);
    const std::size_t n = d.unten.size();
    if (n == 0) {
        p.restore();
        return;
    }

    const double hoch = d.balkenHoechstwert();
    const double linieHoch = d.linienHoechstwert();

    const qreal zeile = fm.height();
    const qreal links = fm.horizontalAdvance(achse(hoch)) + 8;
    const qreal rechts = d.linie.empty() ? 8 : fm.horizontalAdvance(achse(linieHoch)) + 8;
    const QRectF plot(flaeche.left() + links, flaeche.top() + zeile * 1.6, flaeche.width() - links - rechts,
                      flaeche.height() - zeile * 3.0);
    if (plot.width() < 10 || plot.height() < 10) {
        p.restore();
        return;
    }

    // Legend above the plot.
    qreal x = plot.left();
    const qreal y = flaeche.top() + zeile;
    legende(p, x, y, Unten, qs(d.untenName), false);
    if (!d.obenName.empty())
        legende(p, x, y, Oben, qs(d.obenName), false);
    if (!d.linie.empty())
        legende(p, x, y, Linie, qs(d.linieName), true);

    // Axes: zero, half and top, as thin grid lines.
    p.setPen(QPen(QColor(200, 200, 200), 0));
    for (int k = 0; k <= 2; ++k) {
        const qreal gy = plot.bottom() - plot.height() * k / 2;
        p.drawLine(QPointF(plot.left(), gy), QPointF(plot.right(), gy));
        p.setPen(Qt::black);
        const QString t = achse(hoch * k / 2);
        p.drawText(QPointF(plot.left() - 4 - fm.horizontalAdvance(t), gy + fm.ascent() / 2 - 1), t);
        if (!d.linie.empty()) {
            p.setPen(Linie);
            p.drawText(QPointF(plot.right() + 4, gy + fm.ascent() / 2 - 1), achse(linieHoch * k / 2));
        }
        p.setPen(QPen(QColor(200, 200, 200), 0));
    }

    // Bars.
    const qreal breite = plot.width() / static_cast<qreal>(n);
    const qreal balken = std::max<qreal>(1, breite * 0.7);
    for (std::size_t i = 0; i < n; ++i) {
        const qreal bx = plot.left() + breite * static_cast<qreal>(i) + (breite - balken) / 2;
        const qreal hu = plot.height() * std::max(0.0, d.unten[i]) / hoch;
        const qreal ho = i < d.oben.size() ? plot.height() * std::max(0.0, d.oben[i]) / hoch : 0;
        p.fillRect(QRectF(bx, plot.bottom() - hu, balken, hu), Unten);
        p.fillRect(QRectF(bx, plot.bottom() - hu - ho, balken, ho), Oben);
    }

    // The line, through the bars' centres.
    if (!d.linie.empty()) {
        QPainterPath pfad;
        for (std::size_t i = 0; i < d.linie.size() && i < n; ++i) {
            const QPointF pt(plot.left() + breite * (static_cast<qreal>(i) + 0.5),
                             plot.bottom() - plot.height() * std::max(0.0, d.linie[i]) / linieHoch);
            i == 0 ? pfad.moveTo(pt) : pfad.lineTo(pt);
        }
        p.setPen(QPen(Linie, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pfad);
    }

    // Category labels: as many as fit side by side.
    p.setPen(Qt::black);
    qreal breitestes = 1;
    for (const std::string& k : d.kategorien)
        breitestes = std::max(breitestes, fm.horizontalAdvance(qs(k)) + 6);
    const std::size_t schritt =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(breitestes / breite)));
    for (std::size_t i = 0; i < n && i < d.kategorien.size(); i += schritt) {
        const QString k = qs(d.kategorien[i]);
        const qreal cx = plot.left() + breite * (static_cast<qreal>(i) + 0.5);
        p.drawText(QPointF(cx - fm.horizontalAdvance(k) / 2, plot.bottom() + fm.ascent() + 3), k);
    }
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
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
    update();
}

void PlanDiagramm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    zeichneDiagramm(p, QRectF(rect()), daten_, font());
}

} // namespace pv
