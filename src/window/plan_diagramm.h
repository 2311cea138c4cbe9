#pragma once
// The plan's chart, drawn with QPainter so that it stays crisp at every
// scale and on paper: stacked bars per year, or per day on a time axis, on
// the left axis, optionally lines (the loan's balance) on their own right
// axis, and the chart's message in place of a chart without bars. On screen
// it follows the desktop's colours (diagrammgrund), on paper it is white.

#include <QWidget>

#include "diagramm.h"

namespace pv {

// Draws into any painter: the widget (on the desktop's colours), an image
// for the printout (on paper: white, the default).
void zeichneDiagramm(QPainter& p, const QRectF& flaeche, const Diagramm& d, const QFont& schrift,
                     const Diagrammgrund& grund = Papier);

class PlanDiagramm : public QWidget {
    Q_OBJECT

public:
    explicit PlanDiagramm(QWidget* parent = nullptr);
    void setze(Diagramm d);
    const Diagramm& daten() const { return daten_; }
    QSize sizeHint() const override { return {560, 170}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Diagramm daten_;
};

} // namespace pv
