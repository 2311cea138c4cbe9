#pragma once
// The plan on paper: heading, date, totals, the chart and the tables, laid
// out by a text document so that long plans break across pages by
// themselves, and "Seite 1 von 9" at the foot of each page. It draws a view
// already computed: printing computes nothing of its own.

#include <QFont>

#include "hauptfenster.h"
#include "kredit_angebote.h"
#include "plan_ansicht.h"

class QPagedPaintDevice;

namespace pv {

// `vergleich`: the stored offers, on a page of their own after the loan's
// plan, or null. `schrift`: the family to print in (at 9 points);
// `gedruckt`: the day the printout names.
void druckePlan(QPagedPaintDevice& geraet, const PlanAnsicht& ansicht, const VergleichAnsicht* vergleich,
                const QFont& schrift, const Datum& gedruckt);

} // namespace pv
