#include "fensterlage.h"

#include <algorithm>

namespace pv {

namespace {

// `von` moved into [anfang, ende - laenge] as far as that can hold it.
int eingepasst(int von, int laenge, int anfang, int ende)
{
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
    if (std::max(rechts, links) >= mindestBreite)
        return rechts >= links ? rechtsDavon(rechts) : linksDavon(links);

    const int darunter = verfuegbar.unten() - formular.unten();
    if (darunter >= mindestHoehe)
        return {eingepasst(formular.x, breite, verfuegbar.x, verfuegbar.rechts()), formular.unten(), breite,
                std::min(hoehe, darunter)};

    return {eingepasst(formular.x, breite, verfuegbar.x, verfuegbar.rechts()),
            eingepasst(formular.y, hoehe, verfuegbar.y, verfuegbar.unten()), breite, hoehe};
}

} // namespace pv
