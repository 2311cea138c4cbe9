/*
 * Places windows and divides their room as plain integer arithmetic on rectangles and measured
 * sizes, so every decision can be checked without a display. planGroessen turns a page's measured
 * tables and margins into the wanted and least sizes that the placement functions take.
 * planFensterLage tries the form's right side, its left, then below it, then over it.
 * vergleichFensterLage runs the same rule against the plan and falls back to a screen edge when
 * the result would cover the plan.
 */
#include "fensterlage.h"

#include <algorithm>

namespace pv {

namespace {

// `von` moved into [anfang, ende - laenge] as far as that can hold it.
int eingepasst(int von, int laenge, int anfang, int ende)
{
    // The upper bound is applied first and the lower one last, so a window longer than the span
    // starts at anfang: von 50, laenge 300, anfang 0, ende 200 gives max(0, min(50, -100)) = 0.
    return std::max(anfang, std::min(von, ende - laenge));
}

} // namespace

Rechteck planFensterLage(const Rechteck& formular, const Rechteck& verfuegbar, Groesse gewuenscht,
                         Groesse mindestens)
{
    const int breite = std::min(gewuenscht.breite, verfuegbar.breite);
    const int hoehe = std::min(gewuenscht.hoehe, verfuegbar.hoehe);
    const int mindestBreite = std::min(mindestens.breite, breite);
    const int mindestHoehe = std::min(mindestens.hoehe, hoehe);

    const int rechts = verfuegbar.rechts() - formular.rechts();
    const int links = formular.x - verfuegbar.x;
    const int obenBeiseite = eingepasst(formular.y, hoehe, verfuegbar.y, verfuegbar.unten());
    auto rechtsDavon = [&](int b) { return Rechteck{formular.rechts(), obenBeiseite, b, hoehe}; };
    auto linksDavon = [&](int b) { return Rechteck{formular.x - b, obenBeiseite, b, hoehe}; };
    if (rechts >= breite)
        return rechtsDavon(breite);
    if (links >= breite)
        return linksDavon(breite);
    // Example: screen 0 to 1920, form 600 to 1400, width wanted 700, least 400. The right side has
    // 520 and the left 600, so neither holds 700; the wider left side gets a window 600 wide at x
    // = 0.
    if (std::max(rechts, links) >= mindestBreite)
        return rechts >= links ? rechtsDavon(rechts) : linksDavon(links);

    const int darunter = verfuegbar.unten() - formular.unten();
    if (darunter >= mindestHoehe)
        return {eingepasst(formular.x, breite, verfuegbar.x, verfuegbar.rechts()), formular.unten(), breite,
                std::min(hoehe, darunter)};

    return {eingepasst(formular.x, breite, verfuegbar.x, verfuegbar.rechts()),
            eingepasst(formular.y, hoehe, verfuegbar.y, verfuegbar.unten()), breite, hoehe};
}

Rechteck vergleichFensterLage(const Rechteck& plan, const Rechteck& formular, const Rechteck& verfuegbar,
                              Groesse gewuenscht, Groesse mindestens)
{
    const Rechteck daneben = planFensterLage(plan, verfuegbar, gewuenscht, mindestens);
    const bool ueberDemPlan = daneben.x < plan.rechts() && plan.x < daneben.rechts() &&
                              daneben.y < plan.unten() && plan.y < daneben.unten();
    if (!ueberDemPlan)
        return daneben;
    const int breite = std::min(gewuenscht.breite, verfuegbar.breite);
    const int hoehe = std::min(gewuenscht.hoehe, verfuegbar.hoehe);
    // Each side of this comparison is twice a rectangle's centre, so the form counts as left when
    // its centre is not right of the plan's; the window then goes to the screen's left edge.
    const bool formularLinks = formular.x + formular.rechts() <= plan.x + plan.rechts();
    const int x = formularLinks ? verfuegbar.x : verfuegbar.rechts() - breite;
    return {x, eingepasst(formular.y, hoehe, verfuegbar.y, verfuegbar.unten()), breite, hoehe};
}

} // namespace pv

