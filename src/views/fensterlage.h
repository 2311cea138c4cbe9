#pragma once
// Where the plan window opens: beside the form where the screen has room,
// else below it, else over it; never larger than the screen's free area.
// Rectangles in the screen's logical pixels, window frames included.

namespace pv {

struct Rechteck {
    int x = 0, y = 0, breite = 0, hoehe = 0;
    int rechts() const { return x + breite; }
    int unten() const { return y + hoehe; }
    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

struct Groesse {
    int breite = 0, hoehe = 0;
};

// `formular`: the form's frame; `verfuegbar`: the screen without panels;
// `gewuenscht`: the plan window's size when space allows; `mindestens`: the
// least it may be shrunk to beside or below the form (every table column
// still visible). Right of the form first, then left; a side where the whole
// window fits is taken before one where it must shrink, and of two that
// both shrink it the wider. Over the form, the window keeps the form's top
// left corner as far as the screen allows.
Rechteck planFensterLage(const Rechteck& formular, const Rechteck& verfuegbar, Groesse gewuenscht,
                         Groesse mindestens);

} // namespace pv
