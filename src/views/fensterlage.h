#pragma once
// Where the plan window opens and how large: beside the form where the
// screen has room, else below it, else over it; never larger than the
// screen's free area; tall enough that every table shows a dozen rows at
// first sight. Rectangles in the screen's logical pixels, window frames
// included. The comparison window opens beside the plan by the same rule.

#include <vector>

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

// The comparison beside the plan, which stands beside the form: where no
// side of the plan and not below it holds it, over the form rather than over
// the plan, at the screen's edge on the form's side, so that the plan's
// tables stay in view as far as the screen allows.
Rechteck vergleichFensterLage(const Rechteck& plan, const Rechteck& formular, const Rechteck& verfuegbar,
                              Groesse gewuenscht, Groesse mindestens);

// A window already open that takes a new size (the plan of another page):
// its top left corner stays where the new size still fits on the screen
// from there; else it narrows towards `mindestens` first, then moves left
// and up as far as it goes over the edge.
Rechteck neueGroesseAmOrt(const Rechteck& jetzt, const Rechteck& verfuegbar, Groesse gewuenscht,
                          Groesse mindestens);

// Rows every table shows at first sight, and the rows the window is made for
// where the screen has room.
inline constexpr int Mindestzeilen = 12;
inline constexpr int Wunschzeilen = 16;
// The side panel with the key figures and the chart, in average characters:
// room for a figure's name and its value on one line.
inline constexpr int SeitenleisteZeichen = 48;

// The panel's width in a row `platz` wide that also holds the tables (at
// least `tabellen` wide, one above the other) and the handle between them:
// its wish where there is room, less where the tables need it, never below
// `mindestens`. On a small screen the panel narrows before a column is cut.
int seitenleistenBreite(int platz, int tabellen, int abstand, int wunsch, int mindestens);

// One table of the plan window as the window measures it.
struct TabellenMass {
    int volleBreite = 0; // every column whole, frame and scroll bar included
    int kopf = 0;        // the height beside its rows: header, frame, a heading above it
    int zeile = 0;       // one row
};

// The plan window's parts, measured for the page shown (logical pixels, no frame).
struct PlanMasse {
    std::vector<TabellenMass> tabellen; // the tables shown
    int abstand = 0;                    // between two tables, and between them and the panel
    int seitenleiste = 0;               // the panel's width
    int uebrigeHoehe = 0;               // the height above and below the tables, margins included
    int raender = 0;                    // the left and right margins together
    int mindestBreite = 0;              // the widest row of inputs or buttons, margins included
};

// Side by side when every table fits whole in `breite`, else one above the other.
bool tabellenNebeneinander(const std::vector<TabellenMass>& tabellen, int abstand, int breite);
// The heights of the tables one above the other in `hoehe`, so that each
// shows as many rows as the others (the first takes what is left over).
std::vector<int> tabellenHoehen(const std::vector<TabellenMass>& tabellen, int abstand, int hoehe);
// The rows a table of height `hoehe` shows whole.
int sichtbareZeilen(const TabellenMass& t, int hoehe);

struct PlanGroessen {
    Groesse gewuenscht; // opened at, where the screen has room
    Groesse
        mindestens; // the least beside or below the form: the tables one above the other, Mindestzeilen rows
};
// Tall enough for Wunschzeilen rows in every table even one above the
// other (side by side they show more); as wide as the tables side by side
// with the panel where `verfuegbar` holds that, else one above the other.
PlanGroessen planGroessen(const PlanMasse& m, Groesse verfuegbar);

// The row the keyboard's focus goes to when Tab enters a table whose rows
// `erste` to `letzte` are in view: the current one where it is in view, else
// the marked one where it is, else the first in view; -1 for no rows.
int fokusZeile(int aktuelle, int markiert, int erste, int letzte);

} // namespace pv
