// Taking the form's state and bringing it back (hauptfenster.h): the
// calculation file and the stored offers build on these.
#include <algorithm>

#include "hauptfenster.h"

namespace pv {

namespace {

template <class Blatt> void werteAus(const Blatt& blatt, std::vector<Modellinhalt>& werte)
{
    for (const auto& w : Blatt::modellwerte()) {
        if (w.real6)
            werte.push_back({std::string(w.name), blatt.*w.real6});
        else
            werte.push_back({std::string(w.name), blatt.*w.ganz});
    }
}

// Takes the value of that name, when it is one of this page's and of its kind.
template <class Blatt> bool wertEin(Blatt& blatt, const Modellinhalt& m)
{
    for (const auto& w : Blatt::modellwerte()) {
        if (w.name != m.name)
            continue;
        if (w.real6 && std::holds_alternative<Real6>(m.wert))
            blatt.*w.real6 = std::get<Real6>(m.wert);
        else if (w.ganz && std::holds_alternative<std::uint16_t>(m.wert))
            blatt.*w.ganz = std::get<std::uint16_t>(m.wert);
        return true;
    }
    return false;
}

template <class Blatt> void namenAus(std::vector<THauptFenster::Modellname>& namen)
{
    for (const auto& w : Blatt::modellwerte())
        namen.push_back({w.name, w.real6 != nullptr});
}

template <class Blatt> void feldnamenAus(std::vector<std::string_view>& namen)
{
    // The edits of a page's table are in tab order, as the form binds them.
    for (const Steuerelement& c : Blatt::seite().controls)
        if (c.art == Art::Edit)
            namen.push_back(c.name);
}

} // namespace

FormularStand THauptFenster::stand() const
{
    FormularStand s;
    for (const Edit* e : felder_)
        s.felder.push_back({std::string(e->name()), e->text()});
    werteAus(Kredit, s.werte);
    werteAus(Sparen, s.werte);
    werteAus(Rente, s.werte);
    if (feldMitFehler_)
        s.feldMitFehler = std::string(feldMitFehler_->name());
    return s;
}

void THauptFenster::stelleHer(const FormularStand& s)
{
    // The reset runs once per run, at the first activation: after the
    // restore it would overwrite what was brought back.
    if (!aktiviert_) {
        aktiviert_ = true;
        mitFehlergrenze(kontext.reporter, [this] { SetzeStartwerte(); });
    }
    for (const Feldinhalt& f : s.felder)
        if (Edit* e = feld(f.name))
            e->stelleHer(f.text);
    for (const Modellinhalt& m : s.werte)
        if (!wertEin(Kredit, m) && !wertEin(Sparen, m))
            wertEin(Rente, m);
    feldMitFehler_ = s.feldMitFehler.empty() ? nullptr : feld(s.feldMitFehler);
    melden();
}

const std::vector<std::string_view>& THauptFenster::feldnamen()
{
    static const std::vector<std::string_view> namen = [] {
        std::vector<std::string_view> n;
        feldnamenAus<KreditBlatt>(n);
        feldnamenAus<RatenBlatt>(n);
        feldnamenAus<WertPapierBlatt>(n);
        return n;
    }();
    return namen;
}

const std::vector<THauptFenster::Modellname>& THauptFenster::modellnamen()
{
    static const std::vector<Modellname> namen = [] {
        std::vector<Modellname> n;
        namenAus<KreditBlatt>(n);
        namenAus<RatenBlatt>(n);
        namenAus<WertPapierBlatt>(n);
        return n;
    }();
    return namen;
}

} // namespace pv
