#pragma once
// Colours the plan window draws on whatever desktop palette it gets: the
// contrast of two colours as screen readers' guidelines measure it, and the
// colours that stay readable on a light and a dark palette alike.

#include <cstdint>

namespace pv {

struct Farbe {
    std::uint8_t rot = 0, gruen = 0, blau = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

// The least contrast text keeps against its background in this program.
inline constexpr double Mindestkontrast = 4.5;

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double leuchtdichte(Farbe f);
// (L1 + 0.05) / (L2 + 0.05) of the lighter over the darker: 1 to 21.
double kontrast(Farbe a, Farbe b);

// `wunsch` itself when it keeps Mindestkontrast on `hintergrund`, else the
// colour nearest to it on the way to black or white (whichever contrasts
// more with the background) that keeps it. A mid-grey background still
// leaves black or white above 4.5.
// `mindestens`: a lower contrast for what is no text (a chart's bars and lines).
Farbe lesbar(Farbe wunsch, Farbe hintergrund, double mindestens = Mindestkontrast);

// The marked row of a plan table (the loan's month "Nach Laufzeit"): a pale
// yellow on a light table, a dark amber on a dark one, and the palette's
// text colour on it where that stays readable.
struct Zeilenfarben {
    Farbe hintergrund, text;
};
Zeilenfarben markierteZeile(Farbe tabellenhintergrund, Farbe tabellentext);

// The best value of a row in the comparison of offers: a pale green on a
// light table, a dark green on a dark one, the text as for the marked row.
Zeilenfarben besterWert(Farbe tabellenhintergrund, Farbe tabellentext);

// The red of a message why there is no plan, readable on the window's background.
Farbe meldungsfarbe(Farbe fensterhintergrund);

} // namespace pv
