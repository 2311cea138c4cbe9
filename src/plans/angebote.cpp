#include "angebote.h"

#include <algorithm>

#include "edit.h"
#include "plan_eingabe.h"

namespace pv {

Angebote::Gemerkt Angebote::merken(const KreditDaten& kredit, std::u16string tilgung,
                                   const KreditPlanEingaben& eingaben)
{
    if (liste_.size() >= Hoechstens)
        return {0, "Es lassen sich h\u00F6chstens vier Angebote (A bis D) merken; "
                   "entfernen Sie zuerst eines."};
    char frei = 'A';
    for (const Angebot& a : liste_) // sorted by letter
        if (a.buchstabe == frei)
            ++frei;
    Angebot neu{frei, kredit, std::move(tilgung), eingaben};
    const auto stelle = std::find_if(liste_.begin(), liste_.end(),
                                     [frei](const Angebot& a) { return a.buchstabe > frei; });
    liste_.insert(stelle, std::move(neu));
    return {frei, {}};
}

std::string Angebote::entfernen(std::string_view buchstabe)
{
    const auto stelle = std::find_if(liste_.begin(), liste_.end(), [buchstabe](const Angebot& a) {
        return buchstabe.size() == 1 && a.buchstabe == buchstabe[0];
    });
    if (stelle == liste_.end())
        return "Es gibt kein Angebot " + zitat(utf16(buchstabe)) + ".";
    liste_.erase(stelle);
    return {};
}

} // namespace pv