namespace pv {

Rechteck neueGroesseAmOrt(const Rechteck& jetzt, const Rechteck& verfuegbar, Groesse gewuenscht,
                          Groesse mindestens)
{
    const int breite = std::min(gewuenscht.breite, verfuegbar.breite);
    const int hoehe = std::min(gewuenscht.hoehe, verfuegbar.hoehe);
    const int bisRechts = verfuegbar.rechts() - jetzt.x;
    // Narrowed in place down to the least, rather than moved over the form.
    const int schmaler = std::max(std::min(breite, bisRechts), std::min(mindestens.breite, breite));
    return {eingepasst(jetzt.x, schmaler, verfuegbar.x, verfuegbar.rechts()),
            eingepasst(jetzt.y, hoehe, verfuegbar.y, verfuegbar.unten()), schmaler, hoehe};
}

int seitenleistenBreite(int platz, int tabellen, int abstand, int wunsch, int mindestens)
{
    return std::max(mindestens, std::min(wunsch, platz - tabellen - abstand));
}

bool tabellenNebeneinander(const std::vector<TabellenMass>& tabellen, int abstand, int breite)
{
    int noetig = 0;
    for (const TabellenMass& t : tabellen)
        noetig += t.volleBreite;
    noetig += abstand * std::max(0, static_cast<int>(tabellen.size()) - 1);
    return tabellen.size() < 2 || breite >= noetig;
}

std::vector<int> tabellenHoehen(const std::vector<TabellenMass>& tabellen, int abstand, int hoehe)
{
    if (tabellen.empty())
        return {};
    int fest = abstand * (static_cast<int>(tabellen.size()) - 1);
    int zeilenhoehen = 0;
    for (const TabellenMass& t : tabellen) {
        fest += t.kopf;
        zeilenhoehen += std::max(1, t.zeile);
    }
    // Each step adds one row to every table at once, so zeilen is the common row count; a row
    // height of 0 counts as 1, which keeps the divisor above zero. Example: kopf 30 and 40, rows
    // 20, abstand 10, hoehe 500: fest 80, zeilen 420 / 40 = 10, heights 230 and 240, and the first
    // takes the 20 left over, giving 250.
    const int zeilen = std::max(0, hoehe - fest) / zeilenhoehen;
    std::vector<int> hoehen;
    int summe = abstand * (static_cast<int>(tabellen.size()) - 1);
    for (const TabellenMass& t : tabellen) {
        hoehen.push_back(t.kopf + zeilen * std::max(1, t.zeile));
        summe += hoehen.back();
    }
    hoehen.front() += std::max(0, hoehe - summe);
    return hoehen;
}

int sichtbareZeilen(const TabellenMass& t, int hoehe)
{
    return t.zeile > 0 ? std::max(0, hoehe - t.kopf) / t.zeile : 0;
}

PlanGroessen planGroessen(const PlanMasse& m, Groesse verfuegbar)
{
    const int zwischen = m.abstand * std::max(0, static_cast<int>(m.tabellen.size()) - 1);
    int nebeneinander = zwischen, untereinander = 0;
    int hoehe = m.uebrigeHoehe + zwischen, mindestHoehe = hoehe;
    for (const TabellenMass& t : m.tabellen) {
        nebeneinander += t.volleBreite;
        untereinander = std::max(untereinander, t.volleBreite);
        hoehe += t.kopf + Wunschzeilen * t.zeile;
        mindestHoehe += t.kopf + Mindestzeilen * t.zeile;
    }
    auto breite = [&m](int tabellen) {
        // A layout's width is its tables, one gap, the panel and the margins, but never less than
        // the widest row of inputs.
        return std::max(m.mindestBreite, tabellen + m.abstand + m.seitenleiste + m.raender);
    };
    const Groesse schmal{breite(untereinander), hoehe};
    const Groesse breit{breite(nebeneinander), hoehe};
    return {breit.breite <= verfuegbar.breite ? breit : schmal, {schmal.breite, mindestHoehe}};
}

int fokusZeile(int aktuelle, int markiert, int erste, int letzte)
{
    // A negative first row or an inverted range means no rows are in view.
    if (erste < 0 || letzte < erste)
        return -1;
    auto imBlick = [&](int zeile) { return zeile >= erste && zeile <= letzte; };
    if (imBlick(aktuelle))
        return aktuelle;
    if (imBlick(markiert))
        return markiert;
    return erste;
}

} // namespace pv
