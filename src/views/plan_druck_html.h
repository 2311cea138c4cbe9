#pragma once
// The plan on paper as rich text: the title, the date of printing, the
// heading, the plan window's own inputs, the message or the totals and the
// note, the key figures, the chart's place, the tables and a further plan
// (the withdrawal plan), each section with room above it. A text document
// lays it out, so long plans break across pages by themselves; the chart is
// a picture the printout adds under `DiagrammBild`, and each page ends with
// `seitenFuss`.

#include <string>
#include <string_view>
#include <vector>

#include "hauptfenster.h"
#include "plan_ansicht.h"

namespace pv {

constexpr std::string_view DiagrammBild = "plan://diagramm";

// For each table of the printout, in the order of `druckTabellen`, the rows
// before which a page begins (0: before the table itself).
using Umbrueche = std::vector<std::vector<int>>;

// The plan's tables as the printout shows them, in their order.
std::vector<const Tabelle*> druckTabellen(const PlanAnsicht& ansicht);

// `bildBreite` x `bildHoehe`: the chart's size on paper, in points;
// `gedruckt`: the day of printing; `umbrueche`: pages begun within tables.
std::string druckHtml(const PlanAnsicht& ansicht, int bildBreite, int bildHoehe, const Datum& gedruckt,
                      const Umbrueche& umbrueche = {});

// The line at the foot of each page: "Seite 1 von 9".
std::string seitenFuss(int seite, int seiten);
// The same, set right as the foot of a printed page.
std::string seitenFussHtml(int seite, int seiten);

// The line at the head of each page: the plan's title left, the day of
// printing right, so that a loose page still says what and when it is.
std::string seitenKopfHtml(std::string_view titel, const Datum& gedruckt);

// "05.05.2002"
std::string datumText(const Datum& d);

// The table as HTML, numbers right-aligned; `markiert` bold on yellow, -1 none.
// Before each row in `umbrueche` a page begins: the table goes on there as a
// table of its own under the same head row.
std::string tabellenHtml(const Tabelle& t, int markiert = -1, const std::vector<int>& umbrueche = {});

// Text for HTML: & < > " escaped, a line break as <br>.
std::string html(std::string_view text);

} // namespace pv
