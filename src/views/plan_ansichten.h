#pragma once
// The plan of each calculator page in words and tables (one file each);
// `planAnsicht` picks the one of the page shown and adds what all share.

#include <functional>
#include <span>
#include <string_view>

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

// How a key figure reads in the window and on paper: its label and the
// unit after a value.
struct KennzahlBeschriftung {
    std::string_view name, text, einheit;
};
// One line a figure, "label: value unit", a dash where it does not apply.
// `grund` may give the reason a figure has no value ("" when none is known);
// a value that is a word ("unbegrenzt") stands without the unit. A number
// with a unit reads as people read it ("1.234,56 \u20AC"); one without a unit (a
// month "05.2030") stays as it is.
std::string kennzahlenInWorten(const std::vector<std::pair<std::string, std::string>>& werte,
                               std::span<const KennzahlBeschriftung> texte,
                               const std::function<std::string(std::string_view name)>& grund = {});

} // namespace pv
