#include "plan_diagramm.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "qt_text.h"

namespace pv {

namespace {

QColor farbe(const Farbe& f)
{
    return QColor(f.rot, f.gruen, f.blau);
}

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
    const std::size_t n = d.kategorien.size();
    if (n == 0) {
        // No empty box: the reason, centred.
        p.setPen(Qt::black);
        p.drawText(flaeche.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, qs(d.meldung));
        p.restore();
        return;
    }

    const double hoch = d.balkenHoechstwert();
    const double linieHoch = d.linienHoechstwert();
    const bool zeitachse = d.positionen.size() == n;
    const double zeitHoch = zeitachse ? d.positionenHoechstwert() : 1;

    // Room for the widest label of each axis: "12.5 Tsd." at half of "25 Tsd.".
    auto breitestes = [&fm](double oben) {
        qreal b = 0;
        for (int k = 0; k <= 2; ++k)
            b = std::max(b, fm.horizontalAdvance(achse(oben * k / 2)));
        return b;
    };
    const qreal zeile = fm.height();
    const qreal links = breitestes(hoch) + 8;
    const qreal rechts = d.linien.empty() ? 8 : breitestes(linieHoch) + 8;
    const QRectF plot(flaeche.left() + links, flaeche.top() + zeile * 1.6, flaeche.width() - links - rechts,
                      flaeche.height() - zeile * (zeitachse ? 4.0 : 3.0));
    if (plot.width() < 10 || plot.height() < 10) {
        p.restore();
        return;
    }

    // Legend above the plot: the bars bottom-up, then the lines.
    qreal x = plot.left();
    const qreal y = flaeche.top() + zeile;
    for (const Reihe& r : d.balken)
        legende(p, x, y, farbe(r.farbe), qs(r.name), false);
    for (const Reihe& r : d.linien)
        legende(p, x, y, farbe(r.farbe), qs(r.name), true);

    // Axes: zero, half and top, as thin grid lines.
    const QColor raster(200, 200, 200);
    for (int k = 0; k <= 2; ++k) {
        const qreal gy = plot.bottom() - plot.height() * k / 2;
        p.setPen(QPen(raster, 0));
        p.drawLine(QPointF(plot.left(), gy), QPointF(plot.right(), gy));
        p.setPen(Qt::black);
        const QString t = achse(hoch * k / 2);
        p.drawText(QPointF(plot.left() - 4 - fm.horizontalAdvance(t), gy + fm.ascent() / 2 - 1), t);
        if (!d.linien.empty()) {
            p.setPen(farbe(d.linien.front().farbe));
            p.drawText(QPointF(plot.right() + 4, gy + fm.ascent() / 2 - 1), achse(linieHoch * k / 2));
        }
    }

    // Where bar i stands: evenly side by side, or at its day on the time axis.
    const qreal breite = plot.width() / static_cast<qreal>(n);
    auto mitte = [&](std::size_t i) {
        if (zeitachse)
            return plot.left() + plot.width() * d.positionen[i] / zeitHoch;
        return plot.left() + breite * (static_cast<qreal>(i) + 0.5);
    };
    const qreal balken =
        zeitachse ? std::clamp<qreal>(plot.width() / 40, 2, 24) : std::max<qreal>(1, breite * 0.7);

    // Bars: each series stacked on the ones before.
    for (std::size_t i = 0; i < n; ++i) {
        const qreal bx = std::clamp(mitte(i) - balken / 2, plot.left(), plot.right() - balken);
        qreal boden = plot.bottom();
        for (const Reihe& r : d.balken) {
            const qreal h = i < r.werte.size() ? plot.height() * std::max(0.0, r.werte[i]) / hoch : 0;
            p.fillRect(QRectF(bx, boden - h, balken, h), farbe(r.farbe));
            boden -= h;
        }
    }

    // The lines, through the bars' centres.
    for (const Reihe& r : d.linien) {
        QPainterPath pfad;
        for (std::size_t i = 0; i < r.werte.size() && i < n; ++i) {
            const QPointF pt(mitte(i), plot.bottom() - plot.height() * std::max(0.0, r.werte[i]) / linieHoch);
            i == 0 ? pfad.moveTo(pt) : pfad.lineTo(pt);
        }
        p.setPen(QPen(farbe(r.farbe), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pfad);
    }

    // Category labels: each where the one before leaves room.
    p.setPen(Qt::black);
    qreal frei = plot.left() - 1e9;
    for (std::size_t i = 0; i < n; ++i) {
        const QString k = qs(d.kategorien[i]);
        const qreal w = fm.horizontalAdvance(k);
        const qreal lx = std::clamp(mitte(i) - w / 2, flaeche.left(), flaeche.right() - w);
        if (lx < frei)
            continue;
        p.drawText(QPointF(lx, plot.bottom() + fm.ascent() + 3), k);
        frei = lx + w + 6;
    }
    if (zeitachse && !d.achsenName.empty()) {
        const QString t = qs(d.achsenName);
        p.drawText(QPointF(plot.right() - fm.horizontalAdvance(t), plot.bottom() + zeile + fm.ascent() + 3),
                   t);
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
    // Read out where the picture shows only a message.
    setAccessibleDescription(qs(daten_.meldung));
    update();
}

void PlanDiagramm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    zeichneDiagramm(p, QRectF(rect()), daten_, font());
}

} // namespace pv
