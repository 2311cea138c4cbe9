#include "angebote.h"

#include <algorithm>

#include "edit.h"

namespace pv {

namespace {

// Quoted for the message, a long text cut after 40 characters.
std::string zitiert(std::string_view text)
{
    std::u16string t = utf16(text);
    if (t.size() <= 40)
        return "\u201E" + utf8(t) + "\u201C";
    t.resize(t[39] >= 0xD800 && t[39] <= 0xDBFF ? 39 : 40);
    return "\u201E" + utf8(t) + "\u2026\u201C";
}

} // namespace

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
    Angebot neu{
        .buchstabe = frei, .kredit = kredit, .tilgung = std::move(tilgung), .eingaben = eingaben, .name = {}};
    const auto stelle =
        std::find_if(liste_.begin(), liste_.end(), [frei](const Angebot& a) { return a.buchstabe > frei; });
    liste_.insert(stelle, std::move(neu));
    return {frei, {}};
}

std::string Angebote::entfernen(std::string_view buchstabe)
{
    const auto stelle = std::find_if(liste_.begin(), liste_.end(), [buchstabe](const Angebot& a) {
        return buchstabe.size() == 1 && a.buchstabe == buchstabe[0];
    });
    if (stelle == liste_.end())
        return "Es gibt kein Angebot " + zitiert(buchstabe) + ".";
    liste_.erase(stelle);
    return {};
}

} // namespace pv
