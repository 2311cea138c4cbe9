#pragma once
// The plan's chart, drawn with QPainter so that it stays crisp at every
// scale and on paper: two stacked bars per year or payment on the left
// axis, and optionally a line (the loan's balance) on its own right axis.

#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

namespace pv {

struct Diagramm {
    QStringList kategorien;          // below each bar: the year or payment
    std::vector<double> unten, oben; // the two stacked parts, Euro
    QString untenName, obenName;
    std::vector<double> linie; // empty: none; else one value per bar
    QString linieName;
};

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
