#pragma once
// A plan's chart as values: the categories below the bars, two stacked bar
// parts on the left axis and optionally a line on its own right axis, with
// their names and the round maxima of both axes. The window only draws it.

#include <string>
#include <vector>

namespace pv {

struct Diagramm {
    std::vector<std::string> kategorien; // below each bar: the year or payment
    std::vector<double> unten, oben;     // the two stacked parts, Euro
    std::string untenName, obenName;
    std::vector<double> linie; // empty: none; else one value per bar
    std::string linieName;

    // The round maxima of the bars' axis and of the line's.
    double balkenHoechstwert() const;
    double linienHoechstwert() const;
};

// A round axis maximum: 1, 2 or 5 times a power of ten, at least x.
double runderHoechstwert(double x);
// An axis label: "21.5 Tsd.", "1.5 Mio.", "500".
std::string achsenText(double v);

} // namespace pv
