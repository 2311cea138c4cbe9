#include "rechnung_schreiben.h"

#include "angebot_zeilen.h"
#include "edit.h"
#include "quote.h"
#include "schreibe_datei.h"
#include "zeichenkette.h"

namespace pv {

namespace {

void zeile(std::string& out, std::string_view a, std::string_view b, std::string_view c = {})
{
    out.append(a).append(" ").append(b);
    if (!c.empty())
        out.append(" ").append(c);
    out += '\n';
}

// `vorne`: empty for the form, "angebot A stand " for page "Kredit" as an offer holds it.
void formular(std::string& out, const FormularStand& f, const std::string& vorne = {})
{
    for (const Feldinhalt& feld : f.felder)
        zeile(out, vorne + "feld", feld.name, alsZeichenkette(feld.text));
    for (const Modellinhalt& w : f.werte) {
        if (const Real6* r = std::get_if<Real6>(&w.wert))
            zeile(out, vorne + "wert", w.name, r->hex());
        else
            zeile(out, vorne + "wert", w.name, std::to_string(std::get<std::uint16_t>(w.wert)));
    }
    if (!f.feldMitFehler.empty())
        zeile(out, "fehlerfeld", f.feldMitFehler);
}

// An empty input is not written: it reads back as empty.
void planEingaben(std::string& out, std::string_view vorne, const PlanEingaben& plan)
{
    PlanEingaben kopie = plan; // eingabeText() reads through a mutable reference
    for (const PlanEingabe& e : planEingabeFelder())
        if (const std::u16string* t = eingabeText(kopie, e.name); t && !t->empty())
            zeile(out, vorne, e.name, alsZeichenkette(*t));
}

void angebot(std::string& out, const Angebot& a)
{
    Angebot kopie = a; // the tables reach into an offer through a mutable reference
    const std::string vorne = std::string("angebot ") + a.buchstabe;
    zeile(out, vorne, "name", alsZeichenkette(utf16(a.name)));
    for (const AngebotsText& t : angebotsTexte())
        zeile(out, vorne, t.name, alsZeichenkette(t.text(kopie)));
    for (const AngebotsZahl& z : angebotsZahlen())
        zeile(out, vorne, z.name, std::to_string(z.zahl(kopie)));
    for (const KreditPlanFeld& f : kreditPlanFelder())
        if (const std::u16string& t = f.feld(kopie.eingaben); !t.empty())
            zeile(out, vorne + " plan", f.name, alsZeichenkette(t));
    // Page "Kredit" as it stood, so that the offer loads back exactly.
    formular(out, a.formular, vorne + " stand ");
}

} // namespace

std::string rechnungsText(const Rechnung& r)
{
    std::string out;
    zeile(out, rechnungsdatei::Kennung, std::to_string(rechnungsdatei::Format));
    zeile(out, "seite", caption(r.seite));
    if (!hatPlan(r.seite))
        zeile(out, "planseite", caption(r.planSeite));
    formular(out, r.formular);
    planEingaben(out, "plan", r.plan);
    for (const Angebot& a : r.angebote)
        angebot(out, a);
    out.append(rechnungsdatei::Ende).append("\n");
    return out;
}

Ergebnis<void> speichereRechnung(const std::string& pfad, const Rechnung& r)
{
    if (const std::optional<std::string> grund = schreibeDatei(pfad, rechnungsText(r)))
        return Grund{inAnfuehrung(pfad) + " l\u00E4sst sich nicht speichern: " + *grund + "."};
    return {};
}

} // namespace pv
