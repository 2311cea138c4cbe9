#pragma once
// The plan of each calculator page in words and tables (one file each);
// `planAnsicht` picks the one of the page shown and adds what all share.

#include "plan_ansicht.h"

namespace pv {

class KreditBlatt;
class RatenBlatt;
class WertPapierBlatt;
struct Sparplan;
struct Tilgungsplan;
struct Zahlungsplan;

PlanAnsicht kreditPlanAnsicht(const KreditBlatt& seite, const KreditPlanEingaben& eingaben);
PlanAnsicht sparPlanAnsicht(const RatenBlatt& seite, const SparPlanEingaben& eingaben);
PlanAnsicht rentenPlanAnsicht(const WertPapierBlatt& seite);

// Each plan's chart (plan_diagramme.cpp).
Diagramm kreditDiagramm(const Tilgungsplan& plan);
Diagramm sparDiagramm(const Sparplan& plan);
Diagramm rentenDiagramm(const Zahlungsplan& plan);

// "1234.56 Euro"
std::string euro(std::int64_t cents);

} // namespace pv
