#pragma once
// The plan's chart, drawn with QPainter so that it stays crisp at every
// scale and on paper: two stacked bars per year or payment on the left
// axis, and optionally a line (the loan's balance) on its own right axis.

#include <QWidget>

#include "diagramm.h"

namespace pv {

// Draws into any painter: the widget, an image for the printout.
void zeichneDiagramm(QPainter& p, const QRectF& flaeche, const Diagramm& d, const QFont& schrift);

class PlanDiagramm : public QWidget {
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
