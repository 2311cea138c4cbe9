#pragma once
// Where a printed table must break across pages beyond what the layout
// does by itself: a table never begins with fewer than three rows at the
// foot of a page (it begins on the next page then), and its sum row never
// stands alone on a page (the row before it goes over with it). The window
// lays the printout out and says on which page each row landed; what to
// change is decided here.

#include <vector>

namespace pv {

// `seiteJeZeile`: the page of each printed row of one table (its body rows,
// then its sum row when `summe`). The row before which a page must begin
// (0: the whole table), or -1 when the table breaks well as it is.
int erzwungenerUmbruch(const std::vector<int>& seiteJeZeile, bool summe);

} // namespace pv
