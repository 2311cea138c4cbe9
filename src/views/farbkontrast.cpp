#include "farbkontrast.h"

#include <cmath>

namespace pv {

namespace {

double linear(std::uint8_t kanal)
{
    const double c = kanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

constexpr Farbe Schwarz{0, 0, 0};
constexpr Farbe Weiss{255, 255, 255};

Farbe gemischt(Farbe von, Farbe nach, int anteil, int teile)
{
    auto kanal = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((a * (teile - anteil) + b * anteil + teile / 2) / teile);
    };
    return {kanal(von.rot, nach.rot), kanal(von.gruen, nach.gruen), kanal(von.blau, nach.blau)};
}

} // namespace

double leuchtdichte(Farbe f)
{
    return 0.2126 * linear(f.rot) + 0.7152 * linear(f.gruen) + 0.0722 * linear(f.blau);
}

double kontrast(Farbe a, Farbe b)
{
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Farbe lesbar(Farbe wunsch, Farbe hintergrund, double mindestens)
{
    if (kontrast(wunsch, hintergrund) >= mindestens)
        return wunsch;
    const Farbe ziel = kontrast(Schwarz, hintergrund) >= kontrast(Weiss, hintergrund) ? Schwarz : Weiss;
    constexpr int Teile = 20; // steps of 5 %: the hue stays recognisable as long as it can
    for (int anteil = 1; anteil < Teile; ++anteil) {
        const Farbe f = gemischt(wunsch, ziel, anteil, Teile);
        if (kontrast(f, hintergrund) >= mindestens)
            return f;
    }
    return ziel;
}

namespace {

// `hellerGrund` on a light table, `dunklerGrund` on a dark one (whichever
// side the table is on: nearer to black or to white in contrast), and the
// palette's text on it where that stays readable.
Zeilenfarben hervorgehoben(Farbe tabellenhintergrund, Farbe tabellentext, Farbe hellerGrund,
                           Farbe dunklerGrund)
{
    const bool hell = kontrast(tabellenhintergrund, Schwarz) >= kontrast(tabellenhintergrund, Weiss);
    const Farbe hintergrund = hell ? hellerGrund : dunklerGrund;
    return {hintergrund, lesbar(tabellentext, hintergrund)};
}

} // namespace

Zeilenfarben markierteZeile(Farbe tabellenhintergrund, Farbe tabellentext)
{
    return hervorgehoben(tabellenhintergrund, tabellentext, Farbe{255, 243, 176}, Farbe{92, 74, 0});
}

Zeilenfarben besterWert(Farbe tabellenhintergrund, Farbe tabellentext)
{
    return hervorgehoben(tabellenhintergrund, tabellentext, Farbe{213, 245, 213}, Farbe{24, 84, 24});
}

Farbe meldungsfarbe(Farbe fensterhintergrund)
{
    return lesbar(Farbe{204, 0, 0}, fensterhintergrund);
}

} // namespace pv
