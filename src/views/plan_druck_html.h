#pragma once
// The plan on paper as rich text: the title, the heading, the plan window's
// own inputs, the message or the totals and the note, the key figures, the
// chart's place, the tables and a further plan (the withdrawal plan). A text
// document lays it out, so long plans break across pages by themselves; the
// chart is a picture the printout adds under `DiagrammBild`.

#include <string>
#include <string_view>

#include "plan_ansicht.h"

namespace pv {

constexpr std::string_view DiagrammBild = "plan://diagramm";

// `bildBreite` x `bildHoehe`: the chart's size on paper, in points.
std::string druckHtml(const PlanAnsicht& ansicht, int bildBreite, int bildHoehe);

// The table as HTML, numbers right-aligned; `markiert` bold on yellow, -1 none.
std::string tabellenHtml(const Tabelle& t, int markiert = -1);

// Text for HTML: & < > " escaped, a line break as <br>.
std::string html(std::string_view text);

} // namespace pv
