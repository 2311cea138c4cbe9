#pragma once
// A plan's chart as values: the categories below the bars, any number of
// bar series stacked from the bottom up on the left axis, optionally lines on
// their own right axis, each with its name and colour, and the round maxima
// of both axes. Bars stand side by side, one per category, or on a time axis
// at their positions. With nothing to draw, the chart carries the message
// to show in its place. The window only draws it.

#include <cstdint>

#include <optional>
#include <string>
#include <vector>

#include "deutsche_zahlen.h"
#include "farbkontrast.h"

namespace pv {

// The chart's colours, chosen to stay apart from each other and to read on
// the white chart area (each is at least 3:1 against white).
namespace Diagrammfarbe {
inline constexpr Farbe Blau{52, 101, 164};
inline constexpr Farbe Gruen{56, 118, 29};
inline constexpr Farbe Orange{206, 92, 0};
inline constexpr Farbe Rot{204, 0, 0};
} // namespace Diagrammfarbe

// The colours of the comparison's lines, one per offer.
inline constexpr Farbe Vergleichsfarben[] = {{31, 95, 191}, {192, 57, 43}, {39, 174, 96}, {142, 68, 173}};

// What a chart is drawn on: the desktop's base colour in the window (dark on
// a dark desktop), white on paper; the text and the grid lines readable on
// it. The plan's chart and the comparison's follow the same rule.
struct Diagrammgrund {
    Farbe hintergrund, text, raster;
};
inline constexpr Diagrammgrund Papier{{255, 255, 255}, {0, 0, 0}, {200, 200, 200}};
// From the palette's base and text colours.
Diagrammgrund diagrammgrund(Farbe basis, Farbe text);
// A series' colour as drawn on `hintergrund`: itself where it keeps 3:1
// against it (what a bar or line needs to be seen), else the nearest colour
// on the way to white or black that does.
Farbe reihenfarbe(Farbe wunsch, Farbe hintergrund);
inline constexpr double Reihenkontrast = 3.0;

struct Reihe {
    std::string name;          // in the legend
    std::vector<double> werte; // one per category, Euro (or per 100)
    Farbe farbe;
};

struct Diagramm {
    std::vector<std::string> kategorien; // below each bar: the year or the day
    std::vector<Reihe> balken;           // stacked, the first at the bottom
    std::vector<Reihe> linien;           // on the right axis; empty: none
    // A time axis: each bar's position (days from the purchase); empty: the
    // bars stand evenly side by side. `achsenName` names the time axis.
    std::vector<double> positionen;
    std::string achsenName;
    // What to show in place of the chart when it has no bars.
    std::string meldung;
    // A point on the lines' axis to mark, with its label: the loan's
    // remaining debt at the end of its fixed period, in its year.
    struct Marke {
        std::size_t kategorie;
        double wert;
        std::string text;
    };
    std::optional<Marke> marke;

    bool leer() const { return kategorien.empty(); }
    // Whether any bar or line stands above zero: a chart of zeros shows
    // nothing but its axes.
    bool hatWerte() const;
    // The round maxima of the bars' axis (the highest stack), of the lines'
    // and of the time axis.
    double balkenHoechstwert() const;
    double linienHoechstwert() const;
    double positionenHoechstwert() const;
    // The narrowest gap between two neighbouring bars on different days of
    // the time axis: the room each label there has at most (0 without two).
    double kleinsterAbstand() const;
};

// A round axis maximum: the first of 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8
// times a power of ten that is at least x (1 for nothing to show).
double runderHoechstwert(double x);
// Which categories carry a label below evenly spaced bars: every step-th,
// one step for the whole axis (labels never jump from every year to every
// second), the smallest of 1, 2, 5, 10, 20, 50, ... whose labels leave
// `breite` (the widest label with its gap) where each category has `platz`.
// Whole-number categories (years) are labelled at the step's multiples.
std::vector<std::size_t> beschrifteteKategorien(const std::vector<std::string>& kategorien, double platz,
                                                double breite);

} // namespace pv
